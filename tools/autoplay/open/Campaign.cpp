#include "activity/campaign/CampaignTips.h"
#include "activity/campaign/RaidScene.h"
#include "fight/FightScene.h"
#include "fight/rules/ScriptedFights.h"
#include "tools/autoplay/Openable.h"

namespace autoplay {
using namespace tarno;
namespace {

/// A campaign fight that arrives as a report, which the practice server never sends. With a second number the
/// report names a fighter twice.
Scene* reportedMission(const std::vector<int>& numbers) {
    const RefPtr<FightReceiveInfo> report = reportOf(ScriptedFight::Rescue);
    if (numbers.size() > 1) report->getHeroArr().push_back(report->getHeroArr().front());
    return FightScene::scene(FightKind::Campaign, numbers.at(0), report.get(), nullptr);
}

const Openable kCampaign[] = {
    {"RaidPopUp", [](const std::vector<int>& map) { return RaidScene::scene(map.at(0)); }},
    {"FightScene", reportedMission},
    {"RaidOutOf", [] { return RaidOutOf::create(); }},
};

}  // namespace
}  // namespace autoplay
