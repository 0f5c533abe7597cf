#pragma once

#include <map>

#include "res/Listener.h"

namespace tarno {

class IRes;

/// Hears how the asynchronous load of one resource goes.
class OnResLoadListener : public DetachableListener {
public:
    virtual void onLoadStart(IRes* /*resource*/) {}
    virtual void onLoadProgressNotify(IRes* /*resource*/, float /*fraction*/) {}
    virtual void onLoadComplete(IRes* resource) = 0;
};

/// One asset file that a screen needs in the engine's caches.
class IRes : public Ref {
public:
    /// Completes once, also for a missing file. If the listener has gone by then, the load is given back.
    virtual void loadResAsyn(OnResLoadListener* listener) = 0;
    virtual void loadResSyn() = 0;
    /// The resource's weight in a batch's progress.
    virtual int getUsedMemory() const { return 1; }
    virtual const std::string& getUrl() const = 0;
    /// Gives one load back, unless the resource is recycled already.
    virtual bool recycle() = 0;
    /// Also true before the first load.
    virtual bool isRecycled() const = 0;
};

/// How many loads hold each file of one kind; a file that none holds leaves the engine's cache.
class UseCounts {
public:
    using Evict = void (*)(const std::string& key);
    UseCounts(const char* heading, Evict evict) : heading_(heading), evict_(evict) {}

    bool checkAndCreateRefDic(bool create);
    void keepUrl(const std::string& key);
    void releaseUrl(const std::string& key);
    void clearEmptyUrl();
    void print() const;
    void purge() { sRefDic.reset(); }

private:
    const char* heading_;
    Evict evict_;
    std::optional<std::map<std::string, int>> sRefDic;
};

/// What the three kinds of resource share: all but the calls into their cache.
class CountedRes : public IRes {
public:
    void loadResAsyn(OnResLoadListener* listener) override;
    void loadResSyn() override;
    const std::string& getUrl() const override { return url_; }
    bool recycle() override;
    bool isRecycled() const override { return recycled_; }

protected:
    CountedRes(UseCounts& counts, std::string url, std::string key);
    virtual void cacheNow() = 0;
    /// Writes the debug line that starts an asynchronous load, if the kind has one.
    virtual void logLoad() const {}
    virtual void cacheLater(std::function<void()> done) = 0;

private:
    void finishAsync(const ListenerRef<OnResLoadListener>& listener);
    void hold();

    UseCounts& counts_;
    std::string url_;
    std::string key_;
    bool recycled_ = true;
};

/// Gives a kind of resource the operations on its own counts.
template <class Kind>
class ResKind : public CountedRes {
public:
    static bool checkAndCreateRefDic(bool create) { return Kind::counts().checkAndCreateRefDic(create); }
    static void keepUrl(const std::string& key) { Kind::counts().keepUrl(key); }
    static void releaseUrl(const std::string& key) { Kind::counts().releaseUrl(key); }
    static void clearEmptyUrl() { Kind::counts().clearEmptyUrl(); }
    static void printTextureUseState() { Kind::counts().print(); }
    static void purge() { Kind::counts().purge(); }

protected:
    ResKind(const std::string& url, const std::string& key) : CountedRes(Kind::counts(), url, key) {}
};

/// A picture.
class TextureRes : public ResKind<TextureRes> {
    CREATABLE(TextureRes);
    explicit TextureRes(const std::string& path) : ResKind(path, path) {}
    static UseCounts& counts();

private:
    void cacheNow() override;
    void cacheLater(std::function<void()> done) override;
};

/// A sprite sheet with its picture.
class PlistRes : public ResKind<PlistRes> {
    CREATABLE(PlistRes);
    PlistRes(const std::string& plist, std::string picture);
    static UseCounts& counts();

private:
    void cacheNow() override;
    void logLoad() const override;
    void cacheLater(std::function<void()> done) override;

    std::string picture_;
};

/// A skeletal animation.
class ArmatureRes : public ResKind<ArmatureRes> {
    CREATABLE(ArmatureRes);
    explicit ArmatureRes(const std::string& path) : ResKind(path, path) {}
    static UseCounts& counts();

private:
    void cacheNow() override;
    void logLoad() const override;
    void cacheLater(std::function<void()> done) override;
};

/// The kind of resource that a file's suffix calls for; a sheet's picture is the ".png" of its name.
IRes* createRes(const std::string& path);

}  // namespace tarno
