#pragma once

#include "message/Records.h"

namespace tarno {

/// The player's progress through the campaign.
class RaidReceiveInfo : public Ref {
    CREATABLE(RaidReceiveInfo);
    /// The chapters that hold a listed mission, each under its own id.
    COLLECTION(IntMap, BigMap);
    /// Stars by mission.
    COLLECTION(IntMap, MissionMap);
};

/// What sweeping a mission has yielded.
class SaoDangRecieveInfo : public Ref {
    CREATABLE(SaoDangRecieveInfo);
    PROPERTY(RefPtr<DropInfo>, DropInfo);
};

}  // namespace tarno
