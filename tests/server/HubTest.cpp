/*
 * Plays through tasks, daily rewards, purchases, the banquet, the lottery, mail and VIP gifts
 * against the server. A test sends a request, applies the reply to the game's own copy of the
 * player through the helpers of the fixture class, and then calls expectAgreement, so a reply left
 * unapplied would show up as a difference. Time passes only through advance, which lets a test
 * step over cooldowns and midnights. Refusals are checked by status and need nothing applied.
 */
#include "data/ConfigManager.h"
#include "message/LotteryMessages.h"
#include "message/MailMessages.h"
#include "message/RewardMessages.h"
#include "message/ShopMessages.h"
#include "message/TaskMessages.h"
#include "tests/server/Fixture.h"

namespace tarno {
namespace {

using namespace std::chrono_literals;

/// Each test applies the replies to the game's copy as the screens do.
class ServerHub : public ServerTest {
protected:
    // Ids 1 to 4 are amounts kept on the player, and every higher id is an item. The id less one
    // picks the member function, so the order of the array must follow the ids: id 2 calls
    // yuanbaoChange, while id 5 exceeds the size of 4 and becomes an item with the given key. An
    // id of 0 or less makes at() throw.
    static void credit(int id, int count, const std::string& key) {
        const std::array changes{&UserManager::goldChange, &UserManager::yuanbaoChange,
                                 &UserManager::shengWangChange, &UserManager::tiliChange};
        if (id > std::ssize(changes)) return user().addItems({Item::createById(id, count, key)});
        (user().*changes.at(id - 1))(count);
    }

    // Only a NormalItem carries a count. The cast gives null for other kinds of item, which are
    // then credited as one.
    static void credit(const RefVector<Item>& entries) {
        for (const auto& entry : entries) {
            const auto* stack = dynamic_cast<const NormalItem*>(entry.get());
            credit(entry->getId(), stack ? stack->getNum() : 1, entry->getKey());
        }
    }

    int number(Msg id) { return client->ask<KavInteger>(id)->getValue(); }

    // Fetches the mailbox afresh and takes the first mail of the kind. An empty string means there
    // is none, which the tests also use to check whether a mail is present.
    std::string keyOfMail(int kind) {
        const auto box = client->ask<mailInfo>(Msg::MailList);
        for (const auto& mail : box->getItemArr()) {
            if (mail->getMailId() == kind) return mail->getKey();
        }
        return {};
    }

    // Draws once, applies the cost and the prize to the game's copy, and returns the cost for the
    // caller to compare. A draw that is not an item is a hero. Result 0 means the hero joins the
    // player; any other result is the amount of shengWangBi granted, together with the first entry
    // of the hunPo list, in place of the hero.
    int drawChest(int kind) {
        const auto draw = client->ask<chouJiangInfo>(Msg::LotteryDraw, {kind});
        user().yuanbaoChange(-draw->getCost());
        if (draw->getHeroOrItem() == chouJiangInfo::kItem) {
            user().addItems({draw->getItem()});
        } else if (draw->getResult() == 0) {
            user().addHero(draw->getHeroInfo());
        } else {
            user().shengWangBiChange(draw->getResult());
            user().addItems({draw->getHunPoArr().at(0)});
        }
        return draw->getCost();
    }
};

TEST_F(ServerHub, TasksPayOnceAndLeadToTheNext) {
    signIn("hero", "nickname=Hero&stars.11=3&stars.12=1");
    EXPECT_EQ(client->statusOf(Msg::ClaimTask, {2}), ErrorCode::NotFound);
    for (const int task : {1, 2}) {
        user().taskAwardLinQu(client->ask<TaskAwardReceiveInfo>(Msg::ClaimTask, {task})->getTaskAwardBean());
        // The reply to the claim must come before the news of the next task, so no push may have
        // been set aside yet; awaitPush then waits for it.
        EXPECT_TRUE(client->pushes.empty());
        const auto next =
            client->awaitPush<GetTaskListReceiveInfo>(Msg::TaskListChanged)->getTaskArray().at(0);
        EXPECT_EQ(next->getTaskId(), task + 1);
        // The stars given at sign-in already satisfy task 2, so it appears as claimable once task
        // 1 is paid. Task 3 appears unfinished, which is why claiming it below gives NotFinished
        // and no longer NotFound.
        EXPECT_EQ(next->getTaskState(), task == 1 ? TaskInfoBean::kClaimable : TaskInfoBean::kInProgress);
    }
    EXPECT_EQ(client->statusOf(Msg::ClaimTask, {2}), ErrorCode::NotFound);
    EXPECT_EQ(client->statusOf(Msg::ClaimTask, {3}), ErrorCode::NotFinished);
    expectAgreement();

    // Many levels at once, and experience beyond the highest level.
    for (const int level : {1, 60}) {
        const UserInfo& player = signIn("veteran" + std::to_string(level), "level=" + std::to_string(level));
        user().taskAwardLinQu(client->ask<TaskAwardReceiveInfo>(Msg::ClaimTask, {20})->getTaskAwardBean());
        EXPECT_GT(player.getRoleInfo()->level, 2);
        expectAgreement();
    }
}

TEST_F(ServerHub, LoginRewardsComeDailyAndStartOver) {
    signIn("veteran");
    // Seven days form the cycle, and the eighth pass expects day 0 again.
    for (const int day : {0, 1, 2, 3, 4, 5, 6, 0}) {
        const auto before = client->ask<LoginRewardInfo>(Msg::LoginRewardState);
        EXPECT_EQ(std::pair(before->getisGet(), before->getLoginDay()), std::pair(0, day));
        EXPECT_EQ(client->statusOf(Msg::ClaimLoginReward, {day + 1}), ErrorCode::NotOpen);
        const auto claim = client->ask<LoginRewardItem>(Msg::ClaimLoginReward, {day});
        for (const auto& entry : claim->getItemArr())
            credit(entry->getItemFlag(), entry->getItemNum(), entry->getItemKey());
        const auto after = client->ask<LoginRewardInfo>(Msg::LoginRewardState);
        // The claim moves the day on at once, although the next reward opens only tomorrow. On the
        // last day the state therefore reads 7 after the claim and 0 after the following 24 hours.
        EXPECT_EQ(std::pair(after->getisGet(), after->getLoginDay()), std::pair(1, day + 1));
        // The same request gave NotOpen before the claim; now that today's reward is taken, that
        // is the reason reported.
        EXPECT_EQ(client->statusOf(Msg::ClaimLoginReward, {day + 1}), ErrorCode::AlreadyClaimed);
        advance(24h);
    }
    expectAgreement();
}

TEST_F(ServerHub, OnlyTimeOnlineCountsAndOnlyTimeOfflineRests) {
    EXPECT_EQ(signIn("veteran", "stamina=0").getOnLineTime(), 60);
    advance(45s);
    // The sign-in gives the wait in seconds and this request gives it in milliseconds: 60 s less
    // 45 s leaves 15,000.
    EXPECT_EQ(number(Msg::OnlineTime), 15'000);
    EXPECT_EQ(client->statusOf(Msg::ClaimOnlineReward), ErrorCode::CoolingDown);
    signIn("somebody-else");
    advance(30min);
    const UserInfo& rested = signIn("veteran");
    // The half hour spent offline restores 10 stamina from 0, yet the wait for the online reward
    // is still the 15 seconds that were left.
    EXPECT_EQ(rested.getTili(), 10);

    int step = rested.getOmLineRewardIndex(), wait = rested.getOnLineTime();
    EXPECT_EQ(wait, 15);
    // Each reply names the next step and its wait in seconds, and a step of -1 ends the series.
    // The clock moves by exactly that wait, so a reward that opened even a second late would fail
    // the claim.
    while (step != -1) {
        advance(std::chrono::seconds(wait));
        const auto reward = client->ask<onLineRewardInfo>(Msg::ClaimOnlineReward);
        credit(reward->getDropItemArr());
        step = reward->getId();
        wait = reward->getTime();
    }
    EXPECT_EQ(client->statusOf(Msg::ClaimOnlineReward), ErrorCode::AlreadyClaimed);
    expectAgreement();
    // The waits in the loop were spent online, so they add no stamina.
    EXPECT_EQ(signIn("veteran").getTili(), 10);
    advance(24h);
    EXPECT_EQ(signIn("veteran").getOmLineRewardIndex(), 1);
}

TEST_F(ServerHub, ARefusedPurchaseDoesNotUseUpTheAllowance) {
    signIn("poor", "nickname=Poor&yuanbao=19");
    EXPECT_EQ(client->statusOf(Msg::BuyStamina), ErrorCode::NotEnoughYuanbao);
    signIn("poor", "yuanbao=50");
    const auto bought = client->ask<buyTiLiReceiveInfo>(Msg::BuyStamina);
    EXPECT_EQ(std::pair(bought->getYuanbao(), bought->getTiLi()), std::pair(30, 300));
    // The first purchase cost 20 of the 50 yuanbao. The 30 left would pay for another, so this
    // refusal comes from the allowance and not from the price.
    EXPECT_EQ(client->statusOf(Msg::BuyStamina), ErrorCode::NoTriesLeft);
}

TEST_F(ServerHub, TheDaysPurchasesStartAnewAtTheFirstSignInAfterMidnight) {
    // The reply carries new totals, not changes, so the difference from the game's copy is
    // applied. The reply does not bring the remaining allowance either; the copy counts it down by
    // itself, and that count is what the lambda returns.
    const auto buy = [this] {
        const auto bought = client->ask<buyTiLiReceiveInfo>(Msg::BuyStamina);
        user().tiliChange(bought->getTiLi() - user().getUserInfo()->getTili());
        user().yuanbaoChange(bought->getYuanbao() - user().getUserInfo()->getYuanbao());
        userVipPrivilateInfo& vip = *user().getUserInfo()->getVipInfo();
        vip.setBuyTiLiNum(vip.getBuyTiLiNum() - 1);
        return vip.getBuyTiLiNum();
    };
    signIn("buyer", "nickname=Buyer&yuanbao=100");
    EXPECT_EQ(buy(), 0);
    // The client learns the allowance at sign-in only, so until the next one the server keeps it too.
    advance(24h);
    EXPECT_EQ(client->statusOf(Msg::BuyStamina), ErrorCode::NoTriesLeft);
    expectAgreement();
    EXPECT_EQ(signIn("buyer").getVipInfo()->getBuyTiLiNum(), 1);
    EXPECT_EQ(buy(), 0);
    expectAgreement();

    // A sign-in at midnight, before the tick that comes once a second, already finds the new day; the player,
    // online at that tick, keeps it.
    advance(16h, Tick::Late);
    // The clock started at 08:00 and has moved by whole days since, so 16 hours lead exactly to
    // midnight.
    EXPECT_EQ(signIn("buyer").getVipInfo()->getBuyTiLiNum(), 1);
    advance(1s);
    EXPECT_EQ(buy(), 0);
    expectAgreement();
}

TEST_F(ServerHub, TheBanquetFeedsOnceASittingAndCountsForTheDay) {
    constexpr int kBanquetTask = 10;
    const auto progress = [&] {
        // The list is indexed by task number less one, so task 10 is read at position 9.
        return client->ask<DailyInfo>(Msg::DailyActivityState)
            ->getTaskInfo()
            .at(kBanquetTask - 1)
            ->getIsFinish();
    };
    UserInfo& player = signIn("veteran");
    EXPECT_EQ(client->statusOf(Msg::ClaimDailyActivity, {kBanquetTask}), ErrorCode::NotFinished);
    user().tiliChange(client->ask<panTaoYanInfo>(Msg::ClaimBanquet)->getTiLiNum());
    EXPECT_EQ(number(Msg::BanquetState), 0);
    EXPECT_EQ(client->statusOf(Msg::ClaimBanquet), ErrorCode::AlreadyClaimed);

    EXPECT_EQ(progress(), DailyInfoGet::kClaimable);
    const auto reward = client->ask<DailyReward>(Msg::ClaimDailyActivity, {kBanquetTask});
    player.getRoleInfo()->upgradeHero(reward->getExpNum());
    credit(reward->getRewardInfo());
    EXPECT_EQ(client->statusOf(Msg::ClaimDailyActivity, {kBanquetTask}), ErrorCode::AlreadyClaimed);
    expectAgreement();

    // From 08:00 this leads to 14:00, where a new sitting is open while the day's task stays
    // claimed. The 12 hours after that lead to 02:00 of the next day, when the task is open again.
    advance(6h);
    client->awaitPush(Msg::Broadcast);
    EXPECT_EQ(number(Msg::BanquetState), 1);
    EXPECT_EQ(progress(), DailyInfoGet::kClaimed);
    advance(12h);
    EXPECT_EQ(progress(), DailyInfoGet::kOpen);
}

TEST_F(ServerHub, TheLotteryChargesWhatItShows) {
    signIn("veteran", "bagSize=30");
    // Five bronze draws a day are free, ten minutes apart. Each pass also draws a second time at
    // once, which costs 10 because the wait is still running. On the sixth pass the wait is over
    // but the free draws are used up, so both draws cost 10.
    for (const int cost : {0, 0, 0, 0, 0, 10}) {
        EXPECT_EQ(drawChest(chouJiangInfo::kBronze), cost);
        EXPECT_EQ(drawChest(chouJiangInfo::kBronze), 10);
        advance(10min);
    }
    for (const int cost : {0, 100}) EXPECT_EQ(drawChest(chouJiangInfo::kSilver), cost);
    for (int draw = 0; draw < 40; ++draw) EXPECT_EQ(drawChest(chouJiangInfo::kGold), draw == 0 ? 0 : 300);
    const auto waits = client->ask<choujiangColdInfo>(Msg::LotteryCooldowns);
    // The clock has not moved since the free silver and gold draws, so their full waits of one and
    // two days remain, and no free bronze draw is left.
    EXPECT_EQ(std::tuple(waits->getMianfeicishu(), waits->getYinCodeTime(), waits->getJinCodeTime()),
              std::tuple(0, 86400, 172800));
    expectAgreement();

    // One yuanbao short of the price of a gold draw, whose free turn is still two days away.
    signIn("veteran", "yuanbao=299");
    EXPECT_EQ(client->statusOf(Msg::LotteryDraw, {chouJiangInfo::kGold}), ErrorCode::NotEnoughYuanbao);
    expectAgreement();
}

TEST_F(ServerHub, AFullBagSendsGainsToTheMailWhereTheyWait) {
    constexpr int kBagFullMail = 9;
    signIn("hoarder", "nickname=Hoarder&stars.11=3&bag=full");
    user().taskAwardLinQu(client->ask<TaskAwardReceiveInfo>(Msg::ClaimTask, {1})->getTaskAwardBean());
    client->awaitPush(Msg::NewMail);
    const std::string key = keyOfMail(kBagFullMail);
    // Neither refusal may use up the mail: the same key is claimed successfully below, once the
    // bag has room.
    EXPECT_EQ(client->statusOf(Msg::ClaimMail, {key}), ErrorCode::BagFull);
    EXPECT_EQ(client->statusOf(Msg::ClaimAllMail), ErrorCode::BagFull);
    expectAgreement();

    signIn("hoarder", "bag=empty");
    credit(client->ask<mailGetRewardItem>(Msg::ClaimMail, {key})->getItemArr());
    EXPECT_EQ(client->statusOf(Msg::ClaimMail, {key}), ErrorCode::AlreadyClaimed);
    EXPECT_EQ(user().getUserInfo()->getUserItem().size(), 1);
    expectAgreement();
}

TEST_F(ServerHub, ClaimingAllMailReportsEachClaimFirst) {
    constexpr int kNotice = 1, kRewardKinds[] = {4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16};
    signIn("veteran");
    std::vector<std::string> keys;
    // The keys are read before claiming, in the order in which the pushes are expected. A kind
    // missing from the box would add an empty key and fail the comparison below.
    for (const int kind : kRewardKinds) keys.push_back(keyOfMail(kind));
    client->ask(Msg::ClaimAllMail);
    // There must be one push for each mail, and all of them must have arrived before the reply
    // that ask waits for.
    ASSERT_EQ(client->pushes.size(), keys.size());
    for (const std::string& key : keys) {
        const auto claim = client->awaitPush<mailGetRewardItem>(Msg::ClaimMail);
        EXPECT_EQ(claim->getMailKey(), key);
        credit(claim->getItemArr());
    }
    expectAgreement();
    EXPECT_EQ(client->statusOf(Msg::ClaimAllMail), ErrorCode::AlreadyClaimed);
    EXPECT_NE(keyOfMail(kNotice), "");
}

TEST_F(ServerHub, AVipGiftIsClaimedOnceAndOnlyFromItsLevel) {
    constexpr int kFirstRecharge = 10000;
    signIn("veteran");
    EXPECT_EQ(client->statusOf(Msg::ClaimVipGift, {3}), ErrorCode::VipLevelTooLow);
    EXPECT_EQ(client->statusOf(Msg::ClaimVipGift, {7}), ErrorCode::NotFound);
    for (const int gift : {kFirstRecharge, 2}) {
        const auto contents = client->ask<getVipGiftInfo>(Msg::ClaimVipGift, {gift});
        user().goldChange(contents->getGoldNum());
        user().yuanbaoChange(contents->getYuanbaoNum());
        credit(contents->getitemArr());
        EXPECT_EQ(client->statusOf(Msg::ClaimVipGift, {gift}), ErrorCode::AlreadyClaimed);
    }
    // The vectors are compared element by element, so the ids must come back in the order in which
    // the gifts were claimed, not sorted.
    EXPECT_EQ(client->ask<VipGiftInitReceiveInfo>(Msg::VipGiftState)->getClaimedIds(),
              (std::vector<int>{kFirstRecharge, 2}));
    const auto paid = client->ask<LookMyVipPay>(Msg::PaidTotal);
    EXPECT_EQ(std::pair(paid->getMyVipLevel(), paid->getMyPayMoney()), std::pair(2, 36));
    expectAgreement();
}

}  // namespace
}  // namespace tarno
