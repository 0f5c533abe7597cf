/*
 * Exercises the Exchange message against a running server, for what it charges and for what it
 * refuses. A test signs in a player whose settings string sets the balances, then sends the number
 * of a table entry. Successful replies are applied to the local user as the screen would do it,
 * before expectAgreement is called.
 */
#include "message/ShopMessages.h"
#include "tests/server/Fixture.h"

namespace tarno {
namespace {

// Entries of the table: the first hero (10 white souls), the first gear (1000 prestige, 800 coins) and the
// first artifact (3000 prestige, 5000 coins).
constexpr int kEarthGod = 1, kBlueGear = 29, kArtifact = 41;

class ServerTreasureHouse : public ServerTest {
protected:
    /// As the screen applies a reply.
    static void apply(const MysteryReceiveInfo& reply, int prestigeCoins) {
        // A hero reply carries the souls spent as its item, with a positive count, so the count is
        // negated here. The prestigeCoins argument plays no part in this branch.
        if (reply.getType() == MysteryReceiveInfo::kHero) {
            user().addHero(reply.getHeroInfo());
            const auto& souls = static_cast<const NormalItem&>(*reply.getItemInfo());
            user().itemNumChange(souls.getId(), -souls.getNum());
        } else {
            user().RongHeItem(reply.getItemInfo());
            user().shengWangBiChange(-prestigeCoins);
        }
    }
};

TEST_F(ServerTreasureHouse, ExchangesChargeWhatTheScreenCharges) {
    // The coins cover both purchases exactly: 5800 - 800 - 5000 = 0. Of the 12 souls, 2 remain.
    signIn("buyer", "nickname=Buyer&prestige=3000&prestigeCoins=5800&item.411001=12");
    apply(*client->ask<MysteryReceiveInfo>(Msg::Exchange, {kEarthGod}), 0);
    apply(*client->ask<MysteryReceiveInfo>(Msg::Exchange, {kBlueGear}), 800);
    const auto artifact = client->ask<MysteryReceiveInfo>(Msg::Exchange, {kArtifact});
    EXPECT_TRUE(dynamic_cast<FaBaoItem*>(artifact->getItemInfo()));
    EXPECT_EQ(artifact->getPrestigeCoinCost(), 5000);
    apply(*artifact, 5000);
    expectAgreement();
}

TEST_F(ServerTreasureHouse, RefusesWhatCannotBePaidOrIsOwned) {
    // The shortfalls are by one (9 of 10 souls, 999 of 1000 prestige, 799 of 800 coins) with the
    // other balance ample, so the status shows which check refused.
    const struct {
        const char* settings;
        int entry, status;
    } cases[] = {
        {"item.411001=9", kEarthGod, ErrorCode::NotEnoughItems},
        {"heroes=28&item.411001=99", kEarthGod, ErrorCode::AlreadyOwned},
        {"prestige=999&prestigeCoins=9000", kBlueGear, ErrorCode::NotEnoughPrestige},
        {"prestige=9000&prestigeCoins=799", kBlueGear, ErrorCode::NotEnoughPrestigeCoins},
        {"prestige=9000&prestigeCoins=9000&bag=full", kBlueGear, ErrorCode::BagFull},
        {"", 999, ErrorCode::NotFound},
    };
    int player = 0;
    for (const auto& each : cases) {
        signIn(fmt::format("refused{}", ++player), fmt::format("nickname=P{}&{}", player, each.settings));
        EXPECT_EQ(client->statusOf(Msg::Exchange, {each.entry}), each.status) << each.settings;
        expectAgreement();
    }
}

}  // namespace
}  // namespace tarno
