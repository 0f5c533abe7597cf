/*
 * Plays a dialogue one line per tap over a dark veil, while the comments that belong to the line
 * fly from right to left in lanes. A tap asks `refresh` for the next line, which swaps comments,
 * portrait and words together; once the lines have run out, the end callback runs instead. The
 * comments keep themselves going: a label reports back when it has flown off, and the last one of
 * a round starts the next round.
 */
#include "guide/JuQing.h"

#include "kit/Screen.h"
#include "util/Tools.h"

namespace tarno {
namespace {

enum Speaker { kPlayer = -1, kNobody = 0 };
constexpr int kLeftSide = 1;
// Before lists, maps and confirmations, but after the tutorial's pointer.
constexpr int kDialoguePriority = -100;
constexpr Color kVeil{0, 0, 0, 150};
constexpr int kWidestRightAlignedLine = 270;
constexpr float kWordsY = 88;

constexpr int kLowestLane = 160;
constexpr int kLaneHeight = 30;
constexpr int kLanes = 12;
constexpr int kCrowdedLane = 180;
constexpr int kLaneDraws = 11;

// May return null, so both callers check the row before they read from it.
const HeroInfoConfig* configOfSpeaker(int speakerId) {
    return speakerId == kPlayer ? role().getHeroInfoConfig() : ConfigUtils::getHeroInfoConfigById(speakerId);
}

}  // namespace

// Ids without a row are dropped here, so `acc` is later compared with the number of labels really
// in flight. With no comments at all, no label ever reports back and no round follows.
DanMu::DanMu(const std::vector<int>& commentIds) {
    for (const int id : commentIds) {
        if (const DanMuConfig* row = tables().getDanMuDictionary().get(id))
            comments_.push_back(row->getSpitl());
    }
}

bool DanMu::init() {
    timeUpdate();
    return true;
}

void DanMu::timeUpdate() {
    for (const std::string& comment : comments_) {
        Label* label = add(Label::create(comment, 24), randomPoint() - Vec2{10, 0});
        label->setAnchor(anchors::kLeft);
        label->setOutline(colors::kBlack);
        // The path is the screen's width plus the label's own, because the label is anchored at
        // its left. On a screen 960 wide, a label of 200 starts at x 950 and ends at -210, wholly
        // out of sight.
        label->runAction(act::sequence(
            {act::moveBy(Tools::randomLook(10, 15), {-kScreenSize.width - label->getSize().width, 0}),
             act::callWithNode([this](Node* flown) { removeMe(*flown); })}));
    }
}

// Lanes lie 30 apart from y 160, so a draw of 3 gives 250. After 11 draws that hit lanes in use,
// the label takes y 180, which is between two lanes. The limit keeps a crowded screen from looping
// forever.
Vec2 DanMu::randomPoint() {
    int y = kCrowdedLane;
    for (int draw = 0; draw < kLaneDraws; ++draw) {
        const int lane = kLowestLane + kLaneHeight * Tools::randomLook(0, kLanes);
        if (!Tools::hasIntValueInArray(textPTs, lane)) {
            y = lane;
            break;
        }
        MyLog::d("~~~~~~~~~~~~while  loop");
    }
    textPTs.push_back(y);
    return {kScreenSize.width, y};
}

void DanMu::removeMe(Node& label) {
    // The label's y still equals the lane noted in `textPTs`, since the flight changes only x. A
    // vertical movement would leave the lane marked as in use.
    Tools::removeIntValueInArray(textPTs, static_cast<int>(label.getPositionY()));
    label.removeFromParent();
    if (++acc < comments_.size()) return;
    acc = 0;
    timeUpdate();
}

JuQing::JuQing(const std::vector<int>& lineIds, bool removeAtEnd) : removeAtEnd_(removeAtEnd) {
    for (const int id : lineIds) {
        if (const JuQingConfig* line = ConfigUtils::getJuQingConfig(id)) lines_.push_back(line);
    }
}

bool JuQing::init() {
    addChild(ColorLayer::create(kVeil));
    layout_ = add(readLayout("JuQingLabel.csb"));
    // The two moves cancel out, so the mark does not drift however long a line stays.
    widgetIn(*layout_, "tag_sanjiao")
        .runAction(act::forever(act::sequence({act::moveBy(0.5f, {0, 3}), act::moveBy(0.5f, {0, -3})})));
    enableTouch(kDialoguePriority, true);
    refresh();
    return true;
}

void JuQing::touchEnded(const Touch&) {
    music().playBtnSoundEffect();
    if (refresh()) return;
    // The callback is taken out of the member before it runs, so later taps on a dialogue that
    // stays on stage cannot run it again.
    if (const auto callback = std::exchange(mEndCallback, {})) callback();
    if (removeAtEnd_) removeMe();
}

bool JuQing::refresh() {
    // `init` has already shown the first line. With two lines, the first tap shows the second and
    // the next tap gets false.
    if (shown_ == lines_.size()) return false;
    const JuQingConfig& line = *lines_[shown_++];
    if (comments_) {
        comments_->showNext();
        MyLog::d("!!!!!!!!!!!!!!!!!!!next  danmu");
    }
    comments_ = add(DanMu::createDanMu(line.getSpitlArray()));
    const bool onLeft = line.getPosition() == kLeftSide;
    changeShowImgById(line.getSayerId(), onLeft);
    showWords(line, onLeft);
    return true;
}

void JuQing::changeShowImgById(int speakerId, bool onLeft) {
    const HeroInfoConfig* speaker = configOfSpeaker(speakerId);
    auto& portrait = widgetIn<ImageView>(*layout_, "showImg");
    portrait.setImage(speaker ? FileUtils::generateHeroBanShenImagePath(speaker->getImg()) : "");
    portrait.setPosition({onLeft ? 0 : kScreenSize.width, widgetIn(*layout_, "juqing_bg").getSize().height});
    // Mirrored on the right, so that one picture serves both sides.
    portrait.setScaleX(onLeft ? 1 : -1);
}

void JuQing::showWords(const JuQingConfig& line, bool onLeft) {
    widgetIn(*layout_, "leftPanel").setShown(onLeft);
    widgetIn(*layout_, "rightPanel").setShown(!onLeft);

    const std::string_view nameLabel = onLeft ? "leftName" : "rightName";
    const HeroInfoConfig* speaker = configOfSpeaker(line.getSayerId());
    widgetIn(*layout_, onLeft ? "leftPlate" : "rightPlate").setVisible(line.getSayerId() != kNobody);
    if (line.getSayerId() == kPlayer || !speaker) {
        showText(*layout_, nameLabel, line.getSayerId() == kPlayer ? role().getUserNick() : "",
                 colors::kWhite);
    } else {
        showText(*layout_, nameLabel, speaker->getName(), UIUtils::getColorByQulity(speaker->getQuality()));
    }

    auto& words = widgetIn<Label>(*layout_, onLeft ? "leftContent" : "rightContent");
    words.setText(formatText("    %s", line.getContent()));
    const float width = font::width(font::decode(words.getText()), words.getFontSize());
    // The width is that of the whole text in one row, indent included, cut to an integer: 270.9
    // still aligns right, 271 aligns left.
    words.setAlignment(!onLeft && static_cast<int>(width) <= kWidestRightAlignedLine ? Align::Right
                                                                                     : Align::Left);
    words.setPositionY(kWordsY);
}

}  // namespace tarno
