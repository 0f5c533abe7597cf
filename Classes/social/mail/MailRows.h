#pragma once

#include "engine/ui/Widget.h"
#include "message/MailMessages.h"

namespace tarno {

class MailConfig;

/// These word a row of the mail dialog, each kind of mail in its own way.
void fillRewardRow(Widget& row, const mailRewardItem& mail, const MailConfig& kind);
void fillMessageRow(Widget& row, const mailRewardItem& mail, const MailConfig& kind);

}  // namespace tarno
