/*
 * Sorts chat messages into lists per channel and takes undelivered ones out again. The general
 * list holds separate copies, so withdraw() compares contents, not addresses.
 */
#include "user/userChatInfoManager.h"

#include <algorithm>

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
    // Reached by world and private messages only; general ones have returned already, or they
    // would appear twice.
    mChatInfoZongheArr.push_back(makeRef<Message>(*message));
}

void userChatInfoManager::withdraw(const chatMessageReviveInfo& message) {
    const auto isSame = [&](const chatMessageReviveInfo* kept) {
        return kept->getType() == message.getType() && kept->getSendId() == message.getSendId() &&
               kept->getReceiverId() == message.getReceiverId() &&
               kept->getChatContent() == message.getChatContent();
    };
    for (auto* messages : {&mChatInfoWorldArr, &mChatInfoSiLiaoArr, &mChatInfoZongheArr}) {
        // Searches from the back: if the same words were sent twice, the later message goes.
        const auto latest = std::find_if(messages->rbegin(), messages->rend(), isSame);
        // A reverse iterator's base() lies one past its element, hence the step with next.
        if (latest != messages->rend()) messages->erase(std::next(latest).base());
    }
}

}  // namespace tarno
