#include <SDL_messagebox.h>
#include <gmock/gmock.h>

#include "desktop/Session.h"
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

}  // namespace
