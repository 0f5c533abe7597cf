#pragma once

#include "kit/BaseLayer.h"
#include "service/http/DataService.h"

namespace tarno {

/// The announcement board; it fetches the announcements when it comes on show.
class gonggaoDlg : public BaseLayer, public MyHttpRequestHandler {
    CREATABLE(gonggaoDlg);

public:
    /// Appends a block of rich text, unless the markup cannot be read or the board is full.
    void addaTip(const std::string& markup);

    void onEnter() override;
    void onExit() override;
    void onRequestSuccess(MyHttpRequest*, MyHttpResponse* response) override;

private:
    void initView() override;
};

}  // namespace tarno
