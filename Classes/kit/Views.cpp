/*
 * Fills and animates widgets that are found by path below a root node. The cell functions for
 * rewards, items and portraits work out a quality, an icon and two texts, then all end in
 * `showCell`, which skips the parts without a name. Text goes through one function that picks the
 * setter by the widget's real class. Labels that must stay current use `followPlayer`, which
 * refreshes once at once and then again on each change of the user while the node is on stage.
 */
#include "kit/Views.h"

#include <chrono>

#include "engine/ui/TextField.h"
#include "kit/Screen.h"
#include "user/QualityColor.h"

namespace tarno {
namespace {

constexpr float kPopStartScale = 0.2f;
constexpr float kPopSeconds = 0.15f;
constexpr float kBounceStartScale = 0.4f, kBounceOvershoot = 1.2f;
constexpr float kBounceGrowSeconds = 0.2f, kBounceSettleSeconds = 0.1f;

// Both notices lead to the same refresh. It holds the node by reference, so it must not be called
// after the node is gone; `followPlayer` ties its use to the node's time on stage.
class PlayerFollower : public OnUserListener {
public:
    PlayerFollower(Node& node, std::function<void()> refresh) : node_(node), refresh_(std::move(refresh)) {}
    virtual ~PlayerFollower() = default;
    void onUserInfoChange(UserInfo* user) override { onItemNumChange(user); }
    void onItemNumChange(UserInfo*) override {
        // Comes before the refresh, which may run code that lets go of the node.
        node_.keepForFrame();
        refresh_();
    }

private:
    Node& node_;
    std::function<void()> refresh_;
};

void showCell(Node& root, const CellNames& names, int quality, const std::string& icon,
              const std::string& name, const std::string& number) {
    if (!names.frame.empty()) showImage(root, names.frame, UIUtils::getIconKuangForQulity(quality));
    if (!names.icon.empty()) showImage(root, names.icon, icon);
    if (!names.name.empty()) showName(root, names.name, name, UIUtils::getColorByQulity(quality));
    if (!names.number.empty()) showText(root, names.number, number);
}

void showEntry(Node& root, const CellNames& names, int id, const std::string& number) {
    const RewardLook look = lookOfReward(id);
    showCell(root, names, look.quality, look.icon, look.name, number);
}

}  // namespace

void whenTapped(Widget& widget, std::function<void()> action) {
    widget.setTouchable(true);
    // Only the start and the end of a touch count; any other touch event is ignored, so a touch
    // that does not finish with `Ended` never runs the action.
    widget.setOnTouch([action = std::move(action)](Widget&, TouchEvent event) {
        if (event == TouchEvent::Began) music().playBtnSoundEffect();
        if (event == TouchEvent::Ended) action();
    });
}

void whenTappedTell(Widget& widget, std::function<void(Widget& sender)> handler) {
    whenTapped(widget, [&widget, handler = std::move(handler)] { handler(widget); });
}

void followPlayer(Node& node, std::function<void()> refresh) {
    // Must run before the next statement, which moves `refresh` into the follower and leaves it
    // unusable here.
    refresh();
    // The listener is registered by raw pointer, so the closure owns the follower and keeps it
    // alive. Ownership is shared because a `std::function` must be copyable.
    node.whileOnStage([follower = std::make_shared<PlayerFollower>(node, std::move(refresh))] {
        return userManager().addUserListener(follower.get());
    });
}

void showText(Widget& widget, std::string text) {
    if (auto* label = dynamic_cast<TextWidget*>(&widget)) return label->setText(std::move(text));
    if (auto* button = dynamic_cast<Button*>(&widget)) return button->setText(std::move(text));
    if (auto* field = dynamic_cast<TextField*>(&widget)) return field->setText(text);
    // A widget of another class is left as it was and the fault is logged with its name.
    logging::contentFault(fmt::format("the widget \"{}\" shows no text", widget.getName()));
}

void showText(Node& root, std::string_view path, std::string text) {
    showText(widgetIn(root, path), std::move(text));
}

void showText(Node& root, std::string_view path, int64_t number) {
    showText(root, path, std::to_string(number));
}

void showText(Node& root, std::string_view path, std::string text, Color color) {
    Widget& label = widgetIn(root, path);
    showText(label, std::move(text));
    label.setColor(color);
}

void showName(Node& root, std::string_view path, std::string text, Color color) {
    showText(root, path, std::move(text), color);
    // Only a `Label` gets the rim; other text widgets keep just the colour.
    if (auto* label = dynamic_cast<Label*>(&widgetIn(root, path))) label->setOutline(nameRimOf(color));
}

void showImage(Node& root, std::string_view path, const std::string& picture) {
    widgetIn<ImageView>(root, path).setImage(picture);
}

void setUsable(Widget& button, bool usable) {
    button.setBright(usable);
    button.setTouchable(usable);
}

void showReward(Node& root, const CellNames& names, int id, int count) {
    // A count of 0 or less writes an empty text, which also clears the number of an earlier reward
    // in a reused cell.
    showEntry(root, names, id, count > 0 ? std::to_string(count) : "");
}

void showItem(Node& root, const CellNames& names, const Item& item) {
    if (const auto* stack = dynamic_cast<const NormalItem*>(&item)) {
        return showReward(root, names, item.getId(), stack->getNum());
    }
    const auto* piece = dynamic_cast<const EquipItem*>(&item);
    // The plus sign counts from a value of 1: a piece of value 1 shows no number, one of value 4
    // shows "+3". Items that are no equipment count as 0.
    const int raised = piece ? piece->getValue() - 1 : 0;
    showEntry(root, names, item.getId(), raised > 0 ? formatText("+%d", raised) : "");
}

void showPortrait(Node& root, const CellNames& names, const HeroInfo& hero) {
    showPortrait(root, names, hero.getHeroInfoConfig(), hero.getName(), hero.level);
}

void showPortrait(Node& root, const CellNames& names, const HeroInfoConfig* config, const std::string& name,
                  int level) {
    // Without a config the frame is white and the picture path empty, but the name and level still
    // appear.
    showCell(root, names, config ? config->getQuality() : Quality::White,
             config ? FileUtils::generateTouXiangImagePath(config->getImg()) : "", name,
             std::to_string(level));
}

std::string figureOf(const HeroInfoConfig* config) {
    return config ? FileUtils::generateHeroImagePath(config->getImg()) : "";
}

void followCurrencies(Node& root, std::string_view goldLabel, std::string_view yuanbaoLabel) {
    // The names are copied into strings, because the refresh runs long after the caller's views
    // may have ended.
    followPlayer(root, [&root, gold = std::string(goldLabel), yuanbao = std::string(yuanbaoLabel)] {
        if (!gold.empty()) showText(root, gold, player().getGold());
        if (!yuanbao.empty()) showText(root, yuanbao, player().getYuanbao());
    });
}

std::string countdownText(int seconds) {
    // Negative time counts as 0. For 125 seconds the minutes are 2 and the rest is 5.
    const std::chrono::seconds left(std::max(seconds, 0));
    const auto minutes = std::chrono::floor<std::chrono::minutes>(left);
    return formatText(Text::Countdown, minutes.count(), (left - minutes).count());
}

void popInNode(Node& node) {
    // The first step takes no time: it sets the small size from which the second grows.
    node.runAction(act::sequence({act::scaleTo(0, kPopStartScale), act::scaleTo(kPopSeconds, 1)}));
}

void bounceIn(Node& popup, float delaySeconds) {
    // Hidden at once, and shown only after the start scale is set, so the full-size popup is not
    // seen before the bounce. It then grows from 0.4 to 1.2 in 0.2 seconds and settles to 1 in
    // another 0.1.
    popup.setVisible(false);
    std::vector<Action*> steps;
    if (delaySeconds > 0) steps.push_back(act::delay(delaySeconds));
    steps.insert(steps.end(),
                 {act::scaleTo(0, kBounceStartScale), act::show(),
                  act::scaleTo(kBounceGrowSeconds, kBounceOvershoot), act::scaleTo(kBounceSettleSeconds, 1)});
    popup.runAction(act::sequence(steps));
}

void spinForever(Node& node, float secondsPerTurn, float degrees) {
    node.runAction(act::forever(act::rotateBy(secondsPerTurn, degrees)));
}

}  // namespace tarno
