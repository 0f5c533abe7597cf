/*
 * Folds the hub's bottom and side buttons into the expand button and spreads them out again. The
 * constructor gives the buttons their names and then records their home positions, to which
 * expandBtn sends them back. Folding and unfolding both go through move, which counts the buttons
 * under way and hides the panel no longer needed when the last one arrives. The open or folded
 * state is kept in MainScene's static flag, so it outlives the bar.
 */
#include "hub/OptionBar.h"

#include "MainLogic.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr const char* kRedDot = "img_red";
constexpr int kRedDotZ = 5;
constexpr float kMoveSeconds = 0.3f;
constexpr float kBottomLift = 3;

// Listed in the order of the panel's child buttons: the first child becomes the first name. Each
// name must already belong to a button in the panel, because arrange looks up its picture and
// height there.
const std::vector<std::string> kBottomButtons{"roleButton",    "formationButton", "strongButton",
                                              "lianhuaButton", "bangpaiButton",   "tianbangButton",
                                              "friendButton",  "setButton"};
const std::vector<std::string> kTopButtons{"mapButton",      "qiandaoButton", "onlineAwardButton",
                                           "activityButton", "zhuoyao_btn",   "jubaolou_btn"};

/// Makes a panel's children the named buttons, in this order; each keeps the x of its place.
void arrange(Widget& panel, const std::vector<std::string>& names) {
    // All looks are read before any button is renamed. If children A and B are to become B and A,
    // renaming the first at once would make the later search for a name meet the wrong button.
    std::vector<std::pair<std::string, float>> looks;
    for (const std::string& name : names) {
        const auto& button = widgetIn<Button>(panel, name);
        looks.emplace_back(button.getImage(), button.getPositionY());
    }
    size_t place = 0;
    for (const auto& child : panel.getChildren()) {
        auto* button = dynamic_cast<Button*>(child.get());
        if (!button) continue;
        // Buttons beyond the list are hidden: with 10 buttons and 8 names, the last two disappear.
        button->setShown(place < names.size());
        if (place >= names.size()) continue;
        button->setName(names[place]);
        button->setImage(looks[place].first);
        button->setPositionY(looks[place++].second);
    }
}

}  // namespace

void addRedDot(Widget& button, Vec2 position) {
    // Keeps a button at one dot however often it is marked.
    removeRedDot(button);
    button.add(ImageView::create(kRedDotPicture), position, kRedDotZ)->setName(kRedDot);
}

void removeRedDot(Widget& button) {
    if (Node* dot = button.findByName(kRedDot)) dot->removeFromParent();
}

bool hasRedDot(Widget& button) {
    return button.findByName(kRedDot) != nullptr;
}

// Homes are recorded after the arranging, which moves buttons up or down. The chat panel starts
// hidden because it is shown only while the bar is folded.
OptionBar::OptionBar(Widget& layout) : layout_(layout) {
    initOptionsBtn();
    for (const char* panel : {"bottomPanel", "rightUIPanel"}) {
        for (const auto& button : widget(panel).getChildren()) homes_[button] = button->getPosition();
    }
    widget("chatPanel").setVisible(false);
}

void OptionBar::initOptionsBtn() {
    arrange(widget("bottomPanel"), kBottomButtons);
    arrange(widget("topUIPanel"), kTopButtons);
}

// Moves to recorded positions and not by an offset, so repeated folding cannot make the buttons
// drift. The chat button stops taking touches at once, while its panel is still fading; the panel
// itself is hidden when the last button arrives.
void OptionBar::expandBtn() {
    MainScene::mIsOptionsBtnExpand = true;
    widget("expandButton").runAction(act::rotateBy(kMoveSeconds, -kTurn));
    removeRedDot(widget("expandButton"));
    if (MainLogic::GetInstance()->mailNum > 0) addRedDot(widget("mailButton"));
    widget("chatPanel").runAction(act::fadeOut(kMoveSeconds));
    widget("chatButton").setTouchable(false);
    widget("bottomBgImageView").runAction(act::fadeIn(kMoveSeconds));
    for (const char* panel : {"bottomPanel", "rightUIPanel"}) {
        widget(panel).setVisible(true);
        for (const auto& button : widget(panel).getChildren()) {
            move(*button, act::eased(act::moveTo(kMoveSeconds, homes_[button]), ease::backOut), "chatPanel");
        }
    }
}

void OptionBar::closeBtn() {
    Widget& expand = widget("expandButton");
    // The dot is a child of the expand button and turns with it, so its place depends on the angle
    // before the turn: x is -30 at 45 degrees and 30 otherwise.
    if (MainLogic::GetInstance()->mailNum > 0)
        addRedDot(expand, {expand.getRotation() == kTurn ? -30 : 30, 30});
    fold(kMoveSeconds, kTurn);
}

// The flag is set before the moves start because their arrival reads it. closeBtnImmediately takes
// the same path with 0 seconds.
void OptionBar::fold(float seconds, float turn) {
    MainScene::mIsOptionsBtnExpand = false;
    widget("expandButton").runAction(act::rotateBy(seconds, turn));
    widget("chatPanel").setVisible(true);
    widget("chatPanel").runAction(act::fadeIn(seconds));
    widget("chatButton").setTouchable(true);
    widget("bottomBgImageView").runAction(act::fadeOut(seconds));
    const Vec2 target = widget("expandButton").getWorldBox().center();
    for (const std::string_view panel : {"bottomPanel", "rightUIPanel"}) {
        const Vec2 lift{0, panel == "bottomPanel" ? kBottomLift : 0};
        for (const auto& button : widget(panel).getChildren()) {
            // Both centres are in world coordinates, so buttons of different panels meet at one
            // point. A bottom button at (100, 40) with the target at (800, 40) moves by (700, 3).
            const Vec2 way = target + lift - button->getWorldBox().center();
            move(*button, act::eased(act::moveBy(seconds, way), ease::in(2.5f)), "rightUIPanel");
        }
    }
}

// With 14 buttons under way, the first 13 arrivals only count down and the last one hides the
// panel. The name is kept as a view until then, so pass a literal and not a temporary string.
void OptionBar::move(Node& button, Action* way, std::string_view panelToHide) {
    ++movesPending_;
    const auto arrive = [this, panelToHide] {
        if (--movesPending_ > 0) return;
        widget(panelToHide).setVisible(false);
        // Folded buttons would peep out from behind the expand button, and take taps there.
        widget("bottomPanel").setVisible(MainScene::mIsOptionsBtnExpand);
    };
    button.runAction(act::sequence({way, act::call(arrive)}));
}

}  // namespace tarno
