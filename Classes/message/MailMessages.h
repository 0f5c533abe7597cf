#pragma once

#include "message/Records.h"

namespace tarno {

/// One mail.
class mailRewardItem : public Ref {
    CREATABLE(mailRewardItem);
    PROPERTY(std::string, Key);
    /// The row of the mail table that frames its text.
    PROPERTY(int, MailId);
    PROPERTY(int, SenderID);
    PROPERTY(std::string, SendName);
    PROPERTY(std::string, SendTime);
    /// The text's variable parts, joined by commas.
    PROPERTY(std::string, ExtraContent);
    /// Not on the wire: the count of `ItemArr` is its size.
    PROPERTY(int, RewardNum);
    /// For display only. An id is a `RewardId` or an item id.
    PROPERTY(RefVector<NormalItem>, ItemArr);
};

/// The player's mailbox.
class mailInfo : public Ref {
    CREATABLE(mailInfo);
    PROPERTY(int, MailNum);
    COLLECTION(RefVector<mailRewardItem>, ItemArr);
};

/// What a claimed mail held.
class mailGetRewardItem : public Ref {
    CREATABLE(mailGetRewardItem);
    PROPERTY(std::string, MailKey);
    PROPERTY(int, RewardNum);
    /// Currencies are `NormalItem`s whose id is a `RewardId`.
    PROPERTY(RefVector<Item>, ItemArr);
};

}  // namespace tarno
