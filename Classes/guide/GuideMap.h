#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "guide/Guide.h"

namespace tarno {

/// Anything that stands for a window to the tutorial.
class IWindowInfo {
protected:
    ~IWindowInfo() = default;
};

/// A window as the tutorial knows it.
class AbstractWindowInfo : public Ref, public IWindowInfo {
    PROPERTY(GuideWindow, WindowId);

public:
    explicit AbstractWindowInfo(GuideWindow id) : mWindowId(id) {}

    /// Null once the window has left the stage; so is the listener then.
    virtual Node* getWindow() const = 0;
    OnGuideListener* getGuideListener() const { return getWindow() ? listener_ : nullptr; }
    /// The listener is the window itself, or lives at least as long.
    void setGuideListener(OnGuideListener* listener) { listener_ = listener; }

private:
    OnGuideListener* listener_ = nullptr;
};

/// One report of a layer, which it may outlive.
class WindowInfo : public AbstractWindowInfo {
    CREATABLE(WindowInfo);

public:
    WindowInfo(Node* layer, GuideWindow id) : AbstractWindowInfo(id), layer_(layer) {}
    Node* getWindow() const override { return layer_ && layer_->isRunning() ? layer_.get() : nullptr; }

private:
    WeakRef<Node> layer_;
};

/// Builds steps from the tables and decides whether one may start.
namespace GuideMap {

enum class Verdict { Start, NotNow, Skip };

/// Each is null when its table has no such row.
Guide* mapGuide(int guideId);
MainGuide* mapMainGuide(int mainGuideId);

Verdict isTriggerGuide(const AbstractWindowInfo& window, Guide& step, bool alreadyGuiding);
bool judgeIsCanStartGuide(const AbstractWindowInfo& window, const Guide& step);
bool judgeIsNeedSkipGuide(const AbstractWindowInfo& window, const Guide& step);

}  // namespace GuideMap

/// The tutorial's progress, in the local settings.
class GuideCache {
public:
    static constexpr int kNotBegun = -1;

    struct Start {
        int mainGuideId;
        int guideId;
    };

    static GuideCache* getInstance();
    /// The cache holds nothing of its own to drop.
    static void purgeInstance() {}

    void saveCompleteMainGuideId(int mainGuideId, int guideId);
    /// The chain's last completed step.
    int getMGCompletedChildGuideId(int mainGuideId) const;
    /// The first steps of the chains not yet begun, in table order. A chain begun is never offered again,
    /// however far it got.
    std::vector<Start> getCanCheckGuides() const;
    /// The chains whose last step done has no step after it.
    std::vector<int> getCompleteMainGuides() const;
    bool judgeIsGuideComplete(int guideId) const;
    void clear();
    /// Replaces the progress with the given last steps by chain.
    template <class Map>
    void saveCompleteMainGuideData(const Map& lastSteps) {
        clear();
        for (const auto& entry : lastSteps) saveCompleteMainGuideId(entry.first, entry.second);
    }
    void saveIsExit(bool switchedOff);
    bool getIsExitFalg() const;
};

}  // namespace tarno
