// The hub's player corner, team and scenery.

#include <algorithm>

#include "engine/anim/Armature.h"
#include "fight/artifact/FB.h"
#include "hub/MainScene.h"
#include "hub/OptionBar.h"
#include "hub/gloabVarible.h"
#include "kit/Screen.h"
#include "user/AppUtils.h"
#include "util/Tools.h"

namespace tarno {
namespace {

// Filled in team order: the first hero stands at x 420, the second at 270 to his left, the third
// at 570 to his right, so a short team stays round the middle. The number of places also caps the
// team in initHeroData.
constexpr Vec2 kModelPlaces[] = {{420, 95}, {270, 95}, {570, 95}, {123, 95}, {720, 95}};
constexpr Vec2 kTaskDot{935, 420};
constexpr Vec2 kDailyDot{70, 266};
constexpr float kCloudSpeed = 50;
constexpr int kCloudTag = 9;
/// Clouds cross at a height between these.
constexpr int kCloudLow = 400, kCloudHigh = 540;
constexpr float kPortraitScale = 0.9f;
constexpr float kPressedWhirlScale = 1.1f;

// Reads the formation once, for initHerosView. An entry whose hero can't be found is skipped, so
// the team may be shorter than the formation. The stable sort leaves heroes that compare equal in
// formation order.
RefVector<HeroInfo> initHeroData() {
    RefVector<HeroInfo> team;
    for (const auto& entry : player().getUserPos()) {
        if (HeroInfo* hero = UserInfoUtils::getHeroInfoByKey(entry.heroId)) team.emplace_back(hero);
    }
    std::stable_sort(team.begin(), team.end(), AppUtils::sortHeroByAttackPosAndRole);
    // The cut keeps each team index valid in kModelPlaces. Because of the min it can only shrink
    // the team: 7 heroes become 5, while 3 stay 3.
    team.resize(std::min(team.size(), std::size(kModelPlaces)));
    return team;
}

// Only the player's own hero is animated, and only when its config is there; the others get a
// still picture. The artifact is laid over either kind of figure, and a hero without one gets no
// extra child.
void showFigure(Widget& model, const HeroInfo& hero) {
    auto& figure = widgetIn<ImageView>(model, "roleImageView");
    if (hero.isRole() && hero.getHeroInfoConfig()) {
        std::string name;
        const std::string file = FileUtils::generateBreathAnimPath(role().getRoleId(), name);
        Armature* breathing = figure.add(Armature::create(name, file));
        breathing->setAnchor(anchors::kBottom);
        breathing->setScaleX(-1);
        breathing->play(name);
    } else {
        figure.setImage(figureOf(hero.getHeroInfoConfig()));
    }
    if (const EquipItem* artifact = hero.getEquipDic().get(EquipSlot::Artifact)) {
        widgetIn(model, "fbImageView").addChild(PKUtils::mapFB(artifact->getId(), nullptr));
    }
}

}  // namespace

// Overwrites what the corner shows and adds no nodes, so it can run again on news of the player
// and after a task reward.
void MainScene::initTouXiang() {
    const UserInfo& user = player();
    setText("tiliLabel", formatText("%d/%d", user.getTili(), user.getMaxTili()));
    widget<LoadingBar>("tiliProgressBar")
        .setPercent(Tools::getPercentProgress(user.getTili(), user.getMaxTili()));
    setText("jingbiLabel", user.getGold());
    setText("yuanbaoLabel", user.getYuanbao());
    setText("levelLabel", role().level);
    setText("vip_level", user.getVipInfo() ? user.getVipInfo()->getVipLevel() : 0);
    if (const HeroInfoConfig* config = role().getHeroInfoConfig()) {
        setImage("roletouxiang_btn", FileUtils::generateRoundHeroTxImgPath(config->getImg()));
    }
    widget("roletouxiang_btn").setScale(kPortraitScale);
}

// Clones the hidden pattern once per hero and tags each clone with its index in team_. heroClick
// and refreshHeroView find the hero by that tag, so tags and team_ must stay in step. The depth is
// count - i: in a team of five the first hero gets 5 and the last 1, so heroes earlier in the
// order are drawn over later ones.
void MainScene::initHerosView() {
    team_ = initHeroData();
    Widget& pattern = widget("modelHeroPanel");
    const int count = static_cast<int>(team_.size());
    for (int i = 0; i < count; ++i) {
        Widget* model = widget("rolePanel").add(pattern.clone(), kModelPlaces[i], count - i);
        model->setTag(i);
        model->setShown(true);
        showFigure(*model, *team_[i]);
        whenTapped(*model, [this, model] { heroClick(*model); });
    }
    pattern.setShown(false);
}

void MainScene::heroClick(Widget& model) {
    MyLog::d("hero click %s", model.getName());
    CallRenWuscene(team_.at(model.getTag()));
}

// Updates only the type picture and the name of the models in place. It does not read the
// formation again, so the heroes stay those that initHerosView chose. Each child of rolePanel must
// carry a tag that is an index in team_.
void MainScene::refreshHeroView() {
    for (const auto& model : widget("rolePanel").getChildren()) {
        const HeroInfo& hero = *team_.at(model->getTag());
        const HeroInfoConfig* config = hero.getHeroInfoConfig();
        showImage(*model, "lvLabel", config ? FileUtils::generateHeroTypeImgPath(config->getType()) : "");
        showName(*model, "nameLabel", hero.getName(), ConfigUtils::getHeroColor(&hero));
    }
}

// Creates the two dots that refreshTaskUI and refreshDalyTaskHongdian use without a null check, so
// it must run before either of them.
void MainScene::decorate() {
    taskDot_ = add(Sprite::create(kRedDotPicture), kTaskDot);
    taskDot_->setName("taskDot");
    dailyDot_ = add(Sprite::create(kRedDotPicture), kDailyDot);
    refreshTaskUI();
    spinForever(widget("zhandou_huan"), 2, 900);
    spinForever(widget("nantianmen_xuanqo"), 1.5f, -360);
    spinForever(widget("omlinereward_huan"), 1);
    setShown("omlinereward_huan", false);
    if (!hasOnlineRewardsLeft()) showOnlineRewardsDone();
    widget("hasMessage_tag").setVisible(gloabVarible::getInstance()->getHasNewChat());
}

void MainScene::scrollClick(Widget& whirl, TouchEvent event) {
    whirl.setScale(whirl.isPressed() ? kPressedWhirlScale : 1);
    if (event == TouchEvent::Ended) toast(Text::NotOpenYet);
}

// Sends one cloud across the screen, from just outside one edge to just outside the other. With a
// screen 800 wide and a cloud 200 wide the distance is 1000: heading 1 starts at x -100 and ends
// at 900, heading -1 goes the other way, and at speed 50 both take 20 seconds. The cloud removes
// itself at the end, so nothing has to keep track of it.
void MainScene::createCloud() {
    Sprite* cloud = Sprite::create("raid/cloud1.png");
    const float distance = kScreenSize.width + cloud->getSize().width;
    const float heading = Tools::randomLook(0, 2) == 0 ? 1 : -1;
    cloud->setTag(kCloudTag);
    widget("cloudPanel")
        .add(cloud, {kScreenCenter.x - heading * distance / 2, Tools::randomLook(kCloudLow, kCloudHigh)});
    cloud->runAction(
        act::sequence({act::moveBy(distance / kCloudSpeed, {heading * distance, 0}), act::removeSelf()}));
}

void MainScene::refreshTaskUI() {
    taskDot_->setVisible(UserInfoUtils::judgeHasMainTaskIsLinQu());
}

void MainScene::refreshDalyTaskHongdian() {
    dailyDot_->setVisible(player().getDaliyTaskCanLinQuNum() > 0);
}

}  // namespace tarno
