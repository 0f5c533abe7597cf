#pragma once

#include "message/Records.h"

namespace tarno {

/// The id of the user that an action applied to.
class SimpleReceiveInfo : public Ref {
    CREATABLE(SimpleReceiveInfo);
    PROPERTY(int, Value);
};

/// A player who asks to be a friend.
class FriendApplyBean : public PlayerBean {
    CREATABLE(FriendApplyBean);
    /// The guild is not on the wire.
    PROPERTY(std::string, BangPai);
    PROPERTY(int, BangPaiId);
    PROPERTY(int, Zhanli);
};

/// A friend.
class FriendBean : public FriendApplyBean {
    CREATABLE(FriendBean);
    PROPERTY(bool, IsOnline);
    /// 1 when this friend has been given stamina today.
    PROPERTY(int, IsGiveTiliFlag);
};

/// The player's friends.
class GetFriendListReceiveInfo : public Ref {
    CREATABLE(GetFriendListReceiveInfo);
    PROPERTY(RefPtr<ListPageBean<FriendBean>>, ListPage);
};

/// The players who ask to be friends.
class GetFriendApplyListReceiveInfo : public Ref {
    CREATABLE(GetFriendApplyListReceiveInfo);
    PROPERTY(RefPtr<ListPageBean<FriendApplyBean>>, ListPage);
};

}  // namespace tarno
