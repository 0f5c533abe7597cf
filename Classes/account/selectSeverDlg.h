#pragma once

#include "kit/BaseLayer.h"
#include "service/http/Serverlist.h"

namespace tarno {

/// The choice of a game server: the two last played above the whole list.
class selectSeverDlg : public BaseLayer {
    CREATABLE(selectSeverDlg);
    /// Gets null for a server that has left the list meanwhile.
    PROPERTY(std::function<void(Serverlist*)>, OkCallback);
    PROPERTY(std::function<void()>, CancelCallback);

public:
    static Serverlist* findServerConfig(int serverId);

private:
    void initView() override;
    void showAllServers(const Widget& model);
    void showServerButton(Widget& button, const Serverlist& server);
    void choose(int serverId);
};

}  // namespace tarno
