/*
 * Feeds small handwritten XML tables to the readers and checks how columns convert, what repeated
 * keys and malformed input lead to, and how lookups answer for absent rows. The base fixture gives
 * a test a scratch folder for its files and a captured log, so it can also prove that nothing was
 * reported. The derived fixture loads the shared ConfigManager on top, so a test that swaps a
 * table there has to put the old one back.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/ConfigFromXml.h"
#include "data/ConfigUtils.h"
#include "data/DataEyeConstant.h"
#include "tests/support/Support.h"

namespace tarno {
namespace {

using namespace ConfigFromXml;
using namespace ConfigUtils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Tables : public testing::Test {
protected:
    // Writes the rows under a root element and hands the file to the given reader. Neither the
    // root's name nor the rows' tags matter, which is why the tests use arbitrary ones.
    template <class Reader>
    auto read(Reader reader, const std::string& rows) {
        folder_.write("rows.xml", "<any>" + rows + "</any>");
        return reader("rows.xml").value();
    }

    support::ScratchFolder folder_;
    support::CapturedLog log_;
};

TEST_F(Tables, ColumnsConvertByTheirType) {
    struct Case {
        std::string text;
        int whole;
        float fraction;
        bool flag;
    };
    // Whole numbers stop at the first character that does not fit and are held at INT_MAX, so 1e2
    // gives 1 and 0x10 gives 0; fractions understand both forms and give 100 and 16. A flag is off
    // for empty text, 0 and the exact word false, so False counts as on.
    for (const Case& each : std::vector<Case>{{"", 0, 0, false},
                                              {"0", 0, 0, false},
                                              {"false", 0, 0, false},
                                              {"False", 0, 0, true},
                                              {" +12abc", 12, 12, true},
                                              {"-3.5", -3, -3.5f, true},
                                              {"1e2", 1, 100, true},
                                              {"0x10", 0, 16, true},
                                              {"99999999999", INT_MAX, 99999999999.f, true}}) {
        // The capitalised Level="7" must be ignored, since attribute names are case-sensitive. The
        // row has no id and is therefore found under key 0.
        const auto table =
            read(readAllSkillConfigInfo, formatText(R"(<s level="%s" hurtPer="%s" combos="%s" Level="7"/>)",
                                                    each.text, each.text, each.text));
        const SkillConfig& skill = *table.get(0);
        EXPECT_EQ(skill.getLevel(), each.whole) << each.text;
        EXPECT_EQ(skill.getHurtPer(), each.fraction) << each.text;
        EXPECT_EQ(skill.getCombos(), each.flag) << each.text;
    }
}

TEST_F(Tables, ARepeatedKeyReplacesTheRowAndStandsLastButArraysKeepAll) {
    // The row without star_num gets key 0. The second row 5 replaces the first and moves to the
    // end, so the order is 0, 5 and not 5, 0.
    const auto stars =
        read(readStarConfig, R"(<a star_num="5" hpcoe="1"/><b/><!-- c --><d star_num="5" hpcoe="2"/>)");
    EXPECT_THAT(stars.keys(), ElementsAre(0, 5));
    EXPECT_EQ(stars.get(5)->getHpCoe(), 2);
    // Array tables have no key, so two equal rows both stay and index 1 exists.
    EXPECT_EQ(read(readRanSurNameConfigInfo, R"(<a surname="李"/><a surname="李"/>)").at(1)->getName(), "李");
}

TEST_F(Tables, SpecialColumnsOfHeroesAndSkills) {
    const auto heroes = read(readAllHerosConfigInfo,
                             R"(<h id="1" sellPrice="5" sell_prestigeCoin="411001,9" defCoe="1.5" defAme="2"/>
                                                        <h id="2" sell_prestigeCoin="411001,9" sellPrice="5"/>)");
    // sell_prestigeCoin sets both the item and the price, and the attribute written later wins the
    // price: hero 1 ends with 9, hero 2 with 5.
    EXPECT_EQ(heroes.get(1)->getSellItemId(), 411001);
    EXPECT_EQ(heroes.get(1)->getSellPrice(), 9);
    EXPECT_EQ(heroes.get(2)->getSellPrice(), 5);
    // 3 x 1.5 + 2 = 6.5, cut to 6.
    EXPECT_EQ(heroes.get(1)->attributeAt(Attr::Def, 3), 6);

    // Roles are keyed by their type, and the id column is not taken over: getId() stays 0.
    const auto roles = read(readAllRoleConfigInfo, R"(<r id="9" type="2"/>)");
    EXPECT_EQ(roles.get(2)->getRoleId(), 2);
    EXPECT_EQ(roles.get(2)->getId(), 0);

    // An effect without a third part has the value 0, and the trailing semicolon adds no third
    // effect.
    const auto effects =
        read(readAllSkillConfigInfo, R"(<s buffer="7,2;1,3,0.5,9;"/>)").get(0)->getBufferEffectList();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->getValue(), 0);
    EXPECT_EQ(effects[1]->getValue(), 0.5f);
    // The default amounts differ: an absent upgrade price counts 1, while a consumed item without
    // an amount counts 0.
    EXPECT_EQ(read(readAllSkillLevUpConfig, "<c/>").get(0)->getUpgradePropUse()->getNum(), 1);
    EXPECT_EQ(read(readAllExchangeAttrConfigInfo, R"(<e consume="5"/>)")
                  .get(0)
                  ->getConsumeItemArr()
                  .at(0)
                  ->getNum(),
              0);
}

TEST_F(Tables, SpecialColumnsOfCampaignAndVip) {
    // This column goes by number, unlike the combos flag: the word true is off and 7 is on.
    const auto chains =
        read(readMainGuideConfig, R"(<g mainGuideId="1" isBreak="true"/><g mainGuideId="2" isBreak="7"/>)");
    EXPECT_FALSE(chains.get(1)->getIsBreak());
    EXPECT_TRUE(chains.get(2)->getIsBreak());
    EXPECT_THAT(read(readJuQingConfig, R"(<l spitl="12;13"/>)").get(0)->getSpitlArray(), ElementsAre(12, 13));
    EXPECT_EQ(read(readWorldBossConfig, R"(<b hp="2500.9"/>)").get(0)->getHp(), 2500);
    EXPECT_EQ(read(readVipLevelConfig, R"(<v id="4"/>)").get(4)->getVipLevel(), 4);
    // The number in the attribute's name becomes the line number.
    EXPECT_EQ(read(readVipIntroduceConfig, R"(<v font_2="x"/>)").get(0)->getFontDic(),
              (NumberedLines{{2, "x"}}));

    // Entries with id 1 go to getJinbi(), where the last one wins: 500, not 9 or 509. They stay
    // out of the reward items, whose first entry is therefore 411006 with amount 3.
    const RefPtr gift = read(readVipGiftConfig, R"(<v reward="1,9;411006,3;1,500"/>)").values().at(0);
    EXPECT_EQ(gift->getJinbi(), 500);
    EXPECT_EQ(gift->getJaingliNum(), 3);
    EXPECT_EQ(gift->getRewardItems().at(0)->getNum(), 3);
}

TEST_F(Tables, BadMarkupGivesNothing) {
    std::string deep;
    for (int i = 0; i < 200000; ++i) deep += "<a>";
    // The samples include text cut off inside an attribute and inside a multi-byte character, and
    // nesting deep enough to exhaust the stack of a parser that recursed without a limit.
    for (const std::string& markup :
         std::vector<std::string>{"", "plain", "<!-- -->", "<r><e id='1'", "<r><e text='\xF0", deep}) {
        EXPECT_FALSE(getGonggaoXmlConfig(markup, MarkupText)) << markup.substr(0, 20);
    }
    const std::string good = R"(<r><e id="1" text="你好"/></r>)";
    folder_.write("markup.xml", good);
    EXPECT_EQ(getGonggaoXmlConfig(good, MarkupText).value().get(1)->getText(), "你好");
    EXPECT_TRUE(getGonggaoXmlConfig("markup.xml", MarkupFile));
    // 3 is neither of the two source kinds, so even good markup is refused.
    EXPECT_FALSE(getGonggaoXmlConfig(good, 3));
    // Bad markup fails quietly, whereas a broken table file is reported as a fault.
    EXPECT_THAT(log_.faults, IsEmpty());
}

TEST_F(Tables, AMalformedFileStopsTheLoadAndALoadHappensOnce) {
    // A separate instance keeps the failed load away from the shared one.
    ConfigManager tables;
    folder_.write("config/star.xml", "<root>\n<row star_num='1'/>\n</toor>");
    EXPECT_FALSE(tables.load());
    // The closing tag that does not match stands on the third line, and the fault must point
    // there.
    EXPECT_THAT(log_.faults, ElementsAre(HasSubstr("config/star.xml:3")));

    folder_.write("config/star.xml", "<root><row star_num='9'/></root>");
    // A failed load does not count as done, so the repaired file is read now. After this success
    // the next load() leaves the broken file unread, and row 9 stays.
    EXPECT_TRUE(tables.load());
    folder_.write("config/star.xml", "broken");
    EXPECT_TRUE(tables.load());
    EXPECT_THAT(tables.getStarDictionary().keys(), ElementsAre(9));
}

TEST_F(Tables, ATableNestedAbsurdlyDeepIsMalformed) {
    std::string rows = "<root>\n";
    for (int i = 0; i < 50000; ++i) rows += "<row star_num='1'>";
    folder_.write("config/star.xml", rows);
    ConfigManager tables;
    EXPECT_FALSE(tables.load());
    EXPECT_THAT(log_.faults, ElementsAre(HasSubstr("config/star.xml:2: elements nested more than")));
}

class Lookups : public Tables {
    void SetUp() override { ASSERT_TRUE(ConfigManager::getInstance()->load()); }
};

TEST_F(Lookups, OnlyRowsThatMustExistAreReportedMissing) {
    // Absence is a normal answer for this first group, so the log must stay empty. The second
    // group asks for rows that must exist, and each call adds one fault, in call order.
    EXPECT_EQ(getMissionConfig(999), nullptr);
    EXPECT_EQ(getSkillConfigById(0), nullptr);
    EXPECT_FALSE(isEquipItem(RewardId::Gold));
    EXPECT_EQ(getCoinInQH(999, Quality::Blue), 0);
    EXPECT_EQ(getErrorInfo(-3), "error returncode :-3");
    EXPECT_THAT(log_.faults, IsEmpty());

    EXPECT_EQ(getLanguagebyId(9999), "");
    EXPECT_EQ(getConfigConstantValue(99), 0);
    EXPECT_EQ(Item::createById(99), nullptr);
    EXPECT_THAT(log_.faults, ElementsAre(HasSubstr("language"), HasSubstr("constant"), HasSubstr("item")));
}

TEST_F(Lookups, NamesComeFromTheLanguageTable) {
    // Joining the names lets one comparison also show the empty ones: 4 and 7 have names, while 10
    // adds nothing.
    EXPECT_EQ(getEquipTypeName(4) + getEquipTypeName(7) + getEquipTypeName(10), "ShoesArtifact");
    EXPECT_EQ(getAttrTypeLabel(0) + getAttrTypeLabel(8) + getAttrTypeLabel(9), "Parry");
    EXPECT_EQ(getRoleTypeName(1) + getRoleTypeName(4), "Strength");
    EXPECT_EQ(formatText(Text::RefineGain, DataEyeConstant::COIN_HUN_ZI, 2), "Purple Soul +2");
    EXPECT_EQ(DataEyeConstant::REASON_LIANHUA_HERO, getLanguagebyId(1092));
}

TEST_F(Lookups, StrengtheningTakesTheLevelFirstAndBonusesTheQuality) {
    // Row 3012 stands for quality 3 at level 12, that is 3 x 1000 + 12. The strengthening lookups
    // take (12, 3), but the bonus lookup takes the quality first and the level last; swapping them
    // compiles and reads another row.
    const EquipAttrConfig& row = *ConfigManager::getInstance()->getAllEquipAttrDictionary().get(3012);
    EXPECT_EQ(getQiangHuaShiInQH(12, 3), row.getStrongStoneNum());
    EXPECT_EQ(getCoinInQH(12, 3), row.getStrongCoinNum());
    EXPECT_EQ(getChengGongGailvInQH(12, 3), row.getStrongSuccessRate());
    EXPECT_EQ(getAddAttrByIdAndQuality(3, Attr::Pry, 12), row.getPry());
    EXPECT_EQ(getAddAttrByIdAndQuality(3, 9, 12), 0);
}

TEST_F(Lookups, StarsFollowTheTablesOrder) {
    ConfigManager& tables = *ConfigManager::getInstance();
    // The table belongs to the shared manager, so this copy is put back at the end for later
    // tests.
    const auto original = tables.getStarDictionary();
    tables.setStarDictionary(
        read(readStarConfig,
             R"(<s star_num="3" hpcoe="80"/><s star_num="1" hpcoe="10"/><s star_num="2" hpcoe="90"/>)"));
    // The last row whose threshold is met gives the star, not the highest threshold or star: 85
    // meets 80 and then 10, which gives 1. 90 also meets the final 90, which gives 2, and 9 meets
    // none.
    EXPECT_THAT((std::vector{pingStar(9), pingStar(85), pingStar(90)}), ElementsAre(0, 1, 2));
    tables.setStarDictionary(original);
}

TEST_F(Lookups, AnItemsClassFollowsItsRow) {
    // The second argument is the amount for a stack but the value for equipment, as the sword
    // below shows.
    const auto* stack = dynamic_cast<NormalItem*>(Item::createById(Item::StrengthenStone, 7, "key"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->getNum(), 7);
    EXPECT_EQ(stack->getKey(), "key");
    auto* sword = dynamic_cast<EquipItem*>(Item::createById(211001, 3));
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->getValue(), 3);
    EXPECT_FALSE(dynamic_cast<FaBaoItem*>(sword));
    EXPECT_TRUE(dynamic_cast<FaBaoItem*>(Item::createById(511003)));
}

}  // namespace
}  // namespace tarno
