#pragma once

#include <deque>

#include "guide/GuideMap.h"

namespace tarno {

class GuideUIFactory;

/// Runs the tutorial: finds the step that may start on a window, shows it, and moves on when it is done.
class GuideHelper {
public:
    static GuideHelper* getInstance();

    /// A window is on show.
    void showLayerGuide(Node* layer, GuideWindow windowId, OnGuideListener* listener);
    void showGuide(WindowInfo* window, bool deferred);
    /// The player has done what this step asks; any step but the one on show changes nothing.
    void notifyGuideExecute(Guide* step);
    /// What the last step was waiting for has come.
    void notifyWaitEnd();
    /// Switches the tutorial off for the rest of the process.
    void closeGuideOptions();
    /// Drops the chain in progress, for another sign-in.
    void resetGuide();
    void stopUpdata() { queueTimer_.reset(); }

    bool isGuiding() const;
    bool isWaiting() const { return waiting_; }
    bool isGuideClosed() const { return closed_; }
    bool isHasMainGuide() const { return mainGuideId_ != 0; }
    static bool isHasNextGuide(const Guide* step) { return step && step->getNextGuideId() != 0; }
    static bool isCanSharedGuideUI() { return true; }

private:
    /// A step that is to start on the queue's next tick.
    struct Message {
        RefPtr<Guide> guide;
        RefPtr<WindowInfo> window;
    };

    GuideHelper();
    Guide* findFirstGuide(const WindowInfo& window);
    Guide* getNextStepGuide() const;
    void offer(WindowInfo* window, Guide& step, bool alreadyGuiding, bool deferred);
    void doGuideStart(WindowInfo* window, Guide& step);
    void doGuideFinish(Guide& step);
    void doNextGuide(const Guide& step, bool deferred);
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
    RefPtr<GuideUIFactory> factory_;
    RefPtr<WindowInfo> window_;
    std::deque<Message> queue_;
    Timer queueTimer_;
};

}  // namespace tarno
