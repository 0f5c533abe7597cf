#pragma once

#include "MainLogic.h"
#include "activity/ActivityTools.h"
#include "data/ActivityRules.h"
#include "data/Text.h"
#include "kit/Countdown.h"

namespace tarno {

class QuJingPlayer;
class QujingInit;
class qujingStartInfo;
class QuJingRefreshInfo;
class xitianQuJingLookInfo;

/// The journey west: the road with everyone's escorts, and the choice of the player's own.
class xiTianQuJing : public TopLayer {
    CREATABLE(xiTianQuJing);

public:
    static constexpr int kNoFight = -1;

    /// After an interception, the result is its loot, or 0 for a defeat.
    static Scene* scene(int fightResult) { return Scene::with(create(fightResult)); }
    static Scene* scene() { return scene(kNoFight); }
    explicit xiTianQuJing(int fightResult) : fightResult_(fightResult) {}

    void onEnter() override;

private:
    // The road: xiTianQuJing.cpp.
    void initView() override;
    void driftClouds();
    void changeToMainLayer();
    void askForRoad();
    void showState(const QujingInit& state);
    void offerPay(const QujingInit& state);
    void initPlayers(const RefVector<QuJingPlayer>& travellers);
    void addTraveller(const QuJingPlayer& traveller);
    void showOwnTimeLeft(int seconds);
    void lookAt(Widget& button, int userId);
    void showPlayerInfo(const xitianQuJingLookInfo& info);
    void closePlayerInfo();
    void intercept();

    // Choosing a grade and setting out: EscortChoice.cpp.
    void wireChoice();
    /// Tells the player when no escort is left today.
    bool checkEscortsLeft() const;
    void chooseGrade();
    void changeToSelectNpcLayer();
    void showGrade(int grade);
    void showGradeInfo(int grade);
    void setRefreshesUsed(int used);
    void refresh();
    void offerRefresh(Text question, int price, bool summons);
    void sendRefresh(bool summons);
    /// No roulette runs, so the refresh button may be used.
    bool rouletteIdle() const;
    /// One step of the roulette, counted from 0.
    void updatePosition(int step);
    void setOut();
    void showSetOut(const qujingStartInfo& start);

    jishiqi* countdown_ = nullptr;
    PopupFlag report_;
    int fightResult_;
    int targetGrade = 3;
    bool escorting = false;
    int restQuJingNum_ = 0;
    int restLanJieNum_ = 0;
    /// Free refreshes left; paid ones take it below 0.
    int m_mianfeiNum = EscortRules::kFreeRefreshes;
    /// The last refresh's reply.
    static inline RefPtr<QuJingRefreshInfo> m_refreshInfo;
    /// The road button of the escort last looked at.
    RefPtr<Widget> lookedPlayerButton;
    int lookedUserId_ = 0;
};

}  // namespace tarno
