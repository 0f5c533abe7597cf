#pragma once

#include "engine/scene/Layer.h"

namespace engine {

struct Bitmap;

/// What the platform tells the game about its life.
class Application {
public:
    virtual ~Application() = default;
    /// Called once, when the window exists.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

/// Owns the scene on show, changes scenes, passes input on and runs the frames.
class Director {
public:
    static Director& instance();

    /// Shows a scene from the start of the next frame; the last request wins.
    void replaceScene(Scene* scene) { next_ = scene; }
    /// During a fade, the incoming scene.
    Scene* getRunningScene() const { return running_; }
    /// Whether a change is pending or fading.
    bool isChangingScene() const { return next_ || outgoing_; }

    /// Runs one frame's logic and drains the autorelease pool. Long steps are cut short.
    void tick(float seconds);
    /// Draws the frame into a target of this many pixels.
    void draw(Size pixels);
    /// Draws the frame at the design size and reads it back.
    Bitmap capture();

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float getFrameInterval() const { return frameInterval_; }
    /// While stopped, `tick` does nothing; the first step afterwards is 0.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// Asks the frame loop to end.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }
    /// Takes all scenes off the stage and is then as new.
    void reset();

    // Input, in screen points. None is passed on while the scene changes.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void pressBack();
    void pressMenu();

private:
    void changeScene();
    void finishChange();
    void pressKey(void (Layer::*handler)());

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    RefPtr<Scene> outgoing_;
    float fadeElapsed_ = 0;
    float frameInterval_ = 1.f / 60;
    bool animating_ = true;
    bool resumed_ = false;
    bool ending_ = false;
};

}  // namespace engine
