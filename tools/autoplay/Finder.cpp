/*
 * Searches the node tree of the running scene afresh on each call, so results reflect the tree at
 * that moment. The searches start from one list of drawn nodes in back-to-front order and read it
 * backwards where the frontmost is wanted. Class names come from run-time type information through
 * a cache that all callers share. The pointers returned are plain ones and do not keep their nodes
 * alive.
 */
#include "tools/autoplay/Finder.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/core/Parse.h"
#include "engine/scene/Director.h"

namespace autoplay {
namespace {

constexpr std::string_view kGameNamespace = "tarno::";
// Widgets whose centres differ by less stand in one row.
constexpr float kRowHeight = 12;

// A node that is not drawn hides its whole subtree. A parent is added before its children.
void collect(Node& node, std::vector<Node*>& shown) {
    if (!node.isDrawn()) return;
    shown.push_back(&node);
    for (Node* child : node.getChildrenInDrawOrder()) collect(*child, shown);
}

// Each type is demangled once. The reference stays valid as the cache grows, because a std::map
// does not move its entries.
const std::string& fullClassOf(const Node& node) {
    static std::map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        // The demangler allocates its result with malloc, hence the deleter.
        const std::unique_ptr<char, decltype(&std::free)> text(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = text.get();
    }
    return name;
}

// A node with an empty box has no centre to test and is let through.
bool isOnScreen(const Node& node) {
    const Rect box = node.getWorldBox();
    return box.isEmpty() || (Rect({}, kScreenSize).contains(box.center()) && node.hits(box.center()));
}

// Places count from 1 among the nodes on screen; 0 or a place past the end leaves the list empty.
void keepOnly(std::vector<Node*>& nodes, size_t place) {
    std::erase_if(nodes, [](Node* node) { return !isOnScreen(*node); });
    // The row is negated so that a greater y sorts first, then x decides. Centres at y 120 and 124
    // both round to row 10 and so are ordered by x.
    const auto key = [](const Node* node) {
        const Vec2 center = node->getWorldBox().center();
        return std::pair(-std::lround(center.y / kRowHeight), center.x);
    };
    std::stable_sort(nodes.begin(), nodes.end(), [&](Node* a, Node* b) { return key(a) < key(b); });
    nodes = place >= 1 && place <= nodes.size() ? std::vector{nodes[place - 1]} : std::vector<Node*>{};
}

void describe(const Node& node, int depth, std::string& lines) {
    if (!node.isDrawn()) return;
    const std::string text = textOf(node);
    const bool isListed = !node.getName().empty() || !text.empty() || isGameClass(node);
    if (isListed) {
        const Rect box = node.getWorldBox();
        lines += fmt::format("{:{}}{} {} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", "", depth, classOf(node),
                             node.getName(), box.x, box.y, box.width, box.height,
                             text.empty() ? "" : " \"" + text + "\"");
    }
    // Only a listed node indents what is below it, so skipped containers leave no gap in depth.
    for (const Node* child : node.getChildrenInDrawOrder()) describe(*child, depth + isListed, lines);
}

}  // namespace

std::vector<Node*> shownNodes() {
    std::vector<Node*> shown;
    if (Scene* scene = Director::instance().getRunningScene()) collect(*scene, shown);
    return shown;
}

// The path is resolved from its last part, and the recursion finds the nodes around it. For
// "panel/button#2", the buttons inside any shown "panel" are gathered first, and the second of
// those is then taken.
std::vector<Node*> findShown(std::string_view path) {
    const size_t slash = path.rfind('/');
    const bool isNested = slash != std::string_view::npos;
    const std::string_view last = isNested ? path.substr(slash + 1) : path;
    const std::string_view name = last.substr(0, last.find('#'));
    const std::vector<Node*> around = isNested ? findShown(path.substr(0, slash)) : std::vector<Node*>{};

    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [&](Node* node) {
        // A part of the path matches either a node's own name or its class without the namespace.
        if (node->getName() != name && classOf(*node) != name) return true;
        return isNested &&
               std::none_of(around.begin(), around.end(), [&](Node* outer) { return node->isInside(outer); });
    });
    std::reverse(nodes.begin(), nodes.end());
    // The two differ only when there is a '#'. A number that cannot be read becomes 0 and so finds
    // nothing.
    if (name != last) keepOnly(nodes, parseNumber<size_t>(last.substr(name.size() + 1)).value_or(0));
    return nodes;
}

Node* findByClass(std::string_view name) {
    const std::vector<Node*> nodes = shownNodes();
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](Node* node) { return classOf(*node) == name; });
    return found == nodes.rend() ? nullptr : *found;
}

std::string classOf(const Node& node) {
    const std::string& name = fullClassOf(node);
    // Without a colon, rfind gives npos, which wraps to 0 when 1 is added, so the whole name is
    // kept.
    return name.substr(name.rfind(':') + 1);
}

bool isGameClass(const Node& node) {
    return fullClassOf(node).starts_with(kGameNamespace);
}

std::string textOf(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget ? widget->getText() : "";
}

bool isArriving(const Node& node) {
    constexpr float kFullSize = 0.999f;
    if (Director::instance().isChangingScene()) return true;
    // The walk starts at the node itself and goes up to the root. An ancestor counts only if it
    // has several children, runs an action, is below full height and is wider than a quarter of
    // the screen, which leaves out small widgets that merely pulse.
    for (const Node* outer = &node; outer; outer = outer->getParent()) {
        const bool holdsOthers = outer->getChildren().size() > 1;
        if (holdsOthers && outer->getActionCount() > 0 && std::abs(outer->getScaleY()) < kFullSize &&
            outer->getSize().width > kScreenSize.width / 4)
            return true;
    }
    return false;
}

std::string describeTree() {
    std::string lines;
    if (const Scene* scene = Director::instance().getRunningScene()) describe(*scene, 0, lines);
    return lines;
}

}  // namespace autoplay
