#pragma once

/// The status at the head of a reply. Each refusal has a text in content/tables/returnCode.
namespace tarno::ErrorCode {

enum : int {
    Success = 1,
    BadRequest = 2,
    NotSignedIn = 3,
    NotFound = 4,
    NotOpen = 5,
    NotAllowed = 6,
    LevelTooLow = 7,
    HighestLevel = 8,
    CoolingDown = 9,
    NoTriesLeft = 10,
    AlreadyClaimed = 11,
    NotFinished = 12,
    AlreadyOwned = 13,
    NotEnoughGold = 14,
    NotEnoughYuanbao = 15,
    NotEnoughStamina = 16,
    NotEnoughItems = 17,
    NotEnoughPrestige = 18,
    NotEnoughPrestigeCoins = 19,
    VipLevelTooLow = 20,
    BagFull = 21,
    TeamFull = 22,
    SoldOut = 23,
    NameTaken = 24,
    NameInvalid = 25,
    WrongPassword = 26,
    NoSuchPlayer = 27,
    PlayerOffline = 28,
};

}  // namespace tarno::ErrorCode
