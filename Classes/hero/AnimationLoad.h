#pragma once

#include "engine/scene/Node.h"
#include "res/LoadCount.h"

namespace tarno {

/// Keeps an animation file loaded while it is on stage, and holds back what needs the file until it is there.
class AnimationLoad : public Node, public OnLoadListener {
    CREATABLE(AnimationLoad);

public:
    explicit AnimationLoad(std::string file) : file_(std::move(file)) {}

    void whenLoaded(std::function<void()> play) { isLoadResOk_ ? play() : owed_.push_back(std::move(play)); }
    bool isLoaded() const { return isLoadResOk_; }
    /// Runs each time the file has loaded, after what `whenLoaded` held back.
    void setOnLoaded(std::function<void()> loaded) { onLoaded_ = std::move(loaded); }

    void onEnter() override {
        Node::onEnter();
        loadCount_ = LoadCount::create();
        loadCount_->loadRes(ArmatureRes::create(file_), false);
        loadCount_->start(this);
    }

    void onExit() override {
        isLoadResOk_ = false;
        loadCount_->releaseRes();
        Node::onExit();
    }

    void OnLoadComplete(LoadCount*) override {
        isLoadResOk_ = true;
        for (const auto& play : std::exchange(owed_, {})) play();
        if (onLoaded_) onLoaded_();
    }

private:
    std::string file_;
    RefPtr<LoadCount> loadCount_;
    bool isLoadResOk_ = false;
    std::vector<std::function<void()>> owed_;
    std::function<void()> onLoaded_;
};

}  // namespace tarno
