#include <gtest/gtest.h>

#include "kit/Screen.h"
#include "social/ReuWuProprety.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;

constexpr int kIronSword = 211001;
constexpr int kStrawHat = 211002;

class Profile : public support::Stage {
protected:
    Profile() { tables().load(); }
};

TEST_F(Profile, AnUnstrengthenedPieceShowsNoRaiseAndARaisedOneItsSteps) {
    RoleInfo* role = RoleInfo::create();
    role->setRoleId(1);
    role->setSkillId(role->getHeroInfoConfig()->getSkillId());
    role->level = 30;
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
    tapOn("wuqiPanel");
    EXPECT_EQ(shownText("ItemPropretyPanel/strongValue"), "");
}

}  // namespace
