/*
 * Builds the look of a tutorial step and lays it over the step's window: a talk, or a veil with a
 * hole and pointers at the target. GuideUIFactory wraps the look in a GuideDialog, which hides a
 * pointer while another dialog is open over the window and reports when it leaves the stage
 * without being dismissed. A talk tells GuideHelper itself that it has ended; a pointer only lets
 * taps through its hole, and the step's end must be notified from elsewhere.
 */
#include "guide/GuideUI.h"

#include <numbers>

#include "engine/anim/Armature.h"
#include "guide/GuideHelper.h"
#include "guide/JuQing.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr int kGuideZ = 2000;
constexpr int kGuidePriority = -128;
constexpr Color kVeil{0, 0, 0, 110};
// One corner every 5.6 degrees; at a radius of 50 the edges stray less than 0.1 from a true
// circle.
constexpr int kCirclePoints = 64;

/// The first two numbers of a list; a missing one reads 0.
Vec2 pairIn(const std::string& text, std::string_view separator) {
    std::vector<int> numbers = ConfigUtils::splitNumList(text, separator);
    // Without this, a list of one number would be read past its end.
    numbers.resize(2);
    return {numbers[0], numbers[1]};
}

std::vector<Vec2> outlineOf(const Rect& box, bool round) {
    if (!round) return {box.origin(), {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
    std::vector<Vec2> points;
    for (int i = 0; i < kCirclePoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / kCirclePoints;
        // Only the width is used, as the diameter, so a round hole needs a square box.
        points.push_back(box.center() + Vec2{std::cos(angle), std::sin(angle)} * (box.width / 2));
    }
    return points;
}

bool contains(const Node& ancestor, const Node* node) {
    for (; node; node = node->getParent()) {
        // A node counts as containing itself.
        if (node == &ancestor) return true;
    }
    return false;
}

/// A dialog lays a veil over what lies under it, and takes every tap there.
bool isDialog(Node& node) {
    const Widget* veil = dynamic_cast<BaseLayer*>(&node) ? findWidget(node, "Panel_black") : nullptr;
    return veil && veil->isShown();
}

/// Whether a dialog is open over the window, where it would take the taps meant for a pointer's target.
bool isUnderDialog(const Node& node, const Node& window) {
    for (const auto& child : node.getChildren()) {
        // A hidden node hides its whole subtree, so dialogs below it are not looked for.
        if (!child->isVisible()) continue;
        // A dialog that holds the window is the pointer's own place and does not count, but its
        // children are still searched, so a second dialog opened inside it does.
        if (isDialog(*child) && !contains(*child, &window)) return true;
        if (isUnderDialog(*child, window)) return true;
    }
    return false;
}

Node* lookOf(Guide& step) {
    // The step must come from GuideMap::mapGuide, which makes steps only for rows that exist; the
    // row is read without a test.
    const GuideConfig& row = *ConfigUtils::getGuideConfig(step.getGuideId());
    if (row.getType() == Guide::kTalk) {
        return TalkGuideUI::create(
            &step, ConfigUtils::splitNumList(row.getDialogueIds(), ConfigConstant::B_SPLIT_STR));
    }
    if (row.getType() != Guide::kWidget) return nullptr;
    return WidgetGuideUI::create(&step, row.getShadeType(), row.getGestureDirection(), row.getShadeInfo(),
                                 row.getMarkerCenterX(), row.getMarkerCenterY(), row.getGuideRolePos(),
                                 row.getGuideRoleDirection(), row.getDialogueIds());
}

}  // namespace

bool TalkGuideUI::init() {
    add(JuQing::createJuQing(mDialogueIds, false))->setEndCallback([this] { onDialogueEnd(); });
    return true;
}

void TalkGuideUI::onDialogueEnd() {
    GuideHelper::getInstance()->notifyGuideExecute(mGuide);
}

WidgetGuideUI::WidgetGuideUI(Guide* step, int shadeType, int gestureDirection, const std::string& shadeInfo,
                             int markerX, int markerY, const std::string& rolePos, int roleDirection,
                             std::string hint)
    : step_(step),
      round_(shadeType == kCircle),
      fingerMirrored_(gestureDirection == kMirrored),
      hintMirrored_(roleDirection == kMirrored),
      hintPosition_(pairIn(rolePos, ConfigConstant::B_SPLIT_STR)),
      hint_(std::move(hint)) {
    const Vec2 numbers = pairIn(shadeInfo, ConfigConstant::S_SPLIT_STR);
    // For a circle the first number is the radius: 40 gives a box of 80 by 80, which a marker at
    // (300, 200) places at (260, 160). For a rectangle the two numbers are width and height.
    // Another type leaves an empty hole at the marker, through which no tap passes.
    const Size size = round_                    ? Size{2 * numbers.x, 2 * numbers.x}
                      : shadeType == kRectangle ? Size{numbers.x, numbers.y}
                                                : Size{};
    hole_ = {Vec2{markerX, markerY} - size.center(), size};
}

bool WidgetGuideUI::init() {
    addVeil();
    addPointer("o", anchors::kRight, false);
    if (!hint_.empty()) addHint();
    addPointer("Z", anchors::kTopLeft, fingerMirrored_);
    enableTouch(kGuidePriority, true);
    return true;
}

void WidgetGuideUI::addVeil() {
    PolygonNode* shape = PolygonNode::create();
    shape->setPoints(outlineOf(hole_, round_));
    ClippingNode* clip = add(ClippingNode::create(shape));
    // Inverted, the shape cuts the veil away inside the hole instead of outside it.
    clip->setInverted(true);
    clip->addChild(ColorLayer::create(kVeil));
}

void WidgetGuideUI::addHint() {
    Node* hint = add(Node::create(), hintPosition_);
    hint->add(Sprite::create("common/com_guide_role.png"))->setFlipped(hintMirrored_);
    // The text stands on the side the role faces: mirrored, it moves from x 50 to -50 and is
    // aligned right.
    Label* label = hint->add(Label::create(hint_, 16), {hintMirrored_ ? -50 : 50, -6});
    label->setName("guideHint");
    label->setSize({184, 70});
    label->setAlignment(hintMirrored_ ? Align::Right : Align::Left);
}

void WidgetGuideUI::addPointer(const std::string& movement, Vec2 anchor, bool mirrored) {
    Armature* pointer = add(Armature::create("quan", "common/quan.ExportJson"), hole_.center());
    pointer->setAnchor(anchor);
    pointer->setScaleX(mirrored ? -1 : 1);
    pointer->play(movement);
}

bool WidgetGuideUI::touchBegan(const Touch& touch) {
    // While the dialog is hidden, taps are left to whatever lies over the window.
    if (!isShown()) return false;
    const bool inside = !hole_.isEmpty() && hole_.contains(toLocal(touch.location));
    if (inside) MyLog::d("widgetGuideUI click in region");
    // Claims the taps outside the hole, so that only the target can be used; one inside is refused
    // here and goes on to the widget below.
    return !inside;
}

void GuideDialog::addGuideUI(Node* ui) {
    ui_ = ui;
    addChild(ui);
    // A custom node that does not implement IGuideUI is simply added as a child.
    if (auto* look = dynamic_cast<IGuideUI*>(ui)) look->show();
    // A pointer gives way to a dialog over its window, which opened before it or through its hole, until the
    // dialog closes. A talk takes every tap itself, and may come over a dialog.
    scheduleUpdate();
}

void GuideDialog::update(float) {
    const Scene* scene = Director::instance().getRunningScene();
    const bool isPointer = dynamic_cast<WidgetGuideUI*>(ui_.get());
    // Worked out anew each frame, so the pointer returns once the dialog closes. Talks and custom
    // looks are not hidden.
    setVisible(!(isPointer && scene && getParent() && isUnderDialog(*scene, *getParent())));
}

void GuideDialog::updateGuideUI(Node* ui) {
    removeAllChildren();
    addGuideUI(ui);
}

void GuideDialog::show() {
    Director::instance().getRunningScene()->addChild(this, kGuideZ);
}

void GuideDialog::dismiss() {
    // Cleared before the removal, which runs onExit; otherwise a step that ended normally would be
    // reported as lost.
    mOnLost = {};
    removeFromParent();
    if (auto* look = dynamic_cast<IGuideUI*>(ui_.get())) look->dismiss();
}

void GuideDialog::onExit() {
    Layer::onExit();
    // Emptied before the call, so one loss is reported once. With the callback from GuideHelper
    // this abandons the step, to be shown again later.
    if (const auto lost = std::exchange(mOnLost, {})) lost();
}

void GuideUIFactory::showGuideUI(const AbstractWindowInfo& window, Guide& step) {
    // Closes what is still open, so that at most one look is on show.
    closeGuideUI();
    OnGuideListener* listener = window.getGuideListener();
    Node* custom = listener ? listener->getCustomGuideUI(&step) : nullptr;
    dialog_ = GuideDialog::create();
    dialog_->setOnLost(onLost_);
    dialog_->addGuideUI(custom ? custom : lookOf(step));
    // As a child of the window's layer the dialog leaves the stage along with it, and that is how
    // onExit learns of the loss.
    if (Node* layer = window.getWindow()) layer->addChild(dialog_, kGuideZ);
}

void GuideUIFactory::closeGuideUI() {
    // dialog_ is emptied first, so a call that comes back here during the dismissal finds nothing
    // to close.
    if (GuideDialog* dialog = std::exchange(dialog_, nullptr)) dialog->dismiss();
}

}  // namespace tarno
