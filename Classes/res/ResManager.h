#pragma once

#include "res/Res.h"

namespace tarno {

/// Counts the resource sets that show one resource, and recycles it when the last lets go.
class ResReference : public Ref {
    CREATABLE(ResReference);
    explicit ResReference(IRes* resource);

    void setIsDisplayed(bool displayed);
    void setIsCached(bool cached);
    void setHasBeenDisplayed(bool hasBeenDisplayed);
    IRes* getRes() const { return resource_; }
    bool isResValid() const { return resource_ && !resource_->isRecycled(); }
    std::string toString() const;
    static void printInfo();

    /// The references made and the resources that they recycled, for the log.
    static inline int count = 0;
    static inline int recycleCount = 0;

private:
    void checkState();

    int cacheCount_ = 0;
    int displayCount_ = 0;
    bool hasBeenDisplayed_ = false;
    RefPtr<IRes> resource_;
};

/// The registry of the references to every loaded resource that a set has filed.
class ResManager {
public:
    static ResManager* getInstance();

    /// Null for a recycled resource.
    ResReference* getResReference(IRes* resource, bool create);
    /// The first loaded resource of this file, or null.
    IRes* findRes(const std::string& url) const;
    /// Drops the references to recycled resources.
    void clearResReference();
    void print();

private:
    std::map<std::string, RefVector<ResReference>> references_;
};

/// The resources that one screen holds, by file.
class IGameResManager : public Ref {
public:
    /// Gives the resource that this one replaces, or null.
    virtual IRes* put(const std::string& url, IRes* resource) = 0;
    virtual IRes* get(const std::string& url) const = 0;
    /// Whether a resource is filed there and still loaded.
    virtual bool contain(const std::string& url) const = 0;
    /// Takes a resource out of the set; true when no other set showed it, so that it was recycled.
    virtual bool recycle(const std::string& url) = 0;
    virtual bool recycle(IRes* resource) = 0;
    virtual void recycleAll() = 0;
};

/// A resource set in a dictionary. Dropping it recycles nothing: its last owner calls `recycleAll`.
class SimpleGameResManager : public IGameResManager {
    CREATABLE(SimpleGameResManager);

    IRes* put(const std::string& url, IRes* resource) override;
    IRes* get(const std::string& url) const override { return resources_.get(url); }
    bool contain(const std::string& url) const override;
    bool recycle(const std::string& url) override;
    bool recycle(IRes* resource) override;
    void recycleAll() override;
    RefVector<IRes> getAllReses() const { return resources_.values(); }

private:
    Dictionary<std::string, IRes> resources_;
};

namespace LoadUtils {

/// Takes one display away from the loaded resource of this file, if there is one.
void recycle(const std::string& url);

}  // namespace LoadUtils

}  // namespace tarno
