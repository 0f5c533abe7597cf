#pragma once

#include "util/Format.h"

namespace tarno {

/// The ids of the language table, whose wording is in content/tables/language. `textOf` gives a text and
/// `formatText` fills it in; a format is followed here by what it takes.
enum class Text : int {
    // Kinds, slots, attributes and qualities; each run is read by offset from its first.
    Strength = 0,
    Agility = 1,
    Intelligence = 2,
    Weapon = 11,
    Helmet = 12,
    Armour = 13,
    Shoes = 14,
    Artifact = 86,
    Hp = 15,
    Atk = 16,
    Def = 17,
    Crt = 18,
    Tny = 19,
    Hit = 20,
    Eva = 21,
    Pry = 22,
    QualityWhite = 28,
    QualityGreen = 29,
    QualityBlue = 30,
    QualityPurple = 31,
    QualityNone = 32,

    // Shared by many screens.
    Level = 8,  // number
    Times = 10,
    FighterIntro = 26,  // text, number
    NotEnoughGold = 34,
    NotEnoughStones = 35,
    NotEnoughYuanbao = 84,
    TooLittleYuanbao = 125,
    NotEnoughStamina = 95,
    Countdown = 36,  // number, number
    NotOpenYet = 97,
    BuyStamina = 113,  // number, number
    NoStaminaPurchases = 181,
    ClearCooldown = 117,  // number
    RewardClaimed = 123,
    Gold = 1101,
    Yuanbao = 1102,
    Prestige = 1103,
    Stamina = 1104,
    GoldAmount = 126,      // text
    YuanbaoAmount = 127,   // text
    PrestigeAmount = 159,  // text
    StaminaAmount = 160,   // text
    OpensAtLevel = 176,    // number

    // Signing in, the hub and the connection.
    AccountEmpty = 42,
    AccountTooShort = 43,
    PasswordEmpty = 44,
    PasswordTooShort = 45,
    ConfirmationEmpty = 46,
    PasswordsDiffer = 47,
    Registered = 116,
    ConnectFailed = 77,
    NicknameEmpty = 78,
    Loading = 79,
    Disconnected = 80,
    ConfirmExit = 81,
    OnlineRewardReady = 120,
    OnlineRewardsTaken = 166,
    OnlineRewardsDone = 174,
    NewMail = 158,
    NetworkError = 1095,

    // Heroes, bag and formation.
    HeroesOwned = 3,         // number
    TeamCount = 4,           // number, number
    FormationHeroIntro = 5,  // text, number
    LeaderMustStay = 6,
    TeamFull = 7,
    SkillItemMissing = 9,
    SoldTitle = 23,
    SoldFor = 24,  // number
    NotEnoughMaterials = 25,
    UnlockSlotsForGold = 75,     // number, number
    UnlockSlotsForYuanbao = 76,  // number, number, number
    BagTidied = 114,
    BestGearEquipped = 115,
    LevelTooLowToWear = 164,
    HeroLevelCapped = 167,
    NoPills = 172,
    SuccessChance = 103,  // number

    // Refining and fusing.
    RefineGain = 37,     // text, number
    ConfirmFusion = 38,  // number
    NotEnoughShards = 39,
    ArtifactGained = 40,  // text
    FusionRules = 41,     // number
    RefineRules = 49,
    HeroWearsGear = 88,
    SmallPill = 1093,

    // The campaign.
    SweepCost = 56,   // number
    SweepTitle = 57,  // text
    SweepRound = 93,  // number
    MapLevelTooLow = 171,
    NoEliteTries = 173,

    // The arena.
    NoArenaFights = 89,
    ArenaVictory = 90,  // number, number
    ArenaDefeat = 91,
    ArenaLevelTooLow = 92,
    BuyArenaFight = 180,  // number

    // Catching demons. The nine gourds' titles follow each other.
    FirstGourd = 61,
    LastGourd = 69,
    ConfirmFarSight = 70,  // number
    SearchesLeft = 71,     // number
    ConfirmCapture = 72,   // number
    DemonGold = 73,        // number
    DemonSouls = 74,       // number
    NoCatchesLeft = 129,
    NoSearchesLeft = 130,
    DemonSoulsHeld = 131,  // number

    // The escort.
    ConfirmEscortRefresh = 135,  // number
    FreeRefreshes = 136,         // number
    NoEscortsLeft = 137,
    NoInterceptionsLeft = 139,
    EscortMinutes = 140,    // number
    InterceptionWon = 141,  // number
    InterceptionLost = 142,
    ConfirmSummon = 143,  // number

    // The world boss, the banquet, the money tree and the lottery.
    CheerBonus = 133,  // number
    NoCheersLeft = 134,
    BanquetStamina = 132,  // number
    ConfirmShake = 121,    // number
    NoShakesLeft = 124,
    ShakesLeft = 128,   // number, number
    ConfirmDraw = 118,  // number
    DuplicateHero = 119,

    // Chat.
    ChatName = 50,  // text, text
    ChannelWorld = 99,
    ChannelGuild = 100,
    ChannelPrivate = 101,
    ChannelGeneral = 102,
    Me = 104,
    WhisperTo = 105,
    WhisperEnd = 106,

    // Mail; a message is pieced together around a name and a number.
    EscortRobbedStart = 144,
    EscortRobbedMiddle = 145,
    EscortRobbedEnd = 146,
    ArenaHeldMiddle = 147,
    ArenaHeldEnd = 148,
    FriendAccepted = 149,
    FriendDeclined = 150,
    ArenaLostStart = 153,
    ArenaLostMiddle = 154,
    ArenaLostEnd = 155,
    StaminaGiftStart = 156,
    StaminaGiftEnd = 157,
    MailClaimed = 161,  // text

    // The treasure house, the shop, VIP and gift codes.
    ConfirmExchange = 33,         // number, text
    NotEnoughPrestige = 82,       // number
    NotEnoughPrestigeCoins = 83,  // number
    NotEnoughSouls = 162,         // number
    ConfirmHeroExchange = 163,    // number, text, text
    ConfirmShopRefresh = 165,     // number
    GiftCodeEmpty = 169,
    GiftCodeTooShort = 170,
    VipGiftTitle = 177,    // number
    VipLevelTooLow = 178,  // number
    PayToNextVip = 179,    // number
};

}  // namespace tarno
