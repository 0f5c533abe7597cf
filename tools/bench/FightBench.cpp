/*
 * Measures a whole fight as it is replayed. `fullBattle` sets up both teams and has the rules play
 * them into a report, which `BattlefieldAuto` then replays under the director's ticks. Each tick
 * is timed alone on the thread's processor clock, and the 99th percentile and the highest
 * draw-call count become counters. The tables must be loaded before the fighters are built, since
 * their skills are looked up there.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "data/ConfigUtils.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "fight/BattlefieldAuto.h"
#include "fight/rules/Reports.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

constexpr int kFirstEpicHero = 140001;
// Indexed by row, so both teams carry the same artifacts.
constexpr int kArtifacts[kStationCount] = {511003, 511004, 511009, 511016, 511019, 511004};
constexpr int kFramesPerDraw = 5;

/// The processor time of this thread, which other programs on the machine do not inflate.
double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Six heroes a side, each with a skill and an artifact.
RefPtr<FightReceiveInfo> fullBattle() {
    AutoFightReceiveInfo setup;
    for (int index = 0; index < 2 * kStationCount; ++index) {
        // With six stations, index 8 is team 0-based 1, row 2: team id 2, position 3, hero 140004.
        const int team = index / kStationCount, row = index % kStationCount;
        auto& fighter = *setup.getHeroArr().emplace_back(makeRef<AutoFightHeroReceiveInfo>());
        fighter.setHeroKey(fighterKey(team, row + 1));
        fighter.setTeamId(team + 1);
        fighter.setPosition(row + 1);
        fighter.setHeroId(kFirstEpicHero + row + team);
        fighter.setSkillId(ConfigUtils::getHeroInfoConfigById(fighter.getHeroId())->getSkillId());
        fighter.setFbId(kArtifacts[row]);
        fighter.setFbMapSkillId(kArtifacts[row]);
        fighter.setFbTriggerProbability(25);
        fighter.setHp(3000);
        fighter.setAtk(300);
        fighter.setHit(100);
    }
    return Reports::playBattle(setup).report;
}

/// A replay of full teams at 60 frames a second, without the scene's own widgets. Nothing is preloaded.
void fullTeams(benchmark::State& state) {
    std::string whyNot;
    std::unique_ptr<Window> window;
    // A window is opened only if there is no context yet; it is held at function scope so that it
    // lasts through the whole replay.
    if (Window::contextNumber() == 0 && !(window = Window::open({.offscreen = true}, whyNot))) {
        return state.SkipWithError(whyNot.c_str());
    }
    MyLog::shieldLogger();
    ConfigManager::getInstance()->load();
    // A fixed seed, set before the battle is played, keeps the chance in it the same from run to
    // run.
    rng::seed(1);
    Director& director = Director::instance();
    std::vector<double> updates;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto round : state) {
        const RefPtr field = BattlefieldAuto::create(nullptr, *fullBattle());
        director.replaceScene(Scene::with(field));
        for (field->startBattle(); !field->isFinish();) {
            const double start = threadMilliseconds();
            director.tick(AppConstant::FRAME_DURATION * AppConstant::DEFAULT_SPEED_VALUE);
            updates.push_back(threadMilliseconds() - start);
            // Updates 5, 10, 15 and so on are followed by a draw, which stays outside the tick's
            // timing.
            if (updates.size() % kFramesPerDraw != 0) continue;
            director.draw(kScreenSize);
            mostDrawCalls = std::max(mostDrawCalls, Renderer::instance().getDrawCalls());
        }
        director.reset();
    }
    std::sort(updates.begin(), updates.end());
    // With 250 sorted samples this reads index 247; the rounding down keeps the index below the
    // size.
    state.counters["update_p99_ms"] = updates[updates.size() * 99 / 100];
    state.counters["most_draw_calls"] = mostDrawCalls;
}

BENCHMARK(fullTeams)->Name("Fight/full_teams")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarno
