#include <gmock/gmock.h>

#include "MainLogic.h"
#include "account/selectSeverDlg.h"
#include "engine/core/Settings.h"
#include "kit/Screen.h"
#include "tests/support/Stage.h"

namespace tarno {
namespace {

class ServerChoice : public support::Stage {
protected:
    ServerChoice() { tables().load(); }
    ~ServerChoice() override {
        for (const char* key : {"historyServer1", "historyServer2"})
            engine::Settings::instance().setString(key, "");
    }

    static void offer(int count) {
        RefVector<Serverlist> servers;
        for (int id = 1; id <= count; ++id) {
            Serverlist* server = servers.emplace_back(Serverlist::create()).get();
            server->setServerId(id * 10);
            server->setServerName("Server " + std::to_string(id));
        }
        MainLogic::GetInstance()->setServerList(servers);
    }

    /// The server buttons on show in a panel, in reading order.
    static std::vector<Widget*> buttonsIn(std::string_view panel) {
        std::vector<Widget*> buttons;
        const std::function<void(Node&)> collect = [&](Node& node) {
            auto* widget = dynamic_cast<Widget*>(&node);
            if (widget && widget->getName() == "later_btn" && widget->isDrawn()) buttons.push_back(widget);
            for (const auto& child : node.getChildren()) collect(*child);
        };
        collect(widgetIn(scene(), panel));
        std::stable_sort(buttons.begin(), buttons.end(), [](const Widget* a, const Widget* b) {
            const Vec2 first = a->getWorldBox().center(), second = b->getWorldBox().center();
            return first.y != second.y ? first.y > second.y : first.x < second.x;
        });
        return buttons;
    }
    static std::vector<std::string> namesIn(std::string_view panel) {
        std::vector<std::string> names;
        for (const Widget* button : buttonsIn(panel)) names.push_back(button->getText());
        return names;
    }
};

TEST_F(ServerChoice, ServersReadInTheirOrderFromTheTopAndTheChosenOneComesFirstNextTime) {
    for (const int count : {5, 8}) {
        SCOPED_TRACE(std::to_string(count) + " servers");
        offer(count);
        scene().add(selectSeverDlg::create());
        run(0.5f);
        std::vector<std::string> expected;
        for (int id = 1; id <= count; ++id) expected.push_back("Server " + std::to_string(id));
        EXPECT_EQ(namesIn("sever_panel"), expected);
        const Rect list = widgetIn(scene(), "sever_panel").getWorldBox();
        const Rect first = widgetIn(scene(), "sever_panel/later_btn").getWorldBox();
        EXPECT_GT(first.top(), list.top() - first.height) << "the first row stands at the top";
        scene().removeAllChildren();
    }

    Serverlist* chosen = nullptr;
    for (const int pick : {3, 5}) {
        SCOPED_TRACE("server " + std::to_string(pick));
        scene().add(selectSeverDlg::create())->setOkCallback([&](Serverlist* server) { chosen = server; });
        run(0.5f);
        tap(buttonsIn("sever_panel").at(pick - 1)->getWorldBox().center());
        run(0.2f);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->getServerName(), "Server " + std::to_string(pick));
        EXPECT_EQ(MainLogic::GetInstance()->getSelectedServer(), chosen);
        EXPECT_TRUE(scene().getChildren().empty()) << "the dialog stays";
    }
    scene().add(selectSeverDlg::create());
    run(0.5f);
    EXPECT_THAT(namesIn("history_panel"), testing::ElementsAre("Server 5", "Server 3"));
}

}  // namespace
}  // namespace tarno
