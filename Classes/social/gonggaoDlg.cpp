/*
 * Collects announcements from two sources, a reply to Msg::Announcements and an HTTP request sent
 * on entering, and appends both through addaTip as rich-text blocks.
 */
#include "social/gonggaoDlg.h"

#include "bridge/MyJni.h"
#include "data/ConfigFromXml.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "message/ChatMessages.h"
#include "service/http/HttpService.h"
#include "ui/MyRichText.h"

namespace tarno {
namespace {

constexpr Size kBlockArea{600, 100};
constexpr size_t kMostBlocks = 50;

}  // namespace

void gonggaoDlg::initView() {
    playPanelSounds();
    loadLayout("gonggao.csb");
    onTap("okbutton", [this] { removeMe(); });
    onReply<GongGaoReceiveInfo>(Msg::Announcements, [this](const GongGaoReceiveInfo& reply) {
        for (const std::string& markup : reply.getTexts()) addaTip(markup);
    });
    popInNode(widget("uiPanel"));
}

void gonggaoDlg::onEnter() {
    BaseLayer::onEnter();
    HttpService::exeSendGongGao(this, MyJni::getInstance()->getGameId());
}

void gonggaoDlg::onExit() {
    BaseLayer::onExit();
    // The request holds this dialog as its handler, so it must not outlive the dialog's time on
    // show.
    abortRequests();
}

void gonggaoDlg::onRequestSuccess(MyHttpRequest*, MyHttpResponse* response) {
    if (const auto* reply = response->as<TextReceiveMsg>()) addaTip(reply->getText());
}

void gonggaoDlg::addaTip(const std::string& markup) {
    auto& list = widget<ListView>("listView");
    // The fiftieth block is the last; further markup is dropped before it is parsed.
    if (list.getChildren().size() >= kMostBlocks) return;
    auto* block = MyRich::MyRichText::createWithXmlFile(kBlockArea, markup, ConfigFromXml::MarkupText);
    // Markup that yields no block leaves the "noNews" notice as it was, since only an added block
    // hides it.
    if (!block) return;
    block->formatText();
    block->setRichAreaSize(block->getShowSize());
    list.pushBack(block);
    setShown("noNews", false);
}

}  // namespace tarno
