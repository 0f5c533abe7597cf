#include <SDL_messagebox.h>
#include <gmock/gmock.h>

#include "desktop/Session.h"
#include "engine/core/Files.h"
#include "tests/support/Support.h"

namespace {

struct MessageBox {
    std::string title;
    std::string text;
};

std::vector<MessageBox>& shownBoxes() {
    static std::vector<MessageBox> boxes;
    return boxes;
}

}  // namespace

// Takes the place of SDL's, which needs a display.
extern "C" int SDL_ShowSimpleMessageBox(Uint32, const char* title, const char* text, SDL_Window*) {
    shownBoxes().push_back({title, text});
    return 0;
}

namespace {
using testing::ElementsAre;
using testing::HasSubstr;

// The tests run as any user, and a folder that its owner may not write is no obstacle to root; nobody can
// write in a folder below a plain file.
TEST(Session, AFolderThatCannotBeWrittenStopsTheStartAndSaysWhyInAWindowToo) {
    const support::ScratchFolder folder;
    folder.write("plain", "");
    const auto data = folder.path() / "plain" / "tarno";
    const support::CapturedLog log;
    try {
        const desktop::Session session({.data = data}, {.offscreen = true}, {}, false);
        FAIL() << "it started";
    } catch (const std::runtime_error& failure) {
        desktop::tellWhyNotStarted(failure.what());
    }
    const std::string reason =
        fmt::format("cannot write in the data folder {}/: Not a directory", data.string());
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(reason)));
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(shownBoxes()[0].title, "Tarno cannot start");
    EXPECT_EQ(shownBoxes()[0].text, reason);
}

// The kernel ends a start that writes past its file size limit, halfway through the draft of the URL table.
TEST(Session, AStartChangesNothingInTheFolderButItsOwnFiles) {
    const support::ScratchFolder folder;
    const auto config = folder.path() / "resupdate/config";
    folder.write(".writable", "mine");
    folder.write("resupdate/config/url.xml.backup", "mine");
    const desktop::SessionOptions options{.data = folder.path(), .services = "http://127.0.0.1:9"};
    ASSERT_TRUE(support::endsPastFileSizeLimit(
        64, [&] { const desktop::Session session(options, {.offscreen = true}, {}, false); }));
    ASSERT_EQ(support::namesIn(config).size(), 2u);

    const desktop::Session session(options, {.offscreen = true}, {}, false);
    EXPECT_EQ(support::namesIn(config), (std::set<std::string>{"url.xml", "url.xml.backup"}));
    for (const char* name : {".writable", "resupdate/config/url.xml.backup"})
        EXPECT_EQ(engine::files::read((folder.path() / name).string()), "mine") << name;
}

}  // namespace
