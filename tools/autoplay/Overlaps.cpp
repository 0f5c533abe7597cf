#include "tools/autoplay/Overlaps.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <fstream>
#include <optional>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/TableView.h"
#include "kit/BaseLayer.h"
#include "tools/autoplay/Finder.h"

namespace autoplay {
namespace {

/// In game time, as the battles' speed scales it.
constexpr float kInterval = 0.2f;
/// What flies past, or fades through, is not there long enough to count.
constexpr int kLooks = 3;
/// Points by which two boxes may touch.
constexpr float kSlack = 1;
/// Fainter pixels of a picture are its shadow or glow, not the thing shown.
constexpr uint8_t kInk = 64;

struct Ink;

/// A text or a picture on show, with the part of its box that no ancestor clips away.
struct Mark {
    const Node* node = nullptr;
    Rect box;
    bool isText = false;
    /// In the order of drawing.
    size_t order = 0;
    /// A picture's, whose pixels are read only once its whole box meets a text's: `refine` then narrows the
    /// box to where they show.
    const Picture* picture = nullptr;
    const Ink* ink = nullptr;
    std::optional<Rect> clip;
    /// The screen or dialog that it belongs to.
    const Node* screen = nullptr;
    /// The layer that it belongs to: only marks of one layer are set against each other, since a layer
    /// on top, as a dialog, a menu or a loading sign, covers what lies below on purpose.
    const Node* layer = nullptr;
};

/// The two that a node belongs to, as a `Mark` keeps them.
struct Owners {
    const Node* screen = nullptr;
    const Node* layer = nullptr;
};

/// Where a picture's pixels are not faint: their bounds, and a coarse grid of the cells that hold any, both
/// in shares of the picture from its lower left.
struct Ink {
    static constexpr int kCells = 32;

    Rect bounds{0, 0, 1, 1};
    /// Rows from the bottom; empty when all of the picture counts.
    std::vector<bool> cells;

    bool covers(Vec2 share) const {
        if (!Rect({}, {1, 1}).contains(share)) return false;
        if (cells.empty()) return true;
        const int column = std::min(kCells - 1, static_cast<int>(share.x * kCells));
        const int row = std::min(kCells - 1, static_cast<int>(share.y * kCells));
        return cells[static_cast<size_t>(row) * kCells + column];
    }
};

const Ink& inkOf(const Picture& picture) {
    static std::map<std::pair<std::string, std::array<float, 4>>, Ink> known;
    static const Ink whole;
    const std::string& file = picture.texture->getFile();
    const Rect& region = picture.region;
    if (file.empty() || region.isEmpty()) return whole;
    const auto key = std::pair(file, std::array{region.x, region.y, region.width, region.height});
    if (const auto found = known.find(key); found != known.end()) return found->second;
    Ink& ink = known[key];
    const std::optional<Bitmap> bitmap = Bitmap::decode(file);
    if (!bitmap) return ink;
    ink.cells.assign(Ink::kCells * Ink::kCells, false);
    // Rows of the bitmap run from the top, as the region's do.
    float left = 1, right = 0, bottom = 1, top = 0;
    const int x0 = std::max(0, static_cast<int>(region.x));
    const int y0 = std::max(0, static_cast<int>(region.y));
    const int x1 = std::min(bitmap->width, static_cast<int>(region.right()));
    const int y1 = std::min(bitmap->height, static_cast<int>(region.top()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (bitmap->pixels[static_cast<size_t>(y) * bitmap->width + x].a < kInk) continue;
            const float u = (x - region.x) / region.width;
            const float v = (region.top() - y - 1) / region.height;
            left = std::min(left, u), right = std::max(right, u + 1 / region.width);
            bottom = std::min(bottom, v), top = std::max(top, v + 1 / region.height);
            ink.cells[static_cast<size_t>(std::min(Ink::kCells - 1, static_cast<int>(v * Ink::kCells))) *
                          Ink::kCells +
                      std::min(Ink::kCells - 1, static_cast<int>(u * Ink::kCells))] = true;
        }
    }
    ink.bounds = right > left ? Rect{left, bottom, right - left, top - bottom} : Rect{};
    return ink;
}

/// Where a node's picture shows, in its own space.
Rect inkBox(const Node& node, const Ink& ink) {
    const Rect& share = ink.bounds;
    const Size size = node.getSize();
    return {share.x * size.width, share.y * size.height, share.width * size.width,
            share.height * size.height};
}

bool endsWith(const std::string& file, const std::string& name) {
    return file == name ||
           (file.size() > name.size() && file.ends_with(name) && file[file.size() - name.size() - 1] == '/');
}

class Walk {
public:
    Walk(const std::set<std::string>& lettering) : lettering_(lettering) {}

    void visit(const Node& node, int inheritedOpacity, std::optional<Rect> clip, Owners owners) {
        if (!node.isDrawn() || isGrowing(node)) return;
        if (dynamic_cast<const tarno::BaseLayer*>(&node)) owners.screen = &node;
        // The rows of a list belong with what stands around it.
        if (dynamic_cast<const Layer*>(&node) && !dynamic_cast<const ScrollView*>(&node))
            owners.layer = &node;
        const int opacity = node.getOpacity() * inheritedOpacity / 255;
        const int childOpacity = node.fadesChildren() ? opacity : inheritedOpacity;
        std::optional<Rect> childClip = clip;
        if (const std::optional<Rect> window = clipOf(node))
            childClip = clip ? clip->intersection(*window) : *window;
        // As the node draws itself: after its children below zero, before the others.
        bool drawn = false;
        for (const Node* child : node.getChildrenInDrawOrder()) {
            if (child->getZOrder() >= 0 && !std::exchange(drawn, true)) mark(node, opacity, clip, owners);
            visit(*child, childOpacity, childClip, owners);
        }
        if (!drawn) mark(node, opacity, clip, owners);
    }

    std::vector<Mark> marks;

private:
    bool isLettering(const std::string& file) const {
        static std::map<std::string, bool> known;
        const auto found = known.find(file);
        if (found != known.end()) return found->second;
        return known[file] = std::any_of(lettering_.begin(), lettering_.end(),
                                         [&](const std::string& name) { return endsWith(file, name); });
    }

    /// What an action makes larger or smaller for a moment, as a fighter that steps up for its skill or a
    /// dialog that opens, is on its way, as what flies is.
    static bool isGrowing(const Node& node) {
        constexpr float kTolerance = 0.01f;
        return node.getActionCount() > 0 && (std::abs(std::abs(node.getScaleX()) - 1) > kTolerance ||
                                             std::abs(std::abs(node.getScaleY()) - 1) > kTolerance);
    }

    /// The part of the screen outside of which the node's descendants are not drawn, if there is one.
    static std::optional<Rect> clipOf(const Node& node) {
        if (node.isClipping()) return node.getWorldBox();
        const auto* window = dynamic_cast<const ClippingNode*>(&node);
        if (!window || window->isInverted() || !window->getStencil()) return std::nullopt;
        const Node& stencil = *window->getStencil();
        return (node.toWorldTransform() * stencil.toParentTransform()).apply(Rect{{}, stencil.getSize()});
    }

    static const Picture* pictureOf(const Node& node) {
        const auto* image = dynamic_cast<const ImageView*>(&node);
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const Picture* picture = image ? &image->getPicture() : sprite ? &sprite->getPicture() : nullptr;
        return picture && *picture ? picture : nullptr;
    }

    void add(const Node& node, Rect box, bool isText, const std::optional<Rect>& clip, Owners owners,
             const Picture* picture = nullptr) {
        if (clip) box = box.intersection(*clip);
        if (box.isEmpty()) return;
        marks.push_back(
            {&node, box, isText, marks.size(), picture, nullptr, clip, owners.screen, owners.layer});
    }

    void mark(const Node& node, int opacity, const std::optional<Rect>& clip, Owners owners) {
        if (opacity <= 0 || isArriving(node)) return;
        if (const Picture* picture = pictureOf(node))
            add(node, node.getWorldBox(), isLettering(picture->texture->getFile()), clip, owners, picture);
        const auto* widget = dynamic_cast<const Widget*>(&node);
        // A text of nothing but spaces shows nothing.
        if (widget && widget->getText().find_first_not_of(' ') != std::string::npos)
            add(node, node.toWorldTransform().apply(widget->getTextBox()), true, clip, owners);
    }

    const std::set<std::string>& lettering_;
};

/// The widget's name or class, after that of the nearest ancestor that has a name or is of the game's.
std::string nameOf(const Node& node) {
    const auto own = [](const Node& of) { return of.getName().empty() ? classOf(of) : of.getName(); };
    for (const Node* outer = node.getParent(); outer; outer = outer->getParent()) {
        if (!outer->getName().empty() || isGameClass(*outer)) return own(*outer) + "/" + own(node);
    }
    return own(node);
}

std::string describe(const Mark& mark) {
    const std::string text = textOf(*mark.node);
    return fmt::format("{} {}{}[{:.0f},{:.0f} {:.0f}x{:.0f}]", mark.isText ? "text" : "picture",
                       nameOf(*mark.node), text.empty() ? " " : " \"" + text + "\" ", mark.box.x, mark.box.y,
                       mark.box.width, mark.box.height);
}

/// Narrows a picture's box to where its pixels show.
void refine(Mark& mark) {
    if (!mark.picture || mark.ink) return;
    mark.ink = &inkOf(*mark.picture);
    mark.box = mark.node->toWorldTransform().apply(inkBox(*mark.node, *mark.ink));
    if (mark.clip) mark.box = mark.box.intersection(*mark.clip);
}

/// Whether the picture's pixels show anywhere over a part of the screen: a frame or a ring round a text
/// leaves it be.
bool inks(const Mark& picture, const Rect& part) {
    constexpr int kColumns = 12;
    constexpr int kRows = 4;
    const Size size = picture.node->getSize();
    if (!picture.ink || size.width <= 0 || size.height <= 0) return true;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 world{part.x + part.width * (column + 0.5f) / kColumns,
                             part.y + part.height * (row + 0.5f) / kRows};
            const Vec2 local = picture.node->toLocal(world);
            if (picture.ink->covers({local.x / size.width, local.y / size.height})) return true;
        }
    }
    return false;
}

bool overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width > kSlack && both.height > kSlack;
}

/// How `text` and `other` clash, or nothing: a text over another, or a picture drawn over a text. A text
/// drawn over a picture is a label on its backdrop.
std::optional<std::string> clash(Mark& text, Mark& other) {
    if (text.layer != other.layer || text.node == other.node || !overlap(text.box, other.box) ||
        text.node->isInside(other.node) || other.node->isInside(text.node))
        return std::nullopt;
    // A text drawn over a picture is a label on its backdrop.
    if (!other.isText && other.order < text.order) return std::nullopt;
    refine(text);
    refine(other);
    if (!overlap(text.box, other.box)) return std::nullopt;
    if (other.isText) return "runs into";
    if (inks(other, text.box.intersection(other.box))) return "is covered by";
    return std::nullopt;
}

}  // namespace

OverlapWatch::OverlapWatch(const std::filesystem::path& lettering) {
    std::ifstream list(lettering);
    for (std::string line; std::getline(list, line);) {
        if (!line.empty()) lettering_.insert(line);
    }
    timer_ = Scheduler::instance().every(kInterval, [this](float) { look(); });
}

void OverlapWatch::look() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene || Director::instance().isChangingScene()) return lasting_.clear();
    Walk walk(lettering_);
    walk.visit(*scene, 255, std::nullopt, {scene, scene});
    decltype(lasting_) lasting;
    for (Mark& text : walk.marks) {
        if (!text.isText) continue;
        for (Mark& other : walk.marks) {
            if (other.isText && other.order <= text.order) continue;
            const std::optional<std::string> how = clash(text, other);
            if (!how) continue;
            const auto pair = std::pair<const void*, const void*>(text.node, other.node);
            const int looks = lasting[pair] = lasting_[pair] + 1;
            if (looks != kLooks) continue;
            const Node* screen = text.screen;
            findings_.insert(fmt::format("{}\t{}\t{}\t{} {} {}", classOf(*screen), nameOf(*text.node),
                                         nameOf(*other.node), describe(text), *how, describe(other)));
        }
    }
    lasting_ = std::move(lasting);
}

void OverlapWatch::write(const std::string& file, const std::string& script) const {
    std::ofstream out(file, std::ios::app);
    for (const std::string& finding : findings_) out << script << "\t" << finding << "\n";
}

}  // namespace autoplay
