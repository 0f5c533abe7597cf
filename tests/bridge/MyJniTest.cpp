/*
 * Exercises sign-in, shakes, stored passwords and server selection through the game's singletons,
 * with loopback sockets playing the game servers. The fixture loads the tables before a test body
 * runs and holds a reference to each of the two singletons. A test pushes input in through the
 * bridge, the logic or a desktop host, lets the game run where the effect is not immediate, and
 * checks the far end: bytes heard, nodes on screen, settings kept.
 */
#include <gmock/gmock.h>

#include "MainLogic.h"
#include "account/CreateUserScene.h"
#include "account/StoryScene.h"
#include "data/ConfigManager.h"
#include "desktop/DesktopHost.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Settings.h"
#include "engine/platform/ProtectedStorage.h"
#include "tests/bridge/SilentServer.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;
using support::SilentServer;

class Bridge : public support::Stage {
protected:
    Bridge() { ConfigManager::getInstance()->load(); }

    MyJni& bridge = *MyJni::getInstance();
    MainLogic& logic = *MainLogic::GetInstance();
};

TEST_F(Bridge, SignInConnectsOnceToTheLastServerAndFollowsANewChoice) {
    SilentServer first(1), last(2);
    logic.replaceServers({first.entry, last.entry});
    // The history decides the target, not the list order: id 2 stands second in the list and still
    // gets the sign-in.
    logic.SetHistoryServer(2);
    // Nothing is pumped between these two requests, so the second arrives before the first
    // connection has been serviced and must not open another.
    bridge.RequestLogin(1, "impatient");
    bridge.RequestLogin(1, "second tap");
    ASSERT_TRUE(last.hears("second tap"));
    bridge.RequestLogin(1, "third tap");
    ASSERT_TRUE(last.hears("third tap"));
    // hears() accepts all waiting connections before it reads, so a surplus one would be counted
    // here.
    EXPECT_EQ(last.clients.size(), 1u);

    logic.setSelectedServer(first.entry);
    bridge.RequestLogin(1, "moved");
    EXPECT_TRUE(first.hears("moved"));
    // The newest choice comes first: server 1 was just signed in to, server 2 before it.
    EXPECT_EQ(logic.GetHistoryServerList(), (RefVector<Serverlist>{first.entry, last.entry}));
}

TEST_F(Bridge, SignInWithNoServerAsksForTheListAgain) {
    int asked = 0;
    const auto observer =
        NotificationCenter::instance().observe(MainLogic::kServerListWanted, [&](Ref*) { ++asked; });
    bridge.RequestLogin(1, "code");
    EXPECT_EQ(asked, 1);
}

TEST_F(Bridge, WithoutAPluginQuestionsHaveStockAnswersAndTheStoryGoesOn) {
    bridge.loadIAPPlugin();
    bridge.setDebugMode(true);
    EXPECT_EQ(bridge.getGameVersion(), "1.0.1");
    EXPECT_EQ(bridge.getGameId(), "555");
    EXPECT_TRUE(bridge.networkReachable());
    director().replaceScene(StoryScene::scene());
    run(1);
    EXPECT_NE(dynamic_cast<CreateUserScene*>(TopLayer::sCurrTopLayer), nullptr);
}

struct Tree final : ShakeReceiver {
    void isShake() override { ++shakes; }
    int shakes = 0;
};

TEST_F(Bridge, AShakeReachesOnlyAWaitingScreenAndOnlyOnce) {
    desktop::DesktopHost host("profile", "", false);
    const auto shake = [&] {
        host.shake();
        run(kFrame);
    };
    auto former = std::make_unique<Tree>();
    bridge.init(former.get());
    Tree tree;
    bridge.init(&tree);
    // The old receiver dies after its successor was registered, and its going must not unregister
    // the successor. The final count of 1 shows that.
    former.reset();
    shake();
    EXPECT_EQ(tree.shakes, 0);
    tree.setAwaitingShake(true);
    shake();
    // The first shake used up the waiting state, so this one adds nothing.
    shake();
    EXPECT_EQ(tree.shakes, 1);
}

TEST_F(Bridge, ADesktopWithoutAKeyringStoresNoPassword) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    const desktop::DesktopHost host("profile", "", true);
    ProtectedStorage::current().store("password", "peaches");
    EXPECT_EQ(ProtectedStorage::current().load("password"), "");
}

TEST_F(Bridge, ANewServerListCarriesTheSelectionOverOrDropsIt) {
    SilentServer before(7), after(7), other(9);
    logic.replaceServers({before.entry, other.entry});
    // The visits leave 9, then 7: the repeated 9 takes no second slot, and 404, which is in no
    // list, is not recorded.
    for (const int id : {7, 9, 9, 404}) logic.SetHistoryServer(id);
    EXPECT_EQ(Settings::instance().getString("historyServer1"), "9");
    EXPECT_EQ(Settings::instance().getString("historyServer2"), "7");
    logic.setSelectedServer(before.entry);
    // The new entry is another object with the same id 7, so the selection must move to it and not
    // keep the old object.
    logic.replaceServers({after.entry});
    EXPECT_EQ(logic.getSelectedServer(), after.entry);
    logic.replaceServers({});
    EXPECT_EQ(logic.preferredServer(), nullptr);
}

TEST_F(Bridge, APopupFlagClearsWhenTheSceneChanges) {
    // This reference keeps the node alive past the scene change, so the flag has to clear when the
    // node leaves the scene, not when it is destroyed.
    const RefPtr<Node> popup = scene().add(logic.cdkDialogOpen.track(Node::create()));
    EXPECT_TRUE(logic.cdkDialogOpen.isOpen());
    director().replaceScene(Scene::create());
    run(kFrame);
    EXPECT_FALSE(logic.cdkDialogOpen.isOpen());
}

}  // namespace
