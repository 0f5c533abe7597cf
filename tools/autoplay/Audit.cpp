/*
 * Puts the client's state and the server's account side by side as maps from a fact's name to its
 * text, and lists the names whose texts differ. clientFacts gathers the client's side from the
 * player, the static tables and a fight that may be on show; the server's side is the JSON object
 * handed in. Values are compared as plain text, so the formats here have to match the server's to
 * the character.
 */
#include "tools/autoplay/Audit.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <map>

#include "fight/FightScene.h"
#include "kit/Screen.h"
#include "tools/autoplay/Finder.h"
#include "user/UserInfoCache.h"

namespace autoplay {
using namespace tarno;
namespace {

using Facts = std::map<std::string, std::string>;

// An item that is neither an artifact, a piece of equipment nor a stack is given 0 as its value. A
// stack of 5 with id 301 becomes "301,5", while an artifact has a third field of 0 or 1.
std::string describe(const Item& item) {
    if (const auto* artifact = dynamic_cast<const FaBaoItem*>(&item)) {
        return fmt::format("{},{},{:d}", item.getId(), artifact->getValue(), artifact->getIsJieFeng());
    }
    const auto* piece = dynamic_cast<const EquipItem*>(&item);
    const auto* stack = dynamic_cast<const NormalItem*>(&item);
    return fmt::format("{},{}", item.getId(), piece ? piece->getValue() : stack ? stack->getNum() : 0);
}

// Each worn piece becomes a fact of its own, so a piece in the wrong slot shows up under that
// slot's name.
void noteHero(Facts& facts, int id, const HeroInfo& hero) {
    facts[fmt::format("hero.{}", id)] = fmt::format("{},{},{}", hero.level, hero.getExp(), hero.getSkillId());
    for (const auto& [slot, piece] : hero.getEquipDic()) {
        facts[fmt::format("worn.{}.{}", id, slot)] =
            fmt::format("{},{},{}", piece->getKey(), piece->getId(), piece->getValue());
    }
}

Facts clientFacts() {
    const UserInfo& user = player();
    Facts facts{{"gold", fmt::to_string(user.getGold())},
                {"yuanbao", fmt::to_string(user.getYuanbao())},
                {"prestige", fmt::to_string(user.getShengwanZhi())},
                {"prestigeCoins", fmt::to_string(user.getshengwanBi())},
                {"stamina", fmt::to_string(user.getTili())},
                {"bagSize", fmt::to_string(user.getPackageNum())}};
    if (const userVipPrivilateInfo* vip = user.getVipInfo()) {
        facts["vip"] =
            fmt::format("{},{},{}", vip->getVipLevel(), vip->getBuyTiLiNum(), vip->getJingjichangNum());
    }
    // Appended, so that an item that is in the bag twice shows.
    for (const auto& item : user.getUserItem()) facts["item." + item->getKey()] += describe(*item);
    noteHero(facts, HeroInfo::kRoleId, role());
    for (const auto& [id, hero] : user.getUserHeros()) noteHero(facts, id, *hero);
    for (const auto& entry : user.getUserPos())
        facts[fmt::format("station.{}", entry.station)] = fmt::to_string(entry.heroId);
    // A won battle's stars are kept when its result is closed; the server has them already.
    const auto* fight = dynamic_cast<const FightScene*>(findByClass("FightScene"));
    const auto onShow = fight ? fight->starsOnShow() : std::nullopt;
    for (const int mission : tables().getMissionDictionary().keys()) {
        int stars = UserInfoCache::getInstance()->getGuanKaStar(mission);
        // The greater count wins, so a replay that ends with 2 stars does not lower a stored 3.
        if (onShow && onShow->first == mission) stars = std::max(stars, onShow->second);
        // A mission without stars gets no fact, just as if the account did not name it.
        if (stars > 0) facts[fmt::format("stars.{}", mission)] = fmt::to_string(stars);
    }
    return facts;
}

}  // namespace

std::optional<std::string> accountFact(const std::string& account, const std::string& name) {
    rapidjson::Document json;
    // The order matters: members may be looked up only once the text has parsed and is known to be
    // an object.
    if (json.Parse(account.c_str()).HasParseError() || !json.IsObject() || !json.HasMember(name.c_str()) ||
        !json[name.c_str()].IsString())
        return std::nullopt;
    return json[name.c_str()].GetString();
}

std::string differencesFromAccount(const std::string& account) {
    rapidjson::Document json;
    if (json.Parse(account.c_str()).HasParseError() || !json.IsObject())
        return "the server's account is no JSON object";
    // The client's text comes first and the server's second. A name that only one side has leaves
    // the other text empty, so it is still reported unless its own text is empty too.
    std::map<std::string, std::pair<std::string, std::string>> sides;
    for (const auto& [name, value] : clientFacts()) sides[name].first = value;
    for (const auto& fact : json.GetObject()) sides[fact.name.GetString()].second = fact.value.GetString();

    std::string differences;
    for (const auto& [name, values] : sides) {
        if (values.first == values.second) continue;
        differences += fmt::format("\n  {}: the client has \"{}\", the server \"{}\"", name, values.first,
                                   values.second);
    }
    return differences;
}

}  // namespace autoplay
