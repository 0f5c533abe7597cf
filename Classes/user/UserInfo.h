#pragma once

#include "message/MailMessages.h"
#include "message/TaskMessages.h"
#include "user/Formation.h"
#include "user/HeroInfo.h"

namespace tarno {

/// The player's VIP level and what it still allows today.
class userVipPrivilateInfo : public Ref {
    CREATABLE(userVipPrivilateInfo);
    PROPERTY(int, VipLevel);
    /// Stamina purchases left.
    PROPERTY(int, BuyTiLiNum);
    /// Arena fights left.
    PROPERTY(int, JingjichangNum);
};

/// The signed-in player as the client knows them; `UserManager` changes it.
class UserInfo : public Ref {
    PROPERTY(int, UserId);
    /// The bag slots that have been opened.
    PROPERTY(int, PackageNum);
    PROPERTY(RefPtr<RoleInfo>, RoleInfo);
    /// By hero id; the role is not among them.
    COLLECTION(IdDictionary<HeroInfo>, UserHeros);
    COLLECTION(Formation, UserPos);
    /// The bag.
    COLLECTION(RefVector<Item>, UserItem);
    COLLECTION(RefVector<mailInfo>, UserMails);
    PROPERTY(int, Gold);
    PROPERTY(int, Yuanbao);
    /// Prestige.
    PROPERTY(int, ShengwanZhi);
    /// Prestige coins.
    PROPERTY(int, shengwanBi);
    /// Stamina.
    PROPERTY(int, Tili);
    PROPERTY(int, MaxTili);
    COLLECTION(RefVector<TaskInfoBean>, TaskList);
    /// Stars by mission, as they stood at sign-in.
    COLLECTION(IntMap, MissionDic);
    /// Tries used today, by mission.
    COLLECTION(IntMap, MissionTiaozhanNumDic);
    /// The tutorial's progress by main guide, as it stood at sign-in.
    COLLECTION(IntMap, GuideDic);
    PROPERTY(int, OmLineRewardIndex);
    /// Seconds towards the next online reward.
    PROPERTY(int, OnLineTime);
    PROPERTY(RefPtr<userVipPrivilateInfo>, VipInfo);
    /// The account had no role when it signed in.
    PROPERTY(bool, IsNewUser);
    /// Daily tasks ready to be claimed.
    PROPERTY(int, DaliyTaskCanLinQuNum);
};

}  // namespace tarno
