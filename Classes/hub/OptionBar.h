#pragma once

#include <map>

#include "Prelude.h"
#include "engine/ui/Widget.h"

namespace tarno {

inline constexpr const char* kRedDotPicture = "common/common_main_tishi.png";

/// Gives a button a fresh red dot.
void addRedDot(Widget& button, Vec2 position = {25, 30});
void removeRedDot(Widget& button);
bool hasRedDot(Widget& button);

/// The hub's bottom and side buttons, which fold into the expand button.
class OptionBar {
public:
    explicit OptionBar(Widget& layout);

    bool isMoving() const { return movesPending_ > 0; }
    void expandBtn();
    void closeBtn();
    void closeBtnImmediately() { fold(0, -kTurn); }

private:
    static constexpr float kTurn = 45;

    void initOptionsBtn();
    void fold(float seconds, float turn);
    void move(Node& button, Action* way, std::string_view panelToHide);
    Widget& widget(std::string_view name) const { return widgetIn(layout_, name); }

    Widget& layout_;
    std::map<Node*, Vec2> homes_;
    int movesPending_ = 0;
};

}  // namespace tarno
