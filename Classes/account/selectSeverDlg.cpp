/*
 * Builds buttons for the recently played servers and for the full list from one model widget, and
 * turns a tap into the selected server. Both lists go through showServerButton, so every server
 * button leads to choose with its server's id. That records the choice in MainLogic, informs the
 * caller and then removes the dialog.
 */
#include "account/selectSeverDlg.h"

#include "MainLogic.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "ui/ListViews.h"

namespace tarno {
namespace {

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
    Widget& recent = widget("history_panel");
    for (const auto& server : history) {
        // The buttons already in the panel give the next column: the first goes to column 0, the
        // second to column 1. The panel must therefore start without other children.
        const int column = static_cast<int>(recent.getChildren().size());
        showServerButton(*recent.add(model.clone(), placeInColumn(column, model.getSize().width)), *server);
    }
    setShown("noHistory", history.empty());
    showAllServers(model);
    // The model is only a pattern, so it is hidden once both lists have taken their copies.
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
    fillTwoColumns(widget<ScrollPanel>("sever_panel"), model, static_cast<int>(servers.size()),
                   "serveritem_%d",
                   [&](Widget& button, int index) { showServerButton(button, *servers[index]); });
}

void selectSeverDlg::showServerButton(Widget& button, const Serverlist& server) {
    button.setTag(server.getServerId());
    showText(button, server.getServerName());
    // The tap keeps the id and not the server object, so it does not depend on that object staying
    // alive; choose looks the server up again.
    whenTapped(button, [this, id = server.getServerId()] { choose(id); });
}

void selectSeverDlg::choose(int serverId) {
    MainLogic::GetInstance()->SetHistoryServer(serverId);
    // The lookup gives null if the id is no longer in the list, and then the selection is set to
    // null as well.
    MainLogic::GetInstance()->setSelectedServer(findServerConfig(serverId));
    if (mOkCallback) mOkCallback(findServerConfig(serverId));
    // The short delay lets the tap handler return before the dialog that owns the button is
    // removed.
    scheduleOnce("close", kCloseDelay, [this] { removeMe(); });
}

}  // namespace tarno
