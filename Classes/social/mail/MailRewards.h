#pragma once

#include "message/MailMessages.h"

namespace tarno {

/// Credits what a claimed mail held, but for empty amounts and items that the table lacks.
void creditMail(const mailGetRewardItem& claim);
/// A line for each entry that `creditMail` credits.
std::string summaryOf(const mailGetRewardItem& claim);
/// An item's name and count; empty for an id that is no item's.
std::string describeItem(int itemId, int count);

}  // namespace tarno
