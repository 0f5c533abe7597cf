#include <gmock/gmock.h>

#include "ServerMessageObserver.h"
#include "activity/tasks/TaskDialog.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Widget.h"
#include "kit/Screen.h"
#include "message/TaskMessages.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

enum : int { kFirstTask = 1, kSecondTask = 2 };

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

}  // namespace
