/*
 * Runs the screen where a piece of equipment, worn by a hero or lying in the bag, is strengthened.
 * Each way of choosing a piece ends in select, which sets selected_ and redraws through refresh.
 * strengthen checks level, cool-down and price in that order before it asks the server;
 * applyAttempt books the reply, and showOutcome then plays the hammer and, on success, the halo. A
 * countdown fed by the server decides through isAllowed_ whether another attempt may start. The
 * scene functions create the screen first and only then call open, which needs the hero list and
 * bagItems_ filled.
 */
#include "hero/forge/QiangHua.h"

#include <chrono>

#include "data/ErrorCode.h"
#include "data/HeroCosts.h"
#include "engine/anim/Armature.h"
#include "guide/GuideHelper.h"
#include "hero/AnimationLoad.h"
#include "hero/HeroList.h"
#include "hero/HeroViews.h"
#include "hero/RenWuScene.h"
#include "hero/forge/ForgeView.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "message/ItemMessages.h"

namespace tarno {
namespace {

constexpr Size kBagCellSize{82, 75};
constexpr int kBagCellsOnShow = 5;
constexpr float kArrowSeconds = 0.5f;
/// The halo of a successful strengthening turns once in this time, and is gone after the other.
constexpr float kHaloTurnSeconds = 2, kHaloSeconds = 1.5f;
constexpr int kBelowWidgetsPriority = 200;
/// With this many yuanbao or fewer, the server is not even asked to clear the cool-down.
constexpr int kTooFewYuanbao = 10;

/// Gives whether the attempt has succeeded.
bool applyAttempt(EquipItem& piece, const QiangHuaReviveInfo& attempt, bool oneKey) {
    using namespace DataEyeConstant;
    // Has to be read before setValue below, after which the old level is gone.
    const bool succeeded = piece.getValue() < attempt.getNewValue();
    const int stone = HeroCosts::stoneFor(itemRow(piece.getId()).getQuality());
    piece.setValue(attempt.getNewValue());
    userManager().setNormalItemNum(stone, userManager().getNormalItemNum(stone) - attempt.getCailiaoNum());
    spend(Coin::Gold, attempt.getCoinNum(), REASON_QIANGHUA);
    // A failed attempt has by now cost its stones and gold, and it touches neither the yuanbao nor
    // the event count.
    if (!succeeded) return false;
    // The reply gives the new balance and not the price: 500 held and 480 left books 20 as spent.
    spend(Coin::Yuanbao, clampToInt(int64_t{player().getYuanbao()} - attempt.getNewYuanBaoNum()),
          REASON_QIANGHUA);
    reportEvent(oneKey ? EVENT_QIANGHUA_ONEKEY : EVENT_QIANGHUA_ONCE);
    return true;
}

}  // namespace

Scene* QiangHua::scene(From from, Tab tab, int heroIndex, int itemIndex) {
    QiangHua* screen = create(from);
    screen->open(tab, heroIndex, itemIndex);
    return Scene::with(screen);
}

// Turns a hero and an item key into the indexes that open takes. `itemIndex` counts bagItems_ on
// the bag tab and kSlotPanels on the hero tab.
Scene* QiangHua::scene(From from, Tab tab, const HeroInfo& hero, const std::string& itemKey) {
    QiangHua* screen = create(from);
    const auto isMeant = [&](const EquipItem* piece) { return piece && piece->getKey() == itemKey; };
    const auto isWornIn = [&](const SlotPanel& panel) { return isMeant(hero.getEquipDic().get(panel.slot)); };
    const RefVector<EquipItem>& bag = screen->bagItems_;
    // A key that is not found gives the size of the list searched, which open ignores as out of
    // range.
    const auto index = tab == Tab::Bag ? std::find_if(bag.begin(), bag.end(), isMeant) - bag.begin()
                                       : std::find_if(kSlotPanels.begin(), kSlotPanels.end(), isWornIn) -
                                             kSlotPanels.begin();
    screen->open(tab, screen->heroes_->findHeroPos(hero), static_cast<int>(index));
    return Scene::with(screen);
}

QiangHua::QiangHua(From from) : from_(from) {}

// Keeps only the equipment, in the bag's order. An index on the bag tab therefore counts pieces of
// equipment, not slots of the bag.
void QiangHua::initData() {
    for (Item* item : player().getUserItem()) {
        if (auto* piece = dynamic_cast<EquipItem*>(item)) bagItems_.emplace_back(piece);
    }
}

void QiangHua::initView() {
    loadLayout("qianghua.csb");
    followCurrencies(*this, "my_coin_num", "my_yuanbao_num");
    hammer_ = add(AnimationLoad::create("qianghua/qianghua/qianghua.ExportJson"));
    hammer_->setOnLoaded([this] { OnLoadComplete(); });

    const HeroList::Names names{"renwu_bg", "renwu", {}, "duizhang", "shangzhen", "renwu_selected"};
    Widget& column = widget("listPanel_renwu");
    heroes_ =
        column.add(HeroList::create(column, widget("renWuListPanel"), names, [this] { showTab(Tab::Hero); }));

    bagCellModel_ = &widget("ItemListPanel");
    bagCellModel_->setShown(false);
    const TableView::Source source{[this] { return numberOfCellsInTableView(); },
                                   [this](int index) { return tableCellSizeForIndex(index); },
                                   [this](Node& cell, int index) { tableCellAtIndex(cell, index); }};
    Widget& strip = widget("listPanel_beibao_item");
    bagTable_ = strip.add(MyTableView::create(source, strip.getSize(), ScrollDirection::Horizontal));
    bagTable_->setOnCellTouched([this](Node&, int index) { tableCellTouched(index); });
    followPlayer(*this, [this] { refresh(); });
}

// Short bags are filled up with empty cells: two pieces still give five cells, and pieceAt returns
// null for the last three.
int QiangHua::numberOfCellsInTableView() const {
    return std::max(static_cast<int>(bagItems_.size()), kBagCellsOnShow);
}

Size QiangHua::tableCellSizeForIndex(int) const {
    return kBagCellSize;
}

void QiangHua::tableCellAtIndex(Node& cell, int index) {
    showPiece(viewOfCell(cell, *bagCellModel_), pieceAt(index));
}

void QiangHua::tableCellTouched(int index) {
    // A tap on an empty cell keeps the present selection.
    if (EquipItem* piece = pieceAt(index)) select(piece);
}

EquipItem* QiangHua::pieceAt(int index) const {
    return index < std::ssize(bagItems_) ? bagItems_[index].get() : nullptr;
}

void QiangHua::initFunction() {
    setGuideWindow(GuideWindow::Strengthen);
    enableTouch(kBelowWidgetsPriority, true);
    onButton("qianghua_btn", [this] { strengthen(false); });
    onButton("oneKey_qianghua_btn", [this] { strengthen(true); });
    onButton("beibao_btn", [this] { showTab(Tab::Bag); });
    onButton("jiantou_left", [this] { scrollBag(-1, kArrowSeconds); });
    onButton("jiantou_right", [this] { scrollBag(1, kArrowSeconds + 0.1f); });
    // The slot is copied into the action, since the loop variable is gone by the time the button
    // is tapped.
    for (const SlotPanel& panel : kSlotPanels)
        onButton(panel.name, [this, slot = panel.slot] { chooseSlot(slot); });
    onGuidedTap("close_btn",
                [this] { goTo(from_ == From::Hub ? MainScene::scene() : RenWuScene::scene(nullptr)); });

    widget<CheckBox>("CheckBox_qh").setOnToggle([this](bool ticked) { selectedStateEvent(ticked); });
}

void QiangHua::selectedStateEvent(bool ticked) {
    music().playBtnSoundEffect();
    // A boost without a piece to strengthen would be paid for nothing.
    widget<CheckBox>("CheckBox_qh").setSelected(ticked && selected_);
    refresh();
}

// Wipes the marks of the last outcome before the action runs, so they never stay beside a new
// choice.
void QiangHua::onButton(std::string_view name, std::function<void()> action) {
    onTap(name, [this, action = std::move(action)] {
        resetMarks();
        action();
    });
}

// The countdown is first created by this reply. Until it arrives, countdown_ is null, and the
// other places that restart the clock leave it alone.
void QiangHua::onEnter() {
    TopLayer::onEnter();
    send(ServerMessageSender::sendColdTimeMessage).then<KavInteger>([this](auto& left) {
        startCountdown(left.getValue());
    });
}

bool QiangHua::touchBegan(const Touch&) {
    resetMarks();
    return true;
}

// The order matters: showTab clears the selection, so a piece can be chosen only after it. A
// negative `itemIndex`, or one past the end, opens the tab with nothing selected.
void QiangHua::open(Tab tab, int heroIndex, int itemIndex) {
    heroes_->selectHero(heroIndex);
    // An index that selects no hero falls back to the first one, since chooseSlot reads the
    // selected hero without a test.
    if (!heroes_->getSelected()) heroes_->selectHero(0);
    heroes_->scrollToSelected();
    showTab(tab);
    if (itemIndex < 0) return;
    if (tab == Tab::Hero && itemIndex < std::ssize(kSlotPanels)) chooseSlot(kSlotPanels[itemIndex].slot);
    if (tab == Tab::Bag && itemIndex < std::ssize(bagItems_)) {
        // The first five cells need no scrolling. A later piece is brought to the front as far as
        // clampOffset lets it: index 3 leaves the strip at its start, index 7 asks for cell 7.
        const int first = itemIndex < kBagCellsOnShow ? 0 : itemIndex;
        bagTable_->setContentOffset(bagTable_->clampOffset(-bagTable_->offsetOfCell(first)));
        select(bagItems_[itemIndex]);
    }
}

void QiangHua::showTab(Tab tab) {
    const bool isBag = tab == Tab::Bag;
    setShown("listPanel_hero_item", !isBag);
    for (const char* name : {"listPanel_beibao_item", "beibao_selected", "jiantou_left", "jiantou_right"})
        setShown(name, isBag);
    // On the bag tab no hero stays selected, so refresh hides the slot panels. The guide is told
    // only about the hero tab.
    isBag ? heroes_->selectHero(-1) : notifyGuide();
    select(nullptr);
}

// Needs a selected hero. Its panels are shown only for slots that hold a piece, so a tap does not
// normally select null.
void QiangHua::chooseSlot(int slot) {
    notifyGuide();
    select(heroes_->getSelected()->getEquipDic().get(slot));
}

// Unticks the boost, so one chosen for the last piece is not carried over to this one. That has to
// come before refresh, which reads the box to show the chance.
void QiangHua::select(EquipItem* piece) {
    selected_ = piece;
    widget<CheckBox>("CheckBox_qh").setSelected(false);
    resetMarks();
    refresh();
}

// Redraws everything that depends on the selected piece, the boost or the player's holdings. It
// runs on each change of the player's data as well as after a choice, so it must not alter the
// selection.
void QiangHua::refresh() {
    ForgeView::showBonuses(*getSceneLayout(), selected_);
    ForgeView::showCost(*getSceneLayout(), selected_, widget<CheckBox>("CheckBox_qh").isSelected());
    for (int index = 0; index < bagTable_->getCellCount(); ++index) bagTable_->updateCell(index);
    const HeroInfo* hero = heroes_->getSelected();
    for (const SlotPanel& panel : kSlotPanels) {
        const EquipItem* piece = hero ? hero->getEquipDic().get(panel.slot) : nullptr;
        setShown(panel.name, piece != nullptr);
        showPiece(widget(panel.name), piece);
    }
}

// The test for `piece` keeps empty cells unmarked while nothing is selected, when both pointers
// are null.
void QiangHua::showPiece(Widget& cell, const EquipItem* piece) {
    widgetIn(cell, "item_selected").setVisible(piece && piece == selected_);
    if (piece) return showItem(cell, {.frame = "item_bg", .icon = "item", .number = "qianghuaNum"}, *piece);
    showImage(cell, "item_bg", UIUtils::getIconKuangForQulity(Quality::Purple));
    showImage(cell, "item", UIUtils::getIconKuangForQulity(Quality::White));
    showText(cell, "qianghuaNum", "");
}

void QiangHua::scrollBag(int cells, float pauseSeconds) {
    const Vec2 offset = bagTable_->getContentOffset();
    // One cell to the right lowers the offset by 82, and clamping stops it at the ends. If nothing
    // would move, the arrows are not locked either.
    const Vec2 target = bagTable_->clampOffset(offset - Vec2{cells * kBagCellSize.width, 0});
    if (!arrowsEnabled_ || target == offset) return;
    bagTable_->setContentOffset(target, kArrowSeconds);
    arrowsEnabled_ = false;
    // The arrows stay locked for 0.5 seconds to the left and 0.6 to the right, at least as long as
    // the scroll itself takes.
    scheduleOnce(pauseSeconds, [this] { buttonMene(); });
}

// Settles the strip only when it is at rest, so it does not fight a finger or a scroll still
// running.
void QiangHua::buttonMene() {
    arrowsEnabled_ = true;
    if (!bagTable_->isScrolling() && !bagTable_->isHeld()) bagTable_->adjustScroll();
}

void QiangHua::strengthen(bool oneKey) {
    if (!selected_) return;
    const StrengthenCost cost(*selected_);
    if (!cost.isPossible) {
        toast(ConfigUtils::getErrorInfo(ErrorCode::HighestLevel));
        return;
    }
    // The notice offers to clear the cool-down, and the attempt itself is dropped: the player has
    // to tap again afterwards.
    if (!isAllowed_) {
        showNotice(*this, formatText(Text::ClearCooldown, HeroCosts::kClearCooldownYuanbao),
                   [this] { clearCooldown(); });
        return;
    }
    auto& boost = widget<CheckBox>("CheckBox_qh");
    // Read before the box is unticked below, or the server would never be told of the boost.
    const bool boosted = boost.isSelected();
    const bool canPay = !cost.lacksGold() && !cost.lacksStones();
    // Only a one-key attempt that cannot be paid for leaves the guide where it is.
    if (canPay || !oneKey) notifyGuide();
    // The tick survives just one case, a single attempt that fails for lack of gold or stones. The
    // redraw that follows brings the shown chance back in line with the box.
    if (canPay || oneKey) boost.setSelected(false);
    refresh();
    if (!canPay) {
        showNotice(*this, textOf(cost.lacksGold() ? Text::NotEnoughGold : Text::NotEnoughStones));
        return;
    }

    // Carries the result from the apply step to the then step, both of which run after this
    // function has returned. It starts as false.
    const auto succeeded = std::make_shared<bool>();
    // The apply step captures the piece, so the result goes to the one that was sent even if
    // another has been selected since.
    send(oneKey ? ServerMessageSender::sendQiangHuaOnekeyMessage
                : ServerMessageSender::sendQiangHuaOnceMessage,
         selected_->getKey(), int{boosted})
        .apply<QiangHuaReviveInfo>([piece = selected_, succeeded, oneKey](auto& attempt) {
            *succeeded = applyAttempt(*piece, attempt, oneKey);
        })
        .then<QiangHuaReviveInfo>([this, succeeded](auto& attempt) {
            // Only a success restarts the clock from the reply; after a failure it runs on as it
            // was.
            if (*succeeded && countdown_) startCountdown(attempt.getNewColdTime());
            scheduleOnce(0, [this, succeeded] { showOutcome(*succeeded); });
        });
}

// If the animation is not loaded yet, the outcome is kept in a flag and OnLoadComplete plays it
// later. The redraw and the halo do not wait for that.
void QiangHua::showOutcome(bool succeeded) {
    refresh();
    if (hammer_->isLoaded()) {
        playArmature(succeeded);
    } else {
        (succeeded ? isWaitSuccessResLoad : isWaitFaildResLoad) = true;
    }
    if (!succeeded) return;
    // Stops the actions of an earlier halo, whose pending hide would otherwise cut this one short.
    resetMarks();
    Widget& halo = widget("success_guanghuan");
    halo.setVisible(true);
    // At 2 seconds a turn and 1.5 seconds on show, the halo makes three quarters of a turn. The
    // spin goes on unseen until resetMarks stops it.
    spinForever(halo, kHaloTurnSeconds);
    halo.runAction(act::sequence({act::delay(kHaloSeconds), act::hide()}));
}

// Plays in two parts: "ren" runs first, and its frame event "1" switches to "cg" for a success or
// "sb" for a failure. Each call adds a hammer of its own, which onAmiamtionListener removes.
void QiangHua::playArmature(bool succeeded) {
    music().playQianghuaChuiziEffect();
    Armature* hammer = add(Armature::create("qianghua"), widget("success_guanghuan").getWorldPosition());
    hammer->setOnFrameEvent([hammer, succeeded](const std::string& event) {
        if (event == "1") hammer->play(succeeded ? "cg" : "sb");
        // Only hidden, since off the stage it would never complete and the tutorial would wait for ever.
        if (event == "2" || event == "3") hammer->setVisible(false);
    });
    hammer->setOnComplete(
        [this, hammer](const std::string& movement) { onAmiamtionListener(*hammer, movement); });
    hammer->play("ren");
}

// std::exchange clears each flag as it is read, so an outcome that waited is played once. Several
// of the same kind that came in before loading are played as one.
void QiangHua::OnLoadComplete() {
    if (std::exchange(isWaitSuccessResLoad, false)) playArmature(true);
    if (std::exchange(isWaitFaildResLoad, false)) playArmature(false);
}

void QiangHua::onAmiamtionListener(Armature& hammer, const std::string& movement) {
    // The end of "ren" must not count, or the hammer would be removed before the outcome is shown.
    if (movement != "cg" && movement != "sb") return;
    hammer.removeFromParent();
    GuideHelper::getInstance()->notifyWaitEnd();
}

// Hiding the halo is not enough: its spin and its delayed hide would run on and disturb the next
// one.
void QiangHua::resetMarks() {
    widget("success_guanghuan").stopAllActions();
    for (const char* name : {"success_guanghuan", "success", "fail"}) widget(name).setVisible(false);
}

void QiangHua::startCountdown(int milliseconds) {
    // Rounds down to whole seconds and then splits them: 125900 milliseconds give 125 seconds,
    // that is 2 minutes and 5 seconds.
    const auto left = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(milliseconds));
    const auto minutes = static_cast<int>(std::chrono::floor<std::chrono::minutes>(left).count());
    const auto seconds = static_cast<int>((left % std::chrono::minutes(1)).count());
    // A clock that exists is reset and not replaced, so there is never a second one calling
    // coldTimeCallback.
    if (countdown_) return countdown_->resetTime(minutes, seconds);
    countdown_ =
        add(jishiqi::create(minutes, seconds, [this](const jishiqi& countdown, jishiqi::State state) {
            coldTimeCallback(countdown, state);
        }));
}

// The colour follows the time left, while isAllowed_ follows the state, so the two are decided
// apart. The labels are shown from the first call on.
void QiangHua::coldTimeCallback(const jishiqi& countdown, jishiqi::State state) {
    const bool isOver = countdown.getFen() == 0 && countdown.getMiao() == 0;
    for (const char* name : {"Label_cold", "Label_coldTime"}) setShown(name, true);
    showText(*this, "Label_coldTime", formatText(Text::Countdown, countdown.getFen(), countdown.getMiao()),
             isOver ? colors::kGreen : colors::kRed);
    // Started says nothing about permission and leaves isAllowed_ as it was. Of the other states,
    // TenMinutesOrMore alone forbids an attempt.
    if (state != jishiqi::State::Started) isAllowed_ = state != jishiqi::State::TenMinutesOrMore;
}

void QiangHua::clearCooldown() {
    // The limit itself is refused: 10 yuanbao are too few, and 11 go on to the server. What is
    // then spent is the figure in the reply.
    if (player().getYuanbao() <= kTooFewYuanbao) {
        toast(Text::NotEnoughYuanbao);
        return;
    }
    send(ServerMessageSender::sendDeleteColdTimeQianghua)
        .apply<KavInteger>(
            [](auto& paid) { spend(Coin::Yuanbao, paid.getValue(), DataEyeConstant::REASON_QIANGHUA); })
        .then([this] {
            // Set here directly, so an attempt is allowed at once, even when there is no countdown
            // to reset.
            isAllowed_ = true;
            if (countdown_) startCountdown(0);
        });
}

}  // namespace tarno
