/*
 * Checks and cuts a typed code, sends it with the player and the selected server, and shows the
 * text that comes back. A tap on the OK button leads through redeem to codeOf, whose refusal stops
 * the sending; an answer arrives in onRequestSuccess.
 */
#include "shop/CdkDialog.h"

#include "MainLogic.h"
#include "kit/Screen.h"
#include "service/http/HttpService.h"

namespace tarno {
namespace {

constexpr std::string_view kField = "text_cdk";

// In UTF-8 the bytes after the first of a character have the top bits 10.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::variant<std::string, Text> CdkDialog::codeOf(std::string_view typed) {
    if (typed.empty()) return Text::GiftCodeEmpty;
    if (typed.size() < kCodeBytes) return Text::GiftCodeTooShort;
    // Steps back from a cut inside a character: seven one-byte letters and a three-byte character
    // make 10 bytes, the byte at 8 continues the character, so 7 are sent.
    size_t end = kCodeBytes;
    while (end > 0 && end < typed.size() && continuesCharacter(typed[end])) --end;
    return std::string(typed.substr(0, end));
}

void CdkDialog::initView() {
    loadLayout("cdkdialog.csb");
    for (const std::string_view button : {"close_btn", "btn_ok"}) {
        onTap(button, [this, button] { onButtonClick(button); });
    }
}

void CdkDialog::onButtonClick(std::string_view button) {
    if (button == "close_btn") return removeMe();
    if (button == "btn_ok") redeem();
}

void CdkDialog::redeem() {
    const auto code = codeOf(widget(kField).getText());
    if (const Text* refusal = std::get_if<Text>(&code)) {
        toast(*refusal);
        return;
    }
    // Without a selected server the id sent is 0.
    const Serverlist* server = MainLogic::GetInstance()->getSelectedServer();
    // Each request stays tied to this dialog until it is answered or the dialog goes.
    HttpService::exeSendCDKey(this, std::get<std::string>(code), std::to_string(player().getUserId()),
                              role().getFeskid(), server ? server->getServerId() : 0);
}

void CdkDialog::onRequestSuccess(MyHttpRequest*, MyHttpResponse* response) {
    if (const auto* answer = response->as<TextReceiveMsg>(); answer && !answer->getText().empty())
        toast(answer->getText());
    setText(kField, "");
}

void CdkDialog::onExit() {
    // Every code still on its way, not only the last one sent.
    abortRequests();
    BaseLayer::onExit();
}

}  // namespace tarno
