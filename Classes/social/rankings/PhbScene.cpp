/*
 * Supplies the ranking side of a PlayerListScreen. kRankings ties a tab's index to its server
 * flag, button and value heading. Entering the screen selects the first tab; requestList turns a
 * tab into its flag, asks the server and passes the reply's page to refreshData, while fillRow and
 * tabShown present the rows and the player's own rank.
 */
#include "social/rankings/PhbScene.h"

#include "kit/Screen.h"
#include "res/FeatureRes.h"

namespace tarno {
namespace {

/// One tab of the screen.
struct Ranking {
    int flag;
    const char* button;
    const char* valueTitle;
};

// The position in this table is the tab index. initView adds the buttons in the same order, so a
// reordering here moves the tabs with it.
constexpr Ranking kRankings[] = {
    {RankingReceiveInfo::kLevel, "djBtn", "paihangbang/phb_zl.png"},
    {RankingReceiveInfo::kPower, "zlBtn", "paihangbang/phb_zl.png"},
    {RankingReceiveInfo::kArena, "dsBtn", "paihangbang/phb_sl.png"},
    {RankingReceiveInfo::kPrestige, "swBtn", "paihangbang/phb_swz.png"},
};
constexpr int kMedals = 3;

int valueOf(const PlayerBean& row) {
    if (const auto* level = dynamic_cast<const LvPHBean*>(&row)) return level->getZhanli();
    if (const auto* power = dynamic_cast<const ZlPhBean*>(&row)) return power->getZhanli();
    if (const auto* arena = dynamic_cast<const DsPHBean*>(&row)) return arena->getVictoryCount();
    // The last cast is unchecked: a row that is none of the three types above must be a SwPHBean,
    // so a new kind of row needs its own test before this line.
    return static_cast<const SwPHBean&>(row).getSwz();
}

// Also unchecked, so the rows given to this screen have to derive from RankingBean.
int rankOf(const PlayerBean& row) {
    return static_cast<const RankingBean&>(row).getRanking();
}

}  // namespace

int PhbScene::convertTabIndexToPhbFlag(int tab) {
    return tab >= 0 && tab < std::ssize(kRankings) ? kRankings[tab].flag : 0;
}

// The result 0 stands both for the first tab's flag and for an unknown one, so a caller cannot
// tell the two apart.
int PhbScene::convertPhbFlagToTabIndex(int flag) {
    for (int tab = 0; tab < std::ssize(kRankings); ++tab) {
        if (kRankings[tab].flag == flag) return tab;
    }
    return 0;
}

void PhbScene::initView() {
    build(PhbRes::createForeverRes(), "paihangbang.csb");
    refreshUserInfo();
    for (const Ranking& ranking : kRankings) addTab(ranking.button, "zlItemPanel");
    initPopupPanel();
}

void PhbScene::initPopupPanel() {
    popup().offerLook("btn_1", [this] { clearSelectPlayer(); });
    popup().offerPrivateChat("btn_2");
    popup().offerAddFriend("btn_3");
}

void PhbScene::onEnter() {
    PlayerListScreen::onEnter();
    // No sooner, or a quick reply would find nobody listening.
    tabClick(0);
}

void PhbScene::refreshUserInfo() {
    Widget& panel = widget("userPanel");
    showImage(panel, "roleImageView", figureOf(role().getHeroInfoConfig()));
    showName(panel, "nameLabel", role().getName(), ConfigUtils::getHeroColor(&role()));
    showText(panel, "levelLabel", role().level);
    showText(panel, "zhanliLabel", UserInfoUtils::computeHeroFight(&role(), UserInfoUtils::kRootPower));
}

void PhbScene::requestList(int tab) {
    request(ServerMessageSender::sendPhbMessage, convertTabIndexToPhbFlag(tab))
        .then<RankingReceiveInfo>([this, tab](auto& reply) {
            refreshListView(0, true);
            refreshData(tab, *reply.getListPage());
        })
        .otherwise([this] { showWhetherEmpty(); });
}

void PhbScene::fillRow(Widget& row, PlayerBean& player, int) {
    const int rank = rankOf(player);
    showImage(row, "vipIv", "");
    showText(row, "pmLb", rank);
    // Rank 3 gives medal_3.png, and from rank 4 on the picture name is empty.
    showImage(row, "medalIv", rank <= kMedals ? formatText("paihangbang/medal_%d.png", rank) : "");
    showText(row, "lastLb", valueOf(player));
}

void PhbScene::tabShown(int tab) {
    setImage("titlePanel/Iv_06", kRankings[tab].valueTitle);
    // The player's rank is looked up among the rows held for this tab. A player who is not among
    // them sees a dash.
    const PlayerBean* own = findByUserId(tab, player().getUserId());
    setText("paimingLabel", own ? std::to_string(rankOf(*own)) : "-");
}

}  // namespace tarno
