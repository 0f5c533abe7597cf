/*
 * Draws another player's profile from a PlayerInfo. The hero list must be filled by initData
 * before initView makes the table, which counts it at once; initFunction then selects the first
 * hero. The rows, the detail widgets and the taps on equipment share selected_. Selecting a hero
 * redraws all of the details and brings back the hero attributes, while a tap on a worn piece puts
 * the item attributes in their place.
 */
#include "social/ReuWuProprety.h"

#include "engine/anim/Armature.h"
#include "kit/Screen.h"
#include "social/RowTable.h"
#include "ui/ListViews.h"
#include "user/AppUtils.h"
#include "util/ChatText.h"

namespace tarno {
namespace {

/// Where one kind of equipment is shown.
struct Slot {
    // The key under which a hero's equipment dictionary holds the piece.
    int position;
    const char* panel;
    // Drawn on the frame's widget when nothing is worn there.
    const char* emptyPicture;
};

constexpr Slot kSlots[] = {
    {EquipSlot::Weapon, "wuqiPanel", "common/common_wq_icon.png"},
    {EquipSlot::Helmet, "toukuiPanel", "common/common_tk_icon.png"},
    {EquipSlot::Armour, "kuijiaPanel", "common/common_kj_icon.png"},
    {EquipSlot::Shoes, "xieziPanel", "common/common_xz_icon.png"},
    {EquipSlot::Artifact, "fabaoPanel", "common/common_fb_icon.png"},
};

/// In the order of `Attr`.
constexpr const char* kAttributeLabels[] = {"hpLevel",      "atkLabel",       "fangyuLabel", "baojiLabel",
                                            "renxingLabel", "mingzhongLabel", "shanbiLabel", "gedangLabel"};
constexpr std::string_view kHeroAttributes = "RenWuPropretyPanel", kItemAttributes = "ItemPropretyPanel";
/// The panels tell what a kind of hero or item starts with, not how far this player has raised it.
constexpr int kShownLevel = 1;
constexpr int kBonusRows = 2;
constexpr int kRoleArmatureTag = 110;

// Adds the width to the x position, so the label before must be anchored at its left end and
// already have its text. A label at 100 that is 80 wide, with a gap of 3, puts this one at 183.
void placeAfter(Widget& label, const Widget& before, float gap) {
    label.setPositionX(before.getPositionX() + before.getSize().width + gap);
}

void showBonuses(Widget& panel, const ItemConfig& config) {
    // Both rows are emptied first, so an item with fewer bonuses does not keep the text of the one
    // shown before.
    for (int row = 1; row <= kBonusRows; ++row) {
        for (const char* label : {"Label_%d", "addValue_%d"}) showText(panel, formatText(label, row), "");
    }
    int row = 0;
    for (const int type : ConfigUtils::splitNumList(config.getEquipAttr(), ",")) {
        // The row number stops at kBonusRows, as the panel has no further labels: three types are
        // written to rows 1, 2 and 2.
        row = std::min(row + 1, kBonusRows);
        showText(panel, formatText("Label_%d", row), formatText("%s:", ConfigUtils::getAttrTypeLabel(type)));
        showText(panel, formatText("addValue_%d", row),
                 ConfigUtils::getAddAttrByIdAndQuality(config.getQuality(), type, kShownLevel));
    }
}

}  // namespace

void ReuWuProprety::refreshHeroListData() {
    // Assigning replaces the old list, so a second call does not double the heroes.
    heroes_.assign(1, mPlayerInfo->getRoleInfo());
    for (HeroInfo* hero : mPlayerInfo->getUserHeros().values()) heroes_.emplace_back(hero);
    // The sort is stable, so the role, which was put in first, stays ahead of heroes that compare
    // equal to it.
    std::stable_sort(heroes_.begin(), heroes_.end(), AppUtils::sortHeroOfPlayerInfo);
}

HeroInfo* ReuWuProprety::getHeroData(int index) const {
    return index >= 0 && index < std::ssize(heroes_) ? heroes_[index].get() : nullptr;
}

void ReuWuProprety::initView() {
    loadLayout("playerInfomation.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    // Zero is below the shortest fade, so the dialog closes at once.
    onTap("close_btn", [this] { removeMe(0); });
    for (const Slot& slot : kSlots) {
        // Only the slot's position is captured. The hero is looked up at the tap, so handlers
        // wired once serve whichever hero is selected, and an empty slot does nothing.
        onTap(slot.panel, [this, position = slot.position] {
            if (const EquipItem* worn = getHeroData(selected_)->getEquipDic().get(position))
                setItemAttribute(*worn);
        });
    }
    onTap("jinengPanel", [] {});
    table_ = addRowTable(
        *this, widget("listPanel"), widget("renwuItem"), kAboveListsPriority - 1,
        [this] { return numberOfCellsInTableView(); },
        [this](Widget& row, int index) { tableCellAtIndex(row, index); },
        [this](int index) { return tableCellSizeForIndex(index); });
    table_->setOnCellTouched([this](Node&, int index) { tableCellTouched(index); });
    refreshTotalFightli();
}

void ReuWuProprety::refreshTotalFightli() {
    setText("totalzanliLabelAtlas",
            UserInfoUtils::computePlayerTeamFight(mPlayerInfo, UserInfoUtils::kRootPower));
}

Size ReuWuProprety::tableCellSizeForIndex(int) {
    // A row is the size of the layout's model row.
    return widget("renwuItem").getSize();
}

void ReuWuProprety::tableCellAtIndex(Widget& row, int index) {
    const HeroInfo& hero = *heroes_[index];
    showPortrait(row, {.frame = "kuangImageView", .icon = "touxiangImageView"}, hero);
    // Marks the row of the player's own role among the other heroes.
    widgetIn(row, "duizhangImageView").setVisible(hero.isRole());
    widgetIn(row, "shangzhengImageView").setVisible(true);
    widgetIn(row, "selectImageView").setVisible(index == selected_);
    widgetIn(row, "shadomPanel").setVisible(index != selected_);
}

void ReuWuProprety::selectHero(int index) {
    if (!getHeroData(index)) return;
    // Set before the reload, because tableCellAtIndex compares each row with it. An index outside
    // the list has already returned and leaves the selection alone.
    selected_ = index;
    TableViewUtils::reloadKeepPos(table_);
    refreshSelectHero();
}

void ReuWuProprety::refreshSelectHero() {
    constexpr float kLevelGap = 2;
    const HeroInfo& hero = *heroes_[selected_];
    setHeroAttribute(hero);
    showFigure(hero);

    const Color color = ConfigUtils::getHeroColor(&hero);
    showText(*this, "heroNameLabel", ChatText::readable(hero.getName()), color);
    showText(*this, "heroLevelLabel", formatText(Text::Level, hero.level), color);
    // The name has its text by now, so the level can be placed right behind it.
    placeAfter(widget("heroLevelLabel"), widget("heroNameLabel"), kLevelGap);
    setText("zanliLabelAtlas", UserInfoUtils::computeHeroFight(&hero, UserInfoUtils::kRootPower));
    showEquipment(hero);
    showSkill(hero);
}

void ReuWuProprety::showFigure(const HeroInfo& hero) {
    Widget& stand = widget("heroPanel/roleImageView");
    // The last figure is removed even when a plain hero follows; otherwise armatures would pile up
    // on the stand.
    stand.removeAllChildren();
    stand.setVisible(hero.isRole());
    widget("heroPanel/heroImageView").setVisible(!hero.isRole());
    // Heroes other than the role are shown as a still picture and need no armature.
    if (!hero.isRole()) return setImage("heroPanel/heroImageView", figureOf(hero.getHeroInfoConfig()));
    if (!hero.getHeroInfoConfig()) return;

    std::string name;
    // The call also fills in the name, which both the armature and its animation need afterwards.
    // The cast relies on isRole, since other heroes have returned above.
    const std::string file =
        FileUtils::generateBreathAnimPath(static_cast<const RoleInfo&>(hero).getRoleId(), name);
    Armature* figure = Armature::create(name, file);
    figure->setAnchor({0.5f, 0});
    figure->setScaleX(-1);
    stand.addChild(figure, 0, kRoleArmatureTag);
    figure->play(name);
}

void ReuWuProprety::showEquipment(const HeroInfo& hero) {
    for (const Slot& slot : kSlots) {
        Widget& panel = widget(slot.panel);
        const EquipItem* worn = hero.getEquipDic().get(slot.position);
        // An empty slot hides the icon and puts the slot's own picture on the frame; showItem sets
        // the frame again once something is worn.
        widgetIn(panel, "itemImageView").setVisible(worn != nullptr);
        if (worn) {
            showItem(panel, {.frame = "itemBgImageView", .icon = "itemImageView"}, *worn);
        } else {
            showImage(panel, "itemBgImageView", slot.emptyPicture);
        }
    }
}

void ReuWuProprety::showSkill(const HeroInfo& hero) {
    if (const SkillConfig* skill = ConfigUtils::getSkillConfigById(hero.getSkillId()))
        setImage("jinengPanel/itemImageView", FileUtils::generateSkillIconImagePath(skill->getIconImg()));
    // Only a frame is named, so the hero's portrait does not replace the skill icon.
    showPortrait(widget("jinengPanel"), {.frame = "itemBgImageView"}, hero);
}

Widget& ReuWuProprety::showAttributePanel(std::string_view name) {
    for (const std::string_view panel : {kHeroAttributes, kItemAttributes}) setShown(panel, panel == name);
    return widget(name);
}

void ReuWuProprety::setHeroAttribute(const HeroInfo& hero) {
    Widget& panel = showAttributePanel(kHeroAttributes);
    showText(panel, "levelLabel", hero.level);
    const HeroInfoConfig* config = hero.getHeroInfoConfig();
    // Without a config only the level is updated.
    if (!config) return;
    showText(panel, "name", config->getName(), UIUtils::getColorByQulity(config->getQuality()));
    // This needs the values from Attr::Hp to Attr::Pry to be consecutive, with one label for each:
    // Hp takes index 0, the next type index 1.
    for (int type = Attr::Hp; type <= Attr::Pry; ++type)
        showText(panel, kAttributeLabels[type - Attr::Hp], config->attributeAt(type, kShownLevel));
}

void ReuWuProprety::setItemAttribute(const EquipItem& item) {
    constexpr float kLevelGap = 3;
    Widget& panel = showAttributePanel(kItemAttributes);
    const ItemConfig* config = ConfigUtils::getItemConfigById(item.getId());
    if (!config) return;
    showItem(panel, {.frame = "shownFrame", .icon = "shownIcon", .name = "name"}, item);
    // Level 1 is unstrengthened, as the owner's own item views show it.
    const int raised = item.getValue() - 1;
    // A value of 5 shows "(+4)"; a value of 1 gives 0 and clears the text left by an earlier item.
    showText(panel, "strongValue", raised > 0 ? formatText("(+%d)", raised) : "");
    // showItem has already set the name, so its width is final here.
    placeAfter(widgetIn(panel, "strongValue"), widgetIn(panel, "name"), kLevelGap);
    showText(panel, "type", ConfigUtils::getEquipTypeName(config->getSubType()));
    showText(panel, "Label_itemDiscribe", formatText("          %s", config->getDescription()));
    showBonuses(panel, *config);
}

}  // namespace tarno
