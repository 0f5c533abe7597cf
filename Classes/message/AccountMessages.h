#pragma once

#include "message/TaskMessages.h"
#include "user/UserInfo.h"

namespace tarno {

/// The reply to signing in: the player's whole state.
class LoginReceiveInfo : public UserInfo {
    CREATABLE(LoginReceiveInfo);
};

/// The role just created, with its first tasks.
class CreateReceiveInfo : public Ref {
    CREATABLE(CreateReceiveInfo);
    PROPERTY(std::string, HeroName);
    PROPERTY(int, RoleType);
    PROPERTY(RefVector<TaskInfoBean>, TaskList);
};

/// The formation as the server has stored it.
class EditTeamReceiveInfo : public Ref {
    CREATABLE(EditTeamReceiveInfo);
    PROPERTY(int, TeamMemNum);
    PROPERTY(Formation, PosMap);
};

/// The formation's new leader.
class SetLeaderReceiveInfo : public Ref {
    CREATABLE(SetLeaderReceiveInfo);
    PROPERTY(int, LeaderId);
};

}  // namespace tarno
