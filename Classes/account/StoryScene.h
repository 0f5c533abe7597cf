#pragma once

#include "bridge/MyJni.h"
#include "kit/BaseLayer.h"

namespace tarno {

/// The black screen behind the opening video; however that ends, role creation follows.
class StoryScene : public TopLayer, public OnVedioPlayListener {
    CREATABLE(StoryScene);

public:
    static Scene* scene() { return Scene::with(create()); }

    void onPlayComplete(const char*) override { skipCallback(); }
    void onPlayFaild(const char*) override { skipCallback(); }
    void skipCallback();

private:
    void initView() override;
};

class StoryView;

/// Hears that a story page has faded; it then removes the page.
class OnStoryListener {
public:
    virtual void onStoryEnd(StoryView* page) = 0;

protected:
    ~OnStoryListener() = default;
};

/// A page of white text on black that fills the screen from its centre, stays three seconds and fades.
class StoryView : public Node {
    CREATABLE(StoryView);

public:
    StoryView(float /*unused*/, const std::string& text);

    /// The listener must outlive the page's time on stage, as its parent does.
    void setOnStoryListener(OnStoryListener* listener) { listener_ = listener; }
    void removeMe() { removeFromParent(); }

private:
    void finishUpdate();

    Node* veil_;
    Node* label_;
    OnStoryListener* listener_ = nullptr;
};

}  // namespace tarno
