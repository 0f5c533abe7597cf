/*
 * Counts how many holders still show or cache a loaded resource and recycles it once none do. A
 * set's `put` fetches the resource's reference from the registry and raises its display count;
 * taking the resource out lowers the count, and the reference then decides whether to recycle. The
 * registry is shared, so several sets can show one resource, and each lookup through
 * `getResReference` first sweeps out references to recycled ones.
 */
#include "res/ResManager.h"

#include "util/MyLog.h"

namespace tarno {
namespace {

void stopDisplaying(IRes* resource) {
    if (ResReference* reference = ResManager::getInstance()->getResReference(resource, false)) {
        reference->setIsDisplayed(false);
    }
}

}  // namespace

ResReference::ResReference(IRes* resource) : resource_(resource) {
    ++count;
}

void ResReference::setIsDisplayed(bool displayed) {
    // The count has to change first, because `setHasBeenDisplayed` runs `checkState`. The flag
    // stays true after the first display, so a later drop to 0 can recycle.
    displayCount_ += displayed ? 1 : -1;
    setHasBeenDisplayed(hasBeenDisplayed_ || displayed);
}

void ResReference::setIsCached(bool cached) {
    cacheCount_ += cached ? 1 : -1;
    checkState();
}

void ResReference::setHasBeenDisplayed(bool hasBeenDisplayed) {
    hasBeenDisplayed_ = hasBeenDisplayed;
    checkState();
}

void ResReference::checkState() {
    // A resource that is loaded but not yet displayed also has both counts at 0 and must survive,
    // so the counts alone cannot decide.
    if (cacheCount_ > 0 || displayCount_ > 0 || !hasBeenDisplayed_ || !isResValid()) return;
    MyLog::d("recycle: %s", toString());
    resource_->recycle();
    ++recycleCount;
    MyLog::d("count: %d  recycleCount: %d", count, recycleCount);
}

std::string ResReference::toString() const {
    return formatText("%s CacheRefCount:  %d DisplayRefCount: %d  HasBeenDisplayed: %d",
                      resource_ ? resource_->getUrl() : "", cacheCount_, displayCount_, hasBeenDisplayed_);
}

void ResReference::printInfo() {
    MyLog::d("count: %d recycleCount: %d", count, recycleCount);
}

ResManager* ResManager::getInstance() {
    static auto* const instance = new ResManager;
    return instance;
}

ResReference* ResManager::getResReference(IRes* resource, bool create) {
    // The sweep can drop a reference that was the last owner of a recycled `resource`; this hold
    // keeps the pointer usable for the checks below.
    const RefPtr<IRes> held = resource;
    clearResReference();
    if (!resource || resource->isRecycled()) return nullptr;
    RefVector<ResReference>& references = references_[resource->getUrl()];
    for (ResReference* reference : references) {
        if (reference->getRes() == resource) return reference;
    }
    return create ? references.emplace_back(makeRef<ResReference>(resource)).get() : nullptr;
}

IRes* ResManager::findRes(const std::string& url) const {
    const auto found = references_.find(url);
    if (found == references_.end()) return nullptr;
    for (const ResReference* reference : found->second) {
        if (reference->isResValid()) return reference->getRes();
    }
    return nullptr;
}

void ResManager::clearResReference() {
    for (auto& entry : references_) {
        std::erase_if(entry.second, [](const ResReference* reference) { return !reference->isResValid(); });
    }
}

void ResManager::print() {
    clearResReference();
    MyLog::d("not recycle list of bitmap -----------------");
    for (const auto& entry : references_) {
        for (const ResReference* reference : entry.second) MyLog::d("%s", reference->toString());
    }
    MyLog::d("cache list of bitmap -----------------");
    MyLog::d("-----------------");
}

IRes* SimpleGameResManager::put(const std::string& url, IRes* resource) {
    IRes* replaced = get(url);
    if (!resource || resource == replaced) return nullptr;
    // The old entry must leave before the new one is filed, because `recycle` looks it up by
    // `url`. It also keeps the old resource for the frame, so `replaced` can still be returned.
    recycle(url);
    if (ResReference* reference = ResManager::getInstance()->getResReference(resource, true)) {
        reference->setIsDisplayed(true);
    }
    resources_.set(url, resource);
    return replaced;
}

bool SimpleGameResManager::contain(const std::string& url) const {
    const IRes* resource = get(url);
    return resource && !resource->isRecycled();
}

bool SimpleGameResManager::recycle(const std::string& url) {
    IRes* resource = get(url);
    if (!resource) return false;
    // The set may be its last holder, and both `url` and the caller may still point into it.
    resource->keepForFrame();
    resources_.erase(url);
    if (resource->isRecycled()) return false;
    stopDisplaying(resource);
    // With two sets showing the resource, the first call lowers the count from 2 to 1 and gives
    // false; the second reaches 0, recycles and gives true.
    return resource->isRecycled();
}

bool SimpleGameResManager::recycle(IRes* resource) {
    return resource && recycle(resource->getUrl());
}

void SimpleGameResManager::recycleAll() {
    // Runs before `clear`, while the dictionary still holds the resources.
    for (const auto& entry : resources_) stopDisplaying(entry.second);
    resources_.clear();
}

void LoadUtils::recycle(const std::string& url) {
    stopDisplaying(ResManager::getInstance()->findRes(url));
}

}  // namespace tarno
