/*
 * Opens the daily task screen at a chosen level, feeds it a progress reply and checks how the rows
 * are sorted, labelled and claimed. The order is read from the rows' positions in the scroll
 * panel, not from any list in the screen, so a gap or an overlap fails as well. Claims are
 * answered or refused by hand, after which the rows are read again.
 */
#include <gmock/gmock.h>

#include "activity/rewards/DailyActivity.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "message/RewardMessages.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

constexpr float kRowHeight = 110;

class Daily : public support::GameStage {
protected:
    // `state` takes the values of DailyInfoGet: kOpen, kClaimable or kClaimed.
    struct Progress {
        int task, state, times;
    };

    static void open(int level, const std::vector<Progress>& progress) {
        scene().removeAllChildren();
        role().level = level;
        // The screen must stand in the scene before the reply is given, since it is the one to
        // take it. The level is set earlier still, because it decides which rows are locked.
        scene().add(DailyActivity::create());
        auto* state = DailyInfo::create();
        RefVector<DailyInfoGet> entries;
        for (const auto& each : progress) {
            DailyInfoGet* entry = entries.emplace_back(DailyInfoGet::create());
            entry->setTaskId(each.task);
            entry->setIsFinish(each.state);
            entry->setTimes(each.times);
        }
        state->setTaskNum(static_cast<int>(entries.size()));
        state->setTaskInfo(entries);
        answer(Msg::DailyActivityState, state);
        run(0.2f);
    }

    // The name carries the task's id, so a row is found wherever sorting has put it.
    static Widget& row(int task) { return widgetIn(scene(), formatText("task_panel_%d", task)); }

    /// The rows on show from the top of the list down, by their places.
    static std::vector<int> order() {
        const auto& list = widgetIn<ScrollPanel>(scene(), "task_panel");
        std::vector<std::pair<int, int>> placed;  // place from the top, task
        for (const auto& [id, task] : tables().getDailyActivityConfigDictionary()) {
            const Widget& each = row(id);
            if (!each.isVisible()) continue;
            // Positions count from the bottom of the inner area. With twelve rows it is 1320 high:
            // a row at y = 1210 is in place 0 and one at 1100 in place 1.
            const float fromTop = list.getInnerSize().height - each.getPositionY() - kRowHeight;
            // The cast to int below would hide a row that stands between two places, so the
            // remainder is checked first.
            EXPECT_EQ(std::fmod(fromTop, kRowHeight), 0) << id;
            placed.emplace_back(static_cast<int>(fromTop / kRowHeight), id);
        }
        std::sort(placed.begin(), placed.end());
        std::vector<int> tasks;
        for (size_t place = 0; place < placed.size(); ++place) {
            // After sorting, the places must run 0, 1, 2 and so on; a repeated or skipped number
            // shows up here.
            EXPECT_EQ(placed[place].first, static_cast<int>(place)) << "a gap or two rows in one place";
            tasks.push_back(placed[place].second);
        }
        // Hidden rows must not leave empty room: the inner height follows the number of rows on
        // show.
        EXPECT_EQ(list.getInnerSize().height, kRowHeight * tasks.size());
        return tasks;
    }
};

// The table's tasks open at levels 1, 6, 15, 1, 9, 11, 12, 14, 25, 1, 1 and 9.
TEST_F(Daily, LockedTasksComeLastAndAClaimableOneFirst) {
    // Levels 8 and 9 differ by tasks 5 and 12, which open exactly at 9; levels 24 and 25 differ by
    // task 9. Within each group the ids ascend, apart from the claimable 11 in front.
    const struct {
        int level;
        std::vector<int> order;
        std::vector<int> locked;
    } cases[] = {
        {8, {11, 1, 2, 4, 10, 3, 5, 6, 7, 8, 9, 12}, {3, 5, 6, 7, 8, 9, 12}},
        {9, {11, 1, 2, 4, 5, 10, 12, 3, 6, 7, 8, 9}, {3, 6, 7, 8, 9}},
        {25, {11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, {}},
        {24, {11, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 9}, {9}},
    };
    for (const auto& each : cases) {
        // Task 6 is reported as open although its level is 11, so at 8 and 9 it must still count
        // as locked.
        open(each.level, {{11, DailyInfoGet::kClaimable, 1}, {6, DailyInfoGet::kOpen, 1}});
        EXPECT_EQ(order(), each.order) << "level " << each.level;
        for (const auto& [id, task] : tables().getDailyActivityConfigDictionary()) {
            const bool locked = std::find(each.locked.begin(), each.locked.end(), id) != each.locked.end();
            EXPECT_EQ(widgetIn(row(id), "img_task").isBright(), !locked)
                << "level " << each.level << ", " << id;
            EXPECT_EQ(widgetIn(row(id), "label_des").getText(),
                      locked ? formatText(Text::OpensAtLevel, task->getOpenLv()) : task->getTaskDes())
                << "level " << each.level << ", " << id;
            EXPECT_EQ(widgetIn(row(id), "btn_get").isTouchable(), id == 11)
                << "level " << each.level << ", " << id;
        }
    }
}

TEST_F(Daily, ProgressShowsAtMostWhatIsNeeded) {
    // Task 1 needs 5, task 2 needs 2.
    const struct {
        // Progress beyond the need is cut in the label alone: 7 of 5 reads "5/5".
        int times;
        const char* shown;
    } cases[] = {{4, "4/5"}, {5, "5/5"}, {7, "5/5"}, {0, "0/5"}};
    for (const auto& each : cases) {
        open(20, {{1, DailyInfoGet::kOpen, each.times}});
        EXPECT_EQ(widgetIn(row(1), "label_times").getText(), each.shown) << each.times;
        EXPECT_EQ(widgetIn(row(2), "label_times").getText(), "0/2") << "a task the reply leaves out";
    }
}

TEST_F(Daily, AClaimedRowLeavesAndThoseBelowMoveUpOnePlace) {
    open(9, {{4, DailyInfoGet::kClaimable, 3},
             {10, DailyInfoGet::kClaimed, 1},
             {5, DailyInfoGet::kClaimable, 1}});
    // Task 10 is claimed already and has no row, so eleven remain: the claimable 4 and 5, then the
    // open ones, then the locked.
    ASSERT_EQ(order(), (std::vector<int>{4, 5, 1, 2, 11, 12, 3, 6, 7, 8, 9}));
    support::SentRequests sent;
    press(widgetIn(row(4), "btn_get"));
    ASSERT_THAT(sent.actions(), testing::ElementsAre(int(Msg::ClaimDailyActivity)));
    answer(Msg::ClaimDailyActivity, DailyReward::create());
    EXPECT_EQ(order(), (std::vector<int>{5, 1, 2, 11, 12, 3, 6, 7, 8, 9}));
    EXPECT_FALSE(row(4).isVisible());
}

TEST_F(Daily, ARefusedClaimKeepsTheRowClaimableAndCreditsNothing) {
    open(9, {{4, DailyInfoGet::kClaimable, 3}, {5, DailyInfoGet::kClaimable, 1}});
    // Values are taken before the claim, so the checks do not depend on what the player starts
    // with.
    const std::vector<int> before = order();
    const int gold = player().getGold(), exp = role().getExp();
    press(widgetIn(row(4), "btn_get"));
    refuse(Msg::ClaimDailyActivity, kRefusal);
    EXPECT_EQ(order(), before);
    EXPECT_TRUE(widgetIn(row(4), "btn_get").isTouchable());
    EXPECT_EQ(player().getGold(), gold);
    EXPECT_EQ(role().getExp(), exp);
    EXPECT_THAT(toasts(), testing::Contains(kRefusal));
    // A recorder made now does not see the first claim, so exactly one request is expected.
    support::SentRequests sent;
    press(widgetIn(row(4), "btn_get"));
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::ClaimDailyActivity)))
        << "and may be tried again";
}

}  // namespace
