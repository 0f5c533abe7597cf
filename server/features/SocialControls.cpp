// The pages by which a test has the server say what no honest player could.

#include "server/Feature.h"
#include "server/account/Enrolment.h"

namespace server {
namespace {

constexpr int kMost = 1'000'000;

// The range from 0 to kMost applies to a given number only; the fallback is returned unchecked.
int numberOr(const Query& query, const std::string& name, int fallback) {
    return query.has(name) ? query.number(name, 0, kMost) : fallback;
}

// With repeat=3 and a text of "ab" this gives "ababab". A parameter that is absent gives an empty
// string, whatever the repeat.
std::string repeated(const Query& query, const std::string& name) {
    std::string text;
    for (int left = numberOr(query, "repeat", 1); left > 0 && query.has(name); --left)
        text += query.text(name);
    return text;
}

int receiverOf(const Query& query) {
    return found(findByCode(query.text("code")), Error::NoSuchPlayer).id;
}

std::string pushChat(const Query& query) {
    constexpr int kWorldChannel = 2;
    // The one repeat parameter lengthens both the name and the text, while times sets how many
    // such messages are pushed.
    for (int left = numberOr(query, "times", 1); left > 0; --left) {
        world().push(receiverOf(query), Msg::ChatMessage, numberOr(query, "channel", kWorldChannel),
                     numberOr(query, "sender", 1), repeated(query, "name"), repeated(query, "text"));
    }
    return "ok";
}

std::string deliverMail(const Query& query) {
    // A sender that belongs to no world: it exists for this call alone and has nothing but a
    // nickname, which lets a mail come from any name at all.
    Account sender;
    sender.nickname = repeated(query, "text");
    Rewards rewards;
    if (query.has("item")) rewards.push_back({numberOr(query, "item", 0), numberOr(query, "count", 1)});
    sendMail(world().edit(receiverOf(query)), static_cast<MailKind>(query.number("kind", 0, kMost)),
             sender.nickname, rewards, &sender);
    return "ok";
}

std::string renamePlayer(const Query& query) {
    // Sets the nickname directly instead of going through createRole, so the text reaches the
    // account just as repeated() builds it.
    world().edit(query.number("user", 1, kMost)).nickname = repeated(query, "text");
    return "ok";
}

const Feature kFeature([](Routes& routes) {
    routes.control("chat", pushChat);
    routes.control("mail", deliverMail);
    routes.control("rename", renamePlayer);
});

}  // namespace
}  // namespace server
