#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/NoticeWindow.h"
#include "desktop/Session.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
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

/// What the box gives back: -1 when it cannot show.
int boxAnswer = 0;

}  // namespace

// Takes the place of SDL's, which needs a display.
extern "C" int SDL_ShowSimpleMessageBox(Uint32, const char* title, const char* text, SDL_Window*) {
    shownBoxes().push_back({title, text});
    return boxAnswer;
}

namespace {
using testing::ElementsAre;
using testing::HasSubstr;

// The tests run as any user, and a folder that its owner may not write is no obstacle to root; nobody can
// write in a folder below a plain file.
TEST(Session, WhatStopsTheStartIsSaidOnStandardErrorAndInAWindow) {
    const support::ScratchFolder folder;
    folder.write("plain", "");
    folder.write("damaged/server/accounts/1001.json", R"({"id": 1001, "gold": "plenty"})");
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder.path() / "plain/tarno",
         fmt::format("cannot write in the data folder {}/plain/tarno/: Not a directory",
                     folder.path().string())},
        // The server's own reason, not just that it failed, and what to do.
        {folder.path() / "damaged",
         fmt::format("tarno-server did not start: {}/damaged/server/accounts/1001.json has a value of the "
                     "wrong type\n"
                     "Move that file aside or mend it, and the other accounts are kept.",
                     folder.path().string())},
    };
    for (const auto& [data, reason] : cases) {
        SCOPED_TRACE(data.string());
        shownBoxes().clear();
        const support::CapturedLog log;
        try {
            const desktop::Session session({.data = data}, {.offscreen = true}, {}, false);
            ADD_FAILURE() << "it started";
            continue;
        } catch (const std::runtime_error& failure) {
            desktop::tellWhyNotStarted(failure.what());
        }
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(reason)));
        ASSERT_EQ(shownBoxes().size(), 1u);
        EXPECT_EQ(shownBoxes()[0].title, "Tarno cannot start");
        EXPECT_EQ(shownBoxes()[0].text, log.lines.at(0));
    }
}

// As under an X server with no window manager, where the program behind the system's box cannot run.
TEST(Session, WhenTheSystemsBoxCannotShowAWindowOfTheGamesOwnDoes) {
    boxAnswer = -1;
    std::vector<std::string> titles;
    const auto noteTitles = [](void* data, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SHOWN) {
            static_cast<std::vector<std::string>*>(data)->push_back(
                SDL_GetWindowTitle(SDL_GetWindowFromID(event->window.windowID)));
        }
        return 0;
    };
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_AddEventWatch(noteTitles, &titles);
    // Closes it as soon as it shows.
    SDL_Event quit{.type = SDL_QUIT};
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    const support::CapturedLog log;
    desktop::tellWhyNotStarted("the data folder is full", {.offscreen = true});
    SDL_DelEventWatch(noteTitles, &titles);
    EXPECT_THAT(titles, ElementsAre("Tarno cannot start"));
    EXPECT_THAT(log.lines, ElementsAre("the data folder is full"));
}

// A long reason wraps and shrinks to the window, so that none of it falls outside.
TEST(Session, TheGamesOwnWindowShowsTheWholeReason) {
    std::string reason;
    for (int repeat = 0; repeat < 30; ++repeat)
        reason += "/home/player/.local/share/tarno/server/accounts/1001.json ";
    std::string whyNot;
    const auto notice =
        desktop::NoticeWindow::open("Tarno cannot start", reason, {.offscreen = true}, whyNot);
    ASSERT_TRUE(notice) << whyNot;
    ASSERT_TRUE(notice->showFrame());
    const engine::Bitmap shown = notice->capture();
    if (const char* file = std::getenv("TARNO_NOTICE_SHOT")) shown.savePng(file);
    const auto written = [&](int left, int bottom, int right, int top) {
        int count = 0;
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) count += shown.at(x, y).r > 128;
        }
        return count;
    };
    constexpr int kMargin = 40;
    EXPECT_GT(written(kMargin, kMargin, shown.width - kMargin, shown.height / 2), 1000) << "the reason";
    EXPECT_EQ(written(0, 0, kMargin, shown.height) +
                  written(shown.width - kMargin, 0, shown.width, shown.height) +
                  written(0, 0, shown.width, kMargin) +
                  written(0, shown.height - kMargin, shown.width, shown.height),
              0);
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
