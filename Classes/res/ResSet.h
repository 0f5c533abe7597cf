#pragma once

#include "res/LoadCount.h"

namespace tarno {

/// The files of one feature, with the batch that loads them: made full, started once, released once.
class ResSet : public Ref {
public:
    void startLoad(OnLoadListener* listener);
    void startSynLoad();
    /// Recycles what is loaded and abandons what is still loading.
    void releaseRes();

    int getResSize() const { return loader_ ? loader_->getResSize() : 0; }
    int getResCount() const { return getResSize(); }
    RefVector<IRes> getResArray() const { return loader_ ? loader_->getResArray() : RefVector<IRes>(); }
    /// Null once released, for most sets.
    LoadCount* getLoadCount() const { return loader_; }

protected:
    /// A file of a list; its suffix says which kind of resource it is.
    struct File {
        File(const char* fileName, bool isSerial = false) : name(fileName), serial(isSerial) {}
        const char* name;
        bool serial;
    };
    /// For a file so large that it should have a frame to itself.
    static File serial(const char* name) { return {name, true}; }

    void add(const std::string& folder, std::initializer_list<File> files);
    void add(const std::string& path, bool serial = false) { loader_->loadRes(createRes(path), serial); }

    virtual void initForeverRes() {}
    virtual void initTempRes() {}
    /// Whether the list can still be read after `releaseRes`.
    virtual bool keepsItsList() const { return false; }

    template <class Set>
    static Set* createWith(void (ResSet::*fill)()) {
        Set* set = createRef<Set>();
        (set->*fill)();
        return set;
    }

private:
    template <class Set>
    friend class ListedResSet;

    RefPtr<LoadCount> loader_ = makeRef<LoadCount>();
};

/// A set that is made with its permanent or its temporary list.
template <class Set>
class ListedResSet : public ResSet {
public:
    static Set* createForeverRes() { return createWith<Set>(&ResSet::initForeverRes); }
    static Set* createTempRes() { return createWith<Set>(&ResSet::initTempRes); }
    /// The permanent list, not loaded, for a caller with a queue of its own.
    static RefVector<IRes> getForeverLoadResArray() { return createForeverRes()->getResArray(); }
};

}  // namespace tarno
