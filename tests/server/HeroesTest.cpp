/*
 * Sends hero and item requests to the server through the test client and checks the status that
 * comes back. One test runs a table of requests that must be refused, then checks that a valid one
 * still succeeds and that the two sides still agree. The other strengthens a single sword until
 * the server makes it wait, then moves the clock.
 */
#include "data/ErrorCode.h"
#include "message/ItemMessages.h"
#include "tests/server/Fixture.h"

namespace tarno {
namespace {

using namespace std::chrono_literals;
using ServerHeroes = ServerTest;

// Takes the first item with this id and returns an empty string if the player has none, so a wrong
// id surfaces later as an unexpected status, not here.
std::string keyOf(const UserInfo& user, int itemId) {
    for (const auto& item : user.getUserItem()) {
        if (item->getId() == itemId) return item->getKey();
    }
    return {};
}

TEST_F(ServerHeroes, WhatNoScreenWouldAskForIsRefusedAndChangesNothing) {
    using namespace ErrorCode;
    constexpr int kNovice = 110003, kInTeam = 140001, kWearsGear = 130003;
    const UserInfo& user = signIn("veteran", "bag=full");
    const std::string stones = keyOf(user, Item::StrengthenStone);
    const std::string worn = user.getRoleInfo()->getEquipDic().get(1)->getKey();
    // All rows share one sign-in, so a request that wrongly went through could alter the outcome
    // of the rows below it.
    const std::tuple<Msg, Values, int> cases[]{
        {Msg::EditFormation, {2, 1, 0, 2, 0}, BadRequest},
        {Msg::EditFormation, {1, 7, 0}, NotFound},
        {Msg::EditFormation, {1, 1, kInTeam}, NotAllowed},
        {Msg::SetLeader, {kInTeam}, NotAllowed},
        {Msg::FeedExpPills, {-1, int{Item::SmallPill}, kNovice}, BadRequest},
        {Msg::FeedExpPills, {12, 411025, kInTeam}, LevelTooLow},
        {Msg::Equip, {kNovice, keyOf(user, 214103)}, LevelTooLow},
        {Msg::Equip, {0, stones}, BadRequest},
        {Msg::Unequip, {0, worn}, BagFull},
        {Msg::SellItem, {worn}, NotFound},
        {Msg::BuyBagSlots, {101}, BadRequest},
        {Msg::BuyBagSlots, {100}, NotEnoughGold},
        {Msg::StrengthenOnce, {stones, 0}, BadRequest},
        {Msg::UnsealArtifact, {keyOf(user, 511016)}, LevelTooLow},
        {Msg::UnsealArtifact, {keyOf(user, 511019)}, NotAllowed},
        {Msg::RefineHero, {0}, NotAllowed},
        {Msg::RefineHero, {kWearsGear}, NotAllowed},
        {Msg::Compose, {13}, BagFull},
    };
    for (const auto& [id, values, status] : cases)
        EXPECT_EQ(client->statusOf(id, values), status) << "message " << toNumber(id);
    EXPECT_EQ(client->statusOf(Msg::SetLeader, {0}), Success);
    expectAgreement();
}

TEST_F(ServerHeroes, OneKeyStopsWhenTheForgeIsHotAndItOpensAgainBelowTenMinutes) {
    const std::string sword = keyOf(signIn("veteran"), 211001);
    EXPECT_EQ(client->ask<QiangHuaReviveInfo>(Msg::StrengthenToLimit, {sword, 0})->getNewValue(), 11);
    client->ask(Msg::StrengthenOnce, {sword, 1});
    EXPECT_EQ(client->statusOf(Msg::StrengthenOnce, {sword, 0}), ErrorCode::CoolingDown);
    advance(61s);
    // This is the request refused just above; only the clock has moved, by 61 seconds.
    EXPECT_EQ(client->statusOf(Msg::StrengthenOnce, {sword, 0}), ErrorCode::Success);
}

}  // namespace
}  // namespace tarno
