#pragma once

#include <deque>

#include "guide/GuideMap.h"

namespace tarno {

class IGuideUIFactory;

/// What screens may ask of the tutorial.
class IGuideHelper {
public:
    /// A deferred step starts on the queue's next tick.
    virtual void showGuide(AbstractWindowInfo* window, bool deferred) = 0;
    /// The player has done what this step asks; any step but the one on show changes nothing.
    virtual void notifyGuideExecute(Guide* step) = 0;
    /// What the last step was waiting for has come.
    virtual void notifyWaitEnd() = 0;
    virtual bool isGuiding() const = 0;
    /// Switches the tutorial off for the rest of the process.
    virtual void closeGuideOptions() = 0;
    /// Drops the chain in progress, for another sign-in.
    virtual void resetGuide() = 0;

protected:
    ~IGuideHelper() = default;
};

/// Runs the tutorial: finds the step that may start on a window, shows it, and moves on when it is done.
class GuideHelper final : public IGuideHelper {
public:
    static GuideHelper* getInstance();

    /// A window is on show.
    void showLayerGuide(Node* layer, GuideWindow windowId, OnGuideListener* listener);
    void showGuide(AbstractWindowInfo* window, bool deferred) override;
    void notifyGuideExecute(Guide* step) override;
    void notifyWaitEnd() override;
    bool isGuiding() const override;
    void closeGuideOptions() override;
    void resetGuide() override;
    void stopUpdata() { queueTimer_.reset(); }

    bool isWaiting() const { return waiting_; }
    bool isGuideClosed() const { return closed_; }
    bool isHasMainGuide() const { return mainGuideId_ != 0; }
    static bool isHasNextGuide(const Guide* step) { return step && step->getNextGuideId() != 0; }
    static bool isCanSharedGuideUI() { return true; }

private:
    /// A step that is to start on the queue's next tick.
    struct Message {
        RefPtr<Guide> guide;
        RefPtr<AbstractWindowInfo> window;
    };

    GuideHelper();
    Guide* findFirstGuide(const AbstractWindowInfo& window);
    /// The first step from this one on that starts on the window, passing over those to be skipped.
    static Guide* firstStartingStep(const AbstractWindowInfo& window, int guideId);
    Guide* getNextStepGuide() const;
    void offer(AbstractWindowInfo* window, Guide& step, bool alreadyGuiding, bool deferred);
    void doGuideStart(AbstractWindowInfo* window, Guide& step);
    void doGuideFinish(Guide& step);
    void doNextGuide(const Guide& step, bool deferred);
    bool isWaitLost(const AbstractWindowInfo& reported) const;
    void showNextStepGuide(bool deferred);
    void skipGuide(const Guide& step);
    void abandonStep();
    void doSomethingIfNoNextGuide();
    void startUpdate();
    void update();

    bool closed_;
    bool showing_ = false;
    bool waiting_ = false;
    int mainGuideId_ = 0;
    int currentId_ = 0;
    int previousId_ = 0;
    RefPtr<IGuideUIFactory> factory_;
    RefPtr<AbstractWindowInfo> window_;
    /// The window of the step whose end is awaited.
    RefPtr<AbstractWindowInfo> waitingOn_;
    std::deque<Message> queue_;
    Timer queueTimer_;
};

}  // namespace tarno
