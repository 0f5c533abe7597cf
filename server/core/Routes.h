#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/core/Refusal.h"

namespace server {

struct Account;
class Request;

/// What a player has done that other features may care about.
enum class Event {
    SignedIn,
    SignedOut,
    /// A normal mission, by battle or sweep; announce either kind after its stars are recorded.
    MissionWon,
    EliteMissionWon,
    ArenaFought,
    Strengthened,
    LotteryDrawn,
    TreeShaken,
    EscortStarted,
    DemonCaught,
    BossAttacked,
    BanquetAttended,
    StaminaGiven,
    HeroRefined,
};

/// Tells every listener of the event.
void announce(Account& account, Event event, int times = 1);

/// The parameters of an HTTP call. Asking for one that is missing or malformed fails the call.
struct Query {
    bool has(const std::string& name) const { return values.contains(name); }
    const std::string& text(const std::string& name) const;
    int64_t number(const std::string& name) const;
    /// Also fails outside `low` to `high`.
    int number(const std::string& name, int low, int high) const;

    std::map<std::string, std::string> values;
};

/// Who answers what. Every callback runs on the game's thread, as a transaction of the `World`.
struct Routes {
    using Handler = std::function<void(Request&)>;
    using Listener = std::function<void(Account&, int times)>;
    /// Gives the body of the answer; a refusal or `std::invalid_argument` answers 400 with the reason.
    using Page = std::function<std::string(const Query&)>;
    using Hook = std::function<void()>;

    void on(Msg id, Handler handler);
    void beforeSignIn(Msg id, Handler handler);
    void on(Event event, Listener listener) { listeners[event].push_back(std::move(listener)); }
    void page(const std::string& path, Page page) { pages[path] = std::move(page); }
    /// A page below /control/ that exists only under the test clock.
    void control(const std::string& name, Page page) { controls["/control/" + name] = std::move(page); }
    /// Runs at the start, every second, and whenever the test clock is set.
    void onTick(Hook hook) { tickHooks.push_back(std::move(hook)); }
    /// Runs once when the date has changed, just before the daily stores are emptied.
    void onNewDay(Hook hook) { newDayHooks.push_back(std::move(hook)); }

    std::map<Msg, Handler> handlers, openHandlers;
    std::map<Event, std::vector<Listener>> listeners;
    std::map<std::string, Page> pages, controls;
    std::vector<Hook> tickHooks, newDayHooks;
};

Routes& routes();

/// A feature file defines one of these to add its routes when the program starts.
struct Feature {
    explicit Feature(void (*add)(Routes&)) { add(routes()); }
};

}  // namespace server
