#pragma once

#include "account/StoryScene.h"
#include "fight/BattleScene.h"
#include "fight/FightKind.h"
#include "user/UserManager.h"

namespace tarno {

class AutoFightReceiveInfo;
class BattlefieldHand;
class CustomProgressTimer;
class FightJieSuanBean;
class LuQiNode;
class MissionConfig;

/// The scene of every battle but the world boss's. A report is replayed; a set-up is fought out here, with
/// skills cast by hand, and its result goes to the server.
class FightScene : public BattleScene, public OnStoryListener, public OnUserListener {
    CREATABLE(FightScene);

public:
    /// `number` is the mission of a campaign fight.
    static Scene* scene(FightKind kind, int number, FightReceiveInfo* report,
                        SimpleGameResManager* resources);
    static Scene* scene(FightKind kind, int number, AutoFightReceiveInfo* setup,
                        SimpleGameResManager* resources);
    FightScene(FightKind kind, int number, FightReceiveInfo* report, AutoFightReceiveInfo* setup,
               SimpleGameResManager* resources);
    ~FightScene() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    GuideWindow getScreenId() const override { return GuideWindow::Fight; }
    void leaveForHub() override;

    void onFightHeroChange(FightHero* hero) override;
    void onFightEnd() override;
    void onStoryEnd(StoryView* page) override;
    void onUserInfoChange(UserInfo* user) override;
    void onItemNumChange(UserInfo* user) override;
    bool isGuideCanStart(Guide* step) override;
    void onGuideStart(Guide* step) override;
    void onGuideFinish(Guide* step) override;

    /// The mission and stars of a won campaign battle whose result is on show but not yet kept.
    std::optional<std::pair<int, int>> starsOnShow() const;

    /// Casts the skill of the first living hero, whatever its rage.
    void clickHeroSkill();
    /// Fills a portrait that is laid out in widgets, where the scene's own are `LuQiNode`s.
    void refreshLuQiItem(Widget& portrait, const FightHero& hero);
    static CustomProgressTimer* createProgressTimer(const std::string& picture);
    /// Has no effect: the portraits are built with the view.
    void createLuQiItem() {}
    /// The end of a node's timed steps: code 1 hides it.
    void actionCallback(Node* node, int code) {
        if (code == 1) node->setVisible(false);
    }

private:
    // The battle.
    void initView() override;
    std::string backdrop() const;
    /// False when the report or set-up cannot be played.
    bool initBattleData();
    void refreshBattleView();
    void beginStory();
    void beginPrologue();
    void showPrintDes(int pageId);
    void playDialogue(const std::vector<int>& lines, std::function<void()> onEnd);
    void onDialogueEnd() { scheduleStart(); }
    /// Null in a replay.
    BattlefieldHand* handBattle() const;

    // Casting by hand.
    void addRagePortraits();
    void castOnTap(Widget& portrait, const FightHero& hero);
    LuQiNode& rageNodeOf(const FightHero& hero);
    void refreshLuQi(const FightHero& hero);
    void onHeroTxClick(Widget& portrait);
    void offerGuide();

    // The end.
    void takeResult();
    void sendResult();
    void onResultAccepted();
    void beginGuideReplay();
    void doSkipAfterFightEnd();
    void testShowFightAftDialogue();
    void showRaidPopJieSuanDialog();
    void dialogCallback(bool toHub);
    void failDialogCallback();
    void fightAgain();
    void goBack() override;
    /// A blank row for a mission that the table lacks.
    const MissionConfig& mission() const;
    bool isFirstWin() const;

    FightKind kind_;
    int number_;
    RefPtr<AutoFightReceiveInfo> setup_;
    /// Null until the battle has ended.
    RefPtr<FightJieSuanBean> result_;
    bool victory_ = false;
    /// The tutorial may still turn the finished battle into its scripted rescue.
    bool rescueOffered_ = false;
    bool guideReplay_ = false;
    bool replayAfterDefeat_ = false;
    bool starsKept_ = false;
};

}  // namespace tarno
