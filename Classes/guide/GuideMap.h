#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "guide/Guide.h"

namespace tarno {

/// One report of a window. It outlives the window harmlessly: layer and listener then read null.
class WindowInfo : public Ref {
    CREATABLE(WindowInfo);
    PROPERTY(GuideWindow, WindowId);

public:
    /// The listener is the layer itself, or lives at least as long.
    WindowInfo(Node* layer, GuideWindow id) : mWindowId(id), layer_(layer) {}

    Node* getWindow() const { return layer_ && layer_->isRunning() ? layer_.get() : nullptr; }
    OnGuideListener* getGuideListener() const { return layer_ ? listener_ : nullptr; }
    void setGuideListener(OnGuideListener* listener) { listener_ = listener; }

private:
    WeakRef<Node> layer_;
    OnGuideListener* listener_ = nullptr;
};

/// Builds steps from the tables and decides whether one may start.
namespace GuideMap {

enum class Verdict { Start, NotNow, Skip };

/// Each is null when its table has no such row.
Guide* mapGuide(int guideId);
MainGuide* mapMainGuide(int mainGuideId);

Verdict isTriggerGuide(const WindowInfo& window, Guide& step, bool alreadyGuiding);
bool judgeIsCanStartGuide(const WindowInfo& window, const Guide& step);
bool judgeIsNeedSkipGuide(const WindowInfo& window, const Guide& step);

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
    /// The first steps of the chains not yet begun, in table order.
    std::vector<Start> getCanCheckGuides() const;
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
