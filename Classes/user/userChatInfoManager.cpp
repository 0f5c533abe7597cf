#include "user/userChatInfoManager.h"

namespace tarno {

userChatInfoManager* userChatInfoManager::getInstance() {
    static userChatInfoManager store;
    return &store;
}

void userChatInfoManager::file(chatMessageReviveInfo* message) {
    using Message = chatMessageReviveInfo;
    switch (message->getType()) {
        case Message::kGeneral: mChatInfoZongheArr.emplace_back(message); return;
        case Message::kWorld: mChatInfoWorldArr.emplace_back(message); break;
        case Message::kPrivate: mChatInfoSiLiaoArr.emplace_back(message); break;
        default: return;
    }
    mChatInfoZongheArr.push_back(makeRef<Message>(*message));
}

}  // namespace tarno
