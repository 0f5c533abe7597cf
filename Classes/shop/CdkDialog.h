#pragma once

#include <variant>

#include "kit/BaseLayer.h"
#include "service/http/DataService.h"

namespace tarno {

enum class Text : int;

/// Redeems a gift code at the gift-code service and shows its answer. What a code grants, the game server
/// sends by itself. `MainLogic::cdkDialogOpen` follows it while it is on stage.
class CdkDialog : public BaseLayer, public MyHttpRequestHandler {
    CREATABLE(CdkDialog);

public:
    /// A code is this many bytes of text.
    static constexpr size_t kCodeBytes = 8;

    /// The code to send for what was typed, or the text that refuses it. A longer text gives its first
    /// `kCodeBytes` bytes, less the start of a character that they would cut.
    static std::variant<std::string, Text> codeOf(std::string_view typed);

    void onButtonClick(std::string_view button);
    void onExit() override;

    void onRequestSuccess(MyHttpRequest*, MyHttpResponse* response) override;

private:
    void initView() override;
    void redeem();
};

}  // namespace tarno
