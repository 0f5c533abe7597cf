/*
 * Shows a chapter's missions in a scrolling strip and starts fights and sweeps from the selected
 * one. The mission list is filled first, and the table, the selection and the panels all refer to
 * it by index. Every selection goes through refreshSelectedPanel, which refuses locked missions;
 * the challenge and sweep buttons show only on the highlighted cell, so their handlers can count
 * on a selection. A fight runs from the opening animation to the request, whose reply books the
 * stamina before the loading scene takes over.
 */
#include "activity/campaign/RaidPopUp.h"

#include "LoadingScene.h"
#include "activity/campaign/Missions.h"
#include "activity/campaign/SaodangDialog.h"
#include "analytics/DataEyeHelper.h"
#include "engine/anim/FrameAnimation.h"
#include "engine/render/TextureCache.h"
#include "fight/QemActionStartFight.h"
#include "kit/Screen.h"
#include "kit/Stamina.h"
#include "message/CampaignMessages.h"
#include "message/FightMessages.h"
#include "res/ResSingleton.h"
#include "ui/ListViews.h"
#include "user/UserInfoCache.h"

namespace tarno {
namespace {

// Ahead of the map, and behind the dialogs that the popup opens.
enum Priority : int { Cells = -12, Strip, Popup };

constexpr Size kCellSize{140, 220};
constexpr int kCellsOnShow = 5;
constexpr float kArrowSeconds = 0.5f;
constexpr Vec2 kUnlockPlace{72, 146};
constexpr float kRewardGap = 15;
constexpr float kDetailGap = 20;
constexpr const char* kEquipmentDetails = "rewardPreprety";
constexpr const char* kOtherDetails = "rewardPreprety_normal";

// The frame name is a format pattern, filled with numbers from 1 up to the frame count.
struct UnlockAnimation {
    const char* sheet;
    const char* frameName;
    int frames;
};
constexpr UnlockAnimation kBossUnlock{"raidPopUp/bosssuo.plist", "bosssuo_%04d.png", 33};
constexpr UnlockAnimation kSmallUnlock{"raidPopUp/xiaoguaisuo.plist", "guaisuo_%04d.png", 31};

bool isSmall(const MissionConfig& mission) {
    return mission.getIconImg() == "small";
}

void reportAbout(const char* event, const MissionConfig& mission) {
    DataEyeHelper::getInstance()->onEventOfDCEvent(event, mission.getName());
}

void showEquipmentDetails(Widget& details, const ItemConfig& item) {
    showReward(details, {.frame = "item_bg_0", .icon = "item_img_0", .name = "rewardItemNmae"}, item.getId());
    showText(details, "reawrdItemType", ConfigUtils::getEquipTypeName(item.getSubType()));
    // The panel is reused, so the second row is emptied in case this item has one attribute where
    // the last had two.
    showText(details, "Label_1", "");
    showText(details, "addAttr_1", "");
    int row = 0;
    for (const int attribute : ConfigUtils::splitNumList(item.getEquipAttr(), ConfigConstant::S_SPLIT_STR)) {
        showText(details, formatText("Label_%d", row), ConfigUtils::getAttrTypeLabel(attribute) + ":");
        showText(details, formatText("addAttr_%d", row),
                 ConfigUtils::getAddAttrByIdAndQuality(item.getQuality(), attribute, 1));
        // The first attribute fills row 0, and whatever follows goes to row 1.
        row = 1;
    }
}

/// Whether a shown button lies under the point, for the tutorial's pointer to point at.
bool buttonAt(const Node& root, Vec2 point) {
    // Searches the whole tree depth first, since a cell's buttons lie several levels below the
    // popup.
    for (const auto& child : root.getChildren()) {
        const auto* button = dynamic_cast<const Button*>(child.get());
        if (button && button->isShown() && button->isTouchable() && button->getWorldBox().contains(point))
            return true;
        if (buttonAt(*child, point)) return true;
    }
    return false;
}

}  // namespace

RaidPopUp::RaidPopUp(int mapId, RaidReceiveInfo* progress, int defaultIndex)
    : mapId_(mapId), progress_(progress), defaultIndex_(defaultIndex) {}

// Defined here, where the progress type is complete; the header only declares it, and the
// reference held to it must be released.
RaidPopUp::~RaidPopUp() = default;

void RaidPopUp::initData() {
    const RaidBigMapConfig* chapter = ConfigUtils::getRaidBigMapConfig(mapId_);
    // An unknown chapter leaves the list empty, and the strip and the selection then have nothing
    // to show.
    if (!chapter) return;
    IntMap& stars = progress_->getMissionMap();
    for (const int id : chapter->getMissionArr()) {
        MissionConfig* mission = ConfigUtils::getMissionConfig(id);
        if (!mission) continue;
        // A mission is open once the progress has an entry for it, whatever its stars. Lock and
        // stars are written into the config's own record, which the popup only points to, so they
        // are set afresh at each opening.
        mission->setIsLock(!stars.contains(id));
        mission->setStarNum(mission->getIsLock() ? 0 : std::max(0, stars[id]));
        missions_.push_back(mission);
    }
}

void RaidPopUp::initView() {
    loadLayout("raid_popup.csb");
    getSceneLayer()->setTouchPriority(Popup);
    if (const RaidBigMapConfig* chapter = ConfigUtils::getRaidBigMapConfig(mapId_)) {
        setImage("mission_back", formatText("scene/%s.png", chapter->getSmallMap()));
        setImage("txtTitle", FileUtils::generateMapTitleImgPath(chapter->getTitleMap()));
    }
    int stars = 0;
    for (const MissionConfig* mission : missions_) stars += mission->getStarNum();
    // The total is out of three per listed mission, locked ones included: two missions with 3 and
    // 1 stars read 4/6.
    setText("starNumLabel",
            formatText("%d/%d", stars, Missions::kMostStars * static_cast<int>(missions_.size())));
    followPlayer(*this, [this] {
        setText("tiliNum", formatText("%d/%d", player().getTili(), player().getMaxTili()));
    });

    onGuidedTap("close_btn", [this] { leave(); });
    onTap("tiliAdd_btn", [this] { buyStamina(); });
    onTap("jiantou_left", [this] { scrollByCell(UIScrollViewUtils::Back); });
    onTap("jiantou_right", [this] { scrollByCell(UIScrollViewUtils::Forward); });
    widget("Panel_black").setOnTouch([this](Widget& veil, TouchEvent event) {
        if (event == TouchEvent::Began) touchOutside(veil.getTouch().location);
    });

    initTable();
    // Needs the table made just before, since it scrolls the strip and redraws a cell.
    defaultSelectedGaunQia(defaultIndex_);
    setGuideWindow(GuideWindow::MissionPopup);
}

bool RaidPopUp::isGuideCanStart(Guide* step) {
    // A chapter whose selected mission is locked has no challenge to point at: the step waits for another
    // popup.
    const GuideConfig* row = ConfigUtils::getGuideConfig(step->getGuideId());
    if (row && row->getType() == Guide::kWidget &&
        !buttonAt(*this,
                  {static_cast<float>(row->getMarkerCenterX()), static_cast<float>(row->getMarkerCenterY())}))
        return false;
    return BaseLayer::isGuideCanStart(step);
}

// A drag through the pointer's hole would scroll the strip, and the selection's buttons with it, away.
void RaidPopUp::onGuideStart(Guide* step) {
    BaseLayer::onGuideStart(step);
    table_->disableTouch();
}

void RaidPopUp::onGuideFinish(Guide* step) {
    BaseLayer::onGuideFinish(step);
    // Hands the table its own priority and swallowing back, so that only the pause made for the
    // guide step is undone.
    table_->enableTouch(table_->getTouchPriority(), table_->swallowsTouches());
}

void RaidPopUp::initTable() {
    Widget& place = widget("tablePanel");
    const TableView::Source source{.count = [this] { return static_cast<int>(missions_.size()); },
                                   .cellSize = [](int) { return kCellSize; },
                                   .fill = [this](Node& cell, int index) { fillCell(cell, index); }};
    table_ = place.add(MyTableView::create(source, place.getSize(), ScrollDirection::Horizontal));
    table_->setTouchPriority(Strip);
    table_->setOnCellTouched([this](Node&, int index) { refreshSelectedPanel(index); });
    table_->setOnScroll([this] { scrollViewDidScroll(); });
    // Called once by hand to set the arrows before anything has scrolled.
    scrollViewDidScroll();
}

void RaidPopUp::fillCell(Node& cell, int index) {
    // A cell is built once and then refilled for other missions. Its button handlers therefore
    // hold no index but act on the current selection, and everything below must be set on each
    // fill, hidden parts too, or a cell would keep traces of its last mission.
    if (cell.getChildren().empty()) {
        Widget* item = widget("models/Panel_item").clone();
        cell.addChild(TouchGroup::create(item, Cells));
        whenTapped(widgetIn(cell, "tiaozhan_btn"), [this] { challenge(); });
        whenTapped(widgetIn(cell, "saodang_btn"), [this] { sweep(); });
    }
    const MissionConfig& mission = *missions_[index];
    const std::string picture = "raidPopUp/" + mission.getIconImg();
    showImage(cell, "icon", picture + (mission.getIsLock() ? "Lock.png" : ".png"));
    showImage(cell, "icon_selected",
              isSmall(mission) ? "raidPopUp/smallChosed.png" : "raidPopUp/bossChosed.png");
    showText(cell, "Label_missionName", mission.getName());
    for (int star = 0; star < Missions::kMostStars; ++star)
        widgetIn(cell, formatText("star_%d", star)).setVisible(star < mission.getStarNum());

    // Without a selection the optional equals no index, so no cell is drawn as selected.
    const bool selected = highlighted_ && selected_ == index;
    widgetIn(cell, "icon").setVisible(!selected);
    widgetIn(cell, "icon_selected").setVisible(selected);
    widgetIn(cell, "tiaozhan_btn").setShown(selected);
    // Sweeping is offered only for a mission already won with all three stars.
    widgetIn(cell, "saodang_btn").setShown(selected && mission.getStarNum() == Missions::kMostStars);
}

void RaidPopUp::scrollViewDidScroll() {
    // Only a drag by the player puts the highlight away; scrolling by the arrows keeps it.
    if (table_->isHeld() && table_->isDragged()) highlightSelection(false);
    const float offset = table_->getContentOffset().x;
    // The offset is 0 at the left end and falls as the strip moves on. An arrow appears once more
    // than half a cell, 70, is hidden on its side: at -60 the left one stays away, at -80 it
    // shows.
    setShown("jiantou_left", offset < -kCellSize.width / 2);
    setShown("jiantou_right", offset > table_->getMinOffset().x + kCellSize.width / 2);
}

void RaidPopUp::scrollEndCallback() {
    TableViewUtils::reloadKeepPos(table_);
}

void RaidPopUp::scrollByCell(int direction) {
    // The scheduled action does nothing; its being pending is the lock. It lasts as long as the
    // scroll, so that a second tap can't reckon its target from an offset still in motion.
    if (isScheduled("arrowsBlocked")) return;
    scheduleOnce("arrowsBlocked", kArrowSeconds, [] {});
    const Vec2 target = table_->getContentOffset() - Vec2{direction * kCellSize.width, 0};
    // Clamped, so a tap near an end stops at the edge.
    table_->setContentOffset(table_->clampOffset(target), kArrowSeconds);
}

void RaidPopUp::defaultSelectedGaunQia(int index) {
    const int count = static_cast<int>(missions_.size());
    if (index == kCurrentMission) {
        // Takes the mission before the first locked one: with the first lock at index 4, that is
        // 3. With no lock the search ends at the end, which gives the last mission. If the very
        // first is locked the last is tried, and refreshSelectedPanel turns it down if that is
        // locked too. An empty list gives -1 and stops at the range check.
        const auto locked = std::find_if(missions_.begin(), missions_.end(),
                                         [](auto* mission) { return mission->getIsLock(); });
        index = (locked == missions_.begin() ? count : static_cast<int>(locked - missions_.begin())) - 1;
    }
    if (index < 0 || index >= count) return;
    // The place on screen, from 0 to 4. Index 2 keeps slot 2 and offset 0; index 7 gets slot 4 and
    // offset (4 - 7) * 140 = -420, which puts it in the fifth place.
    const int slot = std::min(index, kCellsOnShow - 1);
    table_->setContentOffset({(slot - index) * kCellSize.width, 0});
    refreshSelectedPanel(index);

    UserInfoCache& cache = *UserInfoCache::getInstance();
    // The selection is still empty if the mission was locked, and then there is nothing to
    // animate. The flag is cleared either way, so one victory is not announced twice.
    if (cache.getisNewVictory() && selected_) playUnlock(slot);
    cache.setisNewVictory(false);
}

void RaidPopUp::playUnlock(int slot) {
    const MissionConfig& mission = *missions_[*selected_];
    const UnlockAnimation& unlock = isSmall(mission) ? kSmallUnlock : kBossUnlock;
    // The sheet has to be loaded before its frames are looked up by name.
    SheetCache::instance().load(unlock.sheet);
    std::vector<Picture> frames;
    for (int frame = 1; frame <= unlock.frames; ++frame)
        frames.push_back(Picture::named(formatText(unlock.frameName, frame)));
    // Added outside the strip, so its place is reckoned from the slot on screen and not from the
    // mission's index. At 30 frames a second the 33 frames of a boss take 1.1 seconds, after which
    // the sprite removes itself.
    add(Sprite::create(), widget("tablePanel").getPosition() + kUnlockPlace + Vec2{slot * kCellSize.width, 0})
        ->runAction(act::sequence({FrameAnimation::create(frames, 1.f / 30)->playOnce(), act::removeSelf()}));
    reportAbout(DataEyeConstant::EVENT_GUANQIA_OPEN, mission);
}

void RaidPopUp::refreshSelectedPanel(int index) {
    // A tap on a locked mission leaves the earlier selection as it was.
    if (missions_[index]->getIsLock()) return;
    // The order matters: the old cell is redrawn plain while the index still points to it, and
    // only then does the index move and the new cell light up.
    highlightSelection(false);
    selected_ = index;
    highlightSelection(true);
    showRewards(*missions_[index]);
    showCosts();
    setShown("labelPanel", true);
    setShown("chooseHint", false);
}

void RaidPopUp::highlightSelection(bool highlighted) {
    // The new state is stored before the redraw, because fillCell reads it. An unchanged state
    // costs no redraw.
    if (std::exchange(highlighted_, highlighted) != highlighted && selected_) table_->updateCell(*selected_);
}

// Requires a selection. It also runs when the sweep dialog closes, to show the tries that are left
// by then.
void RaidPopUp::showCosts() {
    const MissionConfig& mission = *missions_[*selected_];
    setText("xiaohaotiliLabel", Missions::staminaOf(mission));
    setText("tianzhanNum_label", Missions::triesLeft(mission));
    setShown("tianzhanNum_label", Missions::isElite(mission));
}

void RaidPopUp::showRewards(const MissionConfig& mission) {
    setShown("showRewardPanel", true);
    setText("jianyizhanlLabel", mission.getMissionFight());
    setText("myzhanlLabel", UserInfoUtils::computeTeamFight(UserInfoUtils::kRootPower));

    Widget& row = widget("rewardRow");
    row.removeAllChildren();
    float x = 0;
    for (const auto& drop : ConfigUtils::splitItemUseListForStr(mission.getItemDrop())) {
        const ItemConfig* item = ConfigUtils::getItemConfigById(drop->getItemId());
        // An item missing from the config is skipped and leaves no gap in the row.
        if (!item) continue;
        Widget* cell = row.add(widget("models/rewardItem").clone(), {x, 0});
        showReward(*cell, {.frame = "item_bg", .icon = "itemPicture", .name = "itemName"}, item->getId());
        if (item->getType() == ItemType::Stack)
            widgetIn(*cell, "itemName").setColor(UIUtils::getColorByQulity(Quality::White));
        whenTapped(*cell, [this, item, cell] { showItemDetails(*item, *cell); });
        x += cell->getSize().width + kRewardGap;
    }
    Widget& panel = widget("showRewardPanel");
    // Takes off the gap after the last cell: two cells 80 wide bring x to 190, and the panel
    // becomes 175.
    panel.setSize({x - kRewardGap, panel.getSize().height});
}

void RaidPopUp::showItemDetails(const ItemConfig& item, const Node& cell) {
    // Equipment and other items have separate panels, so the one on show must go before the other
    // may open.
    hideItemDetails();
    const bool isEquipment = item.getType() == ItemType::Equipment;
    Widget& details = widget(isEquipment ? kEquipmentDetails : kOtherDetails);
    details.setShown(true);
    details.setPosition(widget("showRewardPanel").getPosition() +
                        Vec2{cell.getBoundingBox().right() + kDetailGap, 0});
    if (isEquipment) return showEquipmentDetails(details, item);
    showReward(details, {.frame = "item_bg_0", .icon = "item_img_0", .name = "normalNmae"}, item.getId());
    showText(details, "normal_miaoshu", item.getDescription());
}

bool RaidPopUp::hideItemDetails() {
    // Read before hiding, since the answer tells touchOutside whether this touch has been used up.
    const bool wereShown = widget(kEquipmentDetails).isVisible() || widget(kOtherDetails).isVisible();
    setShown(kEquipmentDetails, false);
    setShown(kOtherDetails, false);
    return wereShown;
}

void RaidPopUp::touchOutside(Vec2 point) {
    // The tests stop at the first that holds, so their order counts. A touch on the rewards
    // changes nothing here; one elsewhere closes open details and does no more; one on the strip
    // is left to the table. Only a touch past all three puts the selection away, and even then the
    // index is kept and just the highlight and panels go.
    if (widget("showRewardPanel").hits(point) || hideItemDetails() || table_->hits(point)) return;
    highlightSelection(false);
    setShown("showRewardPanel", false);
    setShown("labelPanel", false);
    setShown("chooseHint", true);
}

void RaidPopUp::challenge() {
    notifyGuide();
    const MissionConfig* mission = missions_[*selected_];
    if (!Missions::allowsTries(*mission, 1)) {
        showNotice(*this, textOf(Text::NoEliteTries));
    } else if (player().getTili() < Missions::staminaOf(*mission)) {
        toast(Text::NotEnoughStamina);
    } else if (!isLoading()) {
        // The mission is captured now, so the fight that follows the animation is the one whose
        // tries and stamina were checked.
        add(QemActionStartFight::create())->setEndCallBack([this, mission] { startAniCallback(*mission); });
    }
}

void RaidPopUp::startAniCallback(const MissionConfig& mission) {
    // The callback that changes scene holds only this number and needs nothing of the popup.
    const int id = mission.getId();
    const auto enterFight = [id](auto& battle) {
        goTo(LoadingScene::sceneForFightScene(FightKind::Campaign, id, &battle, LoadingView::Animation));
    };
    // Two kinds of reply can come, each with its own booking: an AutoFightReceiveInfo takes the
    // mission's stamina and counts a try, a FightReceiveInfo takes the flat 5 and reports the
    // fight. Nothing is booked before a reply, so stamina isn't spent merely by asking.
    request(ServerMessageSender::sendCopyBattleMessage, id)
        .answeredBy({Msg::BattleSetup, Msg::FightReport})
        .apply<AutoFightReceiveInfo>([id, stamina = Missions::staminaOf(mission)](auto&) {
            userManager().tiliChange(-stamina);
            Missions::countTries(id, 1);
        })
        .apply<FightReceiveInfo>([&mission](auto&) {
            userManager().tiliChange(-Missions::kStamina);
            reportAbout(DataEyeConstant::EVENT_GUANQIA_FIGHT, mission);
        })
        .then<AutoFightReceiveInfo>(enterFight)
        .then<FightReceiveInfo>(enterFight);
}

void RaidPopUp::sweep() {
    if (isLoading()) return;
    add(SaodangDialog::create(missions_[*selected_]))->setCloseCallback([this] { saodangCloseCall(); });
}

void RaidPopUp::buyStamina() {
    clickBuyTiLi(*this, [this] {
        // Stamina can be bought with nothing selected; the purchase is then not reported, as there
        // is no mission to name.
        if (selected_) reportAbout(DataEyeConstant::EVENT_BUYTILI_IN_GUANQIA, *missions_[*selected_]);
    });
}

void RaidPopUp::leave() {
    // The callback comes last, when the popup has been removed and its resources recycled, so its
    // owner can act on a finished close.
    removeMe();
    ResSingleton::getInstance()->recycleRaidPopUpRes();
    if (mCloseCallback) mCloseCallback();
}

}  // namespace tarno
