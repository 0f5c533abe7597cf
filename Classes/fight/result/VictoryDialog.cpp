/*
 * Pays out a victory and plays its show. initData() must come first, since it fills drop_ and the
 * hero list that the views and the crediting read. The show then passes from title to stars,
 * heroes, experience roll, spoils and claim button through action callbacks and the roll's
 * listener. shownExp_ records how much experience the heroes have received, so that rolling,
 * skipping and leaving add only what is still due.
 */
#include "fight/result/VictoryDialog.h"

#include "analytics/DataEyeHelper.h"
#include "dialog/RolePtomoteDlg.h"
#include "fight/PKConstant.h"
#include "kit/Screen.h"
#include "util/MyLog.h"

namespace tarno {
using namespace act;
using PKConstant::beats;

namespace {

constexpr const char* kStars[] = {"leftStarImageView", "midStarImageView", "rightStarImageView"};
constexpr float kTitleRise = 176;
constexpr float kRisenTitleScale = 0.55f;
constexpr float kHaloTurnSeconds = 3;
constexpr float kSlide = 180;
constexpr float kItemGap = 40;
constexpr float kBarAlphaThreshold = 200.f / 255;
constexpr Color kRoleNameColor{0, 255, 255};
/// The "level up" lettering rises from just below a card's experience bar.
constexpr Vec2 kLevelUpStart{0, -20}, kLevelUpRise{0, 60};
constexpr float kButtonPulseScale = 1.1f;
/// Above the bar, which is clipped into its outline.
constexpr int kExpLabelZ = 1;

/// Moves a panel sideways until the row that it holds is in the middle of the screen.
void centreRow(Node& panel, const std::vector<Node*>& row) {
    if (row.empty()) return;
    const Rect first = row.front()->getWorldBox();
    const Rect last = row.back()->getWorldBox();
    // The middle of a row reaching from 100 to 500 is 300; the panel moves by the distance from
    // there to the screen's centre, and the nodes keep their own positions.
    const float middle = (first.x + last.right()) / 2;
    panel.setPositionX(panel.getPositionX() + kScreenCenter.x - middle);
}

/// The bar shows its fill by sliding behind its own outline.
void clipExpBar(Widget& card) {
    auto* window = ClippingNode::create(Sprite::create("fightvictory/victory_exp_progress.png"));
    window->setAlphaThreshold(kBarAlphaThreshold);
    window->addChild(&widgetIn(card, "expLoadingBar"));
    widgetIn(card, "expBgImageView").addChild(window);
    widgetIn(card, "expLabel").setZOrder(kExpLabelZ);
}

}  // namespace

void VictoryDialog::initData() {
    // A battle without spoils gets an empty DropInfo, so the later steps need no null check.
    drop_ = bean_->getDropInfo() ? bean_->getDropInfo() : DropInfo::create();
    // Keyed by team position, so iteration yields the heroes in station order; a later fighter at
    // the same station would replace the earlier one.
    std::map<int, HeroInfo*> byStation;
    for (const auto& fighter : bean_->getHeroArr()) {
        if (fighter->getTeamType() != Team::Player) continue;
        const int heroId = fighter->getHeroInfo()->getHeroId();
        if (UserInfoUtils::getFormationPostion(heroId) != fighter->getTeamPosition()) {
            MyLog::d("hero %d fought at station %d, away from its place in the formation", heroId,
                     fighter->getTeamPosition());
        }
        // The player's own record is kept rather than the fighter's, because the experience is
        // credited to it; a fighter without one gets no card.
        if (HeroInfo* own = UserInfoUtils::getHeroInfoByKey(heroId))
            byStation[fighter->getTeamPosition()] = own;
    }
    for (const auto& [station, hero] : byStation) heroDisplays_.push_back({hero});
    DataEyeHelper::getInstance()->onEventOfDCEvent(DataEyeConstant::EVENT_GUANQIA_STAR,
                                                   std::to_string(bean_->getStarNum()));
}

void VictoryDialog::initView() {
    loadLayout("fightVictory.csb");
    Widget& title = widget("titleImageView");
    // The home is noted before showTitle() lowers the title, so skipAnim() can put it back.
    homes_.emplace_back(&title, title.getPosition());
    initHeroView();
    initDropView();
    setShown("lingquButton", false);
    onTap("lingquButton", [this] { claim(); });
    showTitle();
}

void VictoryDialog::initFunction() {
    gain(Coin::Gold, drop_->getGold(), DataEyeConstant::REASON_FUBEN);
    creditItems(drop_->getDropItemArr());
    music().playFightVictoryEffect();
}

void VictoryDialog::onExit() {
    ResultDialog::onExit();
    roll_ = nullptr;
    // With 100 to give and 60 shown, 40 remain; shownExp_ becomes 100, so a second call finds
    // nothing left.
    const int rest = drop_->getExp() - std::exchange(shownExp_, drop_->getExp());
    if (rest == 0) return;
    for (const HeroDisplay& display : heroDisplays_) display.hero->upgradeHero(rest);
}

void VictoryDialog::initHeroView() {
    Widget& panel = widget("heroPanel");
    panel.setVisible(false);
    std::vector<Node*> filled;
    for (const auto& child : panel.getChildren()) {
        // Cards are filled from the front: with three heroes the first three children show and the
        // rest stay hidden.
        child->setVisible(filled.size() < heroDisplays_.size());
        if (!child->isVisible()) continue;
        HeroDisplay& display = heroDisplays_[filled.size()];
        Widget& card = *(display.card = static_cast<Widget*>(child.get()));
        showPortrait(card, {.frame = "txKuangImageView", .icon = "txImageView", .name = "heroNameLabel"},
                     *display.hero);
        if (display.hero->isRole()) widgetIn(card, "heroNameLabel").setColor(kRoleNameColor);
        clipExpBar(card);
        showProgress(display);
        // The home is the card's place within the panel, which centreRow() leaves alone by moving
        // the panel itself.
        homes_.emplace_back(filled.emplace_back(&card), card.getPosition());
    }
    centreRow(panel, filled);
}

void VictoryDialog::showProgress(const HeroDisplay& display) const {
    const HeroInfo& hero = *display.hero;
    Widget& card = *display.card;
    Widget& bar = widgetIn(card, "expLoadingBar");
    // The bar lies left of its full position by the missing share: at width 200 and 75 percent, x
    // is -50; at 100 percent it is 0.
    bar.setPositionX(-bar.getSize().width * (100 - UIUtils::getHeroExpProgress(&hero)) / 100);
    std::string exp;
    UIUtils::getPageStr(hero.getExp(), hero.needExpAtLevel(hero.level + 1), exp);
    showText(card, "expLabel", exp);
    showText(card, "level", formatText("lv.%d", hero.level));
    showText(card, "addExpLabel", formatText("+%d", shownExp_));
}

void VictoryDialog::initDropView() {
    Widget& panel = widget("dropPanel");
    panel.setVisible(false);
    // The label's layout text is the format string, so it has to be read before it is overwritten.
    setText("goldLabel", formatText(widget("goldLabel").getText(), drop_->getGold()));
    dropDisplays_ = {&widget("zlpImageView"), &widget("goldImageView")};

    // The reference keeps the model alive after it leaves the panel, where it would otherwise
    // appear as an extra item.
    const RefPtr<Widget> model = &widget("itemPanel");
    model->removeFromParent();
    const std::string caption = widgetIn(*model, "itemNameLabel").getText();
    Vec2 place = model->getPosition();
    for (const auto& item : drop_->getDropItemArr()) {
        Widget& cell = *panel.add(model->clone(), place);
        const auto* stack = dynamic_cast<const NormalItem*>(item.get());
        showReward(cell, {.frame = "itemKuangImageView", .icon = "itemImageView"}, item->getId());
        showText(cell, "itemNameLabel",
                 formatText(caption, lookOfReward(item->getId()).name, stack ? stack->getNum() : 1));
        dropDisplays_.push_back(&cell);
        place.x += model->getSize().width + kItemGap;
    }
    for (Node* display : dropDisplays_) homes_.emplace_back(display, display->getPosition());
    centreRow(panel, dropDisplays_);
}

void VictoryDialog::showTitle() {
    Widget& title = widget("titleImageView");
    title.setPositionY(title.getPositionY() - kTitleRise);
    for (const char* star : kStars) widget(star).setVisible(false);
    widget("logoImageView")
        .runAction(sequence({scaleTo(0, 2), scaleTo(beats(5), 1), scaleTo(beats(2), 1.2f),
                             scaleTo(beats(2), 1), delay(beats(6)), call([this] { showStar(0); })}));
    Widget& halo = widget("guanghuanImageView");
    halo.runAction(sequence({hide(), delay(beats(3)), show(), scaleTo(0, 0.4f), scaleTo(beats(6), 1)}));
    spinForever(halo, kHaloTurnSeconds);
}

// Calls itself once per star, then lets the title rise. The sound belongs to the star that has
// just landed: with two stars, index 0 shows the left one silently, index 1 sounds and shows the
// middle one, and index 2 sounds and moves on. The cap of three keeps the index inside kStars, and
// a result without stars leads straight to the title.
void VictoryDialog::showStar(int index) {
    if (index > 0) music().playPingXingEffect();
    if (index < std::min(bean_->getStarNum(), FightJieSuanBean::kMostStars)) {
        widget(kStars[index])
            .runAction(sequence({show(), scaleTo(0, 3.5f), scaleTo(beats(5), 0.9f), scaleTo(beats(3), 1),
                                 call([this, index] { showStar(index + 1); })}));
    } else {
        widget("titleImageView")
            .runAction(sequence({delay(beats(8)), makeTitleRise(kTitleRise, kRisenTitleScale),
                                 call([this] { showHeroes(); })}));
    }
}

void VictoryDialog::showHeroes() {
    setShown("heroPanel", true);
    std::vector<Node*> cards;
    for (const HeroDisplay& display : heroDisplays_) cards.push_back(display.card);
    slideIn(cards, kSlide, [this] {
        roll_ = DightRollEffect::create(drop_->getExp());
        roll_->setRollType(DightRollEffect::Type::Approach);
        // The listener is set before the start so that it hears the roll from the beginning;
        // scrollEnd() leads on to the spoils.
        roll_->setListener(this);
        roll_->startRoll();
    });
}

void VictoryDialog::notifyExpChange(int shownExp) {
    // The roll reports totals, but the heroes need increments: 30 followed by 45 credits 15.
    // shownExp_ changes before the loop because showProgress() prints it.
    const int step = shownExp - std::exchange(shownExp_, shownExp);
    if (step == 0) return;
    for (const HeroDisplay& display : heroDisplays_) {
        const int formerLevel = display.hero->level;
        display.hero->upgradeHero(step);
        if (display.hero->level > formerLevel) showLevelUp(display);
        showProgress(display);
    }
}

void VictoryDialog::showLevelUp(const HeroDisplay& display) {
    if (display.hero->isRole()) addChild(RolePtomoteDlg::create(display.hero.get()));
    const Vec2 start = widgetIn(*display.card, "expBgImageView").getPosition() + kLevelUpStart;
    display.card->add(ImageView::create("common/common_level_up.png"), start)
        ->runAction(sequence({moveBy(beats(24), kLevelUpRise), removeSelf()}));
}

void VictoryDialog::showDrops() {
    setShown("dropPanel", true);
    slideIn(dropDisplays_, kSlide, [this] { showButton(); });
}

void VictoryDialog::showButton() {
    Widget& button = widget("lingquButton");
    button.setEnabled(true);
    button.runAction(sequence({delay(beats(1)), show(), fadeIn(beats(2)), call([this, &button] {
                                   endAnimation();
                                   button.runAction(forever(sequence(
                                       {scaleTo(beats(10), kButtonPulseScale), scaleTo(beats(10), 1)})));
                               })}));
}

void VictoryDialog::skipAnim() {
    roll_ = nullptr;
    // Stops a node's actions along with the callbacks that would have started the next stage.
    const auto settle = [](Node& node, bool visible) {
        node.stopAllActions();
        node.setVisible(visible);
        node.setOpacity(255);
        node.setScale(1);
    };
    for (const auto& [node, home] : homes_) {
        settle(*node, true);
        node->setPosition(home);
    }
    for (const char* name : {"logoImageView", "heroPanel", "dropPanel", "lingquButton"})
        settle(widget(name), true);
    for (int index = 0; index < FightJieSuanBean::kMostStars; ++index)
        settle(widget(kStars[index]), index < bean_->getStarNum());
    // Set after the loop over the homes, which has just put the title at scale 1.
    widget("titleImageView").setScale(kRisenTitleScale);
    // Credits what the roll had not yet given, so onExit() finds no remainder.
    notifyExpChange(drop_->getExp());
    showButton();
}

void VictoryDialog::claim() {
    widget("lingquButton").setTouchable(false);
    // The toast may outlast the dialog, so the handler holds a weak reference and does nothing
    // once the dialog is gone.
    toastPicture("common/tag_lingquchenggong.png")->setCloseCallBack([self = WeakRef<VictoryDialog>(this)] {
        if (self) self->closeWith(self->getOkCallback());
    });
}

}  // namespace tarno
