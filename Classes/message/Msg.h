/*
 * Names the numbers of the messages and converts a name back to a plain int. The senders pass
 * these names to `request`, and `ServerMessageParser::execute` finds its parse function by them.
 * The values are written out one by one, so a name added in the middle leaves the others as they
 * were.
 */
#pragma once

#include <cstdint>

namespace tarno {

/// The id of a message; a request and its reply share one. docs/protocol.md gives the layouts.
enum class Msg : int16_t {
    // Has no row in the parser's table, so a message with this id ends as the parser-error result.
    None = 0,

    Register = 101,
    PasswordLogin = 102,
    PrivateChat = 103,
    WorldChat = 104,
    MailList = 105,
    ClaimMail = 106,
    ClaimAllMail = 107,
    Recharge = 108,
    BuyStamina = 109,
    LoginRewardState = 110,
    ClaimLoginReward = 111,
    ClaimOnlineReward = 112,
    OnlineTime = 113,
    MoneyTreeState = 114,
    ShakeMoneyTree = 115,
    ClaimBanquet = 116,
    BanquetState = 117,
    EscortState = 118,
    EscortRefresh = 119,
    EscortStart = 120,
    ClaimEscortReward = 121,
    EscortChoice = 122,
    EscortIntercept = 123,
    EscortLookAtPlayer = 124,
    Broadcast = 125,
    // 126, 127 and 129 have no name, so a message with one of them finds no parse function.
    Announcements = 128,
    PaidTotal = 130,
    // Shares its parse function with `PasswordLogin`, so both replies have to keep one layout.
    ChannelLogin = 192,

    CreateRole = 201,
    AddFriend = 202,
    AcceptFriend = 203,
    RefuseFriend = 204,
    DeleteFriend = 205,
    FriendList = 206,
    FriendRequests = 207,
    Duel = 208,
    GiveStamina = 209,

    EditFormation = 301,
    LotteryDraw = 302,
    LotteryCooldowns = 303,
    FeedExpPills = 304,
    UnsealArtifact = 305,
    ShopRefresh = 306,
    ShopBuy = 307,
    DailyActivityState = 308,
    ClaimDailyActivity = 309,
    VipGiftState = 310,
    ClaimVipGift = 311,

    UpgradeSkill = 401,

    Equip = 501,
    Unequip = 502,
    SellItem = 503,
    BuyBagSlots = 504,
    StrengthenOnce = 505,
    RefineHero = 506,
    StrengthenToLimit = 507,
    StrengthenCooldown = 508,
    EquipBest = 509,
    ClearStrengthenCooldown = 510,

    CampaignStars = 601,
    CampaignBattle = 602,
    ArenaState = 603,
    ArenaFight = 604,
    Sweep = 605,
    Rankings = 606,
    LookAtPlayer = 607,
    ClearArenaCooldown = 609,
    DemonSearch = 610,
    DemonState = 611,
    DemonFight = 612,
    DemonCatchForYuanbao = 613,
    ClaimDemonReward = 614,
    BossState = 615,
    BossFight = 616,
    BossCheer = 617,
    BossRanking = 618,
    ClearBossCooldown = 619,

    FightReport = 701,
    ChatMessage = 702,
    NewMail = 703,
    BattleResult = 704,
    BattleSetup = 705,
    BossFightReport = 706,

    Exchange = 801,
    Compose = 802,

    TaskList = 901,
    TaskListChanged = 902,
    ClaimTask = 903,
    GuideProgress = 904,

    // The two largest values, 10001 and 10002, still fit an `int16_t`, whose limit is 32767.
    ItemAdded = 10001,
    SetLeader = 10002,
};

/// The id as the wire and the log show it.
constexpr int toNumber(Msg id) {
    // An enum class does not convert to int by itself, hence the cast: `Rankings` gives 606.
    return static_cast<int>(id);
}

}  // namespace tarno
