#include "res/Res.h"

#include "engine/anim/ArmatureData.h"
#include "engine/render/TextureCache.h"
#include "util/Constants.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

constexpr std::string_view kKeySeparator = "^^^";

void evictTexture(const std::string& path) {
    TextureCache::instance().remove(path);
    MyLog::d("                           remove texture for key %s  ", path);
}

void evictSheet(const std::string& key) {
    const size_t separator = key.find(kKeySeparator);
    const std::string plist = key.substr(0, separator);
    SheetCache::instance().remove(plist);
    if (separator != std::string::npos)
        TextureCache::instance().remove(key.substr(separator + kKeySeparator.size()));
    MyLog::d("                           remove plist  %s", plist);
}

void evictArmature(const std::string& path) {
    ArmatureCache::instance().remove(path);
    MyLog::d("                           remove armature fileInfo %s  ", path);
}

}  // namespace

bool UseCounts::checkAndCreateRefDic(bool create) {
    if (create && !sRefDic) sRefDic.emplace();
    return sRefDic.has_value();
}

void UseCounts::keepUrl(const std::string& key) {
    checkAndCreateRefDic(true);
    ++(*sRefDic)[key];
}

void UseCounts::releaseUrl(const std::string& key) {
    checkAndCreateRefDic(true);
    const auto entry = sRefDic->find(key);
    if (entry == sRefDic->end()) {
        MyLog::d("error releaseUrl : url not find  ");
    } else if (entry->second < 1) {
        MyLog::d("error releaseUrl:  url  count < 1  ");
    } else {
        --entry->second;
    }
    clearEmptyUrl();
}

void UseCounts::clearEmptyUrl() {
    if (!sRefDic) return;
    std::erase_if(*sRefDic, [this](const auto& entry) {
        if (entry.second < 1) evict_(entry.first);
        return entry.second < 1;
    });
}

void UseCounts::print() const {
    constexpr std::string_view kRule = "======================";
    MyLog::d(kRule);
    MyLog::d(heading_);
    MyLog::d(kRule);
    if (sRefDic) {
        for (const auto& [key, count] : *sRefDic) MyLog::d("  %s   count = %d", key, count);
    }
    MyLog::d(kRule);
}

CountedRes::CountedRes(UseCounts& counts, std::string url, std::string key)
    : counts_(counts), url_(std::move(url)), key_(std::move(key)) {
    counts_.checkAndCreateRefDic(true);
}

void CountedRes::loadResAsyn(OnResLoadListener* listener) {
    const RefPtr<CountedRes> self = this;
    const ListenerRef<OnResLoadListener> watcher(listener);
    logLoad();
    watcher.notify(&OnResLoadListener::onLoadStart, this);
    cacheLater([self, watcher] { self->finishAsync(watcher); });
}

void CountedRes::finishAsync(const ListenerRef<OnResLoadListener>& listener) {
    const bool wasRecycled = recycled_;
    hold();
    listener.notify(&OnResLoadListener::onLoadProgressNotify, this, 1.0f);
    if (!listener.isAbandoned()) return listener.notify(&OnResLoadListener::onLoadComplete, this);
    // Nobody is left to recycle this load, so the file stays only if another load holds it.
    recycled_ = wasRecycled;
    counts_.releaseUrl(key_);
}

void CountedRes::loadResSyn() {
    cacheNow();
    hold();
}

void CountedRes::hold() {
    recycled_ = false;
    counts_.keepUrl(key_);
}

bool CountedRes::recycle() {
    if (!std::exchange(recycled_, true)) counts_.releaseUrl(key_);
    return recycled_;
}

UseCounts& TextureRes::counts() {
    static auto* const counts = new UseCounts("start print texture use log", evictTexture);
    return *counts;
}

void TextureRes::cacheNow() {
    TextureCache::instance().load(getUrl());
}

void TextureRes::cacheLater(std::function<void()> done) {
    TextureCache::instance().loadAsync(getUrl(), std::move(done));
}

PlistRes::PlistRes(const std::string& plist, std::string picture)
    : ResKind(plist, formatText("%s^^^%s", plist, picture)), picture_(std::move(picture)) {}

UseCounts& PlistRes::counts() {
    static auto* const counts = new UseCounts("start print plist use log", evictSheet);
    return *counts;
}

void PlistRes::cacheNow() {
    TextureCache::instance().load(picture_);
    SheetCache::instance().load(getUrl(), picture_);
}

void PlistRes::logLoad() const {
    MyLog::d("res load plist %s", getUrl());
}

void PlistRes::cacheLater(std::function<void()> done) {
    TextureCache::instance().loadAsync(picture_,
                                       [plist = getUrl(), picture = picture_, done = std::move(done)] {
                                           SheetCache::instance().load(plist, picture);
                                           done();
                                       });
}

UseCounts& ArmatureRes::counts() {
    static auto* const counts = new UseCounts("start print armatureRes use log", evictArmature);
    return *counts;
}

void ArmatureRes::cacheNow() {
    ArmatureCache::instance().load(getUrl());
}

void ArmatureRes::logLoad() const {
    MyLog::d("res load ArmatureRes %s", getUrl());
}

void ArmatureRes::cacheLater(std::function<void()> done) {
    ArmatureCache::instance().loadAsync(getUrl(), std::move(done));
}

IRes* createRes(const std::string& path) {
    if (path.ends_with(FileConstant::ANIM_SUFFIX) || path.ends_with(FileConstant::BUFFER_ANIM_SUFFIX)) {
        return ArmatureRes::create(path);
    }
    if (!path.ends_with(".plist")) return TextureRes::create(path);
    return PlistRes::create(path, path.substr(0, path.rfind('.')) + FileConstant::IMG_SUFFIX);
}

}  // namespace tarno
