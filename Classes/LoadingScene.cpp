/*
 * Shows an animation or a progress bar while it loads what the next screen needs, then switches to
 * that screen. A static factory fixes the mode, and initFunction() picks one of two ways to load:
 * the hub's resources as a LoadCount batch, the others one by one from queue_. Both ways bring
 * remaining_ down to zero, which update() watches together with a shortest stay. nextScene() then
 * hands the loaded set over and leaves loaded_ null, so the destructor frees only what was not
 * handed on.
 */
#include "LoadingScene.h"

#include "LoadingLists.h"
#include "account/AccountScene.h"
#include "account/CreateUserScene.h"
#include "activity/arena/JingJiChangScene.h"
#include "activity/campaign/RaidScene.h"
#include "activity/demons/ZhuoYao.h"
#include "activity/escort/xiTianQuJing.h"
#include "engine/anim/Armature.h"
#include "fight/FightScene.h"
#include "fight/worldBossFight.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "message/FightMessages.h"
#include "res/ResSingleton.h"
#include "social/chat/ChatSystem.h"
#include "social/friends/FriendScene.h"
#include "util/Tools.h"

namespace tarno {
namespace {

// In seconds, counted from the first update, so that a quick load doesn't make the screen flash
// by.
constexpr float kShortestStay = 2;
/// The animation stands a little above the centre, leaving room for the hint below it.
constexpr Vec2 kAnimationLift{0, 30};
// The destructor removes the textures by these same paths, so the view and the cleanup must share
// them.
constexpr const char* kBackdrop = "loading/loading_bg.png";
constexpr const char* kBarTrack = "loading/loading_progress_bg.png";
constexpr const char* kBar = "loading/loading_progress.png";

// Falls back to an empty value when the outcome holds another type: 0 for a chapter, false for a
// victory, null for a report. A factory call with the wrong alternative therefore shows up as such
// a default and not as an exception.
template <class T>
T valueOf(const LoadingScene::Outcome& outcome) {
    const T* value = std::get_if<T>(&outcome);
    return value ? *value : T{};
}

// Null for an empty table, which callers must check. The pointer is borrowed: the row stays the
// property of its table.
template <class Row>
Row* anyOf(const RefVector<Row>& rows) {
    return rows.empty() ? nullptr : rows[Tools::randomLook(0, static_cast<int>(rows.size()))].get();
}

}  // namespace

// The overloads differ only in the pointer type, so a bare nullptr would be ambiguous. Each fills
// one of the two fight fields and leaves the other null, and that null later tells a finished
// report from a fight still to be run.
Scene* LoadingScene::sceneForFightScene(FightKind kind, int number, FightReceiveInfo* report,
                                        LoadingView view) {
    return Scene::with(createRef<LoadingScene>(kind, number, report, nullptr, view));
}

Scene* LoadingScene::sceneForFightScene(FightKind kind, int number, AutoFightReceiveInfo* setup,
                                        LoadingView view) {
    return Scene::with(createRef<LoadingScene>(kind, number, nullptr, setup, view));
}

// The number is a filler, as fightScene() doesn't pass it on for a world boss report.
Scene* LoadingScene::sceneForWorldBossFight(FightReceiveInfo* report) {
    return sceneForFightScene(FightKind::WorldBoss, 0, report, LoadingView::Animation);
}

Scene* LoadingScene::sceneLoginToMainScene(LoadingView view) {
    return Scene::with(createRef<LoadingScene>(Mode::LoginToHub, view));
}

Scene* LoadingScene::sceneFromFightScene(FightKind kind, Outcome outcome, LoadingView view) {
    return Scene::with(createRef<LoadingScene>(Mode::BackFromFight, view, kind, std::move(outcome)));
}

// A missing chapter becomes an empty outcome and not 0, so nextScene() can still tell whether a
// chapter was asked for.
Scene* LoadingScene::sceneToMapScene(std::optional<int> bigMapId, LoadingView view) {
    return Scene::with(createRef<LoadingScene>(Mode::CampaignMap, view, FightKind::Campaign,
                                               bigMapId ? Outcome(*bigMapId) : Outcome()));
}

LoadingScene::LoadingScene(FightKind kind, int number, FightReceiveInfo* report, AutoFightReceiveInfo* setup,
                           LoadingView view)
    : mFightReceiveInfo(report),
      mAutoFightReceiveInfo(setup),
      mode_(Mode::Fight),
      view_(view),
      kind_(kind),
      number_(number) {}

LoadingScene::LoadingScene(Mode mode, LoadingView view, FightKind kind, Outcome outcome)
    : mode_(mode), view_(view), kind_(kind), outcome_(std::move(outcome)) {}

// The backdrop and bar textures are dropped by name whichever view was shown. The animation's own
// set is never handed on, so it is recycled in every case.
LoadingScene::~LoadingScene() {
    for (const char* picture : {kBackdrop, kBarTrack, kBar}) TextureCache::instance().remove(picture);
    animationSet_->recycleAll();
    // Left before its time, as on a lost connection.
    if (loaded_) loaded_->recycleAll();
    // A batch is released only while loaded_ is still held; after the handover its resources
    // belong to the next screen.
    if (loaded_ && batch_) batch_->releaseRes();
}

void LoadingScene::initView() {
    addChild(ColorLayer::create(colors::kBlack));
    view_ == LoadingView::Animation ? showAnimation() : showProgressBar();
}

void LoadingScene::showAnimation() {
    float height = 0;
    if (const LoadAnimConfig* row = anyOf(tables().getLoadAnimArray())) {
        // Loaded synchronously, because the animation has to be visible while the rest is still on
        // its way.
        IRes* file = ArmatureRes::create(FileUtils::generateLoadAnimPath(row->getAnimStr()));
        file->loadResSyn();
        animationSet_->put(file->getUrl(), file);
        Armature* animation = add(Armature::create(row->getAnimStr()), kScreenCenter + kAnimationLift);
        animation->setAnchor(anchors::kCenter);
        animation->play(row->getAnimStr());
        height = animation->getSize().height;
    }
    if (const LoadHintConfig* hint = anyOf(tables().getLoadHintDictionary().values())) {
        // Height stays 0 when there is no animation, which puts the hint 30 below the centre. With
        // a height of 200 it goes 130 below, which is 60 under the animation's lower edge, as the
        // animation is lifted by 30.
        addCaption(hint->getPrompt(), kScreenCenter.y - height / 2 - 30, colors::kYellow);
    }
}

void LoadingScene::showProgressBar() {
    const Vec2 barPosition{kScreenCenter.x, 25};
    add(Sprite::create(kBackdrop), kScreenCenter);
    add(Sprite::create(kBarTrack), barPosition);
    // Only this view sets bar_, so the progress callbacks must check it for null.
    bar_ = add(ProgressTimer::create(kBar), barPosition);
    addCaption(textOf(Text::Loading), 50, colors::kWhite);
}

void LoadingScene::addCaption(const std::string& text, float y, Color color) {
    Label* caption = add(Label::create(text, 25, color), {kScreenCenter.x, y});
    // The box is as wide as the screen, so centring the text in it centres it on the screen.
    caption->setSize({kScreenSize.width, 50});
    caption->setAlignment(Align::Center);
    caption->setOutline(colors::kBlack);
}

// The set of the screen being left goes before new loading begins, which keeps both from filling
// memory together. The map's set is dropped on a login but kept on the way back from a fight.
void LoadingScene::initFunction() {
    scheduleUpdate();
    ResSingleton& kept = *ResSingleton::getInstance();
    if (mode_ == Mode::LoginToHub) kept.recycleMapSimpleResManager();
    if (mode_ == Mode::LoginToHub || mode_ == Mode::BackFromFight) return startHubBatch();

    kept.recycleMainSimpleResManager();
    if (mode_ == Mode::CampaignMap) {
        queue_ = RaidPopUpRes::getForeverLoadResArray();
        for (const auto& resource : RaidSceneRes::getForeverLoadResArray()) queue_.push_back(resource);
    } else if (mAutoFightReceiveInfo) {
        queue_ = LoadingLists::forFight(*mAutoFightReceiveInfo);
    } else if (mFightReceiveInfo) {
        queue_ = LoadingLists::forFight(*mFightReceiveInfo);
    }
    remaining_ = queue_.size();
}

void LoadingScene::startHubBatch() {
    batch_ = LoadingLists::forHub();
    // Set before the start: if the batch finished inside start(), a later assignment would
    // overwrite the zero from OnLoadComplete() and the scene would never leave.
    remaining_ = batch_->getResSize();
    batch_->start(this);
}

void LoadingScene::update(float seconds) {
    elapsed_ += seconds;
    if (remaining_ > 0 || elapsed_ <= kShortestStay) return loadNext();
    // Stopped first, since a second pass would call nextScene() again with loaded_ already given
    // away.
    unscheduleUpdate();
    goTo(nextScene());
}

// One resource is in flight at a time, and a whole frame passes between two.
void LoadingScene::loadNext() {
    // For a hub batch the queue is empty while remaining_ is not, so this return leaves the
    // loading to the batch.
    if (remaining_ == 0 || queue_.empty() || !previousFinished_) return;
    // The first frame after a completion finds the gate closed, opens it and returns; the next
    // frame gets through.
    if (!std::exchange(frameGate_, true)) return;
    previousFinished_ = frameGate_ = false;
    // The index follows from the count: with 5 files, 5 remaining gives index 0 and 4 remaining
    // gives index 1. Both flags are lowered before the call, so a resource that completes within
    // it still sets previousFinished_ for good.
    queue_[queue_.size() - remaining_]->loadResAsyn(this);
}

void LoadingScene::onLoadComplete(IRes* resource) {
    loaded_->put(resource->getUrl(), resource);
    --remaining_;
    // The count is lowered first, so the finished file is included: 1 of 5 shows 20, the last one
    // 100.
    if (bar_) bar_->setPercentage(static_cast<int>((queue_.size() - remaining_) * 100 / queue_.size()));
    previousFinished_ = true;
}

void LoadingScene::OnLoadProgress(LoadCount*, float fraction) {
    if (bar_) bar_->setPercentage(fraction * 100);
}

// The batch has gathered its resources in a set of its own, which replaces the empty one made with
// the scene. Setting remaining_ to 0 lets update() leave.
void LoadingScene::OnLoadComplete(LoadCount* batch) {
    loaded_ = batch->getSimpleGameResManager();
    remaining_ = 0;
}

void LoadingScene::onExit() {
    TopLayer::onExit();
    // The batch was given a plain pointer to this scene, so it must stop reporting before the
    // scene goes.
    if (batch_) batch_->removeLoadListener();
}

Scene* LoadingScene::nextScene() {
    if (mode_ == Mode::Fight) return fightScene();
    ResSingleton& kept = *ResSingleton::getInstance();
    if (mode_ == Mode::CampaignMap) {
        kept.recycleMapSimpleResManager();
        // The exchange empties loaded_ in the same step, so that the destructor won't recycle what
        // the map now uses.
        kept.setMapSimpleResManager(std::exchange(loaded_, nullptr));
        return std::holds_alternative<int>(outcome_) ? RaidScene::scene(valueOf<int>(outcome_))
                                                     : RaidScene::scene();
    }
    kept.recycleMainSimpleResManager();
    kept.setMainSimpleResManager(std::exchange(loaded_, nullptr));
    if (mode_ == Mode::BackFromFight) return sceneAfterFight();
    // Only a login comes this far, and the account screens' resources are no longer needed after
    // it.
    AccountScene::releaseRes();
    CreateUserScene::releaseRes();
    return MainScene::scene();
}

Scene* LoadingScene::fightScene() {
    const RefPtr<SimpleGameResManager> resources = std::exchange(loaded_, nullptr);
    if (mAutoFightReceiveInfo)
        return FightScene::scene(kind_, number_, mAutoFightReceiveInfo.get(), resources);
    if (kind_ == FightKind::WorldBoss) return worldBossFight::scene(mFightReceiveInfo, resources);
    return FightScene::scene(kind_, number_, mFightReceiveInfo.get(), resources);
}

// The kind decides which alternative of the outcome is read, so the two must match when the scene
// is created. Kinds not listed go back to the hub.
Scene* LoadingScene::sceneAfterFight() const {
    switch (kind_) {
        case FightKind::CatchDemons: return ZhuoYao::scene(valueOf<RefPtr<FightReceiveInfo>>(outcome_));
        case FightKind::Campaign: return RaidScene::scene(valueOf<int>(outcome_));
        case FightKind::Arena: return JingJiChangScene::scene(valueOf<bool>(outcome_));
        case FightKind::FriendDuel: return FriendScene::scene();
        case FightKind::ChatDuel: return ChatSystem::scene();
        case FightKind::Escort: return xiTianQuJing::scene(valueOf<int>(outcome_));
        default: return MainScene::scene();
    }
}

}  // namespace tarno
