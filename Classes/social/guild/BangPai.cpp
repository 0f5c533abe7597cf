/*
 * Drives two guild screens. The list builds one sample guild in initData, and its table callbacks
 * fill rows from guilds_ on request; taps reach a single handler that tells the buttons apart by
 * widget name. The hall starts loading its own resources, releases them when it is destroyed and
 * acts on its back button alone. Both screens leave through backToHub.
 */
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
    // The four entries point to one shared object, so a change made through one of them shows in
    // all rows.
    guilds_.assign(kSampleRows, sample);
}

void BangPai::initView() {
    loadLayout("bangpaiList.csb");
    whenTappedTell(widget("close_btn"), [this](Widget& sender) { OnbUttonClick(sender); });
    addRowTable(
        *this, widget("PanelList"), widget("ItemPanel"), 0, [this] { return numberOfCellsInTableView(); },
        [this](Widget& row, int index) { tableCellAtIndex(row, index); },
        [this](int index) { return tableCellSizeForIndex(index); });
    tellStory();
}

Size BangPai::tableCellSizeForIndex(int) {
    // A row is the size of the layout's model row.
    return widget("ItemPanel").getSize();
}

void BangPai::tableCellAtIndex(Widget& row, int index) {
    // There is no bounds check here: the index must stay below the count that
    // numberOfCellsInTableView reports.
    const BangPaiBean& guild = *guilds_[index];
    showImage(row, "paiming", "2nd.png");
    showText(row, "Label_BP_name", guild.getName());
    showText(row, "Label_BZ_name", kSampleLeader);
    showText(row, "Label_dengji", guild.getLevel());
    showText(row, "Label_renshu", formatText("%d/%d", guild.getNum(), guild.getMaxNum()));
    // A reused row may still carry the mark of an earlier tap, so it starts again with the button
    // on and the mark off.
    showApplied(row, false);
    for (const char* button : {"shenqing_btn", "chakan_btn"})
        whenTappedTell(widgetIn(row, button), [this](Widget& sender) { OnbUttonClick(sender); });
}

void BangPai::OnbUttonClick(Widget& sender) {
    const std::string& name = sender.getName();
    if (name == "close_btn") return backToHub();
    // Applying only marks the row: the protocol has no message for it.
    if (name == "shenqing_btn") {
        // The button must be a direct child of the row, since showApplied looks up both of its
        // widgets below this parent.
        if (auto* row = dynamic_cast<Widget*>(sender.getParent())) showApplied(*row, true);
    }
}

void BangPai::tellStory() {
    // Both ends belong to the story: 31 - 20 + 1 gives 12 lines, numbered 20 to 31.
    std::vector<int> lines(kLastStoryLine - kFirstStoryLine + 1);
    std::iota(lines.begin(), lines.end(), kFirstStoryLine);
    add(JuQing::createJuQing(lines, true))->setEndCallback([] { MyLog::d("endcallback"); });
}

BangPaiScene::~BangPaiScene() {
    // Null when initData never ran, in which case there is nothing to release.
    if (mBangPaiRes) mBangPaiRes->releaseRes();
}

void BangPaiScene::initData() {
    mBangPaiRes = BangPaiRes::createForeverRes();
    mBangPaiRes->startSynLoad();
}

void BangPaiScene::initView() {
    loadLayout("bangpaiScene.csb");
    for (const char* button :
         {"zhongshendian_btn", "cangbaoge_btn", "qunyingdian_btn", "wanyao_btn", "guanli_btn", "back_btn"})
        whenTappedTell(widget(button), [this](Widget& sender) { OnbUttonClick(sender); });
}

void BangPaiScene::OnbUttonClick(Widget& sender) {
    if (sender.getName() == "back_btn") backToHub();
}

}  // namespace tarno
