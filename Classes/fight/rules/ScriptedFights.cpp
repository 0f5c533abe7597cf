/*
 * Looks up a scripted battle, splits its text into fields and parses them as if they were a fight
 * message.
 */
#include "fight/rules/ScriptedFights.h"

#include "data/ConfigManager.h"
#include "fight/rules/Reports.h"
#include "message/ServerMessageParser.h"
#include "net/MessageData.h"
#include "util/Constants.h"
#include "util/TextUtils.h"

namespace tarno {

RefPtr<FightReceiveInfo> reportOf(ScriptedFight fight) {
    const MoniConfig* script =
        ConfigManager::getInstance()->getMoniFightDictionary().get(static_cast<int>(fight));
    if (!script) return nullptr;
    StrMessageData fields(TextUtils::split(script->getValue(), ConfigConstant::S_SPLIT_STR));
    auto* report = ServerMessageParser::fight(fields)->as<FightReceiveInfo>();
    // A script that parses to another type or fails the check gives null, just like a missing one.
    return report && Reports::isPlayable(*report) ? report : nullptr;
}

}  // namespace tarno
