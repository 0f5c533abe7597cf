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
constexpr float kInterval = 0.1f;
/// What flies past, or fades through, is not there long enough to count.
constexpr int kLooks = 4;
/// Points by which two boxes may touch.
constexpr float kSlack = 1;
/// Fainter pixels of a picture are its shadow or glow, not the thing shown.
constexpr uint8_t kInk = 64;

/// A text or a picture on show, with the part of its box that no ancestor clips away.
struct Mark {
    const Node* node = nullptr;
    Rect box;
    bool isText = false;
    /// In the order of drawing.
    size_t order = 0;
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

/// The part of a picture that its opaque pixels fill, in shares of its size from the lower left.
Rect inkOf(const Picture& picture) {
    static std::map<std::pair<std::string, std::array<float, 4>>, Rect> known;
    const Rect whole{0, 0, 1, 1};
    const std::string& file = picture.texture->getFile();
    const Rect& region = picture.region;
    if (file.empty() || region.isEmpty()) return whole;
    const auto key = std::pair(file, std::array{region.x, region.y, region.width, region.height});
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const std::optional<Bitmap> bitmap = Bitmap::decode(file);
    if (!bitmap) return known[key] = whole;
    // Rows of the bitmap run from the top, as the region's do.
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    const int x0 = std::max(0, static_cast<int>(region.x));
    const int y0 = std::max(0, static_cast<int>(region.y));
    const int x1 = std::min(bitmap->width, static_cast<int>(region.right()));
    const int y1 = std::min(bitmap->height, static_cast<int>(region.top()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (bitmap->pixels[static_cast<size_t>(y) * bitmap->width + x].a < kInk) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return known[key] = Rect{};
    return known[key] = Rect{(left - region.x) / region.width, (region.top() - bottom - 1) / region.height,
                             (right + 1 - left) / region.width, (bottom + 1 - top) / region.height};
}

/// Where a node's picture shows, in its own space.
Rect inkBox(const Node& node, const Picture& picture) {
    const Rect share = inkOf(picture);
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
        if (!node.isDrawn()) return;
        if (dynamic_cast<const tarno::BaseLayer*>(&node)) owners.screen = &node;
        // The rows of a list belong with what stands around it.
        if (dynamic_cast<const Layer*>(&node) && !dynamic_cast<const ScrollView*>(&node))
            owners.layer = &node;
        const int opacity = node.getOpacity() * inheritedOpacity / 255;
        const int childOpacity = node.fadesChildren() ? opacity : inheritedOpacity;
        std::optional<Rect> childClip = clip;
        if (node.isClipping()) childClip = clip ? clip->intersection(node.getWorldBox()) : node.getWorldBox();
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
        return std::any_of(lettering_.begin(), lettering_.end(),
                           [&](const std::string& name) { return endsWith(file, name); });
    }

    static const Picture* pictureOf(const Node& node) {
        const auto* image = dynamic_cast<const ImageView*>(&node);
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const Picture* picture = image ? &image->getPicture() : sprite ? &sprite->getPicture() : nullptr;
        return picture && *picture ? picture : nullptr;
    }

    void add(const Node& node, Rect box, bool isText, const std::optional<Rect>& clip, Owners owners) {
        if (clip) box = box.intersection(*clip);
        if (box.isEmpty()) return;
        marks.push_back({&node, box, isText, marks.size(), owners.screen, owners.layer});
    }

    void mark(const Node& node, int opacity, const std::optional<Rect>& clip, Owners owners) {
        if (opacity <= 0 || isArriving(node)) return;
        if (const Picture* picture = pictureOf(node)) {
            add(node, node.toWorldTransform().apply(inkBox(node, *picture)),
                isLettering(picture->texture->getFile()), clip, owners);
        }
        const auto* widget = dynamic_cast<const Widget*>(&node);
        if (widget && !widget->getText().empty())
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

bool overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width > kSlack && both.height > kSlack;
}

/// How `text` and `other` clash, or nothing: a text over another, or a picture drawn over a text. A text
/// drawn over a picture is a label on its backdrop.
std::optional<std::string> clash(const Mark& text, const Mark& other) {
    if (text.layer != other.layer || text.node == other.node || text.node->isInside(other.node) ||
        other.node->isInside(text.node) || !overlap(text.box, other.box))
        return std::nullopt;
    if (other.isText) return "runs into";
    if (other.order > text.order) return "is covered by";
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
    for (const Mark& text : walk.marks) {
        if (!text.isText) continue;
        for (const Mark& other : walk.marks) {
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
