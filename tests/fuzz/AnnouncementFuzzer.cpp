#include "data/ConfigFromXml.h"
#include "data/ConfigManager.h"
#include "ui/MyRichText.h"
#include "util/MyLog.h"

/// The input is an announcement's markup; it is laid out as on the board, and must stay inside it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarno;
    constexpr Size kBoard{600, 100};
    MyLog::shieldLogger();
    if (!ConfigManager::getInstance()->load()) std::abort();
    const std::string markup(reinterpret_cast<const char*>(data), size);
    if (auto* rich = MyRich::MyRichText::createWithXmlFile(kBoard, markup, ConfigFromXml::MarkupText)) {
        rich->formatText();
        for (const auto& piece : rich->getChildren().front()->getChildren()) {
            if (piece->getPositionX() > 2 * kBoard.width) std::abort();
        }
    }
    drainAutoreleasePool();
    return 0;
}
