#include "account/selectSeverDlg.h"

#include "MainLogic.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr int kColumns = 2;
constexpr int kRowsOnShow = 3;
constexpr float kFirstColumnX = 15;
constexpr float kSecondColumnGap = 40;
constexpr float kCloseDelay = 0.1f;

}  // namespace

Serverlist* selectSeverDlg::findServerConfig(int serverId) {
    return MainLogic::GetInstance()->findServer(serverId);
}

void selectSeverDlg::initView() {
    playPanelSounds();
    loadLayout("selectSever.csb");
    Widget& model = widget("later_btn");
    const auto history = MainLogic::GetInstance()->GetHistoryServerList();
    for (const auto& server : history) addServerButton(widget("history_panel"), model, *server);
    setShown("noHistory", history.empty());
    showAllServers(model);
    model.setShown(false);
    onTap("close_btn", [this] {
        removeMe();
        if (mCancelCallback) mCancelCallback();
    });
    popInNode(widget("uiPanel"));
}

void selectSeverDlg::showAllServers(const Widget& model) {
    const RefVector<Serverlist>& servers = MainLogic::GetInstance()->getServerList();
    setShown("noServers", servers.empty());
    const int count = static_cast<int>(servers.size());
    const int rows = std::max(kRowsOnShow, (count + kColumns - 1) / kColumns);
    const Size rowSize{kColumns * model.getSize().width, model.getSize().height};
    auto& list = widget<ScrollPanel>("sever_panel");
    list.setInnerSize({rowSize.width, rows * rowSize.height});
    Panel* row = nullptr;
    for (int index = 0; index < count; ++index) {
        if (const int number = index / kColumns; index % kColumns == 0) {
            row = list.add(Panel::create(rowSize), {0, rowSize.height * (rows - 1 - number)});
            row->setName(formatText("serveritem_%d", number));
        }
        addServerButton(*row, model, *servers[index]);
    }
}

void selectSeverDlg::addServerButton(Node& row, const Widget& model, const Serverlist& server) {
    const float x = row.getChildren().empty() ? kFirstColumnX : model.getSize().width + kSecondColumnGap;
    Widget* button = row.add(model.clone(), {x, 0});
    button->setTag(server.getServerId());
    showText(*button, server.getServerName());
    whenTapped(*button, [this, id = server.getServerId()] { choose(id); });
}

void selectSeverDlg::choose(int serverId) {
    MainLogic::GetInstance()->SetHistoryServer(serverId);
    MainLogic::GetInstance()->setSelectedServer(findServerConfig(serverId));
    if (mOkCallback) mOkCallback(findServerConfig(serverId));
    scheduleOnce("close", kCloseDelay, [this] { removeMe(); });
}

}  // namespace tarno
