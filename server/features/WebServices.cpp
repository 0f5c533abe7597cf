// The HTTP services that the client's URL table names.

#include "engine/core/Files.h"
#include "server/Feature.h"
#include "server/account/Enrolment.h"
#include "server/core/Dispatcher.h"
#include "server/core/Json.h"

namespace server {
namespace {

/// Any status but 0, which would offer a download.
constexpr int kUpToDate = 1;
// The order matters: a server's id is its place in this list, counted from 1.
constexpr std::array kServerNames{"Peach Garden", "Dragon Palace", "Jade Pool"};

struct GiftCode {
    MailKind mail;
    Reward reward;
};

// The keys must be in capitals, because redeemGiftCode turns what was typed into capitals before
// it looks here.
const std::map<std::string, GiftCode> kGiftCodes{
    {"WELCOME1", {MailKind::YuanbaoGift, {RewardId::Yuanbao, 300}}},
    {"ELIXIR88", {MailKind::ItemGift, {Item::SmallPill, 20}}},
    {"SOULS888", {MailKind::ItemGift, {Item::BlueSoul, 30}}},
};

std::string version(const Query&) {
    return json::text({{"status", kUpToDate}});
}

std::string announcements(const Query&) {
    const auto markup = files::read("config/announcements.xml");
    // A file that cannot be read is refused as NotFound instead of being shown as an empty page.
    require(markup.has_value(), Error::NotFound);
    return *markup;
}

/// They are all this one; several are listed so that choosing can be tried.
std::string servers(const Query&) {
    std::vector<json::Object> list;
    list.reserve(std::size(kServerNames));
    for (const char* name : kServerNames) {
        // The entry is built before it is appended, so the size of the list is still the number of
        // earlier entries: the first server gets 0 + 1 = 1 and the third gets 3.
        list.push_back({{"port", dispatcher().gamePort},
                        {"serverId", std::ssize(list) + 1},
                        {"serverName", name},
                        {"serverIP", "127.0.0.1"}});
    }
    return json::arrayText(list);
}

/// The client shows the answer as it stands.
std::string redeemGiftCode(const Query& query) {
    const Account* player = world().find(query.number("userId", 0, std::numeric_limits<int>::max()));
    // The id alone is not enough: the login name must be the one that belongs to that account. An
    // unknown id and a wrong name get the same answer.
    if (!player || channelUserId(*player) != query.text("loginName"))
        return ConfigUtils::getErrorInfo(Error::NoSuchPlayer);
    std::string code = query.text("cdkey");
    // The letters pass through unsigned char because toupper is undefined for negative values,
    // which a plain char can hold. "welcome1" becomes "WELCOME1".
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char letter) { return std::toupper(letter); });
    if (!kGiftCodes.contains(code)) return "There is no such gift code.";

    Account& account = world().edit(player->id);
    // The mark is kept in the player's own store under the code in capitals, so each player can
    // redeem each code once, and one player's use does not spend it for the others.
    if (account.store["giftCode." + code]) return ConfigUtils::getErrorInfo(Error::AlreadyClaimed);
    account.store["giftCode." + code] = true;
    sendMail(account, kGiftCodes.at(code).mail, {}, {kGiftCodes.at(code).reward});
    return "Your gift is in the mail.";
}

/// The account service reports a refusal inside an ordinary answer.
json::Object outcome(int status) {
    return {{"status", status},
            {"message", status == Error::Success ? "ok" : ConfigUtils::getErrorInfo(status)}};
}

std::string registerAccount(const Query& query) {
    // Only a Refusal becomes a status in the answer; other exceptions pass on to the caller.
    try {
        registerUser(query.text("userName"), query.text("password"));
        return json::text(outcome(Error::Success));
    } catch (const Refusal& refusal) {
        return json::text(outcome(refusal.status));
    }
}

// The answer has the same four fields either way. After a refusal account and sid stay empty,
// because authenticate throws before either is assigned. The sid is the value that redeemGiftCode
// compares with loginName.
std::string logIn(const Query& query) {
    json::Object answer = outcome(Error::Success);
    std::string name, sid;
    try {
        sid = channelUserId(authenticate(query.text("userName"), query.text("password")));
        name = query.text("userName");
    } catch (const Refusal& refusal) {
        answer = outcome(refusal.status);
    }
    answer.insert(answer.end(), {{"account", name}, {"sid", sid}});
    return json::text(answer);
}

const Feature kFeature([](Routes& routes) {
    routes.page("/version", version);
    routes.page("/giftcode", redeemGiftCode);
    routes.page("/announcements", announcements);
    routes.page("/login", logIn);
    routes.page("/register", registerAccount);
    routes.page("/servers", servers);
});

}  // namespace
}  // namespace server
