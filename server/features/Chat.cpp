// World and private chat. A client shows its own lines by itself, so nothing is sent back to the speaker.

#include "server/core/Text.h"
#include "server/features/OtherPlayers.h"

namespace server {
namespace {

// The value travels in each message that tell sends, so renumbering would change what clients
// receive.
enum class Channel { World = 2, Private = 4 };
constexpr int kMostCharacters = 50;

const std::vector<std::string> kSmallTalk{
    "Well met, traveller!|00|",
    "Has anyone bested Jiuying today?|22|",
    "The peaches are ripe. See you at the banquet.|03|",
    "Care for a duel? Tap my name.|13|",
    "山高路远，一路平安。|01|",
    "Somebody raided my escort again...|31|",
};

std::string readMessage(Request& request) {
    std::string text = request.readString();
    // Empty text is refused too, as the shortest allowed is one character.
    require(isText(text, 1, kMostCharacters), Error::BadRequest);
    return text;
}

void tell(int listenerId, Channel channel, const Account& speaker, const std::string& text) {
    world().push(listenerId, Msg::ChatMessage, channel, speaker.id, speaker.nickname, text);
}

void whisper(Request& request) {
    const Account& partner = readOtherPlayer(request);
    const std::string text = readMessage(request);
    const Account& speaker = request.account();
    // The roles are turned round: the computer-run partner speaks to the player, whose own text
    // has been checked but goes nowhere.
    if (partner.isComputer())
        return tell(speaker.id, Channel::Private, partner, world().random().pick(kSmallTalk));
    // Stands after the computer's branch, so computer-run partners needn't count as online.
    require(world().isOnline(partner.id), Error::PlayerOffline);
    tell(partner.id, Channel::Private, speaker, text);
}

/// Gives someone who plays alone a name to tap.
void keepCompany(const Account& lonely) {
    std::vector<const Account*> company = world().players();
    // Works on a copy of the list, so the world's players are untouched.
    std::erase_if(company, [](const Account* player) { return !player->isComputer(); });
    const Account& speaker = *world().random().pick(company);
    tell(lonely.id, Channel::World, speaker, world().random().pick(kSmallTalk));
}

void speak(Request& request) {
    const std::string text = readMessage(request);
    const Account& speaker = request.account();
    require(speaker.hasRole(), Error::NotAllowed);
    // Everyone online but the speaker gets the line, who hears of it through the Success reply
    // below.
    for (const int listenerId : world().online()) {
        if (listenerId != speaker.id) tell(listenerId, Channel::World, speaker, text);
    }
    // The online list includes the speaker, so a size of one means that nobody else could have
    // heard.
    if (world().online().size() == 1) keepCompany(speaker);
    request.reply(Error::Success);
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::PrivateChat, whisper);
    routes.on(Msg::WorldChat, speak);
});

}  // namespace
}  // namespace server
