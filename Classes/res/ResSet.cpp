/*
 * Passes loading and release on to the batch loader; once that is gone, starting and releasing do
 * nothing.
 */
#include "res/ResSet.h"

namespace tarno {

void ResSet::startLoad(OnLoadListener* listener) {
    if (loader_) loader_->start(listener);
}

void ResSet::startSynLoad() {
    if (loader_) loader_->startSynLoad();
}

void ResSet::releaseRes() {
    if (loader_) loader_->releaseRes();
    // From here on `getResSize` gives 0.
    if (!keepsItsList()) loader_ = nullptr;
}

void ResSet::add(const std::string& folder, std::initializer_list<File> files) {
    for (const File& file : files) add(folder + file.name, file.serial);
}

}  // namespace tarno
