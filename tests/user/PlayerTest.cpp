/*
 * Sets up a player over small config tables and checks the rules for currencies, the bag, heroes,
 * tasks, missions, chat and sorting. Tests write config rows, change the player through the shared
 * UserManager and read the result from the player, the manager or a helper that computes from
 * both. The manager is a single instance, so the fixture gives it a user before a test and takes
 * him away after it. Short item keys make the order of the bag readable as one string.
 */
#include <gmock/gmock.h>

#include "engine/core/Settings.h"
#include "tests/message/SmallTables.h"
#include "tests/support/Support.h"
#include "user/AppUtils.h"
#include "user/UserInfoCache.h"
#include "user/UserInfoUtils.h"
#include "user/userChatInfoManager.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Tables = support::SmallTables;
using Utils = UserInfoUtils;

class Player : public testing::Test, public OnUserListener {
protected:
    Player() {
        manager_.setUserInfo(&user_);
        Settings::instance().open({});
    }
    // The manager lets go of the user before held_ releases him with the other members.
    ~Player() override { manager_.setUserInfo(nullptr); }

    void onUserInfoChange(UserInfo*) override { ++notices_; }

    HeroInfo* addHero(int id, int quality, int level) {
        // Quality belongs to the config row and level to the hero, so two heroes of one id would
        // share a quality.
        Tables::row(config_.getAllHerosDictionary(), id).setQuality(quality);
        HeroInfo* hero = HeroInfo::create();
        hero->setHeroId(id);
        hero->level = level;
        manager_.addHero(hero);
        return hero;
    }
    Item* gain(int id, int amount, const std::string& key) {
        Item* item = Item::createById(id, amount, key);
        // A stack may swallow the new item, so the pointer returned need not be one that the bag
        // holds.
        manager_.addItemToBackpack(item);
        return item;
    }
    void addTask(int id, int state) {
        const auto& task = user_.getTaskList().emplace_back(makeRef<TaskInfoBean>());
        task->setTaskId(id);
        task->setTaskState(state);
    }
    void openStationsAt(const std::vector<int>& levels) {
        for (int i = 0; i < std::ssize(levels); ++i)
            Tables::row(config_.getFormationConfigDictionary(), i + 1).setLev(levels[i]);
    }
    std::string bagKeys() const {
        std::string keys;
        for (const Item* item : user_.getUserItem()) keys += item->getKey();
        return keys;
    }

    Tables tables_;
    support::CapturedLog log_;
    ConfigManager& config_ = Tables::tables();
    UserManager& manager_ = *UserManager::getInstance();
    RefPtr<UserInfo> held_ = makeRef<UserInfo>();
    UserInfo& user_ = *held_;
    Subscription listening_ = manager_.addUserListener(this);
    int notices_ = 0;
};

TEST_F(Player, OnlyGoldAndYuanbaoStopAtZeroAndNothingWraps) {
    user_.setGold(300);
    user_.setYuanbao(INT_MAX - 1);
    manager_.goldChange(-500);
    manager_.yuanbaoChange(5);
    manager_.tiliChange(-20);
    // After this the change of 5 is not heard, which leaves 3 notices for four changes.
    listening_.reset();
    manager_.shengWangBiChange(5);
    EXPECT_EQ(std::tuple(user_.getGold(), user_.getYuanbao(), user_.getTili(), user_.getshengwanBi(),
                         user_.getShengwanZhi()),
              std::tuple(0, INT_MAX, -20, 5, 0));
    EXPECT_EQ(notices_, 3);
}

TEST_F(Player, StacksMergeAndRunOutWhilePiecesStayApart) {
    gain(Tables::kStone, 7, "s");
    gain(Tables::kStone, 3, "t");
    gain(Tables::kPill, 1, "mail");
    gain(Tables::kSword, 1, "a");
    EXPECT_EQ(gain(Tables::kSword, 4, "b")->getCreateOrder(), 3);
    // The 3 stones under t have joined s, and the pill keyed mail is not in the bag. The amount
    // given for a sword does not multiply it: 1 and 4 make two pieces.
    EXPECT_EQ(bagKeys(), "sab");
    EXPECT_EQ(Utils::computeItemNum(Tables::kStone), 10);
    EXPECT_EQ(Utils::computeItemNum(Tables::kSword), 2);

    EXPECT_TRUE(manager_.itemNumChange(Tables::kStone, -10));
    EXPECT_FALSE(manager_.itemNumChange(Tables::kStone, 1));
    manager_.sellItem("a");
    manager_.sellItem("A");
    EXPECT_EQ(bagKeys(), "b");
    EXPECT_EQ(notices_, 1);
}

TEST_F(Player, APieceIsAlwaysInExactlyOnePlace) {
    HeroInfo* hero = addHero(201, 1, 1);
    Item* sword = gain(Tables::kSword, 1, "a");
    Item* spear = gain(Tables::kSpear, 1, "b");
    gain(Tables::kStone, 1, "c");
    spear->setPositionOrder(4);
    manager_.addWeaponForHero(hero, sword);
    manager_.addWeaponForHero(hero, spear);
    manager_.addWeaponForHero(hero, spear);
    // The spear leaves its place in the bag to the sword it replaces, and its position order of 4
    // with it: bc becomes ac, not ca.
    EXPECT_EQ(bagKeys(), "ac");
    EXPECT_EQ(sword->getPositionOrder(), 4);
    EXPECT_EQ(manager_.getItemByKey("b"), spear);

    manager_.removeWeaponForHero(hero, sword);
    EXPECT_EQ(bagKeys(), "ac");
    EXPECT_EQ(hero->getEquipDic().get(EquipSlot::Weapon), spear);
    manager_.removeWeaponForHero(hero, spear);
    EXPECT_EQ(bagKeys(), "acb");
    EXPECT_TRUE(hero->getEquipDic().empty());
}

TEST_F(Player, ExperienceBuysLevelsUpToTheTop) {
    // Levels 6, 7 and 8 cost 100, 150 and 200; without a row for 9, level 8 is the top.
    for (const int level : {6, 7, 8})
        Tables::row(config_.getAllHeroExpDictionary(), level).setNeedExpB(50 * (level - 4));
    HeroInfo* hero = addHero(201, 2, 5);
    const auto after = [&](int exp) {
        const int foreseen = hero->upgradeGetHeroLv(exp);
        hero->upgradeHero(exp);
        EXPECT_EQ(hero->level, foreseen);
        return std::tuple(hero->level, hero->getExp(), hero->getOldHeroGrade());
    };
    EXPECT_EQ(after(80), std::tuple(5, 80, 0));
    // 80 + 300 = 380 pays 100 for level 6 and 150 for level 7; the 130 left is short of 200.
    EXPECT_EQ(after(300), std::tuple(7, 130, 5));
    // 130 + INT_MAX must not wrap, and at the top the surplus is dropped. The old grade is the
    // level before the climb.
    EXPECT_EQ(after(INT_MAX), std::tuple(8, 0, 7));
    hero->level = -3;
    hero->setHeroId(999);
    EXPECT_EQ(after(10), std::tuple(-3, 0, 7));
    EXPECT_EQ(hero->getName(), "");
}

TEST_F(Player, ATaskAwardIsCreditedAndReported) {
    Tables::addItem(Item::GreenSoul, ItemType::Stack, 0);
    // The award's 40 stays below the 100 of this row, so it buys no level and can be read back
    // whole.
    Tables::row(config_.getAllRoleExpDictionary(), 1).setNeedExp(100);
    gain(Item::GreenSoul, 4, "s");
    user_.setGold(1);
    TaskAwardBean award;
    award.setMoney(10);
    award.setShengWang(20);
    award.setShengWangBi(30);
    award.setExp(40);
    award.setItemArray({Item::createById(Item::GreenSoul, 2, "s")});
    std::vector<std::pair<int, int>> gains;
    manager_.setGainReporter([&](auto, auto, int amount, int total) { gains.emplace_back(amount, total); });
    manager_.taskAwardLinQu(&award);
    // The reporter refers to the local gains and would otherwise stay in the shared manager after
    // the test.
    manager_.setGainReporter({});
    // The pairs hold the amount gained and the new total: 1 + 10 gold, 4 + 2 souls. ShengWang and
    // experience are credited without a report.
    EXPECT_THAT(gains, ElementsAre(Pair(10, 11), Pair(30, 30), Pair(2, 6)));
    EXPECT_EQ(user_.getShengwanZhi(), 20);
    EXPECT_EQ(user_.getRoleInfo()->getExp(), 40);
}

TEST_F(Player, StationsOpenWithTheRolesLevel) {
    openStationsAt({1, 1, 5, 12, 20, 30});
    Tables::row(config_.getConstantConfigDictionary(), Constant::TeamSize).setValue(5);
    manager_.player().getRoleInfo()->level = 10;
    manager_.changeTeamMember({{3, 201}, {1, 0}});
    // At level 10 the stations for levels 1, 1 and 5 are open, fewer than the team size of 5.
    EXPECT_EQ(Utils::computeMaxTeamHeroNum(), 3);
    EXPECT_EQ(std::tuple(Utils::getAttackPos(2), Utils::getAttackPos(3), Utils::getAttackPos(7)),
              std::tuple(1, 2, 0));
    EXPECT_EQ(Utils::getPriorityGoToTeamPosition(), 2);
    manager_.addTeamMember(202, 2);
    EXPECT_EQ(Utils::getPriorityGoToTeamPosition(), 0);

    EXPECT_EQ(Utils::computeOpenNewFun(10, 15), FunctionType::Arena);
    EXPECT_EQ(Utils::computeOpenNewFun(11, 13), FunctionType::Escort);
    EXPECT_EQ(Utils::computeOpenNewFun(14, 20), FunctionType::FormationStation);
    EXPECT_EQ(Utils::computeOpenNewFun(9, 10), FunctionType::None);
}

TEST_F(Player, AFeatureIsAnnouncedByTheClimbThatReachesItsLevelAndByNoneBeforeOrAfter) {
    using Type = FunctionType;
    // A station opens at 12 as well, where the escort's own level comes first.
    openStationsAt({1, 1, 5, 12, 20, 30});
    // A climb leaves out its first level and takes in its last: 4 to 5 reaches the station at 5, 5
    // to 6 does not. Where it passes two features it tells the later one, so 13 to 15 gives the
    // arena and not the feature of 14.
    const struct {
        int from, to;
        Type opened;
    } climbs[] = {
        {3, 4, Type::None},
        {4, 5, Type::FormationStation},
        {5, 6, Type::None},
        {7, 8, Type::None},
        {8, 9, Type::Lottery},
        {9, 10, Type::None},
        {10, 11, Type::MoneyTree},
        {11, 12, Type::Escort},
        {12, 13, Type::None},
        {13, 14, Type::CatchDemons},
        {14, 15, Type::Arena},
        {15, 16, Type::None},
        {19, 20, Type::FormationStation},
        {20, 21, Type::None},
        {24, 25, Type::WorldBoss},
        {25, 26, Type::None},
        {29, 30, Type::FormationStation},
        {30, 31, Type::None},
        {8, 10, Type::Lottery},
        {13, 15, Type::Arena},
        {9, 9, Type::None},
    };
    for (const auto& climb : climbs) {
        EXPECT_EQ(Utils::computeOpenNewFun(climb.from, climb.to), climb.opened)
            << climb.from << " to " << climb.to;
    }
}

TEST_F(Player, PowerCountsEquipmentAndSkipsHeroesThatAreMissing) {
    HeroInfo* hero = addHero(201, 1, 10);
    hero->getHeroInfoConfig()->setHpCoe(12.5f);
    ItemConfig& row = Tables::row(config_.getAllItemsDictionary(), Tables::kSword);
    row.setQuality(2);
    row.setEquipAttr("1,2,9");
    EquipAttrConfig& bonus = Tables::row(config_.getAllEquipAttrDictionary(), 2003);
    bonus.setHp(40);
    bonus.setAtk(101);
    BestWeaponConfig& best = Tables::row(config_.getBestWeaponDictionary(), Tables::kSword);
    best.setBestWeaponAttr(Attr::Atk);
    best.setBestWeaponAttrPer(500);
    auto* sword = static_cast<EquipItem*>(gain(Tables::kSword, 3, "a"));
    manager_.changeTeamMember({{1, 201}, {2, 777}});

    // 12.5 a level makes 125 at level 10, and the bonus adds 40. Its attack of 101 gains half
    // again, 500 in a thousand, which is 151 with the fraction dropped.
    constexpr int kArmed = 125 + 40 + 513;  // 151 attack weighs 513.4
    // This gives the hero's power as if he wore the sword; the team's power below is still without
    // it.
    EXPECT_EQ(Utils::computeEquipZhanLiAddToHero(hero, sword), kArmed);
    EXPECT_EQ(Utils::computeTeamFight(Utils::kFullPower), 125);
    manager_.addWeaponForHero(hero, sword);
    EXPECT_EQ(Utils::computeTeamFight(Utils::kFullPower), kArmed);
    // The root of 125 + 40 + 513 = 678 is 26.04, cut to 26.
    EXPECT_EQ(Utils::computeTeamFight(Utils::kRootPower), 26);
}

TEST_F(Player, TheMainTaskChainMayCycleOrBreak) {
    for (const auto& [id, next] :
         IntMap{{900, 901}, {901, 902}, {902, 903}, {903, 0}, {5, 6}, {6, 5}, {7, 404}}) {
        // 900 leads by 901 and 902 to 903 and ends at 0; 5 and 6 lead to each other; 7 leads to
        // 404, which has no row of its own.
        TaskConfig& row = Tables::row(config_.getTaskDictionary(), id);
        row.setType(1);
        row.setNextID(next);
    }
    addTask(404, TaskInfoBean::kInProgress);
    addTask(901, TaskInfoBean::kClaimable);
    addTask(902, TaskInfoBean::kInProgress);
    // 900 counts as done because the player is already at a later task of its chain. The walk from
    // 5 must come to an end despite the cycle, and 7 gets no credit for 404 though the player
    // holds that task.
    for (const int id : {900, 901, 902, 903, 5, 7})
        EXPECT_EQ(Utils::judgeMainTaskIsComplete(id), id == 900 || id == 901) << id;
    EXPECT_FALSE(Utils::judgeMainTaskIsLinQu(901));
    // This call is more than a look: after it 901 counts as LinQu, which it did not just before.
    EXPECT_EQ(manager_.findFirstCompleteTask()->getTaskId(), 901);
    EXPECT_TRUE(Utils::judgeMainTaskIsLinQu(901));
}

TEST_F(Player, CampaignResultsOpenMissionsAndNeverGoDown) {
    Tables::row(config_.getMissionDictionary(), 11).setOpenMission(12);
    Tables::row(config_.getMissionDictionary(), 21);
    RaidBigMapConfig& chapter = Tables::row(config_.getRaidDictionary(), 10);
    chapter.setMissionArr({11, 12});
    chapter.setOpenSpecialMission(21);
    UserInfoCache& cache = *UserInfoCache::getInstance();
    const auto after = [&](int mission, int stars) {
        cache.setKaiQiGuanStar(mission, stars);
        return cache.getGuanKaData()->getMissionMap();
    };
    EXPECT_EQ(after(11, 0), (IntMap{{11, 0}}));
    // A result without stars left 12 shut; with 3 it appears at -1, open but without a result.
    EXPECT_EQ(after(11, 3), (IntMap{{11, 3}, {12, -1}}));
    EXPECT_TRUE(cache.getIsSmallGuanQiaUnLock(12));
    // The answer is given once: the first question uses it up.
    EXPECT_FALSE(cache.getIsSmallGuanQiaUnLock(12));
    EXPECT_EQ(after(11, 2), (IntMap{{11, 3}, {12, -1}}));
    // Both missions of the chapter now have a result, even if one is 0 stars, and special mission
    // 21 is open.
    EXPECT_EQ(after(12, 0), (IntMap{{11, 3}, {12, 0}, {21, -1}}));
    cache.clearGuanKaData();
    EXPECT_EQ(after(404, 1), (IntMap{{11, -1}}));
}

TEST_F(Player, ThePasswordStaysOutOfTheSettings) {
    UserInfoCache::getInstance()->savePassWord("secret");
    EXPECT_FALSE(Settings::instance().contains("password"));
}

TEST_F(Player, ChatIsFiledByChannelAndLeavesWithThePlayer) {
    userChatInfoManager& chat = *userChatInfoManager::getInstance();
    for (int channel = 1; channel <= 4; ++channel) {
        auto* message = chatMessageReviveInfo::create();
        message->setType(channel);
        chat.file(message);
    }
    const auto sizesAfterSignIn = [&](int userId) {
        // A fresh object with the same id is the same player and keeps the chat; id 8 is another
        // and empties it.
        const auto user = makeRef<UserInfo>();
        user->setUserId(userId);
        manager_.setUserInfo(user);
        return std::tuple(chat.getChatInfoZongheArr().size(), chat.getChatInfoWorldArr().size(),
                          chat.getChatInfoSiLiaoArr().size());
    };
    EXPECT_EQ(sizesAfterSignIn(user_.getUserId()), std::tuple(3u, 1u, 1u));
    EXPECT_EQ(sizesAfterSignIn(8), std::tuple(0u, 0u, 0u));
}

TEST_F(Player, AWithdrawnMessageLeavesItsChannelAndTheGeneralOneButNotTheSameWordsOfAnother) {
    userChatInfoManager& chat = *userChatInfoManager::getInstance();
    const auto message = [](int channel, int senderId) {
        auto* said = chatMessageReviveInfo::create();
        said->setType(channel);
        said->setSendId(senderId);
        said->setChatContent("hello");
        return said;
    };
    constexpr int kMe = 7, kOther = 8;
    chat.file(message(chatMessageReviveInfo::kWorld, kMe));
    chat.file(message(chatMessageReviveInfo::kGeneral, kMe));
    chat.file(message(chatMessageReviveInfo::kWorld, kOther));
    // A newly built message is passed, so the match goes by content and not by object. Channel and
    // sender tell the three filed messages apart, as their words are the same.
    chat.withdraw(*message(chatMessageReviveInfo::kWorld, kMe));
    ASSERT_EQ(chat.getChatInfoWorldArr().size(), 1u);
    EXPECT_EQ(chat.getChatInfoWorldArr()[0]->getSendId(), kOther);
    ASSERT_EQ(chat.getChatInfoZongheArr().size(), 2u);
    EXPECT_EQ(chat.getChatInfoZongheArr()[0]->getType(), chatMessageReviveInfo::kGeneral);
    chat.withdraw(*message(chatMessageReviveInfo::kGeneral, kMe));
    ASSERT_EQ(chat.getChatInfoZongheArr().size(), 1u);
    EXPECT_EQ(chat.getChatInfoZongheArr()[0]->getSendId(), kOther);
}

TEST_F(Player, HeroesAndItemsSortByTheirKeys) {
    HeroInfo* role = manager_.player().getRoleInfo();
    std::vector<HeroInfo*> heroes{addHero(201, 2, 10), addHero(202, 3, 5), addHero(203, 3, 30), role};
    manager_.addTeamMember(201, 4);
    const auto sorted = [&](auto order) {
        std::sort(heroes.begin(), heroes.end(), order);
        std::vector<int> ids;
        for (const HeroInfo* hero : heroes) ids.push_back(hero->getHeroId());
        return ids;
    };
    // 201 follows the role because he is in the team; the other two go by level, 30 before 5.
    EXPECT_THAT(sorted(AppUtils::sortRenWuHero), ElementsAre(0, 201, 203, 202));
    EXPECT_THAT(sorted(AppUtils::sortFormationHero), ElementsAre(0, 203, 202, 201));
    // std::sort needs an order that never puts an element before itself.
    EXPECT_FALSE(AppUtils::sortRenWuHero(role, role));

    Tables::row(config_.getAllItemsDictionary(), Tables::kPill).setOrder(2);
    Tables::row(config_.getAllItemsDictionary(), Tables::kMirror).setQuality(4);
    // The keys spell the expected order, while the items are gained in another. The pill goes last
    // by its order of 2, c goes before f by its amount of 5, and d before e, which differs from it
    // in key and age alone.
    gain(Tables::kPill, 1, "g");
    gain(Tables::kSpear, 1, "f");
    gain(Tables::kSword, 1, "d");
    gain(Tables::kSword, 1, "e");
    gain(Tables::kSpear, 5, "c");
    gain(Tables::kMirror, 1, "b");
    gain(Tables::kStone, 1, "a");
    std::sort(user_.getUserItem().begin(), user_.getUserItem().end(), AppUtils::sortItemOfOneKeyZhengLi);
    EXPECT_EQ(bagKeys(), "abcdefg");
}

/// -1 when the first comes first, 1 when the second does, 0 when they tie.
template <class T>
int orderOf(bool (*before)(const T*, const T*), const T& a, const T& b) {
    return before(&a, &b) ? -1 : before(&b, &a) ? 1 : 0;
}

TEST_F(Player, GoodsAndStationsSortKeyByKeyAndATieOnEveryKeyPutsNeitherFirst) {
    const auto goods = [](int goodsId, int price) {
        auto entry = makeRef<DuiHuanConfig>();
        entry->setGoodsId(goodsId);
        entry->setPrestigeCoin(price);
        return entry;
    };
    // Goods carry an id and a price; quality and kind are looked up in the item row of that id.
    auto& items = config_.getAllItemsDictionary();
    for (const auto& [id, quality, subType] :
         {std::tuple(Tables::kSword, 2, 1), {Tables::kSpear, 2, 2}, {Tables::kMirror, 3, 1}}) {
        Tables::row(items, id).setQuality(quality);
        Tables::row(items, id).setSubType(subType);
    }
    struct Case {
        RefPtr<DuiHuanConfig> a, b;
        int order;
    };
    for (const auto& [a, b, order] : {
             // By price alone the first two cases would come out the other way round, so they show
             // that quality and kind are compared before it.
             Case{goods(Tables::kSword, 100), goods(Tables::kMirror, 900), -1},  // lower quality first
             Case{goods(Tables::kSword, 100), goods(Tables::kSpear, 900), -1},   // then lower kind
             Case{goods(Tables::kSword, 100), goods(Tables::kSword, 101), 1},    // then the dearer
             Case{goods(Tables::kSword, 100), goods(Tables::kSword, 100), 0},
         }) {
        EXPECT_EQ(orderOf(AppUtils::sortGoodsItem, *a, *b), order)
            << a->getGoodsId() << " at " << a->getPrestigeCoin() << ", " << b->getGoodsId() << " at "
            << b->getPrestigeCoin();
    }

    constexpr int kGreen = 301, kBlue = 302;
    // For these goods the id names a hero, so the quality is read from the hero's row.
    addHero(kGreen, 2, 1);
    addHero(kBlue, 3, 1);
    for (const auto& [a, b, order] : {
             Case{goods(kGreen, 900), goods(kBlue, 100), -1},  // lower quality first
             Case{goods(kGreen, 101), goods(kGreen, 100), 1},  // then the cheaper
             Case{goods(kGreen, 100), goods(kGreen, 100), 0},
         }) {
        EXPECT_EQ(orderOf(AppUtils::sortShenJiangByQuality, *a, *b), order)
            << a->getGoodsId() << " at " << a->getPrestigeCoin() << ", " << b->getGoodsId() << " at "
            << b->getPrestigeCoin();
    }

    // By attack order: the role, then heroes off the team (order 0), then the team from its first place.
    HeroInfo& role = *manager_.player().getRoleInfo();
    HeroInfo& off = *addHero(201, 1, 1);
    // Quality 4 and level 90 must not matter in this order: the two heroes off the team tie.
    HeroInfo& alsoOff = *addHero(202, 4, 90);
    // This hero has the lower id but the later place, so an order by id would turn the pair round.
    HeroInfo& second = *addHero(203, 1, 1);
    HeroInfo& first = *addHero(204, 1, 1);
    manager_.addTeamMember(HeroInfo::kRoleId, 1);
    manager_.addTeamMember(first.getHeroId(), 2);
    manager_.addTeamMember(second.getHeroId(), 5);
    const auto byAttack = AppUtils::sortHeroByAttackPosAndRole;
    EXPECT_EQ(orderOf(byAttack, role, off), -1);
    EXPECT_EQ(orderOf(byAttack, off, alsoOff), 0);
    EXPECT_EQ(orderOf(byAttack, off, first), -1);
    EXPECT_EQ(orderOf(byAttack, first, second), -1);
    EXPECT_EQ(orderOf(byAttack, role, role), 0);
}

}  // namespace
}  // namespace tarno
