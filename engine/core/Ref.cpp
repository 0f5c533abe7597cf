#include "engine/core/Ref.h"

namespace engine {
namespace {

std::atomic<int> liveObjects{0};

// Never destroyed: objects that static holders drop at exit may still autorelease others.
std::vector<const Ref*>& pool() {
    thread_local auto* const objects = new std::vector<const Ref*>;
    return *objects;
}

}  // namespace

Ref::Ref() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Ref::Ref(const Ref&) : Ref() {}

Ref::~Ref() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Ref::autorelease() const {
    pool().push_back(this);
}

int Ref::liveCount() {
    return liveObjects;
}

std::weak_ptr<void> Ref::lifeToken() const {
    if (!lifeToken_) lifeToken_ = std::make_shared<char>();
    return lifeToken_;
}

void drainAutoreleasePool() {
    auto& objects = pool();
    // By index: a destructor may add to the pool.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->release();
    objects.clear();
}

}  // namespace engine
