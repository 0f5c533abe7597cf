#pragma once

#include "Prelude.h"
#include "engine/scene/Layer.h"

namespace tarno {

/// The state of a screen's request; a screen sends none while one is loading.
class LoadLock {
public:
    enum class State { Idle, Loading, Success, Failed };
    PROPERTY(State, LoadState);

    bool isLoading() const { return mLoadState == State::Loading; }
    void doLoading() { mLoadState = State::Loading; }
    void doLoadSuccess() { endAs(State::Success); }
    void doLoadFaild() { endAs(State::Failed); }

private:
    void endAs(State state) {
        if (isLoading()) mLoadState = state;
    }
};

/// The overlay that a screen shows while it waits. It takes no touches.
class LoadUI : public Layer {
    CREATABLE(LoadUI);
    /// Kept for callers, but the overlay has no buttons and shows no message.
    PROPERTY(std::function<void()>, OkCallback);
    PROPERTY(std::function<void()>, CancelCallback);

public:
    explicit LoadUI(Node* owner) : owner_(owner) {}

    void showUI();
    void removeUI() { removeFromParent(); }
    void setMessage(std::string_view) {}

private:
    Node* owner_;
};

}  // namespace tarno
