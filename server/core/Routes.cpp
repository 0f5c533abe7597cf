/*
 * Holds the one set of routes that the dispatcher looks up, and turns HTTP parameters into typed
 * values, throwing for what does not fit.
 */
#include "server/core/Routes.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Parse.h"

namespace server {
namespace {

void addOnce(std::map<Msg, Routes::Handler>& handlers, Msg id, Routes::Handler handler) {
    if (!handlers.emplace(id, std::move(handler)).second)
        throw std::logic_error(fmt::format("message {} has two handlers", toNumber(id)));
}

}  // namespace

Routes& routes() {
    // Built on first use, so features in other source files can register during static
    // initialisation in any order.
    static Routes instance;
    return instance;
}

void Routes::on(Msg id, Handler handler) {
    addOnce(handlers, id, std::move(handler));
}

void Routes::beforeSignIn(Msg id, Handler handler) {
    addOnce(openHandlers, id, std::move(handler));
}

void announce(Account& account, Event event, int times) {
    // Listeners run in the order they were added; an event without any gets an empty list here.
    for (const auto& listener : routes().listeners[event]) listener(account, times);
}

const std::string& Query::text(const std::string& name) const {
    if (!has(name)) throw std::invalid_argument(name + " is missing");
    return values.at(name);
}

int64_t Query::number(const std::string& name) const {
    const auto value = engine::parseNumber<int64_t>(text(name));
    if (!value) throw std::invalid_argument(name + " is not a number");
    return *value;
}

int Query::number(const std::string& name, int low, int high) const {
    const int64_t value = number(name);
    // Compared in 64 bits before narrowing: 4294967297 would turn into 1 as an int.
    if (value < low || value > high)
        throw std::invalid_argument(fmt::format("{} must be from {} to {}", name, low, high));
    return static_cast<int>(value);
}

}  // namespace server
