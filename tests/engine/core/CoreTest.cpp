/*
 * Exercises the engine's basic services one at a time, with no game stage: object lifetimes, the
 * mapping between window and design, ordered dictionaries, notifications, timers, settings and the
 * reading of XML. Time and the end of a frame come from direct calls. The file tests work in a
 * scratch folder and capture the log. Those for settings write a raw file, open it, and compare
 * the values and the files left in the folder; opening the same store again serves as a restart.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <set>

#include "engine/core/Dictionary.h"
#include "engine/core/Files.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Property.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/core/Xml.h"
#include "tests/support/Support.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Can hold another of its kind, which lets the lifetime test follow a chain of owners.
class Thing : public Ref {
    CREATABLE(Thing);
    PROPERTY(RefPtr<Thing>, Part);
};

TEST(Ref, ACreatedObjectLivesToTheEndOfTheFrameUnlessHeld) {
    const WeakRef<Thing> loose = Thing::create();
    RefPtr<Thing> held = Thing::create();
    held->setPart(Thing::create());
    const WeakRef<Thing> part = held->getPart();
    EXPECT_TRUE(loose);
    // Acts as the end of the frame. The loose object had no other owner and goes; the part stays,
    // because the property of the held object keeps it.
    drainAutoreleasePool();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(part);
    held = nullptr;
    EXPECT_FALSE(part);
}

// Windows measure down from the top; the design measures up from the bottom.
TEST(ExactFit, StretchesTheDesignOverTheWholeWindowInEachDirection) {
    struct Case {
        Size window;
        Rect box;
    };
    // Where the design's box of 40 by 20 at (100, 50) shows.
    for (const Case& c :
         {Case{{1920, 1080}, {200, 940, 80, 40}}, Case{{1280, 540}, {133.3333f, 470, 53.3333f, 20}},
          Case{{960, 900}, {100, 783.3333f, 40, 33.3333f}},
          Case{{800, 720}, {83.3333f, 626.6667f, 33.3333f, 26.6667f}}, Case{{480, 540}, {50, 470, 20, 20}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", c.window.width, c.window.height));
        const ExactFit fit{c.window};
        // In the design the box's position is its lower left corner, in the window its upper left.
        // Its top edge is at 50 + 20 = 70, which is 470 below the top of a design 540 high; at
        // 1920 by 1080 both scales are 2, so it shows at y 940 and is 80 by 40.
        const Rect box = fit.toWindow({{100, 50}, Size{40, 20}});
        for (const auto& [got, wanted] :
             {std::pair{box.x, c.box.x}, std::pair{box.y, c.box.y}, std::pair{box.width, c.box.width},
              std::pair{box.height, c.box.height}})
            EXPECT_NEAR(got, wanted, 1e-3);
        // The window's corners are the design's, and its middle the design's.
        EXPECT_EQ(fit.toDesign({0, 0}), Vec2(0, kScreenSize.height));
        EXPECT_EQ(fit.toDesign({c.window.width, c.window.height}), Vec2(kScreenSize.width, 0));
        EXPECT_EQ(fit.toDesign(Rect({}, c.window).center()), kScreenCenter);
        // The window's y grows downwards, so the design's lower left corner is found at y plus the
        // height.
        const Vec2 corner = fit.toDesign({box.x, box.y + box.height});
        EXPECT_NEAR(corner.x, 100, 1e-3);
        EXPECT_NEAR(corner.y, 50, 1e-3);
    }
}

TEST(Dictionary, AReplacedKeyMovesToTheEnd) {
    Dictionary<int, Thing> things;
    // The second 3 moves that key behind 2, giving 1, 2, 3, and erasing 1 leaves 2, 3. Had the key
    // kept its first place, the result would be 3, 2.
    for (int key : {3, 1, 2, 3}) things.set(key, Thing::create());
    things.erase(1);
    // Taken before the original is cleared, to show that the copy keeps its own entries.
    const auto copy = things;
    things.clear();
    EXPECT_THAT(copy.keys(), ElementsAre(2, 3));
    EXPECT_EQ(copy.get(1), nullptr);
}

TEST(NotificationCenter, InMidDispatchARemovedObserverIsSkippedAndAnAddedOneWaits) {
    NotificationCenter center;
    std::string calls;
    // Declared before the first observer, whose callback refers to both of them.
    Subscription second, third;
    const Subscription first = center.observe("n", [&](Ref*) {
        calls += '1';
        second.reset();
        if (!third.isActive()) third = center.observe("n", [&](Ref*) { calls += '3'; });
    });
    second = center.observe("n", [&](Ref*) { calls += '2'; });
    // This post adds only "1": the second observer is removed before its turn and the third is
    // added too late. The next post adds "13".
    center.post("n");
    center.post("n");
    EXPECT_EQ(calls, "113");
}

TEST(Scheduler, TimersFireAtMostOnceAFrameAndKeepTime) {
    Scheduler scheduler;
    int ticks = 0;
    int onces = 0;
    const Timer ticker = scheduler.every(1, [&](float) { ++ticks; });
    const Timer once = scheduler.once(0, [&](float) { ++onces; });
    EXPECT_EQ(onces, 0);
    // Six hundred frames of a sixtieth make ten seconds and so ten ticks.
    for (int frame = 0; frame < 600; ++frame) scheduler.update(1.f / 60);
    EXPECT_EQ(ticks, 10);
    // Five periods pass in this one frame, yet the ticker fires once, from 10 to 11.
    scheduler.update(5);
    EXPECT_EQ(ticks, 11);
    scheduler.setTimeScale(2);
    // At double speed half a second counts as a whole one, which brings the next tick.
    scheduler.update(0.5f);
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(onces, 1);
}

TEST(Settings, SurviveARestartAndADamagedFileIsSetAside) {
    const support::ScratchFolder folder;
    const support::CapturedLog log;
    const auto file = folder.path() / "settings.json";
    Settings settings;
    settings.open(file);
    settings.setFloat("speed", 1.5f);
    // Holds characters of several bytes and a quotation mark, which has to be escaped in the file.
    settings.setString("name", "悟空\"");
    settings.flush();
    settings.open(file);
    EXPECT_EQ(settings.getFloat("speed"), 1.5f);
    EXPECT_EQ(settings.getString("name"), "悟空\"");

    folder.write("settings.json", "{\"speed\": ");
    settings.open(file);
    // The file breaks off before the value, so the fallback is given.
    EXPECT_EQ(settings.getInt("speed", 7), 7);
    EXPECT_EQ(files::read("settings.json.damaged"), "{\"speed\": ");
}

TEST(Settings, KeepEveryValueThatCanBeReadAndEachDamagedCopy) {
    const support::ScratchFolder folder;
    const support::CapturedLog log;
    const auto file = folder.path() / "settings.json";
    Settings settings;
    folder.write("settings.json",
                 R"({"historyServer1":"2","speed":1,"userName":"keepme","isJiZhuMima":true})");
    settings.open(file);
    EXPECT_EQ(settings.getString("userName"), "keepme");
    EXPECT_EQ(settings.getInt("speed"), 1);
    EXPECT_TRUE(settings.getBool("isJiZhuMima"));
    EXPECT_FALSE(files::exists("settings.json.damaged"));

    // Well-formed JSON, but an object and a null are not values the store keeps. They are dropped,
    // the rest is read, and the file still counts as damaged: its copy is checked further down.
    const std::string first = R"({"userName":"first","map_1":{"a":[1]},"map_2":null,"speed":2.5})";
    folder.write("settings.json", first);
    settings.open(file);
    EXPECT_EQ(settings.getString("userName"), "first");
    EXPECT_EQ(settings.getFloat("speed"), 2.5f);
    EXPECT_FALSE(settings.contains("map_1") || settings.contains("map_2"));

    // Breaks off after the name, which is still recovered; the 2.5 read from the file before must
    // not linger as the speed.
    const std::string second = R"({"userName":"second","speed": )";
    folder.write("settings.json", second);
    settings.open(file);
    settings.flush();
    // The earlier copy is not overwritten: a later one takes the next free number.
    EXPECT_EQ(files::read("settings.json.damaged"), first);
    EXPECT_EQ(files::read("settings.json.damaged.2"), second);
    settings.open(file);
    EXPECT_EQ(settings.getString("userName"), "second");
    EXPECT_FALSE(settings.contains("speed"));

    // A list has no keys, so neither its words nor an empty key may turn up as a setting.
    folder.write("settings.json", R"(["userName", "third"])");
    settings.open(file);
    EXPECT_FALSE(settings.contains("") || settings.contains("userName"));
    EXPECT_TRUE(files::exists("settings.json.damaged.3"));
}

// The kernel ends a process that writes past its file size limit, halfway through the draft of a save.
TEST(Settings, AStartRemovesTheDraftsOfKilledSavesAndNothingElse) {
    const support::ScratchFolder folder;
    const support::CapturedLog log;
    const auto file = folder.path() / "settings.json";
    Settings settings;
    settings.open(file);
    settings.setString("userName", "kept");
    settings.flush();
    // Each of these resembles a draft but has a shorter ending, something added after it, or
    // another file's name, so the clean-up must pass them by.
    for (const char* name : {"settings.json.backup", "settings.json.damaged", "settings.json.draft-abc",
                             "settings.json.draft-a1B2c3.old", "other.json.draft-a1B2c3"})
        folder.write(name, "mine");
    const auto before = support::namesIn(folder.path());

    for (int kill = 0; kill < 2; ++kill) {
        // A value of 100,000 characters cannot fit under a limit of 4096 bytes, so each save is
        // cut off in its draft.
        ASSERT_TRUE(support::endsPastFileSizeLimit(4096, [&] {
            settings.setString("userName", std::string(100'000, 'x'));
            settings.flush();
        }));
    }
    auto left = support::namesIn(folder.path());
    std::erase_if(left, [&](const std::string& name) { return before.contains(name); });
    // Two kills leave two drafts, so each save gave its draft a name of its own.
    ASSERT_EQ(left.size(), 2u);

    settings.open(file);
    // The killed saves never reached the settings file itself, so the last finished save still
    // counts.
    EXPECT_EQ(settings.getString("userName"), "kept");
    EXPECT_EQ(support::namesIn(folder.path()), before);
    EXPECT_EQ(files::read("settings.json.backup"), "mine");
}

// Nothing can be renamed or made in /proc, whoever runs the test, yet a file reached there through one of
// our descriptors is the file itself. The folder's link leads there while the store opens the file, and to
// an ordinary folder by the time it saves, where a save would be written.
TEST(Settings, ADamagedFileThatCannotBeSetAsideIsLeftAsItIs) {
    namespace fs = std::filesystem;
    const support::ScratchFolder folder;
    const support::CapturedLog log;
    const std::string damaged = R"({"userName":"kept","speed": )";
    folder.write("plain/settings.json", damaged);
    const int held = ::open((folder.path() / "plain/settings.json").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // The file takes the number of its descriptor as its name, so that one path fits both targets
    // of the link. With descriptor 7, link/7 is first /proc/self/fd/7 and later plain/7. Renaming
    // does not disturb the descriptor, which refers to the file and not to its name.
    const std::string name = std::to_string(held);
    fs::rename(folder.path() / "plain/settings.json", folder.path() / "plain" / name);
    fs::create_directory_symlink("/proc/self/fd", folder.path() / "link");

    Settings settings;
    settings.open(folder.path() / "link" / name);
    EXPECT_EQ(settings.getString("userName"), "kept");
    fs::remove(folder.path() / "link");
    fs::create_directory_symlink(folder.path() / "plain", folder.path() / "link");
    settings.setString("userName", "changed");
    // With a change waiting and a folder that can now be written, this must still not save, since
    // the only copy of the damaged text would be lost.
    settings.flush();
    ::close(held);
    EXPECT_EQ(files::read((folder.path() / "plain" / name).string()), damaged);
    EXPECT_EQ(support::namesIn(folder.path() / "plain"), std::set{name});
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot be set aside")));
}

TEST(PropertyList, ReadsNestedValuesAndNamesTheLineOfAFault) {
    const support::ScratchFolder folder;
    const support::CapturedLog log;
    folder.write("good.plist",
                 "<plist><dict><key>a</key><dict><key>b</key><real>2.5</real></dict></dict></plist>");
    folder.write("bad.plist", "<plist><dict>\n<key>a</key>\n<colour/></dict></plist>");
    EXPECT_EQ((*PropertyList::read("good.plist"))["a"]["b"].number(), 2.5f);
    EXPECT_FALSE(PropertyList::read("bad.plist"));
    // Read a second time to show that the same fault is logged once.
    EXPECT_FALSE(PropertyList::read("bad.plist"));
    EXPECT_THAT(log.faults, ElementsAre(HasSubstr("bad.plist:3")));
}

TEST(Xml, NestingDeeperThanTheLimitIsRefusedAsTheParserReadsIt) {
    const support::ScratchFolder folder;
    const support::CapturedLog log;
    const auto nested = [](int depth, const std::string& open, const std::string& inside = "") {
        std::string text = "<r>\n";
        for (int i = 0; i < depth; ++i) text += open + inside;
        // The closing tag's name is cut from the opening one, up to the first space or bracket:
        // "<a x='1'>" gives "a".
        for (int i = 0; i < depth; ++i) text += "</" + open.substr(1, open.find_first_of(" >") - 1) + ">";
        return text + "</r>";
    };
    folder.write("deep.plist", "<plist>\n" + nested(50000, "<array>"));
    EXPECT_FALSE(PropertyList::read("deep.plist"));
    // An empty element counts; the parser takes a character of several bytes, or an entity up to its ';',
    // over a closing tag.
    const std::pair<std::string, bool> cases[] = {
        {nested(kMostNesting - 2, "<a x='1'>", "<b/>text<!-- <c> -->"), true},
        {nested(kMostNesting, "<a x='>'>", "<?xml v='1'?>"), false},
        {nested(kMostNesting - 1, "<a>", "<b/>"), false},
        {nested(kMostNesting, "<a>", "&#x</a>x1;"), false},
        {nested(kMostNesting, "<a>", "\xF0</a>"), false},
        {nested(50000, "<a>"), false},
    };
    // The root counts too. The first text has the root, two fewer than the limit and an empty
    // element inside, which just reaches it; the third has one level more and is refused.
    for (const auto& [text, accepted] : cases) {
        folder.write("deep.xml", text);
        EXPECT_EQ(readXml("deep.xml") != nullptr, accepted) << text.substr(0, 40);
    }
    EXPECT_THAT(log.faults, ElementsAre(HasSubstr("deep.plist:3: elements nested more than"),
                                        HasSubstr("deep.xml:2: elements nested more than")));
}

}  // namespace
}  // namespace engine
