#include <gmock/gmock.h>

#include "LoadingScene.h"
#include "account/AccountScene.h"
#include "kit/Screen.h"
#include "tests/support/GameStage.h"
#include "user/UserInfo.h"

namespace tarno {
namespace {

class SignIn : public support::GameStage {
protected:
    /// A player who has a role already, as the server's sign-in names him.
    static RefPtr<UserInfo> signedInPlayer(const std::string& nick) {
        auto user = makeRef<UserInfo>();
        user->setRoleInfo(makeRef<RoleInfo>());
        user->getRoleInfo()->setUserNick(nick);
        return user;
    }
};

// Each tap on the start button is answered, and the later answers come while the screen fades out.
TEST_F(SignIn, ASecondSignInReplyNeitherTakesThePlayerAgainNorStartsTheLoadingAgain) {
    director().replaceScene(AccountScene::scene());
    run(0.5f);
    const RefPtr<UserInfo> first = signedInPlayer("Pilgrim"), second = signedInPlayer("Stranger");
    deliver(Msg::ChannelLogin, first);
    Scene* loading = director().getRunningScene();
    ASSERT_TRUE(director().isChangingScene());
    EXPECT_EQ(&player(), first.get());

    deliver(Msg::ChannelLogin, second);
    EXPECT_EQ(&player(), first.get());
    EXPECT_EQ(role().getUserNick(), "Pilgrim");
    run(1);
    EXPECT_EQ(director().getRunningScene(), loading) << "one loading scene, started once";
    EXPECT_NE(dynamic_cast<LoadingScene*>(TopLayer::sCurrTopLayer), nullptr);
}

}  // namespace
}  // namespace tarno
