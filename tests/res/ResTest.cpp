/*
 * Checks how pictures, sheets and animations are loaded, shared and given back, and how music
 * obeys its setting. Files load on other threads and their results arrive when a frame runs, so
 * the tests alternate between running frames and looking into the caches. Each resource test has a
 * batch, the set that the batch fills, and a recorder of what the batch reports. The caches and
 * managers are shared by the whole process, so what one test leaves loaded would be seen by the
 * next.
 */
#include <gmock/gmock.h>

#include "data/ConfigUtils.h"
#include "engine/anim/ArmatureData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Worker.h"
#include "res/MusicManager.h"
#include "res/ResSingleton.h"
#include "tests/support/Support.h"
#include "user/UserManager.h"
#include "util/TextUtils.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kYes = "common/yes.png";
const std::string kCoin = "common/main_jingbi.png";
const std::string kSoul = "common/hun_1.png";

bool isCached(const std::string& picture) {
    return TextureCache::instance().find(picture) != nullptr;
}

// The pool is drained after the update, as objects still waiting in it would keep their references
// and hide a release that a test looks for.
void runFrame() {
    Scheduler::instance().update(1.f / 60);
    drainAutoreleasePool();
}

/// Runs frames until the condition holds, however long the loads on other threads take.
bool runFramesUntil(const std::function<bool()>& condition) {
    // The condition is tested before each frame, so one that already holds costs no frame.
    return support::pumpUntil([&] {
        if (condition()) return true;
        runFrame();
        return false;
    });
}

// With no job pending the threads are done, but their results are taken over on this thread, hence
// the extra frame.
void letLoadsEnd() {
    ASSERT_TRUE(support::pumpUntil([] { return Worker::pendingJobs() == 0; }));
    runFrame();
}

/// Writes down what it hears, somewhere that outlives it.
struct Recorder : OnLoadListener {
    explicit Recorder(std::vector<std::string>& into) : heard(into) {}
    void OnLoadStart(LoadCount*) override { heard.emplace_back("start"); }
    void OnLoadProgress(LoadCount*, float fraction) override {
        // Rounding to two places turns a third into "0.33", so the tests compare texts instead of
        // inexact floats.
        heard.push_back(formatText("%.2f", fraction));
    }
    void OnLoadComplete(LoadCount*) override { heard.emplace_back("complete"); }
    std::vector<std::string>& heard;
};

class Resources : public testing::Test {
protected:
    // Gives back what the set still holds, so that the shared caches don't carry it into the next
    // test.
    void TearDown() override { loaded_->recycleAll(); }
    bool runToCompletion() {
        // Needs a batch that has been started: start() has then noted "start", and back() is never
        // called on an empty list.
        return runFramesUntil([&] { return heard_.back() == "complete"; });
    }

    support::CapturedLog log_;
    std::vector<std::string> heard_;
    // Declared after the list it refers to. A test can also make a recorder of its own for the
    // same list and let it die early.
    Recorder recorder_{heard_};
    RefPtr<LoadCount> batch_ = makeRef<LoadCount>();
    // Held separately from the batch, so the set can still be examined and recycled after a test
    // drops the batch.
    RefPtr<SimpleGameResManager> loaded_ = batch_->getSimpleGameResManager();
};

TEST_F(Resources, AFileStaysCachedUntilItsLastLoadIsRecycled) {
    const std::string sheet = "lianhua/fire.plist";
    const std::string animation = "loading/taiji.ExportJson";
    // The check for the sheet is true while either the sheet or its picture is cached, so the
    // final expectation of false demands that both are gone.
    const std::map<std::string, std::function<bool()>> kinds{
        {kYes, [] { return isCached(kYes); }},
        {sheet, [&] { return SheetCache::instance().isLoaded(sheet) || isCached("lianhua/fire.png"); }},
        {animation, [&] { return ArmatureCache::instance().isLoaded(animation); }}};
    for (const auto& [file, isLoaded] : kinds) {
        const RefPtr<IRes> first = createRes(file);
        const RefPtr<IRes> second = createRes(file);
        first->loadResSyn();
        // Recycling what was never loaded must not take away the hold of the first. The count of
        // holds runs 1, still 1, then 2 with the second's load, 1 when the first is recycled,
        // still 1 when that is repeated, and 0 at the end.
        second->recycle();
        second->loadResAsyn(nullptr);
        first->recycle();
        first->recycle();
        EXPECT_TRUE(isLoaded()) << file;
        second->recycle();
        EXPECT_FALSE(isLoaded()) << file;
    }
}

TEST_F(Resources, AResourceIsRecycledWhenTheLastSetLetsGo) {
    const auto other = makeRef<SimpleGameResManager>();
    IRes* shared = createRes(kYes);
    shared->loadResSyn();
    other->put(kYes, shared);
    loaded_->put(kYes, shared);
    // Null means that nothing was displaced: putting in the same object again changes nothing.
    EXPECT_EQ(loaded_->put(kYes, shared), nullptr);
    drainAutoreleasePool();
    // False, because the other set still holds the resource; it stays loaded and can be found
    // under its name.
    EXPECT_FALSE(other->recycle(shared));
    EXPECT_EQ(ResManager::getInstance()->findRes(kYes), shared);

    IRes* replacement = createRes(kYes);
    replacement->loadResSyn();
    // The replacement has the same name, so the old resource is displaced and returned. That was
    // its last set, so it is recycled, while the picture stays cached through the replacement
    // until the set lets go of that too.
    ASSERT_EQ(loaded_->put(kYes, replacement), shared);
    EXPECT_TRUE(shared->isRecycled());
    EXPECT_EQ(ResManager::getInstance()->getResReference(shared, true), nullptr);
    EXPECT_TRUE(loaded_->recycle(kYes));
    EXPECT_FALSE(isCached(kYes));
}

TEST_F(Resources, ABatchReportsEachStepTwiceAndCompletesDespiteAMissingFile) {
    batch_->loadRes(createRes(kYes), false);
    batch_->loadRes(createRes("no/such.png"), false);
    batch_->loadRes(createRes("lianhua/fire.plist"), true);
    batch_->start(&recorder_);
    // A second start must change nothing. The doubled fractions don't come from it, as a batch
    // started once reports each step twice as well.
    batch_->start(&recorder_);
    ASSERT_TRUE(runToCompletion());
    // The missing file counts as a step like the others, so three files give 1/3, 2/3 and 3/3.
    EXPECT_THAT(heard_, ElementsAre("start", "0.33", "0.33", "0.67", "0.67", "1.00", "1.00", "complete"));
    EXPECT_TRUE(loaded_->contain(kYes));
    EXPECT_TRUE(SheetCache::instance().find("fire-0001.png"));
}

// No frame is run here, so whatever is heard was reported before start() returned. The empty batch
// reports no progress at all, only its start and its end.
TEST_F(Resources, EmptyAndCachedBatchesCompleteInsideStart) {
    makeRef<LoadCount>()->start(&recorder_);
    TextureCache::instance().load(kYes);
    batch_->loadRes(createRes(kYes), false);
    batch_->start(&recorder_);
    EXPECT_THAT(heard_, ElementsAre("start", "complete", "start", "1.00", "1.00", "complete"));
}

TEST_F(Resources, SerialLoadsTakeAFrameEachEvenWhenCachedAndThenTheTimerStops) {
    for (const std::string& file : {kYes, kCoin, kSoul}) {
        TextureCache::instance().load(file);
        batch_->loadRes(createRes(file), true);
    }
    batch_->start(&recorder_);
    // Although all three pictures are cached, each frame may add just one of them to the set, in
    // the order in which they were asked for.
    for (const std::string& file : {kYes, kCoin, kSoul}) {
        EXPECT_FALSE(loaded_->contain(file));
        runFrame();
        EXPECT_TRUE(loaded_->contain(file));
    }
    EXPECT_EQ(heard_.back(), "complete");
    // A timer keeps its owner for the frame in which it fires.
    const int held = batch_->referenceCount();
    // Calls the scheduler directly because runFrame would drain the pool and drop the extra
    // reference that a firing timer takes. An unchanged count therefore shows that the timer has
    // stopped.
    Scheduler::instance().update(1.f / 60);
    EXPECT_EQ(batch_->referenceCount(), held);
    drainAutoreleasePool();
}

TEST_F(Resources, ADeadListenerIsNotCalledAndTheBatchGoesOn) {
    batch_->loadRes(createRes(kYes), false);
    batch_->loadRes(createRes(kCoin), true);
    // The temporary recorder dies at the end of this statement, once start() has returned. The
    // list it writes to lives on, so a later call would show up there.
    batch_->start(std::make_unique<Recorder>(heard_).get());
    ASSERT_TRUE(runFramesUntil([&] { return loaded_->contain(kCoin); }));
    EXPECT_THAT(heard_, ElementsAre("start"));
}

TEST_F(Resources, LoadsThatEndAfterTheirBatchIsReleasedOrGoneAreGivenBack) {
    batch_->loadRes(createRes(kYes), false);
    batch_->start(&recorder_);
    // The load may still be running when its batch goes. Its result must not stay in the cache,
    // and neither may that of the set below, which is released while it loads.
    batch_ = nullptr;
    const RefPtr<RaidSceneRes> set = RaidSceneRes::createForeverRes();
    set->startLoad(&recorder_);
    set->releaseRes();
    drainAutoreleasePool();
    letLoadsEnd();
    letLoadsEnd();
    EXPECT_THAT(heard_, ElementsAre("start", "start"));
    // Counts the whole shared cache, so a picture left behind by an earlier test would fail here
    // too.
    EXPECT_EQ(TextureCache::instance().size(), 0u);
    // Releasing a set unloads its files but keeps the list of them, so the set still knows its 35.
    EXPECT_EQ(set->getResSize(), 35);
}

TEST_F(Resources, AReleasedSetLeavesNoObjectBehind) {
    // Clears stale references before counting, as their removal further down would otherwise lower
    // the final count and could hide a leak.
    ResManager::getInstance()->clearResReference();
    const int before = Ref::liveCount();
    // The second visit replaces the set of the first, which must then be freed as well. The shared
    // picture has to survive that exchange.
    for (int visit = 0; visit < 2; ++visit) {
        MysteryRes* set = MysteryRes::createForeverRes();
        set->startSynLoad();
        ResSingleton::getInstance()->setMysteryRes(set);
    }
    EXPECT_TRUE(isCached("mystery/tag_title.png"));
    ResSingleton::getInstance()->recycleMysteryRes();
    ResManager::getInstance()->clearResReference();
    drainAutoreleasePool();
    EXPECT_EQ(Ref::liveCount(), before);
}

// Puts a new user in place without any server. The role has to be set before its level can be.
void signInAtLevel(int level) {
    UserInfo* user = createRef<UserInfo>();
    user->setRoleInfo(RoleInfo::create());
    user->getRoleInfo()->level = level;
    UserManager::getInstance()->setUserInfo(user);
}

TEST_F(Resources, TheActivitySetGrowsWithTheRolesLevel) {
    // The set grows by 7 files at level 11 and by 21 at 25, while 14 and 24 give the same 95;
    // these pairs pin where the steps lie.
    for (const auto& [level, size] : {std::pair{10, 20}, {11, 27}, {13, 63}, {14, 95}, {24, 95}, {25, 116}}) {
        signInAtLevel(level);
        EXPECT_EQ(ActivityRes::createForeverRes()->getResSize(), size) << level;
    }
}

TEST_F(Resources, EveryFileOfEverySetLoads) {
    ASSERT_TRUE(ConfigManager::getInstance()->load());
    // Above 25, the highest level tried in the test before, so the activity set includes what that
    // level adds.
    signInAtLevel(60);
    std::vector<ResSet*> sets{CommonRes::createForeverRes(),    ActivityRes::createForeverRes(),
                              BangPaiRes::createForeverRes(),   FriendRes::createForeverRes(),
                              MysteryRes::createTempRes(),      PhbRes::createForeverRes(),
                              RaidSceneRes::createForeverRes(), RaidPopUpRes::create()};
    // The raid pop-up depends on the map, so each map of the table gets a set of its own.
    for (const int map : ConfigManager::getInstance()->getRaidDictionary().keys())
        sets.push_back(RaidPopUpRes::create(map));
    EXPECT_EQ(sets.front()->getResSize(), 252);
    for (ResSet* set : sets) {
        // An empty set would load without a fault and prove nothing.
        EXPECT_GT(set->getResSize(), 0);
        set->startSynLoad();
        set->releaseRes();
    }
    EXPECT_THAT(log_.faults, IsEmpty());
}

TEST(Music, ObeysTheSwitchAndDoesNotRestartATune) {
    MusicManager& music = *MusicManager::getInstance();
    Settings::instance().setBool("backgroundmusic", false);
    music.playMainBgMusic();
    // The switch governs only the music, so the button must still be heard while it is off.
    music.playBtnSoundEffect();
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_EQ(audio::lastEffect(), "music/button.wav");

    Settings::instance().setBool("backgroundmusic", true);
    music.playMainBgMusic();
    // Starting a tune sets the volume, so an untouched volume shows that none was started.
    audio::setMusicVolume(0);
    music.playMainBgMusic();
    EXPECT_EQ(audio::getMusicVolume(), 0);
    audio::stopMusic();
    // After a stop the same tune has to start again, which the restored volume of 0.5 shows.
    music.playMainBgMusic();
    EXPECT_EQ(audio::getMusicVolume(), 0.5f);
    music.playPveBgMusic();
    EXPECT_EQ(audio::currentMusic(), "music/pve.mp3");
}

TEST(Music, EveryTuneSoundAndTagThatTheConstantsNameExists) {
    const std::string source =
        files::read(std::filesystem::absolute("Classes/util/Constants.h").string()).value();
    int named = 0;
    // Cutting at the quotation marks yields the texts and the code between them alike; the folder
    // prefix then picks out the file names.
    for (const std::string& text : TextUtils::split(source, "\"")) {
        if (!text.starts_with("music/") && !text.starts_with("common/")) continue;
        EXPECT_TRUE(files::exists(text)) << text;
        ++named;
    }
    EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace tarno
