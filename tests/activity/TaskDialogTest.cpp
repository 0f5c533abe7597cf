#include <gmock/gmock.h>

#include "ServerMessageObserver.h"
#include "activity/tasks/TaskDialog.h"
#include "activity/tasks/TaskRewardDialog.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Widget.h"
#include "kit/Screen.h"
#include "message/TaskMessages.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

enum : int { kFirstTask = 1, kSecondTask = 2, kMadeUp = 900 };

class Tasks : public support::GameStage {
protected:
    /// As the server sends it after a claim: the state is kept first, then the screens hear of it.
    static void pushTasks(const std::vector<int>& inProgress) {
        auto* tasks = GetTaskListReceiveInfo::create();
        RefVector<TaskInfoBean> entries;
        for (const int id : inProgress) {
            auto entry = makeRef<TaskInfoBean>();
            entry->setTaskId(id);
            entry->setTaskState(TaskInfoBean::kInProgress);
            entries.push_back(entry);
        }
        tasks->setTaskArray(entries);
        ResponseResult* result = ResponseResult::create();
        result->setAction(Msg::TaskListChanged);
        result->setResult(tasks);
        ServerMessageObserver::getInstance()->messageReceived(nullptr, result);
        NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, result);
        run(kFrame);
    }

    static TaskDialog* open() {
        TaskDialog* dialog = scene().add(TaskDialog::create(true));
        run(0.3f);
        return dialog;
    }

    /// Every text on show in the dialog, in drawing order.
    static std::vector<std::string> textsOf(const Node& node) {
        std::vector<std::string> texts;
        if (!node.isDrawn()) return texts;
        if (const auto* widget = dynamic_cast<const Widget*>(&node)) texts.push_back(widget->getText());
        for (const Node* child : node.getChildrenInDrawOrder()) {
            for (std::string& text : textsOf(*child)) texts.push_back(std::move(text));
        }
        return texts;
    }
};

TEST_F(Tasks, AnOpenDialogShowsTheTaskOfAListThatComesLater) {
    TaskDialog* dialog = open();
    ASSERT_EQ(shownText("lb_taskName"), "All Is Done");
    const auto expectLikeAFreshDialog = [&](const char* name) {
        EXPECT_EQ(shownText("lb_taskName"), name);
        EXPECT_EQ(shownText("Pl_tasklist/taskListLabel"), name);
        TaskDialog* fresh = open();
        EXPECT_EQ(textsOf(*dialog), textsOf(*fresh));
        fresh->removeFromParent();
    };

    pushTasks({kFirstTask});
    expectLikeAFreshDialog("Peach Grove");
    // Shown over another task, the rewards are the new task's alone.
    pushTasks({kSecondTask});
    expectLikeAFreshDialog("Iron Bridge");
    // A list without a main task leaves the one on show.
    pushTasks({});
    EXPECT_EQ(shownText("lb_taskName"), "Iron Bridge");
}

/// A task that our table does not have: of either kind, with any popularity, mission and items.
void addTask(int id, int type, int popularity, int mission, const std::string& items) {
    auto row = makeRef<TaskConfig>();
    row->setId(id);
    row->setTaskName(formatText("Made-up task %d", id));
    row->setType(type);
    row->setTaskUnit(mission);
    row->setTaskMoney(100);
    row->setTaskExp(200);
    row->setTaskPopularity(popularity);
    row->setTaskItem(items);
    Table<TaskConfig> rows = tables().getTaskDictionary();
    rows.set(id, row);
    tables().setTaskDictionary(rows);
}

void setTasks(const std::vector<std::pair<int, int>>& idsAndStates) {
    player().getTaskList().clear();
    for (const auto& [id, state] : idsAndStates) {
        auto entry = makeRef<TaskInfoBean>();
        entry->setTaskId(id);
        entry->setTaskState(state);
        player().getTaskList().push_back(entry);
    }
}

// Our table holds main tasks alone, each with a mission, some popularity and items that exist.
TEST_F(Tasks, TheDialogShowsTheFirstMainTaskUnderWayAndNoOther) {
    addTask(kMadeUp, 2, 10, 11, "");
    addTask(kMadeUp + 1, 1, 10, 11, "");
    setTasks({{kMadeUp, TaskInfoBean::kInProgress},
              {kFirstTask, TaskInfoBean::kClaimable},
              {kMadeUp + 1, TaskInfoBean::kInProgress},
              {kSecondTask, TaskInfoBean::kInProgress}});
    open();
    EXPECT_EQ(shownText("lb_taskName"), "Made-up task 901");
    EXPECT_EQ(shownText("Pl_tasklist/taskListLabel"), "Made-up task 901");
}

TEST_F(Tasks, PopularityShowsFromOneAndItemsStandAHundredAndTwentyApart) {
    const struct {
        int popularity;
        bool shown;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.popularity);
        addTask(kMadeUp, 1, each.popularity, 11, "211001,1;999999,1;411001,10;411005,3");
        setTasks({{kMadeUp, TaskInfoBean::kInProgress}});
        scene().removeAllChildren();
        open();
        for (const char* name : {"iv_swicon", "lb_swtitle", "lb_sw"})
            EXPECT_EQ(widgetIn(scene(), name).isDrawn(), each.shown) << name;
        if (each.shown) {
            EXPECT_EQ(shownText("lb_sw"), formatText("+%d", each.popularity));
        }
        EXPECT_EQ(shownText("lb_jinbi"), "+100");
        EXPECT_EQ(shownText("lb_jingyan"), "+200");
        // The item that is not in the item table takes no cell.
        std::vector<float> places;
        for (const auto& cell : widgetIn(scene(), "pl_item").getChildren()) {
            if (cell->isDrawn()) places.push_back(cell->getPosition().x);
        }
        ASSERT_EQ(places.size(), 3u);
        EXPECT_EQ(places[1] - places[0], 120);
        EXPECT_EQ(places[2] - places[0], 240);
    }
}

TEST_F(Tasks, ATaskWithNoMissionOnlyClosesTheDialog) {
    addTask(kMadeUp, 1, 0, 0, "");
    setTasks({{kMadeUp, TaskInfoBean::kInProgress}});
    open();
    tapOn("goBtn");
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_EQ(findWidget(scene(), "goBtn"), nullptr);
}

TEST_F(Tasks, AClaimOnItsWayIsNotSentTwiceAndARefusalOffersAWayOut) {
    auto task = makeRef<TaskInfoBean>();
    task->setTaskId(kFirstTask);
    task->setTaskState(TaskInfoBean::kClaimable);
    scene().add(TaskRewardDialog::create(task.get()));
    run(0.3f);
    EXPECT_FALSE(widgetIn(scene(), "closeBtn").isDrawn());
    support::SentRequests sent;
    press("linquBtn");
    press("linquBtn");
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::ClaimTask)));
    refuse(Msg::ClaimTask, "Not finished.");
    run(0.2f);
    EXPECT_THAT(toasts(), testing::Contains("Not finished."));
    EXPECT_TRUE(widgetIn(scene(), "closeBtn").isDrawn());
    EXPECT_TRUE(widgetIn(scene(), "linquBtn").isDrawn());
}

}  // namespace
