#include "tools/autoplay/Steps.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "GameApplication.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/Controls.h"
#include "engine/ui/TextField.h"
#include "guide/GuideUI.h"
#include "kit/BaseLayer.h"
#include "tools/autoplay/Audit.h"
#include "tools/autoplay/Finder.h"
#include "tools/autoplay/Monkey.h"
#include "tools/autoplay/Openable.h"
#include "ui/UIUtils.h"

namespace autoplay {
using namespace tarno;
namespace {

// In game time.
constexpr float kShortWait = 10;
constexpr float kLongWait = 600;
constexpr int kDragFrames = 20;
/// How long `sent not` and `sent none` watch for a request that a screen sends a little after a tap.
constexpr float kSettling = 1;
const std::string kDone;

std::string unless(bool holds, std::string reason) {
    if (holds) return kDone;
    return reason;
}

bool isDigit(char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

bool startsWithDigit(const std::string& text) {
    return !text.empty() && isDigit(text.front());
}

Vec2 takePoint(Step& step) {
    const float x = step.takeNumber();
    return {x, step.takeNumber()};
}

/// "A|B|C" as its parts.
std::vector<std::string> alternatives(std::string word) {
    std::vector<std::string> parts;
    while (!word.empty()) {
        const size_t bar = word.find('|');
        parts.push_back(word.substr(0, bar));
        word = bar == std::string::npos ? "" : word.substr(bar + 1);
    }
    return parts;
}

/// Whether the touch that has just begun went to the node, to a part of it or to what carries it.
bool hasReached(const Node& target) {
    const auto* widget = dynamic_cast<const Widget*>(&target);
    for (const Node* claimer : TouchDispatcher::instance().getClaimers()) {
        const auto* group = dynamic_cast<const TouchGroup*>(claimer);
        const Node* taker = group ? group->getTouchedWidget() : claimer;
        if (!taker) continue;
        if (taker == &target || taker->isInside(&target)) return true;
        if (!(widget && (widget->isTouchable() || widget->hasTouchListener())) && target.isInside(taker))
            return true;
    }
    return false;
}

/// A widget tapped while the tutorial points must be the one pointed at: the pointer's marker on it, and all
/// of it inside the hole that lets touches through, or a tap on its edge would be swallowed. Gives why not,
/// or nothing and counts the pointer as met.
std::string offPointer(Driver& driver, const Node& target, const std::string& name) {
    constexpr float kLeeway = 0.5f;
    const Rect box = target.getWorldBox();
    for (Node* node : shownNodes()) {
        const auto* pointer = dynamic_cast<const WidgetGuideUI*>(node);
        if (!pointer) continue;
        const Rect hole = pointer->toWorldTransform().apply(pointer->getHole());
        const int step = pointer->getGuide()->getGuideId();
        if (box.isEmpty())
            return fmt::format(
                "{} has no size of its own to set against step {}; name its part that takes the touch", name,
                step);
        const bool holds = box.contains(hole.center()) && box.x >= hole.x - kLeeway &&
                           box.y >= hole.y - kLeeway && box.right() <= hole.right() + kLeeway &&
                           box.top() <= hole.top() + kLeeway;
        if (!holds) {
            return fmt::format(
                "the tutorial's step {} marks ({}, {}) and lets touches through from x {} to {}, y {} to {}, "
                "but {} "
                "stands from x {} to {}, y {} to {}",
                step, hole.center().x, hole.center().y, hole.x, hole.right(), hole.y, hole.top(), name, box.x,
                box.right(), box.y, box.top());
        }
        driver.cover(fmt::format("pointer {}", step));
    }
    return kDone;
}

/// Puts the finger down on a widget, or on the first of `A|B|...` that takes the touch, as soon as a player
/// could, and gives the point.
Vec2 press(Driver& driver, const std::string& names) {
    const std::vector<std::string> paths = alternatives(names);
    Vec2 point;
    driver.until(kShortWait, [&] {
        bool isShown = false;
        std::string offPointed;
        for (const std::string& path : paths) {
            for (Node* node : findShown(path)) {
                isShown = true;
                point = node->getWorldBox().center();
                if (isArriving(*node) || !Rect({}, kScreenSize).contains(point)) continue;
                // A widget still on its way to the place pointed at is waited for.
                offPointed = offPointer(driver, *node, path);
                if (!offPointed.empty()) continue;
                Director::instance().touchBegan(point);
                if (hasReached(*node)) return kDone;
                TouchDispatcher::instance().cancel();
            }
        }
        if (!offPointed.empty()) return offPointed;
        return fmt::format("{} {}", names, isShown ? "is covered or takes no touches" : "is not on show");
    });
    return point;
}

/// Takes "X Y", or the name of a widget, off a step.
Vec2 takePlace(Driver& driver, Step& step) {
    if (startsWithDigit(step.rest)) return takePoint(step);
    const std::string path = step.takeWord();
    driver.until(kShortWait, [&] {
        const auto found = findShown(path);
        return unless(!found.empty() && !isArriving(*found.front()), path + " is not on show");
    });
    return findShown(path).front()->getWorldBox().center();
}

void holdFor(Driver& driver, const std::string& path, float seconds) {
    const Vec2 point = press(driver, path);
    driver.wait(seconds);
    Director::instance().touchEnded(point);
    driver.frame();
}

void tap(Driver& driver, Step& step) {
    // "at NAME" puts the finger where the widget stands, whether it takes touches or not, as on a dark
    // button.
    if (step.rest.starts_with("at ")) {
        step.takeWord();
        return driver.tap(takePlace(driver, step));
    }
    startsWithDigit(step.rest) ? driver.tap(takePoint(step)) : holdFor(driver, step.takeWord(), 0);
}

void hold(Driver& driver, Step& step) {
    const std::string path = step.takeWord();
    holdFor(driver, path, step.takeNumber());
}

void drag(Driver& driver, Step& step) {
    const Vec2 from = takePlace(driver, step);
    const Vec2 to = takePlace(driver, step);
    driver.drag(
        from, to,
        step.rest.empty() ? kDragFrames : std::max(1L, std::lround(step.takeNumber() / Driver::kFrame)));
}

TextField& focusedField() {
    if (!TextField::focused()) throw Failure("no field has the keyboard");
    return *TextField::focused();
}

void key(Driver& driver, Step& step) {
    const std::string name = step.takeWord();
    if (name == "back") {
        Director::instance().pressBack();
    } else if (name == "shake") {
        driver.session().host().shake();
    } else if (name == "return") {
        focusedField().blur();
    } else if (name == "clear") {
        while (!focusedField().getText().empty()) focusedField().backspace();
    } else {
        throw Failure("no such key");
    }
    driver.frame();
}

/// Whether `part` is found in `text`, a number at either end of it not being the start or the end of a longer
/// one: "661" is not in "6612", nor "12 gold" in "112 gold".
bool holds(std::string_view text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        const size_t end = at + part.size();
        const bool goesOnBefore = !part.empty() && isDigit(part.front()) && at > 0 && isDigit(text[at - 1]);
        const bool goesOnAfter =
            !part.empty() && isDigit(part.back()) && end < text.size() && isDigit(text[end]);
        if (!goesOnBefore && !goesOnAfter) return true;
    }
    return false;
}

bool isTextShown(const std::string& text) {
    const auto nodes = shownNodes();
    return std::any_of(nodes.begin(), nodes.end(), [&](Node* node) { return holds(textOf(*node), text); });
}

std::string whyNotReady(const std::string& className) {
    const Node* node = findByClass(className);
    if (!node) return className + " is not on show";
    const auto* layer = dynamic_cast<const BaseLayer*>(node);
    const Node* body = const_cast<Node*>(node)->findByName("uiPanel");
    return unless(!isArriving(body ? *body : *node) && !(layer && layer->isLoading()),
                  className + " is not ready");
}

std::function<std::string()> takeCondition(Step& step) {
    const std::string kind = step.takeWord();
    const std::string what = step.rest;
    if (kind == "not") {
        const auto whyNot = takeCondition(step);
        return [=] { return unless(!whyNot().empty(), "already: " + what); };
    }
    if (kind == "widget") return [=] { return unless(!findShown(what).empty(), what + " is not on show"); };
    if (kind == "gone") return [=] { return unless(findShown(what).empty(), what + " is still on show"); };
    if (kind == "text") return [=] { return unless(isTextShown(what), "no widget shows \"" + what + "\""); };
    if (kind == "exit") return [] { return unless(Director::instance().isEnding(), "the game goes on"); };
    return [=] { return whyNotReady(kind); };
}

/// A widget's text; a bar's is its percent, as "40%".
std::string valueOf(const Node& node) {
    if (const auto* bar = dynamic_cast<const LoadingBar*>(&node))
        return fmt::format("{}%", bar->getPercent());
    return textOf(node);
}

void expect(Driver& driver, Step& step) {
    const std::string path = step.takeWord();
    const bool isPrefix = step.rest.ends_with('*');
    const std::string wanted = step.rest.substr(0, step.rest.size() - isPrefix);
    driver.until(kShortWait, [&] {
        const auto found = findShown(path);
        if (found.empty()) return path + " is not on show";
        const std::string text = valueOf(*found.front());
        return unless(isPrefix ? text.starts_with(wanted) : text == wanted,
                      fmt::format("{} shows \"{}\"", path, text));
    });
}

std::map<std::string, std::string>& remembered() {
    static std::map<std::string, std::string> texts;
    return texts;
}

/// What the first of the widgets `A|B|...` on show shows, once one is.
std::string shownText(Driver& driver, const std::string& names) {
    const std::vector<std::string> paths = alternatives(names);
    std::string text;
    driver.until(kShortWait, [&] {
        for (const std::string& path : paths) {
            const auto found = findShown(path);
            if (found.empty()) continue;
            text = valueOf(*found.front());
            return kDone;
        }
        return fmt::format("{} is not on show", fmt::join(paths, " nor "));
    });
    return text;
}

std::string factOfAccount(Driver& driver, const std::string& name) {
    const auto fact = accountFact(driver.control("account"), name);
    if (!fact) throw Failure("the server's account has no " + name);
    return *fact;
}

/// Keeps what a widget shows, or with `account NAME` that fact of the server's account, for a later step to
/// name as `$KEY`.
void remember(Driver& driver, Step& step) {
    const std::string first = step.takeWord();
    const bool isFact = first == "account";
    const std::string what = isFact ? step.takeWord() : first;
    const std::string key = step.takeWord();
    if (what.empty() || key.empty() || !step.rest.empty()) throw Failure("remember takes a widget and a key");
    const std::string text = isFact ? factOfAccount(driver, what) : shownText(driver, what);
    fmt::print("{}={}\n", key, text);
    remembered()[key] = text;
}

/// Puts the text remembered as KEY where a step says `$KEY`.
std::string withRemembered(const std::string& text) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        const size_t dollar = text.find('$', at);
        result += text.substr(at, dollar - at);
        if (dollar == std::string::npos) break;
        size_t end = dollar + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        const auto found = remembered().find(text.substr(dollar + 1, end - dollar - 1));
        if (found == remembered().end())
            throw Failure("nothing is remembered as " + text.substr(dollar, end - dollar));
        result += found->second;
        at = end;
    }
    return result;
}

/// Taps a point, or the first of the widgets `A|B|...` that is there, whenever it can, until a condition
/// holds.
void tapUntil(Driver& driver, Step& step) {
    constexpr float kPause = 0.25f;
    const std::optional<Vec2> point =
        startsWithDigit(step.rest) ? std::optional(takePoint(step)) : std::nullopt;
    const std::vector<std::string> paths = point ? std::vector<std::string>{} : alternatives(step.takeWord());
    const auto whyNot = takeCondition(step);
    driver.until(kLongWait, [&] {
        if (whyNot().empty()) return kDone;
        std::optional<Vec2> target = point;
        std::string offPointed;
        for (const std::string& path : paths) {
            const auto found = findShown(path);
            if (target || found.empty()) continue;
            offPointed = offPointer(driver, *found.front(), path);
            if (offPointed.empty()) target = found.front()->getWorldBox().center();
        }
        if (target) driver.tap(*target);
        driver.wait(kPause);
        const std::string reason = whyNot();
        return reason.empty() || offPointed.empty() ? reason : offPointed;
    });
}

void open(Driver& driver, Step& step) {
    const auto maker = Openable::all().find(step.takeWord());
    if (maker == Openable::all().end()) throw Failure("that class cannot be opened");
    std::vector<int> numbers;
    while (!step.rest.empty()) numbers.push_back(static_cast<int>(step.takeNumber()));
    driver.until(kShortWait,
                 [] { return unless(!Director::instance().isChangingScene(), "the scene is changing"); });
    Node* made = maker->second(numbers);
    if (auto* scene = dynamic_cast<Scene*>(made)) {
        Director::instance().replaceScene(UIUtils::getSceneTrasformation(scene));
    } else {
        Node* screen = TopLayer::sCurrTopLayer;
        (screen ? screen : Director::instance().getRunningScene())->addChild(made);
    }
    driver.frame();
}

/// `sent ID` waits until a request of that action has gone since `sent forget`; `sent not ID` fails if one
/// has, and `sent none` if any has, within `kSettling`.
void sent(Driver& driver, Step& step) {
    if (step.rest == "forget") return driver.forgetSent();
    if (step.rest == "none") {
        driver.wait(kSettling);
        if (!driver.sent().empty())
            throw Failure(fmt::format("request {} has been sent", driver.sent().front()));
        return;
    }
    const bool refuted = step.rest.starts_with("not ");
    if (refuted) step.takeWord();
    const int action = static_cast<int>(step.takeNumber());
    const auto hasGone = [&] {
        const auto& sent = driver.sent();
        return std::find(sent.begin(), sent.end(), action) != sent.end();
    };
    if (refuted) {
        driver.wait(kSettling);
        if (hasGone()) throw Failure(fmt::format("request {} has been sent", action));
        return;
    }
    driver.until(kShortWait,
                 [&] { return unless(hasGone(), fmt::format("request {} has not been sent", action)); });
}

/// Fails if a condition holds now: with `wait`, it shows that something has not happened too soon.
void refute(Driver& driver, Step& step) {
    const std::string condition = step.rest;
    const auto whyNot = takeCondition(step);
    driver.frame();
    if (whyNot().empty()) throw Failure("already: " + condition);
}

/// Waits for a condition, but no longer than the given game time.
void within(Driver& driver, Step& step) {
    const float seconds = step.takeNumber();
    const auto whyNot = takeCondition(step);
    const float frames = seconds / Driver::kFrame;
    for (long frame = 0; !whyNot().empty(); ++frame) {
        if (frame > frames) throw Failure(fmt::format("after {} s: {}", seconds, whyNot()));
        driver.frame();
    }
}

void audit(Driver& driver, Step&) {
    driver.until(kShortWait, [&] {
        if (Requests::instance().pendingCount() > 0) return std::string("a request is unanswered");
        std::string differences = differencesFromAccount(driver.control("account"));
        if (!differences.empty()) driver.wait(0.5f);
        return differences;
    });
}

void server(Driver& driver, Step& step) {
    desktop::ServerProcess* process = driver.session().server();
    if (step.rest == "start") return driver.restartServer();
    if (step.rest == "kill") {
        if (!process) throw Failure("the server is not ours");
        process->kill();
        return driver.awaitSessionEnd();
    }
    driver.control(step.rest);
    if (step.rest == "hold" || step.rest == "release") driver.setAwaitsReplies(step.rest == "release");
    if (step.rest.starts_with("chaos"))
        driver.setAwaitsReplies(step.rest.find("delay=") == std::string::npos);
}

void background(Driver& driver, Step& step) {
    GameApplication::getInstance()->enterBackground();
    driver.skipTime(static_cast<int64_t>(step.takeNumber()));
    GameApplication::getInstance()->enterForeground();
    driver.frame();
}

void shot(Driver&, Step& step) {
    Bitmap picture = Director::instance().capture();
    for (Color& pixel : picture.pixels) pixel.a = 255;
    if (!picture.savePng(step.rest)) throw Failure("cannot write the picture");
}

struct Footprint {
    int objects = Ref::liveCount();
    int textures = Texture::liveCount();
    /// What the allocator has handed out and not had back: it does not hang on which thread freed what when.
    long heapKilobytes = 0;
    long residentKilobytes = 0;

    Footprint() {
        const struct mallinfo2 heap = ::mallinfo2();
        heapKilobytes = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
        // What the allocator keeps free for later is not the game's; hand it back first.
        ::malloc_trim(0);
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> residentKilobytes;
        residentKilobytes *= ::sysconf(_SC_PAGESIZE) / 1024;
    }
};

void stats(Driver& driver, Step& step) {
    static Footprint marked;
    driver.draw();
    const Footprint now;
    fmt::print("objects={} textures={} draw_calls={} heap_kb={} rss_kb={}\n", now.objects, now.textures,
               Renderer::instance().getDrawCalls(), now.heapKilobytes, now.residentKilobytes);
    if (step.rest == "mark") marked = now;
    if (step.rest != "same") return;
    if (now.objects != marked.objects || now.textures != marked.textures)
        throw Failure("something has been kept");
#ifndef __SANITIZE_ADDRESS__  // The sanitizer has an allocator of its own.
    // Not the resident size: how much of what was freed the allocator can give back to the system hangs on
    // the order in which the threads ran, and so on the machine's load.
    constexpr double kAllowedGrowth = 1.05;
    if (now.heapKilobytes > marked.heapKilobytes * kAllowedGrowth) throw Failure("the process has grown");
#endif
}

}  // namespace

void perform(Driver& driver, Step step) {
    static const std::map<std::string, void (*)(Driver&, Step&)> verbs{
        {"tap", tap},
        {"tap-until", tapUntil},
        {"hold", hold},
        {"drag", drag},
        {"key", key},
        {"expect", expect},
        {"remember", remember},
        {"open", open},
        {"audit", audit},
        {"server", server},
        {"background", background},
        {"shot", shot},
        {"stats", stats},
        {"sent", sent},
        {"not", refute},
        {"within", within},
        {"type", [](Driver&, Step& s) { focusedField().insert(s.rest); }},
        {"wait", [](Driver& d, Step& s) { d.wait(s.takeNumber()); }},
        {"skip", [](Driver& d, Step& s) { d.skipTime(static_cast<int64_t>(s.takeNumber())); }},
        {"until", [](Driver& d, Step& s) { d.until(kLongWait, takeCondition(s)); }},
        {"monkey", [](Driver& d, Step& s) { runMonkey(d, static_cast<int>(s.takeNumber())); }},
        {"tree", [](Driver&, Step&) { fmt::print("{}", describeTree()); }},
    };
    const auto verb = verbs.find(step.verb);
    if (verb == verbs.end()) throw Failure("no such step");
    step.rest = withRemembered(step.rest);
    verb->second(driver, step);
    std::fflush(stdout);
}

}  // namespace autoplay
