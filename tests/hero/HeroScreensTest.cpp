/*
 * Drives the heroes' screens, the bag, the forge, the furnace, the formation and their popups on a
 * test stage, by touches and by hand-made server replies. A typical test sets up the player, the
 * role, the heroes and the items, opens a scene or a popup, touches widgets found by layout name,
 * and compares the requests sent with the expected ones. It then delivers a reply, where null
 * stands for a refusal, and checks the player's data and what is on show. The player, the tables
 * and the running scene are shared by the turns of a test's loop, so a turn sets again the amounts
 * it relies on.
 */
#include <gmock/gmock.h>

#include "data/DataEyeConstant.h"
#include "data/HeroCosts.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/TableView.h"
#include "guide/GuideUI.h"
#include "hero/HeroViews.h"
#include "hero/RenWuScene.h"
#include "hero/bag/HeChengDialog.h"
#include "hero/bag/ItemPopups.h"
#include "hero/forge/ForgeView.h"
#include "hero/forge/QiangHua.h"
#include "hero/formation/FormationScene.h"
#include "hero/furnace/FurnaceDialogs.h"
#include "hero/furnace/LianHua.h"
#include "hero/growth/HeroAttributeDialog.h"
#include "hero/growth/SkillUpgradeDialog.h"
#include "hero/growth/jingyandanLayer.h"
#include "kit/Screen.h"
#include "message/AccountMessages.h"
#include "message/HeroMessages.h"
#include "message/ItemMessages.h"
#include "message/Records.h"
#include "net/MessageData.h"
#include "net/SocketConnect.h"
#include "res/ResSingleton.h"
#include "tests/support/GameStage.h"
#include "user/AppUtils.h"

namespace {
using namespace tarno;

// Ids of rows in the item table. The first three are shown in ItemDetailDialog, and the sword and
// the hat are cast to EquipItem. The last is opened in fabaoDetailDlg and cast to FaBaoItem, so an
// id can't be exchanged for one of the other sort without changing the cast and the popup.
constexpr int kIronSword = 211001;
constexpr int kStrawHat = 211002;
constexpr int kBlueSpear = 213001;
constexpr int kDemonMirror = 511003;

/// The position map of an edit-formation request's body: its count, then a position and a hero id for each.
std::map<int, int> formationIn(const std::string& body) {
    // Reads a 32-bit number, lowest byte first, that starts one byte after the given offset, as
    // each number in the body has one byte before it. number(0) therefore reads bytes 1 to 4. A
    // body that is too short makes at() throw, so a malformed request fails the test instead of
    // yielding a wrong map.
    const auto number = [&](size_t at) {
        uint32_t value = 0;
        // The byte goes through unsigned char so that one above 127 isn't sign-extended, and is
        // widened to 32 bits before the shift, as the last byte moves up by 24 bits.
        for (int i = 0; i < 4; ++i)
            value |= uint32_t{static_cast<unsigned char>(body.at(at + 1 + i))} << (8 * i);
        return static_cast<int>(value);
    };
    std::map<int, int> formation;
    // The count takes 5 bytes and an entry takes 10, of which the first 5 are the position and the
    // other 5 the hero id. The second entry thus has its position at 15 and its hero at 20. Were a
    // position named twice, the later hero would replace the earlier one in the map.
    for (int entry = 0, count = number(0); entry < count; ++entry)
        formation[number(5 + 10 * entry)] = number(10 + 10 * entry);
    return formation;
}

// The fixture for the tests below. Its static helpers act on the stage's current scene and player,
// so a test can call them from plain lambdas that capture nothing.
class HeroScreens : public support::GameStage {
protected:
    HeroScreens() {
        // Opens a hundred bag slots, which the first test fills to the last. Tests about locked
        // slots set a lower number before they open their screen.
        player().setPackageNum(100);
        role().setRoleId(1);
        role().setSkillId(role().getHeroInfoConfig()->getSkillId());
        role().level = 20;
        // The two layouts are read here and handed over before a screen needs them. The first test
        // starts to count layout reads before it opens the heroes' screen and expects none, so it
        // depends on these two lines.
        UISingleton::getInstance()->setRenWuWidget(readLayout("renwu.csb"));
        UISingleton::getInstance()->setPagePanelWidget(readLayout("beibaoItemPanel.csb"));
    }

    /// The table has too few heroes, so each is a copy of a row under an id of its own.
    static void recruit(int count) {
        // Works on a copy of the table and puts the copy back once it is complete. The models are
        // listed before the first new row is set, so the choice of a model doesn't depend on rows
        // added by this loop.
        auto rows = tables().getAllHerosDictionary();
        const auto models = rows.values();
        for (int id = 1; id <= count; ++id) {
            // Twenty-five rows serve as models in turn: id 1 takes model 1, id 25 takes model 0
            // and id 26 takes model 1 again. The table must therefore hold at least 25 heroes. The
            // row is a new object, so that two ids never share one.
            rows.set(id, makeRef<HeroInfoConfig>(*models[id % 25]));
            HeroInfo* hero = HeroInfo::create();
            hero->setHeroId(id);
            // The skill comes from the new row, so the hero's skill and its kind belong together.
            // Ids start at 1 in every call: a later call with a higher count goes over the same
            // heroes again, and the picker's test, which asks for 10, 11 and 21 in turn, counts on
            // them not adding up.
            hero->setSkillId(rows.get(id)->getSkillId());
            hero->level = 1;
            userManager().addHero(hero);
        }
        tables().setAllHerosDictionary(rows);
    }

    // Puts a new item into the bag and returns it without handing over ownership. Tests in which
    // the piece leaves the bag, by a sale or by being worn, hold it in a RefPtr so that they can
    // still ask it for its key or level.
    static Item* give(int id, int amount = 1) {
        // The key is the bag's size before the item goes in: "0" in an empty bag, "1" after that.
        // Keys differ as long as the bag only grows.
        Item* item = Item::createById(id, amount, std::to_string(player().getUserItem().size()));
        userManager().addItemToBackpack(item);
        return item;
    }

    // The tenth of a second lets the new scene take the stage, so that scene() and the lookups by
    // name that follow find its widgets and not those of the scene before.
    static void show(Scene* next) {
        director().replaceScene(next);
        run(0.1f);
    }
    static Vec2 centre(std::string_view path) { return widgetIn(scene(), path).getWorldBox().center(); }

    /// The requests that an action sends.
    static std::vector<int> sentBy(const std::function<void()>& action) {
        // The recorder lives only as long as this call. Requests that a test sent earlier, and
        // left without an answer, don't show up in the result.
        const support::SentRequests sent;
        action();
        return sent.actions();
    }
    // Turns a yes or no into the list to compare with sentBy: exactly one request of this id, or
    // none. As whole lists are compared, a second request or one of another kind fails the test
    // too.
    static std::vector<int> sentOnly(Msg id, bool sent) {
        return sent ? std::vector{static_cast<int>(id)} : std::vector<int>{};
    }
    // Clears the scene first, so that a lookup by name can't find the popup of the turn before.
    // The wait gives the new popup time to open before it is touched.
    static void showPopup(Node* popup) {
        scene().removeAllChildren();
        scene().addChild(popup);
        run(0.3f);
    }
    // Empty when no notice is open, so that comparing with an empty string checks that nothing was
    // asked or told.
    static std::string notice() {
        Widget* text = findWidget(scene(), "contentLabel");
        return text ? text->getText() : "";
    }

    /// Touches a widget and lets go in the same frame, so that a reply can follow before any other.
    static void press(std::string_view path) {
        const Vec2 place = centre(path);
        director().touchBegan(place);
        director().touchEnded(place);
    }
    // A null record stands for a server's refusal. Declaring answer and press here hides the base
    // class's functions of the same names, which is why some tests write support::GameStage:: in
    // front to reach those.
    static void answer(Msg id, Ref* record) { deliver(id, record); }

    /// Runs the stage on to given times after the last answer, which took one frame.
    struct Timeline {
        // Starts at one frame because the answer has already used it up. until(0.6) after
        // until(0.45) runs only the 0.15 seconds between them, so a test must name its times in
        // rising order.
        float at = kFrame;
        void until(float seconds) {
            run(seconds - at);
            at = seconds;
        }
    };
    // Looks for the whole text, not a part of it. Tests that care how often a toast came up count
    // the entries of toasts() themselves.
    static bool toasted(const std::string& text) { return std::ranges::count(toasts(), text) > 0; }
    /// The last table of this direction under a node, or null.
    static const TableView* tableIn(const Node& root, ScrollDirection direction) {
        // Walks the tree depth first and lets a later find replace an earlier one. A table inside
        // another of the same direction wins over the outer one, as the children are searched
        // after the node itself has been noted, and a later sibling wins over both.
        const TableView* found = nullptr;
        for (const auto& child : root.getChildren()) {
            const auto* table = dynamic_cast<const TableView*>(child.get());
            if (table && table->getDirection() == direction) found = table;
            if (const TableView* inner = tableIn(*child, direction)) found = inner;
        }
        return found;
    }

    /// A strengthening of a piece to a level, for 2 stones and 100 gold, that leaves 30 yuanbao.
    static QiangHuaReviveInfo* attemptOn(const Item& piece, int newValue, int coolingMilliseconds) {
        // A reply always carries the level after the attempt, not a gain. Whether it was a success
        // is for the forge to tell by comparing that level with the piece's own, so a failure is
        // made by passing the present level or a lower one.
        auto* attempt = QiangHuaReviveInfo::create();
        attempt->setItemKey(piece.getKey());
        attempt->setItemId(piece.getId());
        attempt->setCailiaoId(Item::StrengthenStone);
        attempt->setCailiaoNum(2);
        attempt->setCoinNum(100);
        attempt->setNewValue(newValue);
        attempt->setNewColdTime(coolingMilliseconds);
        // This is the balance after the attempt and not a price: the test of failed replies starts
        // with 40 and expects 30 after a success, but still 40 after a failure.
        attempt->setNewYuanBaoNum(30);
        return attempt;
    }

    /// Opens the forge on a piece the role wears, with the cool-down the server names. The screen asks for it
    /// as it enters, so it enters once more to take this answer.
    static void openForge(const Item& piece, int coolingMilliseconds) {
        show(QiangHua::scene(QiangHua::From::Heroes, QiangHua::Tab::Hero, role(), piece.getKey()));
        Node& screen = *scene().getChildren().front();
        // Leaving and entering puts the screen's question again, and no frame runs between that
        // and the answer below. The scene's first child is taken for the screen.
        screen.onExit();
        screen.onEnter();
        // The answer is a bare number of milliseconds. Zero means a forge that is ready, and 20 *
        // 60 * 1000 one that cools for twenty minutes.
        auto* left = KavInteger::create();
        left->setValue(coolingMilliseconds);
        answer(Msg::StrengthenCooldown, left);
    }
};

// Fills the bag and the hero list, scrolls both to their ends and back, and checks that the second
// round costs no picture decoding and that no layout is read from file at any time.
TEST_F(HeroScreens, AFullBagAndSixtyHeroesScrollWithoutReadingOrDecodingAgain) {
    recruit(60);
    const auto kinds = tables().getAllItemsDictionary().keys();
    // The loop runs until the bag is full rather than a fixed number of times, so a gift that
    // doesn't take a slot of its own merely costs another turn. The kinds repeat once the table's
    // ids are used up.
    for (size_t i = 0; player().getUserItem().size() < 100; ++i) give(kinds[i % kinds.size()], 3);
    int layoutsRead = 0;
    const Subscription counter =
        NotificationCenter::instance().observe(kLayoutReadNotice, [&](Ref*) { ++layoutsRead; });
    show(RenWuScene::scene(nullptr));
    auto& pages = widgetIn<PageView>(scene(), "beibaoPageView");
    EXPECT_EQ(pages.getPageCount(), 3);

    // With way 1 a stroke drags the hero list upwards by 400 and turns the bag one page on; with
    // -1 both go back. Fifteen strokes are more than the five pages need, so the surplus ones
    // press against the end.
    const auto sweep = [&](float way) {
        for (int stroke = 0; stroke < 15; ++stroke) {
            drag(centre("listPanel") - Vec2{0, 200 * way}, centre("listPanel") + Vec2{0, 200 * way});
            drag(centre("beibaoPageView"), centre("beibaoPageView") - Vec2{150 * way, 0});
            run(0.5f);
        }
    };
    sweep(1);
    EXPECT_EQ(pages.getCurrentPage(), 4);
    // Taken after the first sweep, which may decode pictures as they come into view for the first
    // time. From here on, going all the way back and forth again must leave the count as it is.
    const int decoded = Bitmap::decodeCount();
    sweep(-1);
    sweep(1);
    EXPECT_EQ(Bitmap::decodeCount(), decoded);
    EXPECT_EQ(layoutsRead, 0);

    // The list's coordinates rise from its bottom edge, and a row is 84 high, so a height of 30
    // lies in the lowest row on show. After the last sweep that is the end of the list.
    tap(widgetIn(scene(), "listPanel").toWorld({45, 30}));
    EXPECT_EQ(shownText("heroNameLabel"), player().getUserHeros().get(55)->getName())
        << "the last of the list";
}

TEST_F(HeroScreens, BagPagesAreBuiltOneAheadAsTheyAreTurnedToAndShowTheirOwnSlots) {
    // A hundred slots make five pages of twenty; three are built on show.
    ASSERT_EQ(ConfigUtils::getConfigConstantValue(Constant::BagCapacity), 100);
    // Seventy open slots with 65 items give the three looks that a slot can have, and the fourth
    // page, with slots 60 to 79, shows all of them.
    player().setPackageNum(70);
    for (int i = 0; i < 65; ++i) give(kIronSword);
    show(RenWuScene::scene(nullptr));
    auto& pages = widgetIn<PageView>(scene(), "beibaoPageView");
    EXPECT_EQ(pages.getPageCount(), 3);
    const std::vector<Node*> marks = [] {
        // Each page has a dim dot with its mark over it.
        std::vector<Node*> found;
        // Dots and marks alternate among the row's children, so the marks are at 1, 3, 5, 7 and 9.
        // The size check below makes sure of five before they are indexed.
        const auto& row = widgetIn(scene(), "pageIndicatorPanel").getChildByTag(111)->getChildren();
        for (size_t i = 1; i < row.size(); i += 2) found.push_back(row[i]);
        return found;
    }();
    ASSERT_EQ(marks.size(), 5u);
    // After a turn there are page + 2 pages, but no more than five: 3 on page 1, still those built
    // on show, then 4 on page 2, 5 on page 3, and 5 on page 4, where nothing is left to build.
    for (const auto& [page, built] : {std::pair(1, 3), {2, 4}, {3, 5}, {4, 5}}) {
        SCOPED_TRACE(testing::Message() << "turned to page " << page);
        drag(centre("beibaoPageView"), centre("beibaoPageView") - Vec2{150, 0});
        run(0.5f);
        ASSERT_EQ(pages.getCurrentPage(), page);
        EXPECT_EQ(pages.getPageCount(), built);
        for (int mark = 0; mark < 5; ++mark) EXPECT_EQ(marks[mark]->isVisible(), mark == page) << mark;
    }
    // The fourth page, built on the way: slots 60 to 64 hold items, 65 to 69 are empty, and from 70 locked.
    Widget& fourth = *pages.getPage(3);
    // A slot's tag is its index in the whole bag and not on its page, which is what lets the
    // expectations below speak of 65 and 70.
    for (Node* slot : fourth.getChildren()) {
        const int index = slot->getTag();
        SCOPED_TRACE(index);
        EXPECT_EQ(widgetIn(*slot, "iv_item").isVisible(), index < 65);
        if (index >= 65) {
            EXPECT_EQ(widgetIn<ImageView>(*slot, "iv_itemBg").getImage(),
                      index < 70 ? "common/common_renwu_geziBg.png" : "renwu/renwu_lock_kuang.png");
        }
    }
    EXPECT_EQ(fourth.getChildren().front()->getTag(), 60);
}

// Checks that the tutorial's hole lies over the weapon wherever the bag shows it, and that the
// pages can't be moved from under it while the step is on.
TEST_F(HeroScreens, TheTutorialPointsAtTheSlotThatShowsTheWeaponAndKeepsItsPageStill) {
    constexpr int kStep = 44;
    auto steps = tables().getGuideDictionary();
    // An empty row is enough here. It gives the step's id something to be found under, and is set
    // in a copy of the table that then replaces it.
    steps.set(kStep, makeRef<GuideConfig>());
    tables().setGuideDictionary(steps);
    // The sword is the first item given but is ordered behind the 22 hats, at 0 to 21. It thus
    // shows in slot 22, on the second page of twenty, and a hole placed by the order of the bag's
    // list would miss it.
    give(kIronSword)->setPositionOrder(99);
    for (int i = 0; i < 22; ++i) give(kStrawHat)->setPositionOrder(i);
    RenWuScene* screen = RenWuScene::create(nullptr);
    show(Scene::with(screen));

    Guide* step = Guide::create();
    step->setGuideId(kStep);
    const auto* pointer = dynamic_cast<WidgetGuideUI*>(screen->getCustomGuideUI(step));
    ASSERT_TRUE(pointer);
    const Vec2 hole = pointer->getHole().center();
    // The start must come before the drag, as this is what holds the page still. The drag is long
    // enough to turn a page otherwise; were it to turn, the tap at the same place would no longer
    // show the sword's name. The finish must give the page view its touches back.
    screen->onGuideStart(step);
    drag(hole, hole - Vec2{300, 0});
    run(1);
    tap(hole);
    EXPECT_EQ(shownText("itemNameLabel"), "Iron Sword") << "a drag through the hole has turned the page";
    screen->onGuideFinish(step);
    EXPECT_TRUE(widgetIn(*screen, "beibaoPageView").isTouchable());
}

TEST_F(HeroScreens, TheForgeOpensOnTheMeantHeroAndSendsNothingAtTheHighestLevel) {
    recruit(30);
    HeroInfo* hero = player().getUserHeros().get(27);
    const RefPtr<Item> sword = give(kIronSword, 1);
    // Raises the level one by one until the cost rules allow no further step, so the test needs no
    // number for the highest level and follows the rules if they change.
    auto& piece = static_cast<EquipItem&>(*sword);
    while (HeroCosts::canStrengthen(Quality::White, piece.getValue())) piece.setValue(piece.getValue() + 1);
    userManager().addWeaponForHero(hero, sword);
    // Stones and gold are plentiful, so that a request held back can't be put down to the price.
    give(Item::StrengthenStone, 999);
    player().setGold(9'000'000);
    show(QiangHua::scene(QiangHua::From::Heroes, QiangHua::Tab::Hero, *hero, sword->getKey()));
    EXPECT_EQ(shownText("pieceName"), "Iron Sword");

    EXPECT_EQ(sentBy([] { tapOn("qianghua_btn"); }), std::vector<int>{});
}

// Follows one stack of strengthening stones through three places that must do nothing with it: the
// compose dialog, the item's own popup, and the layer that feeds pills to heroes.
TEST_F(HeroScreens, NothingIsComposedWithoutARecipeOrEatenWithoutExperience) {
    recruit(1);
    Item* stones = give(Item::StrengthenStone, 5);
    EXPECT_EQ(HeChengDialog::create(Item::StrengthenStone, true), nullptr);
    // A stack of a kind that is neither used nor a material offers no compose button either.
    auto rows = tables().getAllItemsDictionary();
    // The row is copied before its subtype is changed, and set in a copy of the table. Changing it
    // in place would alter the row that the table in use still holds.
    auto oddKind = makeRef<ItemConfig>(*rows.get(Item::StrengthenStone));
    oddKind->setSubType(3);
    rows.set(Item::StrengthenStone, oddKind);
    tables().setAllItemsDictionary(rows);
    scene().addChild(ItemDetailDialog::create(stones, &role(), false, true));
    run(0.3f);
    EXPECT_FALSE(widgetIn(scene(), "hasHCPanel").isVisible());
    EXPECT_TRUE(widgetIn(scene(), "noHCPanel").isVisible());
    scene().removeAllChildren();

    scene().addChild(jingyandanLayer::create(stones));
    run(0.3f);
    // The layer opens even for an item that gives no experience. The portrait's tap must then
    // leave the five stones alone and put no request in the queue.
    tap(centre("panel_txclick"));
    EXPECT_EQ(shownText("pillCount"), "5");
    EXPECT_EQ(Requests::instance().pendingCount(), 0);
}

TEST_F(HeroScreens, AFormationChangedDuringATouchEndsTheDrag) {
    recruit(1);
    role().level = 60;
    player().setUserPos({{1, HeroInfo::kRoleId}, {2, 1}});
    show(FormationScene::scene());
    // The second station shows position 2.
    Node& station = *widgetIn(scene(), "teamHeroPanel").getChildren()[1];
    const Vec2 from = widgetIn(station, "roleImageView").getWorldBox().center();
    // The touch stays down while the team changes under it. The new formation is stored and the
    // reply posted before the finger moves, so that the screen still holds a drag begun on a hero
    // who is no longer in the team.
    director().touchBegan(from);
    player().setUserPos({{1, HeroInfo::kRoleId}});
    auto* team = EditTeamReceiveInfo::create();
    team->setPosMap(player().getUserPos());
    ResponseResult* reply = ResponseResult::create();
    reply->setAction(Msg::EditFormation);
    reply->setResult(team);
    NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, reply);

    // Counted after the reply has been posted, so that only what the rest of the drag sends could
    // raise it. The touch ends over the panel that otherwise takes heroes out of the team.
    const size_t pending = Requests::instance().pendingCount();
    director().touchMoved(from + Vec2{0, 40});
    director().touchEnded(centre("xiazhengDragPanel"));
    run(0.1f);
    EXPECT_EQ(Requests::instance().pendingCount(), pending);
    EXPECT_EQ(player().getUserPos().size(), 1u);
}

// Tries taps and drops on the formation one level below, at and above the level that opens places
// 5 and 6, with a team of four and then of five. Replies are never delivered, so the stored team
// stays what the test set and is the base of every expected request.
TEST_F(HeroScreens, APlaceTakesATapFromItsLevelAndAFullTeamTakesAHeroOnlyInExchange) {
    // Places 5 and 6 open at the same level; a team holds five.
    const int opens = ConfigUtils::getFormationLevelLimit(5);
    ASSERT_EQ(ConfigUtils::getFormationLevelLimit(6), opens);
    // The station panels show the places 5, 2, 4, 1, 6, 3.
    const auto station = [](int place) {
        // The station order turned round: entry n is the index of the panel that shows place n,
        // such as 3 for place 1 and 0 for place 5. Entry 0 only fills the gap, as places are
        // counted from 1, and at() throws on a place above 6.
        constexpr std::array kStationOf{0, 3, 1, 5, 2, 0, 4};
        return widgetIn(scene(), "teamDragPanel").getChildren()[kStationOf.at(place)]->getWorldBox().center();
    };
    const auto closedMark = [](int place) -> Widget& {
        constexpr std::array kStationOf{0, 3, 1, 5, 2, 0, 4};
        return widgetIn(*widgetIn(scene(), "teamHeroPanel").getChildren()[kStationOf.at(place)],
                        "kaiqiBgIamgeView");
    };
    // The one hero in the list who is not in the team.
    const auto freeHero = []() -> Widget& {
        // Blank panels of the list have an invisible portrait and are passed over, as are heroes
        // with the team mark. Throwing when none is left ends the test with a clear message, where
        // a null reference would crash it.
        for (Node* panel : widgetIn(scene(), "showHeroPanel").getChildren()) {
            if (widgetIn(*panel, "roleImageView").isVisible() &&
                !widgetIn(*panel, "shangzhengImageView").isVisible())
                return widgetIn(*panel, "roleImageView");
        }
        throw std::runtime_error("every hero is in the team");
    };
    const auto place = [](const std::map<int, int>& map) {
        Formation formation;
        for (const auto& [position, heroId] : map) formation.set(position, heroId);
        player().setUserPos(formation);
        show(FormationScene::scene());
    };
    // Takes the map by value, so the team passed in stays unchanged and can serve in the next
    // expectation. A hero already at that position is replaced.
    const auto with = [](std::map<int, int> map, int position, int heroId) {
        map[position] = heroId;
        return map;
    };
    const std::map<int, int> four{{1, HeroInfo::kRoleId}, {2, 1}, {3, 2}, {4, 3}};
    support::SentRequests sent;
    const auto sends = [&](const std::map<int, int>& expected) {
        // The count is asserted before the first body is read, as there may be none. In a lambda,
        // a failed assertion leaves only the lambda, and the test goes on with its next step.
        ASSERT_EQ(sent.actions(), sentOnly(Msg::EditFormation, true));
        EXPECT_EQ(formationIn(sent.bodies().at(0)), expected);
    };

    recruit(4);
    for (const int level : {opens - 1, opens, opens + 1}) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", places 5 and 6 open at " << opens);
        role().level = level;
        const bool isOpen = level >= opens;
        place(four);
        EXPECT_EQ(closedMark(5).isVisible(), !isOpen);
        EXPECT_EQ(closedMark(6).isVisible(), !isOpen);
        sent.forget();
        // Places 1 to 4 are taken. Below the opening level there is no place left, so the team
        // counts as full with four; from that level on, a tapped hero goes to place 5, the lower
        // of the two that are free.
        support::GameStage::press(freeHero());
        EXPECT_EQ(toasted(textOf(Text::TeamFull)), !isOpen);
        if (isOpen) {
            sends(with(four, 5, 4));
        } else {
            EXPECT_EQ(sent.actions(), std::vector<int>{});
        }
        run(0.1f);
        // The request from the tap is forgotten before the drop is made. As it was not answered,
        // hero 4 is still outside the team and can be dropped on place 6 of the same four.
        sent.forget();
        drag(freeHero().getWorldBox().center(), station(6));
        if (isOpen) {
            sends(with(four, 6, 4));
        } else {
            EXPECT_EQ(sent.actions(), std::vector<int>{});
        }
        run(0.1f);
    }

    // A hero standing in a place that has not opened, as no server puts one, takes no hero there.
    recruit(5);
    // Place 5 holds hero 4 here and hero 5 is the free one. A drop on a closed place is refused
    // even though someone stands there; once it is open, the drop exchanges 4 for 5.
    const std::map<int, int> five = with(four, 5, 4);
    for (const int level : {opens - 1, opens}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        role().level = level;
        place(five);
        sent.forget();
        drag(freeHero().getWorldBox().center(), station(5));
        if (level >= opens) {
            sends(with(five, 5, 5));
        } else {
            EXPECT_EQ(sent.actions(), std::vector<int>{});
        }
        run(0.1f);
    }

    // Five are a full team even with a place open: no tap, no drop on the empty place, but a drop replaces
    // whoever stands where it lands, the leader too.
    role().level = opens;
    place(five);
    sent.forget();
    support::GameStage::press(freeHero());
    run(0.1f);
    drag(freeHero().getWorldBox().center(), station(6));
    EXPECT_EQ(sent.actions(), std::vector<int>{});
    // One toast for the tap and one for the drop on the empty place 6.
    EXPECT_EQ(std::ranges::count(toasts(), textOf(Text::TeamFull)), 2);
    for (const int position : {1, 5, 3}) {
        SCOPED_TRACE(testing::Message() << "onto place " << position);
        sent.forget();
        // With no reply between the drops, each of them is made on the same five. A drop on place
        // 1 is therefore expected to send hero 5 for the role there, and places 5 and 3 are as
        // they were.
        drag(freeHero().getWorldBox().center(), station(position));
        sends(with(five, position, 5));
        run(0.1f);
    }
}

TEST_F(HeroScreens, ARefusedFormationKeepsTheTeamAndTheListAsTheyWere) {
    recruit(1);
    const Formation team{{1, HeroInfo::kRoleId}};
    player().setUserPos(team);
    show(FormationScene::scene());
    const auto inTeam = [] {
        // Counts the team marks in the list. The role is in the team from the start, so one mark
        // is expected both before the tap and after the refusal.
        int marked = 0;
        for (Node* panel : widgetIn(scene(), "showHeroPanel").getChildren())
            marked += widgetIn(*panel, "shangzhengImageView").isVisible() ? 1 : 0;
        return marked;
    };
    ASSERT_EQ(inTeam(), 1);
    for (Node* panel : widgetIn(scene(), "showHeroPanel").getChildren()) {
        Widget& portrait = widgetIn(*panel, "roleImageView");
        if (portrait.isVisible() && !widgetIn(*panel, "shangzhengImageView").isVisible()) {
            // Only the first free hero is tapped. The loop ends there, since the team must be
            // judged by the reply to a single request.
            ASSERT_EQ(sentBy([&] { support::GameStage::press(portrait); }),
                      sentOnly(Msg::EditFormation, true));
            break;
        }
    }
    answer(Msg::EditFormation, nullptr);
    run(0.2f);
    EXPECT_EQ(player().getUserPos(), team);
    EXPECT_EQ(inTeam(), 1);
    EXPECT_TRUE(toasted(kRefusal));
}

TEST_F(HeroScreens, ThePickerCentresAButtonForEachPage) {
    // Ten heroes fill a page, so an eleventh brings a second button and a twenty-first a third.
    // Buttons are 35 apart: 182 and 217 for two, 167, 202 and 237 for three. Without heroes no
    // button shows.
    for (const auto& [heroes, places] :
         {std::pair(0, std::vector<float>{}), {10, {202}}, {11, {182, 217}}, {21, {167, 202, 237}}}) {
        recruit(heroes);
        std::vector<float> shown;
        for (const Node* button : widgetIn(*heroSelect::create(), "page_btn_panel").getChildren()) {
            if (button->isVisible()) shown.push_back(button->getPositionX());
        }
        EXPECT_EQ(shown, places) << heroes << " heroes";
    }
}

TEST_F(HeroScreens, GearGoesOnFromTheHerosWearLevelWhateverTheRolesLevel) {
    recruit(1);
    // The role's level is far above what the pieces need, so a check against the role instead of
    // the hero would let both pieces through at the lower level.
    role().level = 60;
    HeroInfo& hero = *player().getUserHeros().get(1);
    for (const int id : {kBlueSpear, kDemonMirror}) {
        const int wearLevel = itemRow(id).getWearNeedGrade();
        for (const int level : {wearLevel - 1, wearLevel}) {
            hero.level = level;
            Item* piece = give(id);
            // The artifact and the spear have popups of different classes. The cast gives the
            // conditional a common pointer type, without which it wouldn't compile.
            showPopup(id == kDemonMirror
                          ? static_cast<ItemPopup*>(fabaoDetailDlg::create(piece, &hero, false, true))
                          : ItemDetailDialog::create(piece, &hero, false, true));
            const bool refused = level < wearLevel;
            EXPECT_EQ(sentBy([] { tapOn("zhuangbeiButton"); }), sentOnly(Msg::Equip, !refused))
                << id << " at " << level;
            // The expected value is a bool compared with a count, so a refusal must show exactly
            // one toast and an accepted piece none.
            EXPECT_EQ(std::ranges::count(toasts(), textOf(Text::LevelTooLowToWear)), refused);
        }
    }
}

TEST_F(HeroScreens, AnItemsPopupAsksOnceHoweverFastItIsTapped) {
    for (const auto& [isWorn, button, id] : {std::tuple(false, "sellButton", Msg::SellItem),
                                             {false, "zhuangbeiButton", Msg::Equip},
                                             {true, "xiexiaButton", Msg::Unequip}}) {
        // The piece is worn first for the button that takes it off, as the popup gets the matching
        // flag and shows it from that side.
        const RefPtr<Item> sword = give(kIronSword);
        if (isWorn) userManager().addWeaponForHero(&role(), sword);
        showPopup(ItemDetailDialog::create(sword, &role(), isWorn, true));
        // The place is looked up once, before the first tap. Both taps follow without a frame
        // between them, so the second comes before a reply or a closing popup could stop it.
        const Vec2 place = centre(button);
        EXPECT_EQ(sentBy([&] {
                      for (int taps = 0; taps < 2; ++taps) {
                          director().touchBegan(place);
                          director().touchEnded(place);
                      }
                  }),
                  sentOnly(id, true))
            << button;
    }
}

TEST_F(HeroScreens, ASaleTakesTheGoldItsReplyNamesAndARefusalKeepsThePieceAndThePopup) {
    // The server pays the table's price; the popup must go by the reply's figure.
    for (const auto& [coins, isRefused] : {std::pair(777, false), {0, true}}) {
        SCOPED_TRACE(testing::Message() << coins << " gold, refused " << isRefused);
        player().setGold(1000);
        // The reference keeps the sword alive after the sale has taken it out of the bag, as its
        // key is still needed for the checks that follow.
        const RefPtr<Item> sword = give(kIronSword);
        const size_t held = player().getUserItem().size();
        showPopup(ItemDetailDialog::create(sword, &role(), false, true));
        press("sellButton");
        const auto sale = makeRef<ItemSellReceiveInfo>();
        sale->setItemKey(sword->getKey());
        sale->setGetCoin(coins);
        answer(Msg::SellItem, isRefused ? nullptr : sale.get());
        run(0.3f);
        EXPECT_EQ(player().getGold(), 1000 + coins);
        EXPECT_EQ(player().getUserItem().size(), held - (isRefused ? 0 : 1));
        EXPECT_EQ(userManager().getItemByKey(sword->getKey()) != nullptr, isRefused);
        EXPECT_EQ(toasted(kRefusal), isRefused);
        EXPECT_EQ(findWidget(scene(), "sellButton") != nullptr, isRefused) << "only a sale closes the popup";
        if (isRefused) {
            // The popup lets only one request go at a time, so a second one here shows that the
            // refusal has released the button.
            EXPECT_EQ(sentBy([] { press("sellButton"); }), sentOnly(Msg::SellItem, true))
                << "and may be tried again";
        }
        run(0.1f);
    }
}

TEST_F(HeroScreens, APieceGoesOnOrComesOffOnlyWithItsReplyAndARefusalLeavesItWhereItWas) {
    for (const auto& [isWorn, button, id] :
         {std::tuple(false, "zhuangbeiButton", Msg::Equip), {true, "xiexiaButton", Msg::Unequip}}) {
        // Refused comes first and accepted second. Each turn starts from an emptied bag and a new
        // sword, so the two do not build on each other.
        for (const bool isRefused : {true, false}) {
            SCOPED_TRACE(testing::Message() << button << (isRefused ? ", refused" : ""));
            player().getUserItem().clear();
            const RefPtr<Item> sword = give(kIronSword);
            if (isWorn) userManager().addWeaponForHero(&role(), sword);
            // The two lambdas look at the role's slot and at the bag apart from each other. A
            // piece must be in exactly one of them at the end, so one that was lost or doubled
            // would be caught.
            const auto isWornNow = [&] { return role().getEquipDic().get(HeroInfo::slotOf(sword)) == sword; };
            const auto isInBag = [&] { return std::ranges::count(player().getUserItem(), sword) == 1; };
            showPopup(ItemDetailDialog::create(sword, &role(), isWorn, true));
            press(button);
            EXPECT_EQ(isWornNow(), isWorn) << "nothing moves before the reply";
            answer(id, isRefused ? nullptr : SuccessReceiveInfo::create());
            run(0.3f);
            // A refusal leaves the piece where the turn began and a success moves it to the other
            // side: a worn sword ends in the bag, and one from the bag ends worn.
            const bool endsWorn = isRefused ? isWorn : !isWorn;
            EXPECT_EQ(isWornNow(), endsWorn);
            EXPECT_EQ(isInBag(), !endsWorn);
            EXPECT_EQ(toasted(kRefusal), isRefused);
            EXPECT_EQ(findWidget(scene(), button) != nullptr, isRefused) << "only a success closes the popup";
            if (isRefused) {
                EXPECT_EQ(sentBy([&] { press(button); }), sentOnly(id, true)) << "and may be tried again";
            }
            role().getEquipDic().clear();
            // The next turn may expect no refusal, so a toast of this one must have time to go.
            run(2);
        }
    }
}

TEST_F(HeroScreens, AnArtifactUnsealsFromLevelTenForFiftyStonesAndTenThousandGoldPaidInFull) {
    auto& mirror = static_cast<FaBaoItem&>(*give(kDemonMirror));
    // Ends with the artifact at level 11, above the level that unsealing needs, so the price cases
    // below depend on gold and stones only.
    for (const auto& [level, isReady] : {std::pair(9, false), {10, true}, {11, true}}) {
        mirror.setValue(level);
        showPopup(fabaoDetailDlg::create(&mirror, &role(), false, true));
        EXPECT_EQ(widgetIn(scene(), "jiefeng_btn").isTouchable(), isReady) << "at level " << level;
    }
    // Gold is checked before stones: with 9999 gold and no stones, the notice speaks of gold. An
    // empty refusal means that the request is sent, and the prices themselves are accepted as
    // enough.
    for (const auto& [gold, stones, refusal] : {std::tuple(9999, 50, textOf(Text::NotEnoughGold)),
                                                {9999, 0, textOf(Text::NotEnoughGold)},
                                                {10000, 49, textOf(Text::NotEnoughStones)},
                                                {10000, 50, std::string()},
                                                {10001, 51, std::string()}}) {
        player().setGold(gold);
        userManager().setNormalItemNum(Item::SpiritStone, 0);
        // The old stack is set to nothing before the new one is given, so the stones don't add up
        // from case to case. For 0 nothing is given at all.
        if (stones > 0) give(Item::SpiritStone, stones);
        showPopup(fabaoDetailDlg::create(&mirror, &role(), false, true));
        tapOn("jiefeng_btn");
        EXPECT_EQ(shownText("shenglingshiNum"), "50");
        EXPECT_EQ(shownText("jinbi_Num"), "10000");
        EXPECT_EQ(sentBy([] { tapOn("okButton"); }), sentOnly(Msg::UnsealArtifact, refusal.empty()))
            << gold << " gold, " << stones;
        EXPECT_EQ(notice(), refusal) << gold << " gold, " << stones << " stones";
    }
    mirror.setIsJieFeng(true);
    showPopup(fabaoDetailDlg::create(&mirror, &role(), false, true));
    EXPECT_TRUE(widgetIn(scene(), "tag_yijiefeng").isVisible());
    EXPECT_FALSE(widgetIn(scene(), "jiefeng_btn").isVisible());
}

TEST_F(HeroScreens, ASkillRisesOnlyFromTheHerosNeededLevel) {
    const SkillConfig* first = ConfigUtils::getSkillConfigById(role().getSkillId());
    // Moves the role's skill two steps along its chain of next levels, since cost rows are looked
    // up by the level of the present skill. From a first level, this reaches the level whose cost
    // is row 3.
    role().setSkillId(ConfigUtils::getSkillConfigById(first->getLevUpId())->getLevUpId());
    const SkillLevUpConfig& cost = *tables().getAllSkillLevUpConfig().get(3);
    // The materials for the rise are in the bag from the start and no reply takes them, so they
    // can't be what holds the button back at the lower level.
    give(cost.getUpgradePropUse()->getItemId(), cost.getUpgradePropUse()->getNum());
    for (const int level :
         {cost.getNeedHeroGrade() - 1, cost.getNeedHeroGrade(), cost.getNeedHeroGrade() + 1}) {
        role().level = level;
        showPopup(SkillUpgradeDialog::create(&role()));
        const bool isAllowed = level >= cost.getNeedHeroGrade();
        EXPECT_EQ(widgetIn(scene(), "skillUpdateButton").isTouchable(), isAllowed) << "at " << level;
        EXPECT_EQ(sentBy([] { tapOn("skillUpdateButton"); }), sentOnly(Msg::UpgradeSkill, isAllowed))
            << "at " << level;
    }
}

TEST_F(HeroScreens, ACompositionTakesWholeRecipesAndWithoutOneAsksForNothing) {
    // Four white souls make a green one.
    for (const auto& [held, shown, makeable] :
         {std::tuple(3, "3/4", 0), {4, "4/4", 1}, {7, "7/4", 1}, {8, "8/4", 2}}) {
        userManager().setNormalItemNum(Item::WhiteSoul, 0);
        give(Item::WhiteSoul, held);
        showPopup(HeChengDialog::create(Item::WhiteSoul, true));
        const Widget& before = widgetIn(scene(), "preItemPanel/itemNumLabel");
        EXPECT_EQ(before.getText(), shown);
        EXPECT_EQ(before.getColor(), makeable > 0 ? colors::kWhite : colors::kRed) << held;
        const std::string count = shownText("nextItemPanel/itemNumLabel");
        // Takes the digits at the end of the label, whatever stands before them. For a label of
        // digits only, the search finds nothing and returns npos, which plus 1 wraps to 0 and so
        // keeps the whole text.
        EXPECT_EQ(count.substr(count.find_last_not_of("0123456789") + 1), std::to_string(makeable));
        EXPECT_EQ(sentBy([] { tapOn("hechengButton"); }), sentOnly(Msg::Compose, makeable > 0)) << held;
        EXPECT_EQ(notice(), makeable > 0 ? "" : textOf(Text::NotEnoughMaterials)) << held;
    }
}

TEST_F(HeroScreens, AStationOpensAtItsLevelAndAMoveOfThreeIsStillATap) {
    recruit(1);
    // The third station shows the fourth position, which opens at level 10.
    const auto station = [] { return widgetIn(scene(), "teamHeroPanel").getChildren()[2]; };
    // The list's first entry is the role, who is in the team already, so the second one is the
    // hero to be moved.
    const auto listHero = [] { return widgetIn(scene(), "showHeroPanel").getChildren()[1]; };
    for (const int level : {9, 10}) {
        role().level = level;
        player().setUserPos({{1, HeroInfo::kRoleId}});
        show(FormationScene::scene());
        EXPECT_EQ(widgetIn(*station(), "kaiqiBgIamgeView").isVisible(), level < 10);
        const Vec2 from = widgetIn(*listHero(), "roleImageView").getWorldBox().center();
        const Vec2 to = widgetIn(scene(), "teamDragPanel").getChildren()[2]->getWorldBox().center();
        EXPECT_EQ(sentBy([&] { drag(from, to); }), sentOnly(Msg::EditFormation, level >= 10)) << level;
    }
    // The role is still at level 10 and the team unchanged, as the requests above got no reply. A
    // release within 3 of the touch sends the hero to the team, while at 4 it is a drag that ends
    // over no station and sends nothing.
    for (const auto& [way, isTap] : {std::pair(3, true), {4, false}}) {
        show(FormationScene::scene());
        const Vec2 from = widgetIn(*listHero(), "roleImageView").getWorldBox().center();
        EXPECT_EQ(sentBy([&] {
                      drag(from, from + Vec2{0, static_cast<float>(way)}, 1);
                  }),
                  sentOnly(Msg::EditFormation, isTap))
            << "a move of " << way;
    }
}

TEST_F(HeroScreens, TheBoostTicksOnlyForAPieceAndThenMakesItCertain) {
    userManager().addWeaponForHero(&role(), give(kIronSword));
    show(QiangHua::scene(QiangHua::From::Hub, QiangHua::Tab::Hero, 0, QiangHua::kNoItem));
    // The box is looked up once, before a piece is chosen. The reference stays good because the
    // scene isn't replaced while the test switches between the hero's tab and the bag's.
    auto& boost = widgetIn<CheckBox>(scene(), "CheckBox_qh");
    tapOn("CheckBox_qh");
    EXPECT_FALSE(boost.isSelected());
    // Chooses the sword the role wears. Only then does the same tap on the box hold, and the label
    // must show the certain chance.
    tapOn("wuqiPanel");
    tapOn("CheckBox_qh");
    EXPECT_TRUE(boost.isSelected());
    EXPECT_EQ(shownText("success_Label"), formatText(Text::SuccessChance, HeroCosts::kCertain));
    tapOn("beibao_btn");
    EXPECT_FALSE(boost.isSelected()) << "nothing is chosen on the bag's tab";
}

TEST_F(HeroScreens, ThePickerOffersNeitherTheRoleNorTheHeroesInTheFormation) {
    recruit(3);
    player().setUserPos({{1, HeroInfo::kRoleId}, {2, 2}});
    scene().addChild(heroSelect::create());
    run(0.3f);
    std::vector<std::string> offered;
    for (Node* cell : widgetIn(scene(), "PageView_hero").findByName("Panel_hero")->getChildren()) {
        // The picker's page is filled up with cells that have no hero and an empty name; they are
        // left out. Hero 2 stands in the formation, so 1 and 3 remain.
        if (const std::string name = widgetIn(*cell, "hero_name").getText(); !name.empty())
            offered.push_back(name);
    }
    EXPECT_THAT(offered, testing::UnorderedElementsAre(player().getUserHeros().get(1)->getName(),
                                                       player().getUserHeros().get(3)->getName()));
}

TEST_F(HeroScreens, PillsRaiseAHeroNoHigherThanTheRoleAndAHoldReportsThemOnce) {
    recruit(1);
    HeroInfo& hero = *player().getUserHeros().get(1);
    const RefPtr<Item> pills = give(Item::SmallPill, 20);
    // The role is at level 20 from the fixture. A hero at that level or above gets a toast and no
    // request, while one at 19 still eats.
    for (const auto& [level, isBelow] : {std::pair(21, false), {20, false}, {19, true}, {10, true}}) {
        hero.level = level;
        hero.setExp(0);
        showPopup(jingyandanLayer::create(pills));
        EXPECT_EQ(sentBy([] { tapOn("panel_txclick"); }), sentOnly(Msg::FeedExpPills, isBelow))
            << "at level " << level;
        EXPECT_EQ(std::ranges::count(toasts(), textOf(Text::HeroLevelCapped)), !isBelow) << level;
    }
    run(1);
    // The hero is at level 10 after the last case, so there is room to eat for the whole 1.1
    // seconds. The request goes out when the finger is lifted, inside the recorded action.
    const std::vector<int> sent = sentBy([] {
        const Vec2 portrait = centre("panel_txclick");
        director().touchBegan(portrait);
        run(1.1f);
        director().touchEnded(portrait);
    });
    EXPECT_EQ(sent, sentOnly(Msg::FeedExpPills, true)) << "one report for the whole hold";
}

TEST_F(HeroScreens, APillIsEatenWhileItsExpIsStillMissingAndARefusedReportGivesItBack) {
    recruit(1);
    HeroInfo& hero = *player().getUserHeros().get(1);
    // Experience is counted from the first level on, so the sums stay comparable when a pill
    // raises the hero and its experience within the level starts anew.
    const auto total = [&hero] { return hero.totalExpAtLevel(hero.level) + hero.getExp(); };
    const int perPill = UserInfoUtils::getExpFromConfig(Item::SmallPill);
    ASSERT_GT(perPill, 1);
    // What a hero needs to rise from the level below the role's to the role's own. Both assertions
    // keep the cases apart: a pill must be worth more than 1, or "one less" would be nothing, and
    // less than a whole level.
    const int toRole = hero.needExpAtLevel(role().level);
    ASSERT_GT(toRole, perPill);
    // A hero one level below the role, with this much experience missing to its level. The server never
    // refuses a report, and the pills it refused are not the player's to lose.
    for (const auto& [missing, held, eats] : {std::tuple(perPill - 1, 5, false),
                                              {perPill, 5, true},
                                              {perPill + 1, 5, true},
                                              {perPill, 0, false}}) {
        SCOPED_TRACE(testing::Message() << missing << " exp missing, " << held << " pills");
        hero.level = role().level - 1;
        hero.setExp(toRole - missing);
        const int64_t before = total();
        userManager().setNormalItemNum(Item::SmallPill, 0);
        const RefPtr<Item> pills = give(Item::SmallPill, std::max(held, 1));
        // The layer needs an item to open, so one pill is given even for the case without any and
        // the amount is set to 0 afterwards. The reference keeps the item alive meanwhile.
        if (held == 0) userManager().setNormalItemNum(Item::SmallPill, 0);
        showPopup(jingyandanLayer::create(pills));
        EXPECT_EQ(sentBy([] { press("panel_txclick"); }), sentOnly(Msg::FeedExpPills, eats));
        EXPECT_EQ(userManager().getNormalItemNum(Item::SmallPill), held - (eats ? 1 : 0)) << "eaten at once";
        EXPECT_EQ(total(), before + (eats ? perPill : 0));
        // Only a pill that fits exactly lifts the hero to the role's level. In the other turns the
        // hero stays one below, whether it ate or not.
        EXPECT_EQ(hero.level, role().level - (eats && missing == perPill ? 0 : 1));
        const Text why = held == 0 ? Text::NoPills : Text::HeroLevelCapped;
        EXPECT_EQ(toasted(textOf(why)), !eats);

        // Delivered in every turn, also where nothing was sent. Where a pill was eaten, the
        // refusal must undo it completely: the pill, the experience and, in the exact case, the
        // level.
        answer(Msg::FeedExpPills, nullptr);
        EXPECT_TRUE(toasted(kRefusal)) << "a screen on show tells of every refusal, whoever asked";
        EXPECT_EQ(userManager().getNormalItemNum(Item::SmallPill), held);
        EXPECT_EQ(total(), before);
        EXPECT_EQ(hero.level, role().level - 1);
        EXPECT_EQ(shownText("label_lv"), levelText(hero.level));
        run(1);
    }
}

TEST_F(HeroScreens, AFedHerosBarFillsInATenthOrOnALevelInAFifthAndItsMarksGoInTurn) {
    recruit(1);
    HeroInfo& hero = *player().getUserHeros().get(1);
    const int perPill = UserInfoUtils::getExpFromConfig(Item::SmallPill);
    const int toLevel = hero.needExpAtLevel(role().level - 1);
    // Three pills' worth must fit into one level, as the first case leaves that much missing and
    // expects the hero not to rise.
    ASSERT_GT(toLevel, 3 * perPill);
    // The count of pills eaten, which fades.
    constexpr const char* kCount = "count";
    struct Mark {
        const char* name;
        float lastsSeconds;
    };
    // Two levels below the role, with this much experience missing to the next level.
    struct Case {
        int missing;
        float fillSeconds;
        std::vector<Mark> marks;
    };
    // The first case stays within the level and fills the bar in a tenth of a second. In the
    // second, half a pill is missing, so the hero rises and the fill takes a fifth. Marks are
    // listed by the time they end, since the timeline only runs forward.
    for (const auto& [missing, fillSeconds, marks] :
         {Case{3 * perPill, 0.1f, {{"img_green", 0.5f}, {kCount, 0.6f}}},
          Case{perPill / 2, 0.2f, {{"img_lvup", 0.5f}, {kCount, 0.6f}, {"img_yell", 0.7f}}}}) {
        SCOPED_TRACE(testing::Message() << missing << " exp missing");
        hero.level = role().level - 2;
        hero.setExp(toLevel - missing);
        userManager().setNormalItemNum(Item::SmallPill, 0);
        showPopup(jingyandanLayer::create(give(Item::SmallPill, 5)));
        Widget& cell = widgetIn(scene(), "heroitem_0");
        const Widget& bar = widgetIn(cell, "progress_exp");
        const float before = bar.getScaleX();
        press("panel_txclick");
        support::GameStage::answer(Msg::FeedExpPills, SuccessReceiveInfo::create());
        const float after = UIUtils::getHeroExpProgressFloat(&hero) / 100;
        // On a new level the bar starts again from empty, otherwise from where it stood. The
        // longer fill time is what tells the two cases apart here.
        const float from = fillSeconds > 0.15f ? 0 : before;
        ASSERT_NE(from, after);
        Timeline time;
        time.until(fillSeconds / 2);
        // Halfway through, the bar must be more than a tenth of its way from both ends. This
        // catches a bar that jumps at once as well as one that hasn't begun to move.
        EXPECT_GT(std::abs(bar.getScaleX() - from), 0.1f * std::abs(after - from)) << "on its way";
        EXPECT_GT(std::abs(bar.getScaleX() - after), 0.1f * std::abs(after - from)) << "not there yet";
        time.until(fillSeconds + 0.02f);
        EXPECT_FLOAT_EQ(bar.getScaleX(), after);
        const auto shows = [&cell](std::string_view name) {
            // The count is a child with tag 21 and no name to look for, so it is told apart by
            // comparing views with kCount, which compares the characters.
            return name == kCount ? cell.getChildByTag(21) != nullptr : cell.findByName(name) != nullptr;
        };
        for (const auto& [name, lastsSeconds] : marks) {
            // Checked a twentieth of a second before and after its end. For the second case the
            // times are 0.45, 0.55, 0.55, 0.65, 0.65 and 0.75, so a step may have no time to run
            // but never goes back.
            time.until(lastsSeconds - 0.05f);
            EXPECT_TRUE(shows(name)) << name << " at " << time.at;
            time.until(lastsSeconds + 0.05f);
            EXPECT_FALSE(shows(name)) << name << " at " << time.at;
        }
        run(1);
    }
}

TEST_F(HeroScreens, TheSheetShowsEachAttributeOfTheKindAtItsLevelWithWhatItWearsAddedInItsOwnLabel) {
    recruit(1);
    HeroInfo& hero = *player().getUserHeros().get(1);
    hero.level = 7;
    role().setUserNick("Lin");
    const RefPtr<Item> sword = give(kIronSword);
    const RefPtr<Item> hat = give(kStrawHat);
    // The hat has a level and the sword keeps the one it came with, so the sum must take each
    // piece's own level into account.
    static_cast<EquipItem&>(*hat).setValue(4);
    userManager().addWeaponForHero(&role(), sword);
    userManager().addWeaponForHero(&role(), hat);
    const char* const labels[] = {"hpLevel",      "atkLabel",       "fangyuLabel", "baojiLabel",
                                  "renxingLabel", "mingzhongLabel", "shanbiLabel", "gedangLabel"};
    for (HeroInfo* shown : {static_cast<HeroInfo*>(&role()), &hero}) {
        SCOPED_TRACE(shown->isRole() ? "the role" : "a hero");
        const HeroInfoConfig& kind = *shown->getHeroInfoConfig();
        std::map<int, int64_t> expected;
        // The attribute types are consecutive numbers from Hp to Pry, and the labels above are in
        // that order, which is what makes type - Attr::Hp the label's index. A type added between
        // them needs a label too.
        for (int type = Attr::Hp; type <= Attr::Pry; ++type)
            expected[type] = kind.attributeAt(type, shown->level);
        // Only the role wears anything, so for the hero this loop does nothing and the kind's own
        // values remain.
        for (const auto& [slot, piece] : shown->getEquipDic()) {
            // The sum below covers only the attributes in the item's row, so it holds just for
            // pieces without a best-weapon entry. The assertion stops the test if the tables give
            // one of these pieces such an entry.
            ASSERT_FALSE(ConfigUtils::getBestWeaponConfig(piece->getId()));
            const ItemConfig& row = *ConfigUtils::getItemConfigById(piece->getId());
            for (const int type : ConfigUtils::splitNumList(row.getEquipAttr(), ","))
                expected[type] +=
                    ConfigUtils::getAddAttrByIdAndQuality(row.getQuality(), type, piece->getValue());
        }
        showPopup(HeroAttributeDialog::create(shown));
        for (int type = Attr::Hp; type <= Attr::Pry; ++type)
            EXPECT_EQ(shownText(labels[type - Attr::Hp]), std::to_string(expected[type]))
                << labels[type - Attr::Hp];
        EXPECT_EQ(shownText("nameLabel"), shown->isRole() ? "Lin" : kind.getName());
        EXPECT_EQ(widgetIn(scene(), "nameLabel").getColor(), UIUtils::getColorByQulity(kind.getQuality()));
        EXPECT_EQ(shownText("levelLabel"), levelText(shown->level));
    }
}

TEST_F(HeroScreens, TheHeroOnShowGrowsWithWhatThePillsAndTheSkillDialogGaveIt) {
    recruit(1);
    HeroInfo& hero = *player().getUserHeros().get(1);
    show(RenWuScene::scene(&hero));
    // Hides the fixture's answer inside this test. It gives the reply straight to the user
    // manager, so the screen must hear of the change from there and not from a request of its own.
    const auto answer = [](Msg id) {
        ResponseResult* reply = ResponseResult::create();
        reply->setAction(id);
        reply->setResult(SuccessReceiveInfo::create());
        userManager().receiveMsg(reply);
        run(kFrame);
    };
    // The test changes the hero itself before the reply arrives. The reply carries no figures, so
    // what the screen then shows must have been read from the hero again.
    hero.level = 7;
    answer(Msg::FeedExpPills);
    EXPECT_EQ(shownText("heroLevelLabel"), "lv.7");
    const SkillConfig& skill = *ConfigUtils::getSkillConfigById(hero.getSkillId());
    hero.setSkillId(skill.getLevUpId());
    answer(Msg::UpgradeSkill);
    EXPECT_EQ(shownText("jinengPanel/la_lev"), std::to_string(skill.getLevel() + 1));
}

TEST_F(HeroScreens, TheShardsShowRedUntilAThousandAreEnoughForAFusion) {
    for (const auto& [held, colour] :
         {std::pair(999, colors::kRed), {1000, colors::kGreen}, {1001, colors::kGreen}}) {
        userManager().setNormalItemNum(Item::ArtifactShard, 0);
        give(Item::ArtifactShard, held);
        show(LianHua::scene());
        // The amount stands in two places of the furnace's screen, and both must change colour at
        // the same number.
        for (const char* label : {"Label_suipian_1", "Label_suipian_2"})
            EXPECT_EQ(widgetIn(scene(), label).getColor(), colour) << label << " with " << held;
    }
}

TEST_F(HeroScreens, ARefineCreditsWhatItsReplyNamesAndReportsEachSoulByItsOwnName) {
    // The server yields the hero's own soul and then the pills; a reply may name other amounts, several
    // souls, an item the furnace has no name for, or nothing at all.
    const auto line = [](const std::string& name, int count) {
        return formatText(Text::RefineGain, name, count) + "\n";
    };
    struct Case {
        std::vector<std::pair<int, int>> yield;
        std::string report;
        bool isRefused = false;
    };
    const std::vector<Case> cases{
        {{{Item::GreenSoul, 3}, {Item::BlueSoul, 2}},
         line(DataEyeConstant::COIN_HUN_LV, 3) + line(DataEyeConstant::COIN_HUN_LAN, 2)},
        {{{Item::WhiteSoul, 1}, {Item::PurpleSoul, 40}, {Item::SmallPill, 7}},
         line(DataEyeConstant::COIN_HUN_BAI, 1) + line(DataEyeConstant::COIN_HUN_ZI, 40) +
             line(textOf(Text::SmallPill), 7)},
        {{{Item::ArtifactShard, 5}, {Item::SmallPill, 1}}, "\n" + line(textOf(Text::SmallPill), 1)},
        {{}, ""},
        {{}, "", true},
    };
    for (const auto& [yield, report, isRefused] : cases) {
        SCOPED_TRACE(testing::Message() << yield.size() << " items, refused " << isRefused);
        for (const int id : {Item::WhiteSoul, Item::GreenSoul, Item::BlueSoul, Item::PurpleSoul,
                             Item::SmallPill, Item::ArtifactShard})
            userManager().setNormalItemNum(id, 0);
        // Ten green souls are there beforehand, so a yield must be added and not stored over them:
        // the first case expects 13.
        give(Item::GreenSoul, 10);
        recruit(1);
        show(LianHua::scene());
        tapOn("add_btn");
        // The picker offers the recruited hero in its first cell. The picture asserted below shows
        // that the choice was taken; without it, a missing request later could have another cause.
        Node& cell = *widgetIn(scene(), "PageView_hero").findByName("Panel_hero")->getChildren().front();
        support::GameStage::press(static_cast<Widget&>(cell));
        run(0.3f);
        ASSERT_TRUE(widgetIn(scene(), "hero_picture").isVisible());
        press("lianhua_btn");
        const auto gained = makeRef<LianHuaReceiveInfo>();
        RefVector<Item> items;
        for (const auto& [id, count] : yield)
            items.push_back(Item::createById(id, count, "y" + std::to_string(id)));
        gained->setItemArr(items);
        answer(Msg::RefineHero, isRefused ? nullptr : gained.get());

        EXPECT_EQ(player().getUserHeros().get(1) != nullptr, isRefused) << "the hero leaves only on a yield";
        // Starts from the ten green souls and adds the yield. Operator [] makes a missing entry
        // with 0, so items that weren't in the bag need no case of their own.
        std::map<int, int> expected{{Item::GreenSoul, 10}};
        for (const auto& [id, count] : yield) expected[id] += count;
        for (const auto& [id, count] : expected) EXPECT_EQ(userManager().getNormalItemNum(id), count) << id;
        EXPECT_EQ(notice(), report);
        EXPECT_EQ(toasted(kRefusal), isRefused);
        EXPECT_EQ(widgetIn(scene(), "hero_picture").isVisible(), isRefused) << "a refusal leaves the picture";
        if (!isRefused) {
            EXPECT_EQ(shownText("Label_hunpo_num"), "  ");
        }
        // Even after a refusal, when the hero is still owned and its picture still shows, the
        // choice is gone and the button must send nothing.
        EXPECT_EQ(sentBy([] { press("lianhua_btn"); }), std::vector<int>{})
            << "the hero is to be picked again";
        run(0.1f);
    }
}

TEST_F(HeroScreens, AFusedArtifactsPopupWaitsFiveEighthsOfASecondThenGrowsPastItsSizeAndSettles) {
    userManager().setNormalItemNum(Item::ArtifactShard, 0);
    give(Item::ArtifactShard, HeroCosts::kFusionShards);
    show(LianHua::scene());
    tapOn("fabao_hecheng_btn");
    tapOn("ronghe_btn");
    press("okButton");
    // The reply names one mirror made and a full recipe's shards used up. The popup checked below
    // belongs to this new item.
    const auto fused = makeRef<HeChengFaBaoReceiveInfo>();
    fused->setTypeNum(1);
    RefVector<NormalItem> consumed;
    consumed.push_back(
        dynamic_cast<NormalItem*>(Item::createById(Item::ArtifactShard, HeroCosts::kFusionShards, "s")));
    fused->setConsumeArray(consumed);
    fused->setNewItemId(kDemonMirror);
    fused->setNewItemkey("mirror");
    fused->setNewItemNum(1);
    support::GameStage::answer(Msg::Compose, fused.get());
    const Node* popup = nullptr;
    // The popup is added to the furnace's screen, the scene's first child, and has no name here to
    // search for, so it is found by its class.
    for (const auto& child : scene().getChildren().front()->getChildren()) {
        if (dynamic_cast<hechengSuccessDlg*>(child.get())) popup = child.get();
    }
    ASSERT_TRUE(popup);
    // The popup appears at 0.625, is largest at 0.825 and has settled at 0.925. The times below
    // lie just beside these: 0.6 and 0.65 around the first, then 0.83 and 0.95 shortly after the
    // others.
    Timeline time;
    time.until(0.6f);
    EXPECT_FALSE(popup->isVisible()) << "hidden while the burst plays";
    time.until(0.65f);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_LT(popup->getScaleX(), 0.6f) << "it starts small";
    time.until(0.83f);
    EXPECT_NEAR(popup->getScaleX(), 1.2f, 0.05f) << "past its size after a fifth of a second";
    time.until(0.95f);
    EXPECT_FLOAT_EQ(popup->getScaleX(), 1) << "and settled a tenth later";
}

TEST_F(HeroScreens, AFusionIsAskedForFromAThousandShardsAndNotOneBelow) {
    for (const int held : {999, 1000, 1001}) {
        SCOPED_TRACE(testing::Message() << held << " shards");
        userManager().setNormalItemNum(Item::ArtifactShard, 0);
        give(Item::ArtifactShard, held);
        show(LianHua::scene());
        tapOn("fabao_hecheng_btn");
        tapOn("ronghe_btn");
        const bool isEnough = held >= HeroCosts::kFusionShards;
        // Only the last press is recorded; the two taps before it merely open the fusion's popup.
        // The toast is looked for a moment later, once frames have run.
        EXPECT_EQ(sentBy([] { press("okButton"); }), sentOnly(Msg::Compose, isEnough));
        run(0.1f);
        EXPECT_EQ(toasted(textOf(Text::NotEnoughShards)), !isEnough);
    }
}

TEST_F(HeroScreens, TheForgeShowsRedTheFirstOfTheCostsThatCannotBePaidAndSendsNothing) {
    const RefPtr<Item> sword = give(kIronSword);
    userManager().addWeaponForHero(&role(), sword);
    // The price is worked out from the piece itself, so the cases stand one below and exactly at
    // the cost whatever the tables say.
    const StrengthenCost cost(static_cast<EquipItem&>(*sword));
    // In the first case both gold and stones are short, yet only the gold turns red, as the stones
    // are not marked until the gold is enough. Having exactly the price is enough for both.
    for (const auto& [gold, stones, coinColour, stoneColour] :
         {std::tuple(cost.gold - 1, 0, colors::kRed, colors::kGreen),
          {cost.gold, cost.stones - 1, colors::kGreen, colors::kRed},
          {cost.gold, cost.stones, colors::kGreen, colors::kGreen}}) {
        player().setGold(gold);
        userManager().setNormalItemNum(Item::StrengthenStone, 0);
        if (stones > 0) give(Item::StrengthenStone, stones);
        show(QiangHua::scene(QiangHua::From::Heroes, QiangHua::Tab::Hero, role(), sword->getKey()));
        EXPECT_EQ(widgetIn(scene(), "qh_coin_num").getColor(), coinColour) << gold << " gold, " << stones;
        EXPECT_EQ(widgetIn(scene(), "qh_stone_num").getColor(), stoneColour) << gold << " gold, " << stones;
        const bool canPay = coinColour == colors::kGreen && stoneColour == colors::kGreen;
        EXPECT_EQ(sentBy([] { tapOn("qianghua_btn"); }), sentOnly(Msg::StrengthenOnce, canPay));
    }
}

TEST_F(HeroScreens, AnUnsealTakesWhatItsReplyNamesAndARefusalLeavesTheArtifactSealed) {
    // The server names the tip's own price every time; the popup must go by the reply's figures.
    struct Case {
        int stones, gold;
        bool isThisOne, isRefused;
    };
    // In the second case the reply names another artifact's key: the price is still taken, 10000
    // of 20000 gold and 50 of 60 stones, but the artifact in this popup stays sealed. The first
    // case would leave 13000 gold and 30 stones.
    for (const auto& [stones, gold, isThisOne, isRefused] :
         {Case{30, 7000, true, false}, Case{50, 10000, false, false}, Case{0, 0, true, true}}) {
        SCOPED_TRACE(testing::Message() << stones << " stones, " << gold << " gold, refused " << isRefused);
        auto& mirror = static_cast<FaBaoItem&>(*give(kDemonMirror));
        // A new artifact is given in each turn and raised to the lowest level that allows
        // unsealing, so it starts out sealed even after a turn that unsealed one.
        mirror.setValue(HeroCosts::kUnsealLevel);
        player().setGold(20000);
        userManager().setNormalItemNum(Item::SpiritStone, 0);
        give(Item::SpiritStone, 60);
        showPopup(fabaoDetailDlg::create(&mirror, &role(), false, true));
        tapOn("jiefeng_btn");
        press("okButton");
        const auto paid = makeRef<fabaojiefengInfo>();
        paid->setId(Item::SpiritStone);
        paid->setNum(stones);
        paid->setGoldNum(gold);
        paid->setFabaoKey(isThisOne ? mirror.getKey() : "elsewhere");
        answer(Msg::UnsealArtifact, isRefused ? nullptr : paid.get());
        EXPECT_EQ(player().getGold(), 20000 - gold);
        EXPECT_EQ(userManager().getNormalItemNum(Item::SpiritStone), 60 - stones);
        const bool isUnsealed = isThisOne && !isRefused;
        EXPECT_EQ(mirror.getIsJieFeng(), isUnsealed);
        ASSERT_TRUE(findWidget(scene(), "fabaoName")) << "the popup stays open";
        EXPECT_EQ(widgetIn(scene(), "tag_yijiefeng").isVisible(), isUnsealed);
        EXPECT_EQ(widgetIn(scene(), "jiefeng_btn").isVisible(), !isUnsealed);
        EXPECT_EQ(toasted(kRefusal), isRefused);
    }
}

TEST_F(HeroScreens, ASkillRiseTakesTheRepliesCostsAndARefusalLetsThePlayerTryAgain) {
    const SkillConfig& first = *ConfigUtils::getSkillConfigById(role().getSkillId());
    const SkillLevUpConfig& cost = *tables().getAllSkillLevUpConfig().get(first.getLevel());
    const int itemId = cost.getUpgradePropUse()->getItemId();
    // Five more than the table asks for, so a rest stays in the bag and the amount taken can be
    // read from it.
    const int held = cost.getUpgradePropUse()->getNum() + 5;
    give(itemId, held);
    role().level = cost.getNeedHeroGrade();
    player().setGold(50000);
    showPopup(SkillUpgradeDialog::create(&role()));
    press("skillUpdateButton");
    answer(Msg::UpgradeSkill, nullptr);
    EXPECT_TRUE(toasted(kRefusal));
    ASSERT_TRUE(findWidget(scene(), "skillUpdateButton")) << "the dialog stays open";
    // The refusal must leave the skill and the gold alone. The second attempt below then starts
    // from the same 50000.
    EXPECT_EQ(role().getSkillId(), first.getId());
    EXPECT_EQ(player().getGold(), 50000);

    // Costs other than the table's, as a server with other tables would name them.
    const auto raised = makeRef<SkillUpgradeReceiveInfo>();
    raised->setHeroId(HeroInfo::kRoleId);
    raised->setNewSkillId(first.getLevUpId());
    raised->setConsumeItemId(itemId);
    raised->setConsumeItemNum(2);
    raised->setConsumeCoinNum(123);
    EXPECT_EQ(sentBy([] { press("skillUpdateButton"); }), sentOnly(Msg::UpgradeSkill, true))
        << "the refusal has let go of the button";
    // The reply takes 2 items and 123 gold, so held - 2 and 49877 remain. A dialog that charged
    // the table's price would miss these figures. This time the dialog closes.
    answer(Msg::UpgradeSkill, raised.get());
    EXPECT_EQ(role().getSkillId(), first.getLevUpId());
    EXPECT_EQ(userManager().getNormalItemNum(itemId), held - 2);
    EXPECT_EQ(player().getGold(), 50000 - 123);
    EXPECT_FALSE(findWidget(scene(), "skillUpdateButton"));
}

TEST_F(HeroScreens, ACompositionTakesTheAmountsOfItsReplyAndARefusalKeepsTheDialog) {
    // The server may apply the recipe several times; the dialog applies what the reply names.
    struct Case {
        int used, made;
        bool isRefused;
    };
    // Nine souls allow two compositions. The first reply uses 8 and makes 2, which leaves one; the
    // second uses 4 and makes 1, although more would have been possible; the refusal leaves all
    // nine.
    for (const auto& [used, made, isRefused] : {Case{8, 2, false}, Case{4, 1, false}, Case{0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << used << " used, " << made << " made");
        userManager().setNormalItemNum(Item::WhiteSoul, 0);
        userManager().setNormalItemNum(Item::GreenSoul, 0);
        give(Item::WhiteSoul, 9);
        showPopup(HeChengDialog::create(Item::WhiteSoul, true));
        press("hechengButton");
        const auto composed = makeRef<HeChengFaBaoReceiveInfo>();
        composed->setTypeNum(1);
        RefVector<NormalItem> consumed;
        // createById returns the general item type, while the reply's list holds NormalItem, hence
        // the cast. The amount used is carried as the item's own count.
        consumed.push_back(dynamic_cast<NormalItem*>(Item::createById(Item::WhiteSoul, used, "w")));
        composed->setConsumeArray(consumed);
        composed->setNewItemId(Item::GreenSoul);
        composed->setNewItemkey("g");
        composed->setNewItemNum(made);
        answer(Msg::Compose, isRefused ? nullptr : composed.get());
        EXPECT_EQ(userManager().getNormalItemNum(Item::WhiteSoul), 9 - used);
        EXPECT_EQ(userManager().getNormalItemNum(Item::GreenSoul), made);
        EXPECT_EQ(findWidget(scene(), "hechengButton") != nullptr, isRefused);
        EXPECT_EQ(toasted(kRefusal), isRefused);
    }
}

TEST_F(HeroScreens, BestGearGoesOnTheRoleForHeroZeroAndKeysNoLongerInTheBagAreSkipped) {
    const RefPtr<Item> sword = give(kIronSword);
    show(RenWuScene::scene(nullptr));
    press("yijianchuanzhuang");
    const auto best = makeRef<oneKeyZhuangBeiReciveInfo>();
    best->setHeroId(HeroInfo::kRoleId);
    // The first key belongs to no item in the bag. It must be passed over without keeping the
    // sword behind it from being put on, and the toast of success comes all the same.
    best->setKeyArr({"gone", sword->getKey()});
    best->setItemNum(2);
    answer(Msg::EquipBest, best.get());
    EXPECT_EQ(role().getEquipDic().get(1), sword.get());
    EXPECT_TRUE(toasted(textOf(Text::BestGearEquipped)));
}

TEST_F(HeroScreens, RefusedBestGearLeavesTheBagAndTheSlotsAsTheyWere) {
    const RefPtr<Item> sword = give(kIronSword);
    show(RenWuScene::scene(nullptr));
    press("yijianchuanzhuang");
    answer(Msg::EquipBest, nullptr);
    // Slot 1 is the one that the accepted reply of the test above fills with the same sword, so an
    // empty slot here and the sword in the bag show that nothing was moved.
    EXPECT_EQ(role().getEquipDic().get(1), nullptr);
    EXPECT_EQ(std::ranges::count(player().getUserItem(), sword), 1);
    EXPECT_TRUE(toasted(kRefusal));
    EXPECT_FALSE(toasted(textOf(Text::BestGearEquipped)));
}

TEST_F(HeroScreens, AForgeReplyAtOrBelowThePiecesLevelIsAFailureThatSetsTheLevelAndKeepsTheClock) {
    const RefPtr<Item> sword = give(kIronSword);
    auto& piece = static_cast<EquipItem&>(*sword);
    userManager().addWeaponForHero(&role(), sword);
    give(Item::StrengthenStone, 50);
    struct Case {
        int newValue;
        bool isSuccess;
    };
    // The piece is at 5. A reply of 3 is a failure that sets it back to 3, one of 5 a failure that
    // changes nothing, and one of 6 a success. The 100 gold and the 2 stones are taken in all
    // three.
    for (const auto& [newValue, isSuccess] : {Case{3, false}, Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(testing::Message() << "to " << newValue);
        piece.setValue(5);
        player().setGold(100000);
        player().setYuanbao(40);
        openForge(*sword, 0);
        const int stones = userManager().getNormalItemNum(Item::StrengthenStone);
        press("qianghua_btn");
        answer(Msg::StrengthenOnce, attemptOn(*sword, newValue, 15 * 60 * 1000));
        EXPECT_EQ(piece.getValue(), newValue);
        EXPECT_EQ(player().getGold(), 100000 - 100);
        EXPECT_EQ(userManager().getNormalItemNum(Item::StrengthenStone), stones - 2);
        EXPECT_EQ(player().getYuanbao(), isSuccess ? 30 : 40);
        // Each reply names a cool-down of fifteen minutes, but only the success starts it. After a
        // failure the clock stays at the zero it was opened with.
        EXPECT_EQ(shownText("Label_coldTime"), formatText(Text::Countdown, isSuccess ? 15 : 0, 0));
    }
}

TEST_F(HeroScreens, RepliesBeforeTheHammerHasLoadedOweOneSuccessThenOneFailureAndLaterOnesStrikeAtOnce) {
    const RefPtr<Item> sword = give(kIronSword);
    auto& piece = static_cast<EquipItem&>(*sword);
    userManager().addWeaponForHero(&role(), sword);
    give(Item::StrengthenStone, 50);
    player().setGold(100000);
    struct Case {
        std::vector<int> levels;
        std::vector<std::string> played;
    };
    // From level 5: a reply naming a higher level is a success, one naming 5 a failure.
    const Case cases[] = {{{5, 6}, {"cg", "sb"}}, {{6, 7}, {"cg"}}, {{5, 5, 6}, {"cg", "sb"}}, {{5}, {"sb"}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.levels));
        piece.setValue(5);
        openForge(*sword, 0);
        // Left and entered again, the screen loads its hammer anew.
        Node& screen = *scene().getChildren().front();
        // Leaving the stage and entering it again makes the forge load its hammer, so the replies
        // below arrive while there is none to play.
        screen.onExit();
        screen.onEnter();
        for (const int level : each.levels) {
            press("qianghua_btn");
            broadcast(Msg::StrengthenOnce, attemptOn(*sword, level, 0));
        }
        // Lists the movements of the hammers on the screen at this moment, in the order in which
        // they were added to it.
        const auto hammers = [&screen] {
            std::vector<std::string> movements;
            for (const auto& child : screen.getChildren()) {
                if (const auto* hammer = dynamic_cast<const Armature*>(child.get()))
                    movements.push_back(hammer->getMovementName());
            }
            return movements;
        };
        run(kFrame);
        // Makes sure that the loading is still under way after one frame. Were the hammer already
        // there, the empty list below would prove nothing about early replies.
        ASSERT_FALSE(ArmatureCache::instance().isLoaded("qianghua/qianghua/qianghua.ExportJson"));
        EXPECT_THAT(hammers(), testing::IsEmpty());
        run(0.9f);
        EXPECT_EQ(hammers(), each.played);
        // Gives the first hammers time to leave the screen, so that the list at the end holds only
        // the new one. Level 9 lies above all the levels used before and counts as a success.
        run(1);
        press("qianghua_btn");
        broadcast(Msg::StrengthenOnce, attemptOn(*sword, 9, 0));
        run(2 * kFrame);
        EXPECT_EQ(hammers(), std::vector<std::string>{"ren"}) << "once loaded, a reply strikes at once";
    }
}

TEST_F(HeroScreens, TheForgeLocksFromItsFirstTickWhileTenMinutesOrMoreAreLeft) {
    const RefPtr<Item> sword = give(kIronSword);
    userManager().addWeaponForHero(&role(), sword);
    player().setGold(9'000'000);
    give(Item::StrengthenStone, 999);
    // A locked forge asks for yuanbao and sends nothing.
    const auto isOpen = [] {
        const bool sent = !sentBy([] { press("qianghua_btn"); }).empty();
        const bool asked = notice() == formatText(Text::ClearCooldown, HeroCosts::kClearCooldownYuanbao);
        EXPECT_NE(sent, asked);
        run(0.1f);
        return sent;
    };
    struct Case {
        int milliseconds;
        bool isLocked;
    };
    // After the first second, 600'999 ms have become 599'999, just under ten minutes, and the
    // forge stays open. 601'000 have become exactly ten minutes and lock it. Before that tick even
    // 602'000 leaves it open.
    for (const auto& [milliseconds, isLocked] :
         {Case{600'000, false}, Case{600'999, false}, Case{601'000, true}, Case{602'000, true}}) {
        SCOPED_TRACE(testing::Message() << milliseconds << " ms left");
        openForge(*sword, milliseconds);
        run(0.75f);
        EXPECT_TRUE(isOpen()) << "before the first tick";
        // With the tenth of a second spent in the first check, this brings the time to a little
        // over one second and so past the first tick.
        run(0.2f);
        EXPECT_EQ(isOpen(), !isLocked) << "after the first tick";
    }
    // Ten yuanbao are not enough to clear the cool-down and eleven are. Twenty minutes and a wait
    // of 1.1 seconds make sure that the forge is locked when the button is pressed.
    for (const auto& [yuanbao, isAsked] : {std::pair(10, false), {11, true}, {12, true}}) {
        player().setYuanbao(yuanbao);
        openForge(*sword, 20 * 60 * 1000);
        run(1.1f);
        press("qianghua_btn");
        run(0.1f);
        EXPECT_EQ(sentBy([] { tapOn("okButton"); }), sentOnly(Msg::ClearStrengthenCooldown, isAsked))
            << yuanbao << " yuanbao";
        EXPECT_EQ(toasted(textOf(Text::NotEnoughYuanbao)), !isAsked) << yuanbao << " yuanbao";
    }
}

TEST_F(HeroScreens, ARefusedStrengtheningOrClearingCostsNothingAndLeavesThePieceAndTheLock) {
    const RefPtr<Item> sword = give(kIronSword);
    userManager().addWeaponForHero(&role(), sword);
    const struct {
        const char* what;
        int coolingMilliseconds;
        // The buttons to press one after another. Only the last one sends the request; for the
        // clearing, the first opens the question that the second confirms.
        std::vector<const char*> taps;
        Msg id;
    } refusals[] = {
        {"once", 0, {"qianghua_btn"}, Msg::StrengthenOnce},
        {"to the limit", 0, {"oneKey_qianghua_btn"}, Msg::StrengthenToLimit},
        {"clearing", 20 * 60 * 1000, {"qianghua_btn", "okButton"}, Msg::ClearStrengthenCooldown},
    };
    for (const auto& each : refusals) {
        SCOPED_TRACE(each.what);
        player().setGold(9'000'000);
        player().setYuanbao(100);
        userManager().setNormalItemNum(Item::StrengthenStone, 0);
        give(Item::StrengthenStone, 999);
        openForge(*sword, each.coolingMilliseconds);
        // Past the first tick, as the forge doesn't lock before it. Without the wait, the first
        // press of the clearing case would strengthen instead of asking.
        run(1.1f);
        const int level = dynamic_cast<EquipItem&>(*sword).getValue();
        for (const char* tap : each.taps) {
            press(tap);
            // Compares addresses and not characters, which is enough here: both pointers come from
            // the same list. The wait gives the question time to open, and is left out after the
            // last press so that the refusal follows at once.
            if (tap != each.taps.back()) run(0.1f);
        }
        answer(each.id, nullptr);
        run(0.3f);
        EXPECT_EQ(player().getGold(), 9'000'000);
        EXPECT_EQ(player().getYuanbao(), 100);
        EXPECT_EQ(userManager().getNormalItemNum(Item::StrengthenStone), 999);
        EXPECT_EQ(dynamic_cast<EquipItem&>(*sword).getValue(), level);
        EXPECT_TRUE(toasted(kRefusal));
        run(2);
        // Looks at the forge from outside once more: where it was ready, the button sends again,
        // and where twenty minutes were running, it still sends nothing.
        EXPECT_EQ(sentBy([] { press("qianghua_btn"); }).empty(), each.coolingMilliseconds > 0)
            << "a forge that was cooling is cooling still";
        run(0.1f);
    }
}

TEST_F(HeroScreens, AHeldPortraitEatsItsFirstBatchAtSixtyMillisecondsAndAGrowingOneEveryThreeHundred) {
    recruit(1);
    HeroInfo& hero = *player().getUserHeros().get(1);
    hero.level = 1;
    hero.setExp(0);
    // With the role this far ahead and a hundred pills in the bag, neither the level cap nor the
    // stock ends the meal within the time tested.
    role().level = 60;
    const RefPtr<Item> pills = give(Item::SmallPill, 100);
    showPopup(jingyandanLayer::create(pills));
    const Vec2 portrait = centre("panel_txclick");
    director().touchBegan(portrait);
    int held = 0;
    for (const auto& [milliseconds, eaten] :
         {std::pair(58, 0), {62, 1}, {358, 1}, {362, 5}, {658, 5}, {662, 14}, {962, 30}}) {
        // Steps of a millisecond, as whole frames would be too coarse for these limits. Only the
        // time since the last check is run.
        run(static_cast<float>(milliseconds - held) / 1000, 0.001f);
        held = milliseconds;
        EXPECT_EQ(100 - userManager().getNormalItemNum(Item::SmallPill), eaten)
            << "at " << milliseconds << " ms";
    }
    // The finger has been down through all the batches. Nothing is recorded before its release,
    // which must send a single report.
    EXPECT_EQ(sentBy([&] { director().touchEnded(portrait); }), sentOnly(Msg::FeedExpPills, true));
}

TEST_F(HeroScreens, ThePillsListTwoHeroesARowAndFillAtLeastThreeRowsFromTheTop) {
    struct Case {
        int heroes, rows;
    };
    // The rows are half the heroes, rounded up, but at least three. Three heroes take two rows and
    // leave an empty one below, while seven need a fourth.
    for (const auto& [heroes, rows] : {Case{3, 3}, Case{6, 3}, Case{7, 4}, Case{8, 4}}) {
        SCOPED_TRACE(testing::Message() << heroes << " heroes");
        recruit(heroes);
        showPopup(jingyandanLayer::create(give(Item::SmallPill, 5)));
        const Widget& first = widgetIn(scene(), "heroitem_0");
        const float height = first.getSize().height, width = first.getSize().width;
        for (int row = 0; row * 2 < heroes; ++row) {
            // Heights count from the bottom, so row 0 has the largest one: with four rows it
            // stands at three times the row height and the last at 0.
            EXPECT_FLOAT_EQ(widgetIn(scene(), formatText("heroItemCell%d", row)).getPositionY(),
                            height * static_cast<float>(rows - 1 - row))
                << "row " << row;
        }
        EXPECT_FLOAT_EQ(first.getPositionX(), 15);
        EXPECT_FLOAT_EQ(widgetIn(scene(), "heroitem_1").getPositionX(), width + 40);
        EXPECT_EQ(widgetIn<ScrollPanel>(scene(), "hero_panel").getInnerSize().height, height * rows);
    }
}

TEST_F(HeroScreens, EachStationShowsItsOwnPositionAndItsAttackOrder) {
    recruit(5);
    role().level = 60;
    Formation team;
    // The role takes position 1 and heroes 1 to 5 the positions 2 to 6, so position - 1 is the
    // hero's id. All six are filled so that every station has a name to compare.
    team.set(1, HeroInfo::kRoleId);
    for (int position = 2; position <= 6; ++position) team.set(position, position - 1);
    player().setUserPos(team);
    show(FormationScene::scene());
    // The panels don't follow the order of the positions. The picture must go by the position:
    // station 0 shows position 5 and so the fifth picture, and station 3 shows the first.
    constexpr std::array kPositionOfStation{5, 2, 4, 1, 6, 3};
    constexpr std::array kAttackPictures{
        "formation/formation_one_gong.png",   "formation/formation_two_gong.png",
        "formation/formation_three_gong.png", "formation/formation_four_gong.png",
        "formation/formation_wu_gong.png",    "formation/formation_liu_gong.png"};
    for (size_t station = 0; station < kPositionOfStation.size(); ++station) {
        const int position = kPositionOfStation[station];
        Node& panel = *widgetIn(scene(), "teamHeroPanel").getChildren()[station];
        EXPECT_EQ(widgetIn<ImageView>(panel, "positionImageView").getImage(), kAttackPictures[position - 1])
            << "station " << station;
        // Position 1 is the role's, who is not among the player's heroes, so there is no name to
        // look up there.
        if (position > 1) {
            EXPECT_EQ(widgetIn(panel, "nameLabel").getText(),
                      player().getUserHeros().get(position - 1)->getName())
                << "station " << station;
        }
    }
}

TEST_F(HeroScreens, EachQualityHasItsFrameAndItsNameColour) {
    struct Case {
        int quality;
        const char* frame;
        Color name;
    };
    for (const auto& [quality, frame, name] :
         {Case{Quality::White, "common/common_white_kuang.png", {255, 255, 255}},
          {Quality::Green, "common/common_green_kuang.png", {0, 255, 0}},
          {Quality::Blue, "common/common_blue_kuang.png", {0, 255, 255}},
          {Quality::Purple, "common/common_zhise_kuang.png", {245, 10, 138}},
          {Quality::Artifact, "common/cheng_box.png", {255, 153, 0}}}) {
        const ItemConfig* kind = nullptr;
        // Takes the first equipment row of the quality from the table, so the test isn't tied to
        // item ids. The assertion stops it if the tables have none.
        for (const ItemConfig* row : tables().getAllItemsDictionary().values()) {
            if (!kind && row->getType() == ItemType::Equipment && row->getQuality() == quality) kind = row;
        }
        ASSERT_TRUE(kind) << "no equipment of quality " << quality;
        showPopup(ItemDetailDialog::create(give(kind->getId()), &role(), false, true));
        EXPECT_EQ(widgetIn<ImageView>(scene(), "itemBgImageView").getImage(), frame) << quality;
        EXPECT_EQ(widgetIn(scene(), "itemNameLabel").getColor(), name) << quality;
    }
}

TEST_F(HeroScreens, TheHerosBarShowsTheWholePercentOfTheExperienceToTheNextLevel) {
    recruit(1);
    HeroInfo& hero = *player().getUserHeros().get(1);
    hero.level = 5;
    // The experience from level 5 to level 6 is asked for by the level to be reached.
    const int64_t need = hero.needExpAtLevel(6);
    for (const auto& [exp, percent] : {std::pair<int64_t, int>(0, 0),
                                       {need / 2, 50},
                                       {need - 1, static_cast<int>((need - 1) * 100 / need)},
                                       {need, 100}}) {
        hero.setExp(static_cast<int>(exp));
        show(RenWuScene::scene(&hero));
        EXPECT_EQ(widgetIn<LoadingBar>(scene(), "heroLoadingBar").getPercent(), percent)
            << exp << " of " << need;
    }
}

TEST_F(HeroScreens, TheFirstLockedSlotOffersOneAndTheBagTakesWhatTheAnswerNames) {
    player().setPackageNum(20);
    player().setGold(100000);
    player().setYuanbao(50);
    show(RenWuScene::scene(nullptr));
    run(1);
    auto& pages = widgetIn<PageView>(scene(), "beibaoPageView");
    // Twenty slots a page: slot 21 is the second child of the second page.
    const auto slotAt = [&](int index) -> Widget& {
        return static_cast<Widget&>(*pages.getPage(index / 20)->getChildren()[index % 20]);
    };
    const auto tapSlot = [&](int index) {
        // The page has to be on show before its slot can be touched, and the second lets the
        // scrolling come to rest, or the tap would meet another slot.
        pages.scrollToPage(index / 20);
        run(1);
        tap(slotAt(index).getWorldBox().center());
        run(0.3f);
    };
    struct Case {
        int index;
        std::string offer;
    };
    // Slot 19 is the last open one and offers nothing. Slot 20 is sold alone for 2000, while slot
    // 21 can only be had together with 20, for 2000 + 4000.
    for (const auto& [index, offer] : {Case{19, ""},
                                       {20, formatText(Text::UnlockSlotsForGold, 2000, 1)},
                                       {21, formatText(Text::UnlockSlotsForGold, 6000, 2)}}) {
        tapSlot(index);
        EXPECT_EQ(notice(), offer) << "slot " << index;
        if (Widget* cancel = findWidget(scene(), "cancelButton")) tap(cancel->getWorldBox().center());
        run(0.3f);
    }

    tapSlot(20);
    press("okButton");
    answer(Msg::BuyBagSlots, nullptr);
    EXPECT_TRUE(toasted(kRefusal));
    EXPECT_EQ(player().getPackageNum(), 20);
    tapSlot(21);
    press("okButton");
    // A price of the answer's own, as a server with other prices would name it.
    const auto bought = makeRef<BeiBaoSizeChangeReceiveInfo>();
    // The reply names the new size of the bag, not the number of slots added. Gold falls by 5000
    // to 95000 and yuanbao by 3 to 47, though the offer spoke of 6000 gold.
    bought->setGeZiNum(22);
    bought->setConsumeCoin(5000);
    bought->setConsumeYuanbao(3);
    answer(Msg::BuyBagSlots, bought.get());
    EXPECT_EQ(player().getPackageNum(), 22);
    EXPECT_EQ(player().getGold(), 95000);
    EXPECT_EQ(player().getYuanbao(), 47);
    EXPECT_EQ(shownText("wupingLabel"), "0/22");
    EXPECT_EQ(shownText("jingbiLabel"), "95000");
}

TEST_F(HeroScreens, AFusedItemNamesItsQualityAndItsGlowTurnsOnceInTwoSeconds) {
    // An artifact's popup leaves the label as the layout has it. Its text is therefore read from
    // the layout itself, before the cases are run.
    const std::string asLaidOut = widgetIn(*readLayout("hechengSuccess.csb"), "pinzhi").getText();
    for (const auto& [quality, name] : {std::pair(0, textOf(Text::QualityNone)),
                                        {Quality::White, textOf(Text::QualityWhite)},
                                        {Quality::Green, textOf(Text::QualityGreen)},
                                        {Quality::Blue, textOf(Text::QualityBlue)},
                                        {Quality::Purple, textOf(Text::QualityPurple)},
                                        {Quality::Artifact, asLaidOut}}) {
        // A copy of the mirror's row takes the quality to be tested, so the table keeps its own.
        // The dialog gets only the row and needs no item in the bag.
        auto kind = makeRef<ItemConfig>(itemRow(kDemonMirror));
        kind->setQuality(quality);
        scene().removeAllChildren();
        scene().addChild(hechengSuccessDlg::create(kind.get()));
        run(kFrame);
        EXPECT_EQ(shownText("pinzhi"), name) << "quality " << quality;
    }
    // Belongs to the popup of the last case, which is still open. The runs add up from here: a
    // quarter turn after half a second, a half after one, and a whole one after two, counted as
    // 360 and not as 0.
    const Node& glow = widgetIn(scene(), "guanghuan");
    const float start = glow.getRotation();
    for (const auto& [seconds, turned] : {std::pair(0.5f, 90.f), {0.5f, 180.f}, {1.f, 360.f}}) {
        run(seconds);
        EXPECT_NEAR(glow.getRotation() - start, turned, 3) << "a turn of a frame either way";
    }
}

TEST_F(HeroScreens, TheBagsArrowsMoveACellAndWaitHalfASecondLeftAndSixTenthsRight) {
    for (int i = 0; i < 10; ++i) give(kIronSword);
    struct Press {
        const char* arrow;
        float wait;
    };
    struct Case {
        std::vector<Press> presses;
        int at;
    };
    // A cell is 82 wide. A second press to the right after 0.55 seconds is lost and the strip
    // stays at -82, while after 0.65 it counts and gives -164. To the left, 0.45 is too soon and
    // 0.55 enough to get back to 0. The last wait lets the movement end.
    for (const auto& [presses, at] : {Case{{{"jiantou_right", 0.55f}, {"jiantou_right", 0.6f}}, -82},
                                      {{{"jiantou_right", 0.65f}, {"jiantou_right", 0.6f}}, -164},
                                      {{{"jiantou_right", 0.7f},
                                        {"jiantou_right", 0.7f},
                                        {"jiantou_left", 0.45f},
                                        {"jiantou_left", 0.6f}},
                                       -82},
                                      {{{"jiantou_right", 0.7f},
                                        {"jiantou_right", 0.7f},
                                        {"jiantou_left", 0.55f},
                                        {"jiantou_left", 0.6f}},
                                       0}}) {
        show(QiangHua::scene(QiangHua::From::Hub, QiangHua::Tab::Hero, 0, QiangHua::kNoItem));
        // The arrows are tried on the bag's tab, whose strip is the horizontal table. Ten swords
        // make it long enough to move by two cells.
        tapOn("beibao_btn");
        const TableView* bag = tableIn(scene(), ScrollDirection::Horizontal);
        ASSERT_TRUE(bag);
        std::string done;
        for (const auto& [arrow, wait] : presses) {
            press(arrow);
            run(wait);
            done += formatText(" %s then %.2f s", arrow, wait);
        }
        EXPECT_EQ(std::lround(bag->getContentOffset().x), at) << done;
    }
}

TEST_F(HeroScreens, BothHeroColumnsStackTheirRowsAndMarkOnlyTheTappedOne) {
    recruit(4);
    struct Case {
        std::function<Scene*()> open;
        const char *place, *mark;
    };
    for (const auto& [open, place, mark] :
         {Case{[] { return RenWuScene::scene(nullptr); }, "listPanel", "selectImageView"},
          Case{[] { return QiangHua::scene(QiangHua::From::Hub, QiangHua::Tab::Hero); }, "listPanel_renwu",
               "renwu_selected"}}) {
        SCOPED_TRACE(place);
        show(open());
        const Widget& column = widgetIn(scene(), place);
        constexpr float kRowHeight = 84;
        // Heights count from the bottom and rows from the top, so two and a half rows below the
        // upper edge is the middle of the third row, index 2. The role and four heroes make five
        // rows.
        tap(column.toWorld({45, column.getSize().height - 2.5f * kRowHeight}));
        run(0.1f);
        const TableView* table = tableIn(column, ScrollDirection::Vertical);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->getCellCount(), 5);
        for (int row = 0; row < 5; ++row) {
            Node* cell = table->cellAt(row);
            ASSERT_TRUE(cell) << row;
            EXPECT_EQ(widgetIn(*cell, mark).isVisible(), row == 2) << row;
            EXPECT_EQ(widgetIn(*cell, "shadomPanel").isVisible(), row != 2) << row;
        }
        // Only one of the two screens shows the chosen hero's name. There, the tap must also have
        // chosen the hero that the sorted list has in that row.
        if (findWidget(scene(), "heroNameLabel")) {
            EXPECT_EQ(shownText("heroNameLabel"), sortedHeroes(AppUtils::sortRenWuHero)[2]->getName());
        }
    }
}

TEST_F(HeroScreens, TheForgesBagStripFillsUpWithBlankCellsThatChooseNothing) {
    give(kIronSword);
    give(kStrawHat);
    show(QiangHua::scene(QiangHua::From::Hub, QiangHua::Tab::Hero));
    tapOn("beibao_btn");
    const Widget& strip = widgetIn(scene(), "listPanel_beibao_item");
    const TableView* bag = tableIn(strip, ScrollDirection::Horizontal);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->getCellCount(), 5);
    constexpr float kCellWidth = 82;
    // Cell 1 holds one of the two pieces and is marked when tapped. Cell 3 is one of the three
    // blanks: no cell may be marked then, which -1 expresses as it matches no index.
    for (const auto& [tapped, chosen] : {std::pair(1, 1), {3, -1}}) {
        SCOPED_TRACE(testing::Message() << "tapped cell " << tapped);
        // Opening the tab again drops the choice of the turn before, so the second turn starts
        // with nothing marked.
        tapOn("beibao_btn");
        // The middle of the cell: 123 from the left edge for cell 1 and 287 for cell 3.
        tap(strip.toWorld({kCellWidth * (static_cast<float>(tapped) + 0.5f), strip.getSize().height / 2}));
        run(0.1f);
        for (int index = 0; index < 5; ++index) {
            Node* cell = bag->cellAt(index);
            ASSERT_TRUE(cell) << index;
            EXPECT_EQ(widgetIn(*cell, "item_selected").isVisible(), index == chosen) << index;
            if (index >= 2) {
                EXPECT_EQ(widgetIn<ImageView>(*cell, "item").getImage(),
                          UIUtils::getIconKuangForQulity(Quality::White))
                    << index;
            }
        }
        EXPECT_EQ(widgetIn(scene(), "pieceName").isVisible(), chosen >= 0);
    }
}

TEST(BagPrices, SumTheRunOfSlots) {
    for (const auto& [from, to, gold, yuanbao] :
         {std::array{20, 21, 2000, 0}, {20, 25, 30000, 0}, {40, 45, 230000, 4}, {45, 46, 52000, 6}}) {
        EXPECT_EQ(HeroCosts::ofBagSlots(from, to).gold, gold) << from << " to " << to;
        EXPECT_EQ(HeroCosts::ofBagSlots(from, to).yuanbao, yuanbao) << from << " to " << to;
    }
}

}  // namespace
