#include "social/guild/BangPai.h"

#include <numeric>

#include "guide/JuQing.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "social/RowTable.h"

namespace tarno {
namespace {

constexpr int kSampleRows = 4;
constexpr int kSampleId = 1001, kSampleLeaderId = 10, kSampleLevel = 10;
constexpr const char* kSampleLeader = "Sun Wukong";
constexpr int kFirstStoryLine = 20, kLastStoryLine = 31;

void showApplied(Widget& row, bool applied) {
    widgetIn(row, "shenqing_btn").setShown(!applied);
    widgetIn(row, "shenjing-ing").setVisible(applied);
}

void backToHub() {
    goTo(MainScene::scene());
}

}  // namespace

void BangPai::initData() {
    BangPaiBean* sample = BangPaiBean::create();
    sample->setId(kSampleId);
    sample->setName("Water Curtain Cave");
    sample->setPaiming(1);
    sample->setLevel(kSampleLevel);
    sample->setBangzhuID(kSampleLeaderId);
    sample->setNum(1);
    sample->setNotice("Peaches for all, and no bowing.");
    guilds_.assign(kSampleRows, sample);
}

void BangPai::initView() {
    loadLayout("bangpaiList.csb");
    onTap("close_btn", backToHub);
    addRowTable(
        *this, widget("PanelList"), widget("ItemPanel"), 0,
        [this] { return static_cast<int>(guilds_.size()); },
        [this](Widget& row, int index) { fillRow(row, *guilds_[index]); });
    tellStory();
}

void BangPai::fillRow(Widget& row, const BangPaiBean& guild) {
    showImage(row, "paiming", "2nd.png");
    showText(row, "Label_BP_name", guild.getName());
    showText(row, "Label_BZ_name", kSampleLeader);
    showText(row, "Label_dengji", guild.getLevel());
    showText(row, "Label_renshu", formatText("%d/%d", guild.getNum(), guild.getMaxNum()));
    showApplied(row, false);
    whenTapped(widgetIn(row, "shenqing_btn"), [&row] { showApplied(row, true); });
    whenTapped(widgetIn(row, "chakan_btn"), [] {});
}

void BangPai::tellStory() {
    std::vector<int> lines(kLastStoryLine - kFirstStoryLine + 1);
    std::iota(lines.begin(), lines.end(), kFirstStoryLine);
    add(JuQing::createJuQing(lines, true))->setEndCallback([] { MyLog::d("endcallback"); });
}

BangPaiScene::~BangPaiScene() {
    if (mBangPaiRes) mBangPaiRes->releaseRes();
}

void BangPaiScene::initData() {
    mBangPaiRes = BangPaiRes::createForeverRes();
    mBangPaiRes->startSynLoad();
}

void BangPaiScene::initView() {
    loadLayout("bangpaiScene.csb");
    for (const char* hall :
         {"zhongshendian_btn", "cangbaoge_btn", "qunyingdian_btn", "wanyao_btn", "guanli_btn"})
        onTap(hall, [] {});
    onTap("back_btn", backToHub);
}

}  // namespace tarno
