/*
 * Runs the demon-catching screen. On entering it asks the server for the counters and brings back
 * a demon that is still waiting. A search stores its reply, and showYaoguai puts the demon on
 * show, after which the same catch buttons fight instead of searching. The fight leaves this
 * screen, and the one built afterwards receives the report and goes through initFunction to
 * init_2. The last demon is therefore held in a static member, m_xunyaoInfo, which outlives the
 * screen. A defeat leads to a paid capture.
 */
#include "activity/demons/ZhuoYao.h"

#include "data/ActivityRules.h"
#include "guide/GuideHelper.h"
#include "kit/Screen.h"
#include "util/Tools.h"

namespace tarno {
namespace {

using namespace DemonRules;

constexpr const char* kBackdrop = "scene/mbrek_sc_pve_04.png";
constexpr const char* kReveal = "reveal";
constexpr float kSearchSeconds = 2;
// Passed to standDemon as the bobbing time: a demon that got away bobs faster than one just found.
constexpr float kFoundBobSeconds = 0.4f, kEscapingBobSeconds = 0.3f;
constexpr float kApproachSeconds = 1.5f, kApproachDistance = 455;
/// How many times better than a search the eye is said to be.
constexpr int kEyeAdvantage = 5;

enum SearchKind { kPlainSearch, kEyeSearch };

/// Null for no demon, or one that the tables lack.
const HeroInfoConfig* heroOf(const zhuoyaoXunYao* demon) {
    // Two lookups, from demon to npc and from npc to hero. Callers must test the result, since
    // either step can end in null.
    const zhuoyaoNpcConfig* npc = demon ? tables().getZhuoYaoNpcDictionary().get(demon->getId()) : nullptr;
    return npc ? ConfigUtils::getHeroInfoConfigById(npc->getHeroId()) : nullptr;
}

}  // namespace

void ZhuoYao::initData() {
    resources_.load(kBackdrop);
}

void ZhuoYao::initView() {
    loadLayout("zhuoyao.csb");
    setImage("scene_bg", kBackdrop);
    initScenery();
    onTap("back_btn_1", returnToActivityList);
    onTap("back_btn_2", [this] { returnToEntry(); });
    onGuidedTap("runtoZY_btn", [this] { ternToScene_2(); });
    onTap("zhuoyao_btn", [this] { hunt(true); });
    for (const char* button : {"jixuzhuoyao_btn", "zhenfa_img"}) onTap(button, [this] { hunt(false); });
    onTap("jixuxunyao_btn", [this] { search(); });
    onTap("qianliyan_btn", [this] { offerEye(); });
    onTap("jingliList_guan_btn", [this] { openRewardList(); });
    onTap("jingliList_kai_btn", [this] { closeRewardList(); });
    followCurrencies(*this, "goldLabel", "yuanbaoLabel");
    initHuLu();
    setGuideWindow(GuideWindow::CatchDemons);
}

// Without a fight report the entry view stays as initView left it.
void ZhuoYao::initFunction() {
    if (mFightReceiveInfo) init_2();
}

void ZhuoYao::onEnter() {
    TopLayer::onEnter();
    send(ServerMessageSender::sendZhuoYaoChushihua).then<zhuoyaoChuShiInfo>([this](auto& state) {
        setStartInfo(&state);
        initHuLu();
        // An id of 0 means that no demon is waiting. Otherwise a record is built from the id and
        // power, so that a waiting demon takes the same path as a found one. The counters must be
        // set before this, because showYaoguai prints the searches left.
        if (state.getLastYaoId() == 0) return;
        zhuoyaoXunYao* waiting = zhuoyaoXunYao::create();
        waiting->setId(state.getLastYaoId());
        waiting->setZhanLi(state.getLastYaoZhanLi());
        showYaoguai(*waiting);
    });
}

void ZhuoYao::findYaoGuai() {
    constexpr int kFirstMission = 11, kMissions = 6;
    fightMissionId = kFirstMission + Tools::random(0, kMissions);
    send(ServerMessageSender::sendCopyBattleMessage, fightMissionId);
}

bool ZhuoYao::isBusy() const {
    // The reveal timer counts as busy too: for kSearchSeconds after the reply no request is
    // running, yet the demon found is not on show.
    return isLoading() || isScheduled(kReveal);
}

void ZhuoYao::hunt(bool guided) {
    if (isBusy()) return;
    // The same button searches or fights, so the count that matters depends on demonShown. With a
    // demon on show and no catches left the player gets a toast; with no demon, search gives its
    // own message.
    const int triesLeft = demonShown ? mStartInfo->getZhuoyaoNum() : mStartInfo->getXunyaoNum();
    if (guided && triesLeft > 0) notifyGuide();
    if (!demonShown) {
        search();
    } else if (triesLeft > 0) {
        replayFight(requestQuietly(ServerMessageSender::sendZhuoYaoFight), FightKind::CatchDemons,
                    fightMissionId, DataEyeConstant::REASON_ZHUOYAO);
    } else {
        toast(Text::NoCatchesLeft);
    }
}

void ZhuoYao::search() {
    if (isBusy()) return;
    if (mStartInfo->getXunyaoNum() <= 0) {
        toast(Text::NoSearchesLeft);
        return;
    }
    // The flag is cleared while searching, but its old value is kept so that a refused search can
    // put the previous demon back. m_xunyaoInfo still holds that demon, as it is replaced only in
    // showYaoguai.
    const bool hadDemon = std::exchange(demonShown, false);
    setShown("Panel_yaoguai", false);
    setZYstate(SearchState::Searching);
    requestQuietly(ServerMessageSender::sendZhuoYaoXunYao, int{kPlainSearch})
        .then<zhuoyaoXunYao>([this](auto& found) {
            // Counted down before the reveal, which prints the new number: 5 searches become 4
            // here and the label then says 4.
            mStartInfo->setXunyaoNum(mStartInfo->getXunyaoNum() - 1);
            // The RefPtr keeps the reply's demon alive until the timer fires.
            scheduleOnce(kReveal, kSearchSeconds, [this, demon = RefPtr<zhuoyaoXunYao>(&found)] {
                showYaoguai(*demon);
                GuideHelper::getInstance()->notifyWaitEnd();
            });
        })
        .otherwise(
            [this, hadDemon] { hadDemon ? showYaoguai(*m_xunyaoInfo) : setZYstate(SearchState::Idle); });
}

void ZhuoYao::offerEye() {
    if (isBusy()) return;
    // Catches are checked, not searches: a demon found by the eye could not be fought without one.
    if (mStartInfo->getZhuoyaoNum() <= 0) {
        showNotice(*this, textOf(Text::NoCatchesLeft));
    } else if (player().getYuanbao() < kEyePrice) {
        askToConfirm(*this, textOf(Text::NotEnoughYuanbao), {});
    } else {
        askToConfirm(*this, formatText(Text::ConfirmFarSight, kEyeAdvantage), [this] { useEye(); });
    }
}

// Shows the demon as soon as the reply comes, with no timed reveal, and leaves the local count of
// searches as it is.
void ZhuoYao::useEye() {
    requestQuietly(ServerMessageSender::sendZhuoYaoXunYao, int{kEyeSearch})
        .apply([] { spend(Coin::Yuanbao, kEyePrice, DataEyeConstant::REASON_ZHUYAO_QIANLIYAN); })
        .then<zhuoyaoXunYao>([this](auto& demon) { showYaoguai(demon); });
}

void ZhuoYao::showYaoguai(zhuoyaoXunYao& demon) {
    m_xunyaoInfo = &demon;
    shownDemonHero = heroOf(&demon);
    // A demon that the tables lack counts as not shown, so the next hunt searches again instead of
    // fighting it.
    demonShown = shownDemonHero != nullptr;
    setZYstate(SearchState::Idle);
    setText("Label_xunyaocishu", formatText(Text::SearchesLeft, mStartInfo->getXunyaoNum()));
    if (!shownDemonHero) return;
    for (const char* button : {"qianliyan_btn", "jixuxunyao_btn"}) setShown(button, true);
    Widget& figure = standDemon(figureOf(shownDemonHero), kFoundBobSeconds);
    // Starts the figure to the right of its place and walks it back by the same distance. From a
    // place at x 300 it starts at 755 and ends at 300 after 1.5 s.
    figure.setPositionX(figure.getPositionX() + kApproachDistance);
    figure.runAction(act::moveBy(kApproachSeconds, {-kApproachDistance, 0}));

    Widget& card = widget("Panel_yaoguaijieshao");
    const Bounty bounty = bountyOf(shownDemonHero->getQuality());
    showText(card, "Label_title", shownDemonHero->getName(),
             UIUtils::getColorByQulity(shownDemonHero->getQuality()));
    showText(card, "Label_zhanli", demon.getZhanLi());
    showText(card, "jiangli_shuliang", bounty.gold);
    showText(card, "Label_yaopoNum", bounty.previewSouls);
}

void ZhuoYao::init_2() {
    ternToScene_2();
    const HeroInfoConfig* hero = heroOf(m_xunyaoInfo);
    if (!hero) return;
    // After a win the amounts come from the bounty table by the hero's quality, whereas a paid
    // capture announces what the server's reply says.
    if (mFightReceiveInfo->getIsVictory()) {
        const Bounty bounty = bountyOf(hero->getQuality());
        return announceCatch(bounty.gold, bounty.souls);
    }
    standDemon(figureOf(hero), kEscapingBobSeconds);
    OperaHintDialog* offer =
        askToConfirm(*this, formatText(Text::ConfirmCapture, kCapturePrice), [this] { capture(); });
    offer->setDlgTitle("operaHint/zhuoyaoFail.png");
    offer->setCancelCallback([this] { sendDemonAway(); });
}

void ZhuoYao::capture() {
    // Shared by the ways a capture can fall through: too few yuanbao, whether the notice is
    // confirmed or cancelled, and a refused request.
    const auto letGo = [this] { sendDemonAway(); };
    if (player().getYuanbao() < kCapturePrice)
        return askToConfirm(*this, textOf(Text::NotEnoughYuanbao), letGo)->setCancelCallback(letGo);
    // The capture plays while the request is on its way. The yuanbao go only with the reply, so that after a
    // refusal the balance shown is still the server's. The reply comes in a demon's record: its id is the
    // gold, and its power the souls.
    playCapture();
    requestQuietly(ServerMessageSender::sendYanBaoZhuoYao, m_xunyaoInfo->getId())
        .apply<zhuoyaoXunYao>([](auto& won) {
            spend(Coin::Yuanbao, kCapturePrice, DataEyeConstant::REASON_ZHUYAO_YUANBAO);
            gain(Coin::Gold, won.getId(), DataEyeConstant::REASON_ZHUOYAO);
        })
        .then<zhuoyaoXunYao>([this](auto& won) {
            // A reply with id 3000 and power 12 announces 3000 gold and 12 souls. The souls are
            // added to the start info before initHuLu draws the gourds from it.
            announceCatch(won.getId(), won.getZhanLi());
            mStartInfo->setyaopoNum(mStartInfo->getyaopoNum() + won.getZhanLi());
            initHuLu();
        })
        .otherwise(letGo);
}

void ZhuoYao::announceCatch(int gold, int souls) {
    showNotice(*this, formatText(Text::DemonGold, gold) + "   " + formatText(Text::DemonSouls, souls));
}

}  // namespace tarno
