/*
 * Drives the role creation screen with taps and hand-made server replies, then checks what the
 * player's record holds. The fixture puts the screen up; a test taps the create button and posts a
 * reply through the notification center, which carries successes and refusals alike. A reply has
 * either a record or a refusal text, and it is the record that decides the role and the name.
 */
#include <gmock/gmock.h>

#include "LoadingScene.h"
#include "account/CreateUserScene.h"
#include "engine/core/NotificationCenter.h"
#include "kit/Screen.h"
#include "message/AccountMessages.h"
#include "tests/support/GameStage.h"
#include "user/UserInfoUtils.h"

namespace tarno {
namespace {

class RoleCreation : public support::GameStage {
protected:
    RoleCreation() {
        director().replaceScene(CreateUserScene::scene());
        run(1);
    }
    /// Taps the create button, without the frame in which the want of a connection refuses the request.
    static void create() {
        const Vec2 button = widgetIn(scene(), "createButton").getWorldBox().center();
        director().touchBegan(button);
        director().touchEnded(button);
    }
    // Without a refusal the error text stays null; a refusal comes with a null record. The short
    // run afterwards gives the screen time to act on the reply.
    static void answer(Ref* record, const char* refusal = nullptr) {
        ResponseResult* result = ResponseResult::create();
        result->setAction(Msg::CreateRole);
        result->setResult(record);
        result->setErrorMsg(refusal);
        NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, result);
        run(0.1f);
    }
};

// The server names the role that it made; the client takes that one, whatever card was chosen.
TEST_F(RoleCreation, TheRoleAndNameAreThoseThatTheReplyNames) {
    // The first and third cases tap the same card but are answered with different roles, so taking
    // the role from the card would fail one of them.
    const struct {
        const char* card;
        int replied;
        const char* name;
    } replies[] = {
        {"role_1/roleImageView", HeroClass::Strength, "Pilgrim"},
        {"role_2/roleImageView", HeroClass::Intelligence, "孙悟空"},
        {"role_1/roleImageView", HeroClass::Agility, "Sandy"},
    };
    for (const auto& [card, replied, name] : replies) {
        SCOPED_TRACE(fmt::format("{}, the reply names role {}", card, replied));
        director().replaceScene(CreateUserScene::scene());
        run(1);
        // Clears the role left by the case before, so that it cannot pass for this reply's.
        role().setRoleId(0);
        tapOn(card);
        const support::SentRequests sent;
        create();
        ASSERT_THAT(sent.actions(), testing::ElementsAre(static_cast<int>(Msg::CreateRole)));
        auto* created = CreateReceiveInfo::create();
        created->setRoleType(replied);
        created->setHeroName(name);
        answer(created);
        EXPECT_EQ(role().getRoleId(), replied);
        EXPECT_EQ(role().getUserNick(), name);
        EXPECT_EQ(UserInfoUtils::getFormationPostion(HeroInfo::kRoleId), 1);
        run(1);
        EXPECT_TRUE(dynamic_cast<LoadingScene*>(TopLayer::sCurrTopLayer)) << "on to the hub";
    }
}

TEST_F(RoleCreation, ARefusalSaysWhyAndTheNameCanBeTriedAgain) {
    create();
    answer(nullptr, "That name is taken.");
    EXPECT_THAT(toasts(), testing::Contains("That name is taken."));
    EXPECT_TRUE(dynamic_cast<CreateUserScene*>(TopLayer::sCurrTopLayer));
    // Recording starts after the first request, so the one entry expected below is the second
    // try's.
    const support::SentRequests sent;
    run(2);
    tapOn("createButton");
    EXPECT_THAT(sent.actions(), testing::ElementsAre(static_cast<int>(Msg::CreateRole)));
}

}  // namespace
}  // namespace tarno
