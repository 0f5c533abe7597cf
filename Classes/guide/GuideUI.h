#pragma once

#include "engine/scene/Layer.h"
#include "guide/GuideMap.h"

namespace tarno {

/// The look of a tutorial step.
class IGuideUI {
public:
    virtual void show() {}
    virtual void dismiss() {}

protected:
    ~IGuideUI() = default;
};

/// A step that is a story dialogue; it is done when the last line has been read.
class TalkGuideUI : public Layer, public IGuideUI {
    CREATABLE(TalkGuideUI);
    PROPERTY(RefPtr<Guide>, Guide);
    PROPERTY(std::vector<int>, DialogueIds);

public:
    TalkGuideUI(Guide* step, std::vector<int> lineIds) : mGuide(step), mDialogueIds(std::move(lineIds)) {}
    bool init() override;

private:
    void onDialogueEnd();
};

/// A step that points at a widget and lets only touches on it through.
class WidgetGuideUI : public Layer, public IGuideUI {
    CREATABLE(WidgetGuideUI);

public:
    enum : int { kCircle = 1, kRectangle = 2 };
    enum : int { kPlain = 1, kMirrored = 2 };

    /// `shadeInfo` is the hole's radius or "width,height"; `rolePos` is the hint's "x;y".
    WidgetGuideUI(Guide* step, int shadeType, int gestureDirection, const std::string& shadeInfo, int markerX,
                  int markerY, const std::string& rolePos = {}, int roleDirection = kPlain,
                  std::string hint = {});
    bool init() override;
    bool touchBegan(const Touch& touch) override;

    /// Where touches pass, in the layer's own space.
    const Rect& getHole() const { return hole_; }
    Guide* getGuide() const { return step_; }

private:
    void addVeil();
    void addHint();
    void addPointer(const std::string& movement, Vec2 anchor, bool mirrored);

    RefPtr<Guide> step_;
    bool round_;
    bool fingerMirrored_;
    bool hintMirrored_;
    Rect hole_;
    Vec2 hintPosition_;
    std::string hint_;
};

/// A pointer without a hint.
class AutoGpsWidgetGuideUI : public WidgetGuideUI {
    CREATABLE(AutoGpsWidgetGuideUI);

public:
    using WidgetGuideUI::WidgetGuideUI;
};

/// The layer over a window that holds a step's look.
class GuideDialog : public Layer {
    CREATABLE(GuideDialog);
    /// Called when the dialog leaves the stage without having been dismissed.
    PROPERTY(std::function<void()>, OnLost);

public:
    void addGuideUI(Node* ui);
    void updateGuideUI(Node* ui);
    Node* getGuideUI() const { return ui_; }
    /// Adds the dialog to the running scene.
    void show();
    void dismiss();
    void onExit() override;
    void update(float seconds) override;

private:
    RefPtr<Node> ui_;
};

/// Puts a step's look on its window and takes it away again.
class IGuideUIFactory : public Ref {
public:
    virtual void showGuideUI(const AbstractWindowInfo& window, Guide& step) = 0;
    virtual void closeGuideUI() = 0;
};

/// Builds the look that the window or else the step's row asks for.
class GuideUIFactory : public IGuideUIFactory {
public:
    /// `onLost` hears when the window takes the look off the stage with it.
    explicit GuideUIFactory(std::function<void()> onLost) : onLost_(std::move(onLost)) {}

    void showGuideUI(const AbstractWindowInfo& window, Guide& step) override;
    void closeGuideUI() override;

private:
    std::function<void()> onLost_;
    WeakRef<GuideDialog> dialog_;
};

}  // namespace tarno
