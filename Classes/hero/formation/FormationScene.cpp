/*
 * Draws the stations and a paged list of heroes, and turns taps and drags into new formations for
 * the server. A touch picks a source region, enough movement makes it a drag, and lifting the
 * finger ends in a tap or a drop. Both edit a copy of the formation, so the stations are redrawn
 * only once a reply arrives. Regions are measured from the layout each time they are needed, and a
 * region's index means a station or a place in the sorted list, depending on its type.
 */
#include "hero/formation/FormationScene.h"

#include "hero/HeroViews.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "message/AccountMessages.h"
#include "user/AppUtils.h"

namespace tarno {
namespace {

using Type = DragData::Type;

constexpr int kPerPage = 8;
/// The formation position that each station panel shows.
constexpr std::array kPositions{5, 2, 4, 1, 6, 3};
constexpr std::array kAttackOrderPictures{
    "formation/formation_one_gong.png",   "formation/formation_two_gong.png",
    "formation/formation_three_gong.png", "formation/formation_four_gong.png",
    "formation/formation_wu_gong.png",    "formation/formation_liu_gong.png"};

// The longest movement along either axis, in whole units, that still counts as a tap.
constexpr int kLongestTap = 3;
constexpr int kDragPictureTag = 10000;
constexpr float kDragPictureScale = 0.7f;
constexpr Vec2 kDragPictureOffset{-20, 20};
constexpr float kNameGap = 2;

// Turns a panel index into a formation position: panel 0 stands for position 5, panel 3 for
// position 1. An index outside the table throws.
int positionOf(const DragData& station) {
    return kPositions.at(station.pos);
}

bool isOpen(int position) {
    return role().level >= ConfigUtils::getFormationLevelLimit(position);
}

void showHero(Node& panel, const HeroInfo* hero) {
    for (const char* name :
         {"shadowImageView", "nameLabel", "kuangImageView", "heroType", "heroPanel/roleImageView"})
        widgetIn(panel, name).setShown(hero != nullptr);
    widgetIn(panel, "duizhangImageView").setVisible(hero && hero->isRole());
    if (!hero) return;
    showImage(panel, "roleImageView", figureOf(hero->getHeroInfoConfig()));
    showImage(panel, "heroType", FileUtils::generateHeroTypeImgPath(heroRow(*hero).getType()));
    showText(panel, "heroLevelLabel", levelText(hero->level));
    showText(panel, "nameLabel", hero->getName(), ConfigUtils::getHeroColor(hero));
    placeAfter(widgetIn(panel, "nameLabel"), widgetIn(panel, "heroType"), kNameGap);
}

// The attack order counts from 1 and the pictures from 0, so a hero who attacks third gets the
// picture at index 2. The opening notice is filled in even for an open position, where its
// background is hidden.
void showStation(Node& panel, int position, const HeroInfo* hero) {
    showHero(panel, hero);
    widgetIn(panel, "positionImageView").setVisible(hero != nullptr);
    if (hero)
        showImage(panel, "positionImageView",
                  kAttackOrderPictures.at(UserInfoUtils::getAttackPos(position) - 1));

    const int level = ConfigUtils::getFormationLevelLimit(position);
    const std::string notice = UIUtils::getKaiQiFilePath(level);
    widgetIn(panel, "kaiqiBgIamgeView").setVisible(!isOpen(position));
    showImage(panel, "kaiqiIamgeView", notice);
    // Only some levels have a picture.
    showText(panel, "kaiqiLabel", notice.empty() ? formatText(Text::OpensAtLevel, level) : "");
}

}  // namespace

FormationScene::FormationScene() = default;

void FormationScene::initView() {
    loadLayout("formation.csb");
    onGuidedTap("closeButton", [] { goTo(MainScene::scene()); });
    onTap("prePageButton", [this] { prePage(); });
    onTap("nextPageButton", [this] { nextPage(); });
    setGuideWindow(GuideWindow::Formation);
    enableTouch();
    // Also for a change that was asked for on an earlier visit.
    onReply<EditTeamReceiveInfo>(Msg::EditFormation, [this](auto&) { refresh(); });
    refresh();
}

// Sorts the heroes anew and redraws both halves of the screen. The page number survives, but
// setPage clamps it in case the list has become shorter.
void FormationScene::refresh() {
    heroes_ = sortedHeroes(AppUtils::sortFormationHero);
    setText("renNumLabel", std::ssize(heroes_));
    setText("teamheroNumLabel",
            formatText("%d/%d", player().getUserPos().size(), UserInfoUtils::computeMaxTeamHeroNum()));
    setText("zhanliLabelAtlas", UserInfoUtils::computeTeamFight(UserInfoUtils::kRootPower));
    // A region's index is counted over the panel's children in order, so it also finds the child
    // that the region was made from.
    for (const DragData& station : regions("teamHeroPanel", Type::Station))
        showStation(*widget("teamHeroPanel").getChildren()[station.pos], positionOf(station),
                    heroAt(station));
    setPage(page_);
}

void FormationScene::setPage(int page) {
    // What is being dragged may no longer stand where it was taken from.
    endDrag();
    // Rounds up, so a partly filled page counts: 17 heroes give (17 + 7) / 8 = 3 pages.
    const int pageCount = (static_cast<int>(heroes_.size()) + kPerPage - 1) / kPerPage;
    page_ = std::clamp(page, 0, pageCount - 1);
    setText("pageLabel", formatText("%d/%d", page_ + 1, pageCount));
    for (const DragData& entry : regions("showHeroPanel", Type::List)) {
        Node& panel = *widget("showHeroPanel").getChildren()[entry.pos];
        const HeroInfo* hero = heroAt(entry);
        showHero(panel, hero);
        // A listed hero who is not on offer is already in the team, which is what this mark shows.
        widgetIn(panel, "shangzhengImageView").setVisible(hero && !offersHero(entry));
    }
}

// The boxes are in world coordinates and describe the layout at the moment of the call. The index
// belongs to the outer child even when the box is that of the inner widget.
std::vector<DragData> FormationScene::regions(std::string_view panel, Type type, std::string_view inner) {
    std::vector<DragData> found;
    for (Node* child : widget(panel).getChildren()) {
        const Node& shown = inner.empty() ? *child : widgetIn(*child, inner);
        found.push_back({type, static_cast<int>(found.size()), shown.getWorldBox()});
    }
    return found;
}

// A list region depends on the current page: panel 3 of page 1 is hero 1 * 8 + 3 = 11. The same
// region therefore names another hero after the page or the sorting changes.
HeroInfo* FormationScene::heroAt(const DragData& region) const {
    if (region.isStation()) {
        const std::optional<int> heroId = player().getUserPos().heroAt(positionOf(region));
        return heroId ? UserInfoUtils::getHeroInfoByKey(*heroId) : nullptr;
    }
    const int index = page_ * kPerPage + region.pos;
    return region.type == Type::List && index < std::ssize(heroes_) ? heroes_[index].get() : nullptr;
}

bool FormationScene::offersHero(const DragData& region) const {
    const HeroInfo* hero = heroAt(region);
    return hero && (region.isStation() || !UserInfoUtils::isHeroInTeam(hero->getHeroId()));
}

// A station takes a hero from anywhere if its position is open. Other targets take only a hero who
// comes from a station: the remove panel takes even the leader, whom drop then refuses with a
// message, while a list entry needs a hero outside the team to trade places with.
bool FormationScene::accepts(const DragData& target, const DragData& source) const {
    if (target.type == source.type && target.pos == source.pos) return false;
    if (target.isStation()) return isOpen(positionOf(target));
    if (!source.isStation()) return false;
    return target.type == Type::Remove || (offersHero(target) && !heroAt(source)->isRole());
}

// Compares the whole picture with the targets, not the finger's position. When it overlaps
// several, the first acceptable one wins, with list entries before stations and the remove panel
// last.
std::optional<DragData> FormationScene::targetUnder(const Rect& picture, const DragData& source) {
    const std::vector<DragData> removal{{Type::Remove, 0, widget("xiazhengDragPanel").getWorldBox()}};
    for (const auto& targets :
         {regions("showHeroDragPanel", Type::List), regions("teamDragPanel", Type::Station), removal}) {
        for (const DragData& target : targets) {
            if (accepts(target, source) && !target.box.intersection(picture).isEmpty()) return target;
        }
    }
    return std::nullopt;
}

bool FormationScene::touchBegan(const Touch& touch) {
    endDrag();
    for (const auto& sources : {regions("teamHeroPanel", Type::Station, "roleImageView"),
                                regions("showHeroPanel", Type::List, "roleImageView")}) {
        for (const DragData& region : sources) {
            // The first match is kept, so stations take precedence over list entries.
            if (!source_ && region.box.contains(touch.location) && offersHero(region)) source_ = region;
        }
    }
    return true;
}

void FormationScene::touchMoved(const Touch& touch) {
    if (!source_) return;
    if (!dragPicture_) {
        const Vec2 way = touch.location - touch.start;
        // The fraction is cut off before comparing: a movement of 3.9 is still a tap, one of 4
        // starts the drag. Once the picture exists this test is skipped, so moving back to the
        // start doesn't turn a drag into a tap.
        if (static_cast<int>(std::max(std::abs(way.x), std::abs(way.y))) <= kLongestTap) return;
        dragPicture_ = add(Sprite::create(figureOf(heroAt(*source_)->getHeroInfoConfig())));
        dragPicture_->setScale(kDragPictureScale);
        dragPicture_->setTag(kDragPictureTag);
    }
    dragPicture_->setPosition(touch.location + kDragPictureOffset);
}

// The existence of the picture tells a drag from a tap. A drag released over no acceptable target
// changes nothing.
void FormationScene::touchEnded(const Touch&) {
    if (!source_) return;
    if (!dragPicture_) {
        tap(*source_);
    } else if (const auto target = targetUnder(dragPicture_->getWorldBox(), *source_)) {
        drop(*source_, *target);
    }
    endDrag();
}

// Can be called at any time, also when nothing is being dragged. The pointer is cleared along with
// the picture's removal so that no later touch uses it.
void FormationScene::endDrag() {
    source_.reset();
    if (Node* picture = std::exchange(dragPicture_, nullptr)) picture->removeFromParent();
}

void FormationScene::tap(const DragData& source) {
    if (isLoading()) return;
    const HeroInfo& hero = *heroAt(source);
    if (source.isStation()) {
        // The leader goes through here even when alone, because drop answers with the message that
        // the leader must stay. For others, the last hero can't be taken out.
        if (hero.isRole() || !UserInfoUtils::isTeamHasOnlyOneHero())
            return drop(source, {Type::Remove, 0, {}});
        toast("team must has one hero");
        return;
    }
    notifyGuide();
    // Position 0 means that there is no place to go to.
    if (const int position = UserInfoUtils::getPriorityGoToTeamPosition()) {
        Formation formation = userManager().copyUserPos();
        formation.set(position, hero.getHeroId());
        sendFormation(formation);
    } else {
        toast(Text::TeamFull);
    }
}

void FormationScene::drop(const DragData& source, const DragData& target) {
    const HeroInfo& moved = *heroAt(source);
    const HeroInfo* displaced = heroAt(target);
    // Only a hero from the list who lands on an empty station makes the team larger. Replacing
    // someone or moving between stations is possible with a full team.
    if (!source.isStation() && !displaced && UserInfoUtils::isTeamFull()) {
        toast(Text::TeamFull);
        return;
    }
    if (!target.isStation() && moved.isRole()) {
        toast(Text::LeaderMustStay);
        return;
    }
    // The two change places; a hero who lands anywhere but on a station leaves the team.
    Formation formation = userManager().copyUserPos();
    // The old station is emptied first and then given to the displaced hero, if there is one.
    // Dragging from position 5 to an occupied position 1 thus swaps the two.
    if (source.isStation()) {
        formation.erase(positionOf(source));
        if (displaced) formation.set(positionOf(source), displaced->getHeroId());
    }
    if (target.isStation()) formation.set(positionOf(target), moved.getHeroId());
    sendFormation(formation);
}

// The team is changed from the positions in the reply, not from the formation that was sent. The
// handler uses nothing of this screen; redrawing is left to the one registered in initView.
void FormationScene::sendFormation(const Formation& formation) {
    request(ServerMessageSender::sendEditTeamMessage, formation).apply<EditTeamReceiveInfo>([](auto& team) {
        userManager().changeTeamMember(team.getPosMap());
    });
}

}  // namespace tarno
