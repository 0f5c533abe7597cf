#pragma once

#include <unordered_map>

#include "engine/core/Scheduler.h"
#include "res/ResManager.h"

namespace tarno {

class LoadCount;

/// Hears how a batch of loads goes. One that is destroyed meanwhile is simply not called.
class OnLoadListener : public DetachableListener {
public:
    virtual void OnLoadStart(LoadCount* /*batch*/) {}
    virtual void OnLoadProgress(LoadCount* /*batch*/, float /*fraction*/) {}
    virtual void OnLoadComplete(LoadCount* batch) = 0;
};

/// Loads a batch of resources once and files each in its resource set. Its owner must hold it: the loads
/// that end after it is gone are given back.
class LoadCount : public Ref, public OnResLoadListener {
    CREATABLE(LoadCount);

    /// Parallel resources all start at once; serial ones one after another, at most one a frame.
    void loadRes(IRes* resource, bool serial);
    /// Adds, and shares, the resources of another batch.
    void loadRes(const LoadCount* other);

    /// What is cached already completes before this returns.
    void start(OnLoadListener* listener);
    void startSynLoad();
    void removeLoadListener() { listener_ = {}; }
    /// Recycles what is loaded and abandons the rest, with no further word to the listener.
    void releaseRes();

    SimpleGameResManager* getSimpleGameResManager() const { return loaded_; }
    int getResSize() const { return static_cast<int>(all_.size()); }
    int getResCount() const { return getResSize(); }
    const RefVector<IRes>& getResArray() const { return all_; }

    void onLoadProgressNotify(IRes* resource, float fraction) override;
    void onLoadComplete(IRes* resource) override;
    /// Counts a resource as loaded without letting the next serial one start.
    void onOnceLoadComplete(IRes* resource);

private:
    void update();
    void finish();
    float statisticsProgress() const;

    RefVector<IRes> all_;
    RefVector<IRes> serial_;
    RefVector<IRes> parallel_;
    RefPtr<SimpleGameResManager> loaded_ = makeRef<SimpleGameResManager>();
    ListenerRef<OnLoadListener> listener_;
    std::unordered_map<const IRes*, int> weightDone_;
    int totalWeight_ = 0;
    int remaining_ = 0;
    size_t nextSerial_ = 0;
    const IRes* serialUnderWay_ = nullptr;
    /// Shared with the autorelease pool for the rest of any frame in which a serial load ends.
    RefPtr<Ref> frameToken_ = makeRef<Ref>();
    bool started_ = false;
    bool released_ = false;
    Timer timer_;
};

}  // namespace tarno
