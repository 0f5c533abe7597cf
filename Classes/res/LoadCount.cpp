#include "res/LoadCount.h"

#include "util/MyLog.h"
#include "util/Numbers.h"
#include "util/Tools.h"

namespace tarno {
namespace {

constexpr float kTickSeconds = 1.0f / 120;

void append(RefVector<IRes>& list, const RefVector<IRes> more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void LoadCount::loadRes(IRes* resource, bool serial) {
    (serial ? serial_ : parallel_).emplace_back(resource);
    all_.emplace_back(resource);
}

void LoadCount::loadRes(const LoadCount* other) {
    append(serial_, other->serial_);
    append(parallel_, other->parallel_);
    append(all_, other->all_);
}

void LoadCount::start(OnLoadListener* listener) {
    if (std::exchange(started_, true)) return;
    keepForFrame();
    listener_ = listener;
    remaining_ = getResSize();
    for (const IRes* resource : all_) totalWeight_ += resource->getUsedMemory();
    listener_.notify(&OnLoadListener::OnLoadStart, this);
    if (all_.empty()) return finish();
    for (IRes* resource : RefVector<IRes>(parallel_)) {
        if (!released_) resource->loadResAsyn(this);
    }
    if (serial_.empty() || released_) return;
    timer_ = Scheduler::instance().every(
        kTickSeconds, [this](float) { update(); }, this);
}

void LoadCount::startSynLoad() {
    if (std::exchange(started_, true)) return;
    for (IRes* resource : all_) {
        resource->loadResSyn();
        loaded_->put(resource->getUrl(), resource);
    }
}

void LoadCount::releaseRes() {
    released_ = started_;
    timer_.reset();
    removeLoadListener();
    detachFromLoads();
    loaded_->recycleAll();
}

void LoadCount::update() {
    if (serialUnderWay_ || frameToken_->referenceCount() > 1) return;
    IRes* next = serial_[nextSerial_++];
    if (nextSerial_ == serial_.size()) timer_.reset();
    serialUnderWay_ = next;
    next->loadResAsyn(this);
}

void LoadCount::onLoadProgressNotify(IRes* resource, float fraction) {
    weightDone_[resource] = truncateToInt(static_cast<float>(resource->getUsedMemory()) * fraction);
    listener_.notify(&OnLoadListener::OnLoadProgress, this, statisticsProgress());
}

void LoadCount::onLoadComplete(IRes* resource) {
    if (resource == serialUnderWay_) {
        serialUnderWay_ = nullptr;
        frameToken_->keepForFrame();
    }
    onOnceLoadComplete(resource);
}

void LoadCount::onOnceLoadComplete(IRes* resource) {
    loaded_->put(resource->getUrl(), resource);
    --remaining_;
    onLoadProgressNotify(resource, 1);
    MyLog::d("loadCount : total =  %d;remain= %d", getResSize(), remaining_);
    if (remaining_ <= 0) finish();
}

void LoadCount::finish() {
    timer_.reset();
    std::exchange(listener_, {}).notify(&OnLoadListener::OnLoadComplete, this);
}

float LoadCount::statisticsProgress() const {
    int done = 0;
    for (const auto& entry : weightDone_) done += entry.second;
    return Tools::getProgress(static_cast<float>(done), static_cast<float>(totalWeight_));
}

}  // namespace tarno
