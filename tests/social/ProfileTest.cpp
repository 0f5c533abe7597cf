/*
 * Builds profile panels of another player from hand-made roles, heroes and equipment, then checks
 * what they show after taps and row changes. Each test fills a PlayerInfo first, hands it to
 * ReuWuProprety::create, adds the panel to the running scene and runs frames before it reads a
 * widget. Expected bonuses, attributes and powers are computed through the same table helpers the
 * tests include, while names, levels and visibility are written out. Widgets are found by their
 * path in the scene, so renaming one in the layout fails these tests.
 */
#include <gtest/gtest.h>

#include "engine/ui/Controls.h"
#include "kit/Screen.h"
#include "social/ReuWuProprety.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;

constexpr int kIronSword = 211001;
constexpr int kStrawHat = 211002;
constexpr int kDemonMirror = 511003;

class Profile : public support::Stage {
protected:
    // The base class has already put an empty scene on stage. The tables are loaded here because
    // roleAt follows the role's config pointer without a null check, and the test bodies look up
    // items and heroes by id.
    Profile() { tables().load(); }

    // Each role made here has the id 1 and the nick "Lin"; only the level differs. A test that
    // reads "Lin" in heroNameLabel therefore knows that the role's row is the selected one.
    static RoleInfo* roleAt(int level) {
        RoleInfo* role = RoleInfo::create();
        role->setRoleId(1);
        role->setUserNick("Lin");
        role->setSkillId(role->getHeroInfoConfig()->getSkillId());
        role->level = level;
        return role;
    }
};

// Strength counts from 1, and the panel shows the steps above that: the hat made with 4 reads
// "(+3)", the sword made with 1 reads as an empty text.
TEST_F(Profile, AnUnstrengthenedPieceShowsNoRaiseAndARaisedOneItsSteps) {
    RoleInfo* role = roleAt(30);
    // The cast to EquipItem is unchecked, so an id used here must belong to a piece of equipment.
    role->getEquipDic().set(EquipSlot::Weapon,
                            static_cast<EquipItem*>(Item::createById(kIronSword, 1, "sword")));
    role->getEquipDic().set(EquipSlot::Helmet,
                            static_cast<EquipItem*>(Item::createById(kStrawHat, 4, "hat")));
    PlayerInfo* other = PlayerInfo::create();
    other->setRoleInfo(role);
    scene().addChild(ReuWuProprety::create(other));
    run(0.1f);

    tapOn("toukuiPanel");
    ASSERT_TRUE(widgetIn(scene(), "ItemPropretyPanel").isVisible());
    EXPECT_EQ(shownText("ItemPropretyPanel/strongValue"), "(+3)");
    // Both raises of the hat, each in a row of its own.
    const ItemConfig& hat = *ConfigUtils::getItemConfigById(kStrawHat);
    // Rows count from 1 and the list from 0, so row 1 shows raises[0] and row 2 shows raises[1].
    // The size is asserted, not merely expected, because the loop below indexes both entries.
    const std::vector<int> raises = ConfigUtils::splitNumList(hat.getEquipAttr(), ",");
    ASSERT_EQ(raises.size(), 2u);
    for (int row = 1; row <= 2; ++row) {
        const int type = raises[row - 1];
        EXPECT_EQ(shownText(formatText("ItemPropretyPanel/Label_%d", row)),
                  formatText("%s:", ConfigUtils::getAttrTypeLabel(type)));
        // The bonus expected is the one for level 1, although the hat was made with 4. Its raise
        // appears in strongValue and not in these rows.
        const int firstLevel = ConfigUtils::getAddAttrByIdAndQuality(hat.getQuality(), type, 1);
        EXPECT_EQ(shownText(formatText("ItemPropretyPanel/addValue_%d", row)), std::to_string(firstLevel));
    }
    // The sword is tapped while the hat's details are still up, so a "(+3)" left in the label
    // would fail here.
    tapOn("wuqiPanel");
    EXPECT_EQ(shownText("ItemPropretyPanel/strongValue"), "");
}

// The heroes go in as Earth God, Daji, Zhu Bajie, Sha Wujing and must come out in another order.
// Zhu Bajie at level 5 precedes Sha Wujing at 40, so quality outweighs level; Sha Wujing at 40
// precedes Daji at 10 by level; Earth God comes last despite level 60.
TEST_F(Profile, TheRoleLeadsThenQualityThenLevelAndEachShowsItsOwnLevelAndPower) {
    constexpr int kEarthGod = 110001, kShaWujing = 120001, kDaji = 120005, kZhuBajie = 130001;
    PlayerInfo* other = PlayerInfo::create();
    other->setRoleInfo(roleAt(45));
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it convert to that type.
    for (const auto& [id, level] :
         {std::pair(kEarthGod, 60), {kDaji, 10}, {kZhuBajie, 5}, {kShaWujing, 40}}) {
        HeroInfo* hero = HeroInfo::create();
        hero->setHeroId(id);
        hero->level = level;
        other->getUserHeros().set(id, hero);
    }
    ReuWuProprety* profile = ReuWuProprety::create(other);
    scene().addChild(profile);
    run(0.1f);
    EXPECT_EQ(shownText("totalzanliLabelAtlas"),
              std::to_string(UserInfoUtils::computePlayerTeamFight(other, UserInfoUtils::kRootPower)));

    struct Row {
        std::string name;
        int level;
    };
    const Row rows[] = {{"Lin", 45}, {"Zhu Bajie", 5}, {"Sha Wujing", 40}, {"Daji", 10}, {"Earth God", 60}};
    for (int index = 0; index < std::ssize(rows); ++index) {
        SCOPED_TRACE(index);
        // The same index goes to selectHero and getHeroData, so the labels and the data must agree
        // on the order.
        profile->selectHero(index);
        const HeroInfo& hero = *profile->getHeroData(index);
        EXPECT_EQ(shownText("heroNameLabel"), rows[index].name);
        EXPECT_EQ(shownText("heroLevelLabel"), formatText(Text::Level, rows[index].level));
        EXPECT_EQ(shownText("RenWuPropretyPanel/levelLabel"), std::to_string(rows[index].level));
        EXPECT_EQ(shownText("zanliLabelAtlas"),
                  std::to_string(UserInfoUtils::computeHeroFight(&hero, UserInfoUtils::kRootPower)));
        // The attributes are those of the kind, at its first level.
        const HeroInfoConfig& kind = *hero.getHeroInfoConfig();
        EXPECT_EQ(shownText("RenWuPropretyPanel/hpLevel"), std::to_string(kind.attributeAt(Attr::Hp, 1)));
        EXPECT_EQ(shownText("RenWuPropretyPanel/gedangLabel"),
                  std::to_string(kind.attributeAt(Attr::Pry, 1)));
        // Row 0 is the role, and heroes in the later rows must hide this picture.
        EXPECT_EQ(widgetIn(scene(), "heroPanel/roleImageView").isVisible(), index == 0);
    }
}

// With no heroes added, index 0 gives the role itself, index 1 gives null, and the team's total
// equals the power of the role alone.
TEST_F(Profile, ARoleAloneIsOneSelectedRowAndEachSlotShowsItsPieceOrItsOwnEmptyPicture) {
    // A player whose team is his role alone.
    // No weapon of the tables raises one attribute only; this one does here.
    ItemConfig* single = ConfigUtils::getItemConfigById(kIronSword);
    // The edit below changes the row that ConfigUtils hands out, not a copy. This guard takes the
    // old list by value before the edit, and its destructor writes it back however the test is
    // left.
    const struct Restore {
        ItemConfig& row;
        std::string attributes;
        ~Restore() { row.setEquipAttr(attributes); }
    } restore{*single, single->getEquipAttr()};
    // Only the first entry stays: a list of "a,b" becomes "a". front() needs at least one entry in
    // the row.
    single->setEquipAttr(std::to_string(ConfigUtils::splitNumList(single->getEquipAttr(), ",").front()));
    RoleInfo* role = roleAt(12);
    role->getEquipDic().set(EquipSlot::Weapon,
                            static_cast<EquipItem*>(Item::createById(single->getId(), 1, "weapon")));
    role->getEquipDic().set(EquipSlot::Artifact,
                            static_cast<EquipItem*>(Item::createById(kDemonMirror, 1, "mirror")));
    PlayerInfo* other = PlayerInfo::create();
    other->setRoleInfo(role);
    ReuWuProprety* profile = ReuWuProprety::create(other);
    scene().addChild(profile);
    run(0.1f);
    EXPECT_EQ(profile->getHeroData(0), role);
    EXPECT_FALSE(profile->getHeroData(1));
    EXPECT_EQ(shownText("heroNameLabel"), "Lin");
    EXPECT_TRUE(widgetIn(scene(), "heroPanel/roleImageView").isVisible());
    EXPECT_EQ(shownText("totalzanliLabelAtlas"),
              std::to_string(UserInfoUtils::computeHeroFight(role, UserInfoUtils::kRootPower)));

    // A null emptyPicture marks a slot that holds a piece; otherwise it names the background
    // picture expected in the empty slot.
    struct Case {
        const char* panel;
        const char* emptyPicture;
    };
    for (const auto& [panel, emptyPicture] :
         {Case{"wuqiPanel", nullptr}, Case{"toukuiPanel", "common/common_tk_icon.png"},
          Case{"kuijiaPanel", "common/common_kj_icon.png"}, Case{"xieziPanel", "common/common_xz_icon.png"},
          Case{"fabaoPanel", nullptr}}) {
        SCOPED_TRACE(panel);
        const std::string at = panel;
        const bool isWorn = emptyPicture == nullptr;
        EXPECT_EQ(widgetIn(scene(), at + "/itemImageView").isVisible(), isWorn);
        if (!isWorn) {
            EXPECT_EQ(widgetIn<ImageView>(scene(), at + "/itemBgImageView").getImage(), emptyPicture);
        }
        // Selecting the role again must close the details of the previous slot. Without it, the
        // weapon's details would still be up when the empty helmet slot is tapped, and the check
        // that they are hidden would fail.
        profile->selectHero(0);
        tapOn(at);
        EXPECT_EQ(widgetIn(scene(), "ItemPropretyPanel").isVisible(), isWorn) << "an empty slot takes no tap";
        EXPECT_EQ(widgetIn(scene(), "RenWuPropretyPanel").isVisible(), !isWorn);
    }
    // A weapon that raises one attribute fills the first row of bonuses only.
    profile->selectHero(0);
    // Another piece is shown before the weapon, so that the empty second row is checked after the
    // panel has been used, and leftover text would be caught.
    tapOn("fabaoPanel");
    tapOn("wuqiPanel");
    EXPECT_EQ(shownText("ItemPropretyPanel/name"), single->getName());
    EXPECT_NE(shownText("ItemPropretyPanel/Label_1"), "");
    EXPECT_EQ(shownText("ItemPropretyPanel/Label_2"), "");
    EXPECT_EQ(shownText("ItemPropretyPanel/addValue_2"), "");
}

// An id without a config must not drop the hero or stop the panel. The level and the worn hat come
// from the hero's own record, so both can still be shown, and the hat still opens its details.
TEST_F(Profile, AHeroOfAKindTheTablesDoNotKnowKeepsItsRowAndShowsWhatIsKnown) {
    // Another version of the server may send a hero that these tables lack.
    constexpr int kUnknown = 990001;
    PlayerInfo* other = PlayerInfo::create();
    other->setRoleInfo(roleAt(20));
    HeroInfo* stranger = HeroInfo::create();
    stranger->setHeroId(kUnknown);
    stranger->level = 9;
    stranger->getEquipDic().set(EquipSlot::Helmet,
                                static_cast<EquipItem*>(Item::createById(kStrawHat, 1, "hat")));
    other->getUserHeros().set(kUnknown, stranger);
    ReuWuProprety* profile = ReuWuProprety::create(other);
    scene().addChild(profile);
    run(0.1f);
    // Asserted because the checks that follow are about this row; had the hero been left out, they
    // would say nothing useful.
    ASSERT_EQ(profile->getHeroData(1), stranger);
    profile->selectHero(1);
    run(0.1f);
    EXPECT_EQ(shownText("heroLevelLabel"), formatText(Text::Level, 9));
    EXPECT_EQ(shownText("RenWuPropretyPanel/levelLabel"), "9");
    EXPECT_FALSE(widgetIn(scene(), "heroPanel/roleImageView").isVisible());
    EXPECT_TRUE(widgetIn(scene(), "toukuiPanel/itemImageView").isVisible());
    tapOn("toukuiPanel");
    EXPECT_TRUE(widgetIn(scene(), "ItemPropretyPanel").isVisible());
}

}  // namespace
