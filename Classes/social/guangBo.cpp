#include "social/guangBo.h"

#include "MainLogic.h"
#include "kit/Screen.h"
#include "ui/MyRichText.h"
#include "ui/jishiqi.h"
#include "util/Numbers.h"
#include "util/TextUtils.h"

namespace tarno {
namespace {

namespace Broadcast {
enum : int { DrawnItem = 1, DrawnHero, RecruitedHero = 5, FusedItem, WorldBoss, PeachBanquet };
}

constexpr Vec2 kStripCenter{480, 400};
/// Above every widget of the screen it crosses.
constexpr int kStripZ = 10000;
constexpr float kFontSize = 20;
constexpr int kPasses = 3;
constexpr int kPassSeconds = 10;
constexpr int kBroadcastSeconds = kPasses * kPassSeconds;
/// Ten minutes' worth; later ones would be stale by their turn.
constexpr size_t kLongestQueue = 20;
constexpr size_t kLongestName = 32;

constexpr Color kNameColor{0, 255, 255};
constexpr Color kDrawnItemColor{255, 110, 0};
constexpr Color kHeroColor{242, 13, 183};

/// Words in one colour.
struct Phrase {
    std::string text;
    Color color;
};

template <class Row>
std::string nameIn(const Table<Row>& table, int id) {
    const Row* row = table.get(id);
    return row ? row->getName() : "";
}

Phrase goodsOf(int kind, int id) {
    switch (kind) {
        case Broadcast::DrawnItem: return {nameIn(tables().getAllItemsDictionary(), id), kDrawnItemColor};
        case Broadcast::FusedItem: return {nameIn(tables().getAllItemsDictionary(), id), colors::kWhite};
        case Broadcast::DrawnHero:
        case Broadcast::RecruitedHero: return {nameIn(tables().getAllHerosDictionary(), id), kHeroColor};
        default: return {};
    }
}

/// The running scene's full screen, under whose dialogs the strip passes; the scene itself when it has none.
Node* hostIn(Scene& scene) {
    TopLayer* screen = TopLayer::sCurrTopLayer;
    if (!screen || screen->getParent() != &scene || !screen->getSceneLayout()) return &scene;
    return screen->getSceneLayout();
}

}  // namespace

guangBo* guangBo::createInstance(int kind, const std::string& text) {
    if (kind == Broadcast::WorldBoss || kind == Broadcast::PeachBanquet)
        MainLogic::GetInstance()->ActivityImgred(kind);
    Scene* scene = Director::instance().getRunningScene();
    if (!scene) return nullptr;
    Node* host = hostIn(*scene);
    if (!instance || instance->getParent() != host)
        instance = host->add(create(), host->toChildPosition({}), kStripZ);
    if (instance->queue_.size() < kLongestQueue) instance->show(initMyRich(kind, text));
    return instance;
}

void guangBo::distroyInstance() {
    if (guangBo* marquee = std::exchange(instance, nullptr)) marquee->removeFromParent();
}

Widget* guangBo::initMyRich(int kind, const std::string& text) {
    std::vector<std::string> parts = TextUtils::split(text, ConfigConstant::S_SPLIT_STR);
    // The splitter would keep a leading separator at the head of the first part.
    if (text.starts_with(ConfigConstant::S_SPLIT_STR)) parts = {"", text.substr(1)};
    parts.resize(2);
    const radioConfig* frame = tables().getRadioDictionary().get(kind);
    const Phrase phrases[] = {{frame ? frame->getAdjectives() : ""},
                              {MyRich::utf8Substring(parts[0], 0, kLongestName), kNameColor},
                              {frame ? frame->getContent() : ""},
                              goodsOf(kind, leadingInt(parts[1]))};
    auto* line = MyRich::MyRichText::create();
    line->setName("broadcast");
    line->setSizeFollowsContent(true);
    for (int index = 0; const Phrase& phrase : phrases) {
        const int tag = 1 + index++ % 2;
        if (phrase.text.empty()) continue;
        line->pushBackElement(MyRich::MyRichElementText::create(phrase.text, tag, MyRich::kDefaultFont,
                                                                kFontSize, phrase.color));
    }
    line->formatText();
    return line;
}

void guangBo::initView() {
    // The strip passes over screens that answer refusals themselves; it would only toast each one again.
    ignoreReplies();
    strip_ = ImageView::create("main/radioBg.png");
    Panel* window = add(Panel::create(strip_->getSize()), kStripCenter);
    window->setAnchor(anchors::kCenter);
    window->setClipping(true);
    window->add(strip_, strip_->getSize().center());
}

void guangBo::show(Widget* line) {
    // It waits just beyond the strip's right end, and ends each pass just beyond the left one.
    const float way = line->getSize().width + strip_->getSize().width;
    queue_.push_back(strip_->add(line, {way / 2, 0}));
    if (queue_.size() == 1) play(*line);
}

// Each broadcast starts as the one before it ends, so that none waits by a whole-second count that depends
// on when in a second it came.
void guangBo::play(Node& line) {
    startTime();
    const float way = line.getPositionX() * 2;
    Action* pass = act::sequence({act::moveBy(kPassSeconds, {-way, 0}), act::place(line.getPosition())});
    line.runAction(act::sequence({act::repeat(pass, kPasses), act::call([this] { disAppear(); })}));
}

void guangBo::startTime() {
    if (pacing_) return pacing_->resetTime(0, kBroadcastSeconds);
    pacing_ = add(jishiqi::create(0, kBroadcastSeconds, nullptr));
}

void guangBo::disAppear() {
    queue_.front()->removeFromParent();
    queue_.pop_front();
    if (queue_.empty()) return removeFromParent();
    play(*queue_.front());
}

}  // namespace tarno
