// The pages by which a test steers the clock and the connections.

#include "engine/core/Clock.h"
#include "server/Feature.h"
#include "server/core/Dispatcher.h"
#include "server/core/Json.h"

namespace server {
namespace {

// In milliseconds, so a minute at most.
constexpr int kLongestLag = 60'000;
// The last moment whose whole seconds still fit into 32 unsigned bits, in the clock's own unit.
constexpr int64_t kLatestMoment = std::numeric_limits<uint32_t>::max() * kSecond;

void setClock(const Query& query) {
    const int64_t moment = query.number("now");
    if (moment < 0 || moment > kLatestMoment) throw std::invalid_argument("now is out of range");
    // The source returns the captured moment each time, so the clock stands still until the next
    // order moves it.
    wallclock::setSource([moment] { return moment; });
    // Set anew by each order: leaving out tick, or giving another word, turns late ticks off.
    dispatcher().faults.tickLate = query.has("tick") && query.text("tick") == "late";
}

void refuseNext(const Query& query) {
    // A page takes precedence; when one is named, the id is not read.
    if (query.has("page")) {
        dispatcher().faults.refusedPages.insert("/" + query.text("page"));
        return;
    }
    dispatcher().faults.refusals.insert(
        static_cast<Msg>(query.number("id", 1, std::numeric_limits<int16_t>::max())));
}

void setChaos(const Query& query) {
    const auto rate = [&](const char* name, int whole) {
        // A rate that isn't named becomes 0, so an order with just delay=30 also ends refusals and
        // cuts.
        return query.has(name) ? query.number(name, 0, whole) : 0;
    };
    // Changes are gathered in a copy and stored at the end, so a parameter that throws on the way
    // leaves the old faults whole.
    Faults faults = dispatcher().faults;
    faults.refusePercent = rate("refuse", 100);
    faults.delayPercent = rate("delay", 100);
    // Counted per thousand, unlike the other two: 5 cuts in half a percent of cases.
    faults.cutPermille = rate("cut", 1000);
    // Unlike the rates, the way of delivery stays until it is named again.
    if (query.has("split")) faults.split = query.number("split", 0, 1) == 1;
    dispatcher().faults = faults;
}

std::string traffic(const Query&) {
    // The ids come from sets, so they are listed once each in rising order, with no hint of how
    // often they occurred.
    const auto listed = [](const std::set<int>& ids) { return std::vector(ids.begin(), ids.end()); };
    return json::text({{"received", listed(dispatcher().received)}, {"sent", listed(dispatcher().sent)}});
}

void setLag(const Query& query) {
    // There is one id and one lag, so a second order replaces the first.
    dispatcher().faults.laggingId =
        static_cast<Msg>(query.number("id", 1, std::numeric_limits<int16_t>::max()));
    dispatcher().faults.lag = std::chrono::milliseconds(query.number("ms", 0, kLongestLag));
}

std::string outbox(const Query& query) {
    const auto port = static_cast<int>(query.number("port", 1, std::numeric_limits<uint16_t>::max()));
    const Dispatcher::Traffic traffic = dispatcher().trafficOf(port);
    return json::text({{"bytes", static_cast<int64_t>(traffic.queued)},
                       {"read", static_cast<int64_t>(traffic.read)},
                       {"closed", static_cast<int64_t>(traffic.closed)}});
}

// Turns an order without a result into a page. It answers "ok" after the order has run, so one
// that throws never gets that far. The parameter is a plain function pointer, which lets lambdas
// in as long as they capture nothing.
Routes::Page acknowledged(void (*order)(const Query&)) {
    return [order](const Query& query) {
        order(query);
        return "ok";
    };
}

const Feature kFeature([](Routes& routes) {
    routes.control("clock", acknowledged(setClock));
    routes.control("refuse", acknowledged(refuseNext));
    routes.control("hold", acknowledged([](const Query& query) {
                       (query.has("pages") ? dispatcher().faults.holdPages : dispatcher().faults.hold) = true;
                   }));
    routes.control("release", acknowledged([](const Query&) {
                       dispatcher().faults.hold = false;
                       dispatcher().faults.holdPages = false;
                   }));
    routes.control("cut", acknowledged([](const Query&) { dispatcher().faults.cutNow = true; }));
    routes.control("chaos", acknowledged(setChaos));
    routes.control("traffic", traffic);
    routes.control("lag", acknowledged(setLag));
    routes.control("outbox", outbox);
});

}  // namespace
}  // namespace server
