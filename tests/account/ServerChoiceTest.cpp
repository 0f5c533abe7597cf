/*
 * Checks the server selection dialog: where its buttons stand, in what order the servers read, and
 * which ones its history lists. A test puts servers into MainLogic, adds a dialog to the scene,
 * lets it run and then reads the buttons back by place and text. The server list and the history
 * live outside the dialog, so a later dialog in the same test still sees what an earlier step
 * chose.
 */
#include <gmock/gmock.h>

#include "MainLogic.h"
#include "account/selectSeverDlg.h"
#include "engine/core/Settings.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "tests/support/Stage.h"

namespace tarno {
namespace {

class ServerChoice : public support::Stage {
protected:
    ServerChoice() { tables().load(); }
    ~ServerChoice() override {
        // The settings outlive the fixture, so both history entries are reset here; otherwise a
        // choice made in one test would turn up in the next one's history panel.
        for (const char* key : {"historyServer1", "historyServer2"})
            engine::Settings::instance().setString(key, "");
    }

    // Ids are ten times the number in the name, so "Server 3" has id 30. An id mistaken for a
    // position in the list would therefore show.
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
        // A std::function, because the lambda has to call itself to walk the whole subtree.
        // Buttons that are not drawn are left out, so five servers count as five buttons.
        const std::function<void(Node&)> collect = [&](Node& node) {
            auto* widget = dynamic_cast<Widget*>(&node);
            if (widget && widget->getName() == "later_btn" && widget->isDrawn()) buttons.push_back(widget);
            for (const auto& child : node.getChildren()) collect(*child);
        };
        collect(widgetIn(scene(), panel));
        // World y grows upwards, so the greater y comes first and x decides within a row. The
        // heights are compared exactly: two buttons of one row need the same centre y to count as
        // one row.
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

TEST_F(ServerChoice, ServersStandTwoToARowInAnAreaOfAtLeastThreeRows) {
    // Per server, its column and the row's height above the list's floor, in rows.
    using Places = std::vector<std::pair<int, int>>;
    // The rows are half the count rounded up, and no fewer than three. An index has its row from
    // the top at index / 2, so its height is rows - 1 - index / 2: with 7 servers in 4 rows, index
    // 4 stands in row 2 from the top, at height 1.
    const struct {
        int count, rows;
        Places places;
    } cases[] = {
        {5, 3, {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}}},
        {6, 3, {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}},
        {7, 4, {{0, 3}, {1, 3}, {0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}}},
        {8, 4, {{0, 3}, {1, 3}, {0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.count) + " servers");
        offer(each.count);
        scene().add(selectSeverDlg::create());
        run(0.5f);
        const std::vector<Widget*> buttons = buttonsIn("sever_panel");
        ASSERT_EQ(buttons.size(), each.places.size());
        const Size cell = buttons.front()->getSize();
        const auto& list = widgetIn<ScrollPanel>(scene(), "sever_panel");
        EXPECT_EQ(list.getInnerSize().height, each.rows * cell.height);
        for (size_t index = 0; index < buttons.size(); ++index) {
            const Node& row = *buttons[index]->getParent();
            const auto [column, height] = each.places[index];
            EXPECT_EQ(row.getName(), "serveritem_" + std::to_string(index / 2));
            // A button's own position is relative to its row, so the two are added to give its
            // place in the list.
            EXPECT_EQ(row.getPosition() + buttons[index]->getPosition(),
                      Vec2(column == 0 ? 15 : cell.width + 40, height * cell.height))
                << "server " << index;
        }
        // The old dialog has to go, or the look-ups by name in the next case could find its
        // widgets.
        scene().removeAllChildren();
    }
    // The most recent choice is set last: id 20 goes in before id 10. Both belong to the eight
    // servers offered by the last case above, and the history panel uses the same two columns as
    // the list.
    for (const int pick : {2, 1}) MainLogic::GetInstance()->SetHistoryServer(pick * 10);
    scene().add(selectSeverDlg::create());
    run(0.5f);
    const std::vector<Widget*> recent = buttonsIn("history_panel");
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0]->getPosition(), Vec2(15, 0));
    EXPECT_EQ(recent[1]->getPosition(), Vec2(recent[1]->getSize().width + 40, 0));
}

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
        // The first button's upper edge must lie less than one button height below the panel's:
        // with a panel top at 500 and a button 80 high, anything above 420 passes. A list left
        // scrolled to its end would fail.
        EXPECT_GT(first.top(), list.top() - first.height) << "the first row stands at the top";
        scene().removeAllChildren();
    }

    // Keeps its value from one round to the next, so in the second round it is the name check that
    // proves a new choice came through.
    Serverlist* chosen = nullptr;
    for (const int pick : {3, 5}) {
        SCOPED_TRACE("server " + std::to_string(pick));
        scene().add(selectSeverDlg::create())->setOkCallback([&](Serverlist* server) { chosen = server; });
        run(0.5f);
        // Reading order counts from zero, so server 5 is the button at index 4.
        tap(buttonsIn("sever_panel").at(pick - 1)->getWorldBox().center());
        run(0.2f);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->getServerName(), "Server " + std::to_string(pick));
        EXPECT_EQ(MainLogic::GetInstance()->getSelectedServer(), chosen);
        EXPECT_TRUE(scene().getChildren().empty()) << "the dialog stays";
    }
    // Servers 3 and 5 were picked in that order, and the newest stands first.
    scene().add(selectSeverDlg::create());
    run(0.5f);
    EXPECT_THAT(namesIn("history_panel"), testing::ElementsAre("Server 5", "Server 3"));
}

}  // namespace
}  // namespace tarno
