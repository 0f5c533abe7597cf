#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Scroller.h"

namespace engine {

/// The scroll view of layouts: a clipping panel whose children lie on a larger inner area.
class ScrollPanel : public Panel {
    CLONEABLE(ScrollPanel);

public:
    ScrollPanel();

    void setDirection(ScrollDirection direction) { scroller_.direction = direction; }
    void setBounces(bool bounces) { scroller_.bounces = bounces; }
    /// Never less than the panel's own size. The top left of what is shown stays where it is.
    void setInnerSize(Size size);
    Size getInnerSize() const { return scroller_.contentSize; }
    /// The place of the inner area's lower left corner in the panel.
    Vec2 getOffset() const { return scroller_.getOffset(); }
    void scrollTo(Vec2 offset, float seconds = 0) { scroller_.moveTo(scroller_.clamped(offset), seconds); }
    void scrollToTop(float seconds = 0) { scrollTo({getOffset().x, scroller_.minOffset().y}, seconds); }
    void scrollToBottom(float seconds = 0) { scrollTo({getOffset().x, 0}, seconds); }
    void scrollToPercentHorizontal(float percent, float seconds = 0);

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override { scroller_.update(seconds); }

protected:
    Vec2 childOrigin() const override { return scroller_.getOffset(); }
    void contentChanged() override { setInnerSize(wantedSize_); }
    bool followTouch(TouchEvent event, const Touch& touch) override;

    Scroller scroller_;

private:
    Size wantedSize_;
};

/// A scroll panel that lines up its children, from the top or from the left.
class ListView : public ScrollPanel {
    CLONEABLE(ListView);

public:
    void setSpacing(float spacing) { spacing_ = spacing; }
    void pushBack(Node* item);
    /// Lines the children up again, after some were added, removed or resized.
    void refresh();

private:
    float spacing_ = 0;
};

/// Its children are pages side by side; it always comes to rest on one.
class PageView : public ScrollPanel {
    CLONEABLE(PageView);

public:
    PageView() { setDirection(ScrollDirection::Horizontal); }

    void addPage(Widget* page);
    void removeAllPages();
    Widget* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(getChildren().size()); }
    int getCurrentPage() const { return current_; }
    void scrollToPage(int index, bool animated = true);
    /// Called with the page's index when a turn has come to rest.
    void setOnTurned(std::function<void(int)> listener) { onTurned_ = std::move(listener); }

    void update(float seconds) override;

protected:
    bool followTouch(TouchEvent event, const Touch& touch) override;

private:
    int current_ = 0;
    bool turning_ = false;
    std::function<void(int)> onTurned_;
};

}  // namespace engine
