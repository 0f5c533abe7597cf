/*
 * Lets the player pick a number of sweeps on a wheel and sends the request. Scrolling keeps the
 * number sizes and the stamina cost up to date, and count turns the wheel's position into the
 * number that startSweep checks and sends. The reply is handled in two steps: the first credits
 * the yield and charges stamina and tries, the second opens SaodangIngDlg to show it.
 */
#include "activity/campaign/SaodangDialog.h"

#include "activity/campaign/Missions.h"
#include "activity/campaign/SaodangIngDlg.h"
#include "kit/Screen.h"
#include "message/CampaignMessages.h"
#include "ui/ListViews.h"

namespace tarno {
namespace {

constexpr int kMostSweeps = 99;
constexpr int kNumberPitch = 110;
constexpr Vec2 kFirstNumber{263, 30};
constexpr Size kGlyph{30, 35};

/// A number swells as it nears the middle of the wheel.
float scaleAt(float x) {
    constexpr float kMiddle = 260.5f;
    constexpr float kReach = 52.5f;
    constexpr float kDivisor = 180;
    const float distance = std::abs(x - kMiddle);
    // At rest the first number sits at x 263, 2.5 from the middle, and is drawn at 258 / 180,
    // about 1.43. Its neighbour at 373 is 112.5 away, beyond the reach, and keeps scale 1.
    return distance > 0 && distance < kReach ? (kMiddle - distance) / kDivisor : 1;
}

RefVector<HeroInfo> team() {
    RefVector<HeroInfo> heroes;
    for (const Formation::Entry& entry : player().getUserPos()) {
        // Formation entries whose id yields no hero are left out.
        if (HeroInfo* hero = UserInfoUtils::getHeroInfoByKey(entry.heroId)) heroes.emplace_back(hero);
    }
    return heroes;
}

RefVector<HeroInfo> copiesOf(const RefVector<HeroInfo>& heroes) {
    RefVector<HeroInfo> copies;
    // The role is copied as a RoleInfo and the others as HeroInfo, so each copy keeps its own
    // kind.
    for (const auto& hero : heroes)
        copies.emplace_back(hero->isRole() ? RoleInfo::create(role()) : HeroInfo::create(*hero));
    return copies;
}

}  // namespace

void SaodangDialog::initView() {
    loadLayout("saodangDialog.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    setText("Label_title", formatText(Text::SweepTitle, mission_->getName()));
    initWheel();
    onTap("startSaodang_btn", [this] { startSweep(); });
    onTap("close_btn", [this] {
        if (mCloseCallback) mCloseCallback();
        removeMe();
    });
    playPanelSounds();
    popIn();
}

void SaodangDialog::initWheel() {
    const Widget& place = widget("Panel_1");
    Node* numbers = Node::create();
    numbers->setSize({place.getSize().width + kNumberPitch * kMostSweeps, place.getSize().height});
    for (int number = 1; number <= kMostSweeps; ++number) {
        numbers->add(AtlasLabel::create(formatText("%02d", number), "saodangDialog/number.png", kGlyph, '0'),
                     kFirstNumber + Vec2{kNumberPitch * (number - 1), 0});
    }
    wheel_ = add(MyScrollView::create(kNumberPitch, place.getSize(), numbers), place.getPosition());
    wheel_->setDirection(ScrollDirection::Horizontal);
    wheel_->setTouchPriority(kAboveListsPriority);
    wheel_->setOnScroll([this] { scrollViewDidScroll(); });
    // Called once by hand, so that sizes and cost are right before the first scroll.
    scrollViewDidScroll();
}

void SaodangDialog::scrollViewDidScroll() {
    for (const auto& number : wheel_->getContainer()->getChildren())
        number->setScale(scaleAt(wheel_->getContentOffset().x + number->getPositionX()));
    setText("Label_xiaohaotili", formatText(Text::SweepCost, Missions::kStamina * count()));
}

int SaodangDialog::count() const {
    // The index counts from 0: index 4 means 5 sweeps.
    return wheel_->getScrollIndex() + 1;
}

void SaodangDialog::startSweep() {
    // Read once, so the number checked, sent, charged and shown stays the same even if the wheel
    // turns later.
    const int sweeps = count();
    if (!Missions::allowsTries(*mission_, sweeps)) {
        showNotice(*this, textOf(Text::NoEliteTries));
        return;
    }
    if (player().getTili() < Missions::kStamina * sweeps) {
        toast(Text::NotEnoughStamina);
        return;
    }
    // All is credited with the reply, so that nothing depends on the show being watched to its end.
    requestQuietly(ServerMessageSender::sendSaoDangMessage, mission_->getId(), sweeps)
        .apply<SaoDangRecieveInfo>([id = mission_->getId(), sweeps, heroes = team()](auto& reply) {
            // This step captures the id, the count and the heroes but not the dialog, so crediting
            // needs nothing from it.
            const DropInfo& drop = *reply.getDropInfo();
            userManager().goldChange(drop.getGold());
            creditItems(drop.getDropItemArr());
            for (const auto& hero : heroes) hero->upgradeHero(drop.getExp());
            userManager().tiliChange(-Missions::kStamina * sweeps);
            Missions::countTries(id, sweeps);
        })
        .then<SaoDangRecieveInfo>([this, sweeps, before = copiesOf(team())](auto& reply) {
            // The copies in before are made while the request is set up, so they still hold the
            // levels from before upgradeHero ran on the live heroes.
            addChild(SaodangIngDlg::create(reply.getDropInfo(), sweeps, mission_->getName(), before));
        });
}

}  // namespace tarno
