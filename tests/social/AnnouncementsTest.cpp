/*
 * Feeds the announcement board its news in two ways and reads back what it shows. The first tests
 * post finished results to the notification centre, so no network takes part. The service tests
 * point the announcement URL at a local HTTP server and let the board ask by itself. In both,
 * frames must run between the answer and the checks, and the entries of the list are compared with
 * the visibility of the "noNews" widget.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/NotificationCenter.h"
#include "kit/Screen.h"
#include "message/ChatMessages.h"
#include "social/gonggaoDlg.h"
#include "tests/support/LocalHttp.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;

class Announcements : public support::Stage {
protected:
    Announcements() { tables().load(); }

    // The text goes into the attribute unescaped, so it must hold no quote, ampersand or angle
    // bracket, or the block stops being markup.
    static std::string block(const std::string& text) {
        return R"(<r><e id="1" type="1" text=")" + text + R"("/></r>)";
    }

    static void answer(std::vector<std::string> texts) {
        auto* news = GongGaoReceiveInfo::create();
        news->setTexts(std::move(texts));
        ResponseResult* result = ResponseResult::create();
        result->setAction(Msg::Announcements);
        result->setResult(news);
        NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, result);
    }
    /// The texts of the board's blocks, in order.
    static std::vector<std::string> textsOf(Node& board) {
        std::vector<std::string> entries;
        for (const auto& entry : widgetIn(board, "listView").getChildren())
            entries.push_back(static_cast<Widget&>(*entry).getText());
        return entries;
    }
};

TEST_F(Announcements, EachBlockOfTheNewsIsAnEntryInOrderAndMarkupThatIsNoneIsLeftOut) {
    gonggaoDlg* board = scene().add(gonggaoDlg::create());
    run(kFrame);
    EXPECT_TRUE(widgetIn(*board, "noNews").isVisible());
    // The bad block stands in the middle on purpose: three blocks go in and two entries come out,
    // so it must neither show nor stop the one after it.
    answer({block("The peaches are ripe."), "not markup", block("Jiuying has risen.")});
    run(kFrame);

    EXPECT_EQ(textsOf(*board), (std::vector<std::string>{"The peaches are ripe.", "Jiuying has risen."}));
    EXPECT_FALSE(widgetIn(*board, "noNews").isVisible());
}

/// The board with an announcement service that answers as it is told.
class AnnouncementService : public Announcements {
protected:
    AnnouncementService() {
        service_.routes.Post("/announcements", [this](const httplib::Request&, httplib::Response& response) {
            // The handler runs on a thread of the server while the test sets the next answer, so
            // the status, the body and the count are touched only under this lock.
            const std::lock_guard lock(mutex_);
            response.status = status_;
            response.set_content(body_, "text/xml");
            ++answered_;
        });
        ConfigUtils::getUrlConfig(UrlId::Announcements)->setIp(service_.start() + "/announcements");
    }
    // The server must stop here, while the mutex and the body still exist. They are declared after
    // it and so are destroyed before it, yet its handler uses them.
    ~AnnouncementService() override { service_.stop(); }

    /// Opens a board, which asks as it enters, and waits for the answer of the service.
    gonggaoDlg& openAnswered(int status, const std::string& body) {
        int before = 0;
        {
            // The count is read under the same lock that sets the new answer, so any later rise
            // comes from a request that got this status and body.
            const std::lock_guard lock(mutex_);
            status_ = status;
            body_ = body;
            before = answered_;
        }
        scene().removeAllChildren();
        gonggaoDlg* board = scene().add(gonggaoDlg::create());
        EXPECT_TRUE(support::pumpUntil([&] {
            const std::lock_guard lock(mutex_);
            return answered_ > before;
        }));
        // The count rises inside the handler, before the reply has left it, so the board needs
        // further time to receive and show the answer.
        run(0.5f);
        return *board;
    }

    support::LocalHttpServer service_;
    std::mutex mutex_;
    int status_ = 200, answered_ = 0;
    std::string body_;
};

TEST_F(AnnouncementService, TheNewsIsOneBlockAndAnEmptyFailedOrBrokenAnswerShowsNothing) {
    // The practice service always answers with its file of markup.
    struct Case {
        int status;
        std::string body;
        std::vector<std::string> entries;
    };
    for (const auto& [status, body, entries] :
         {Case{200, block("The peaches are ripe."), {"The peaches are ripe."}}, Case{200, "", {}},
          Case{500, block("The peaches are ripe."), {}}, Case{404, "", {}}, Case{200, "<r><e id=", {}}}) {
        SCOPED_TRACE(testing::Message() << status << " " << body);
        gonggaoDlg& board = openAnswered(status, body);
        EXPECT_EQ(textsOf(board), entries);
        EXPECT_EQ(widgetIn(board, "noNews").isVisible(), entries.empty());
        EXPECT_EQ(toasts(), std::vector<std::string>{}) << "a failure is not told";
    }
}

TEST_F(Announcements, AnEmptyListAddsNothingAndARefusalOfAnyKindIsToasted) {
    gonggaoDlg* board = scene().add(gonggaoDlg::create());
    run(kFrame);
    answer({});
    run(kFrame);
    EXPECT_TRUE(textsOf(*board).empty());
    EXPECT_TRUE(widgetIn(*board, "noNews").isVisible());
    for (const Msg id : {Msg::Announcements, Msg::ChatMessage}) {
        ResponseResult* refused = ResponseResult::create();
        refused->setAction(id);
        refused->setErrorMsg("The board is closed.");
        NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, refused);
        run(kFrame);
    }
    // The whole list is compared, so each of the two refusals must be toasted exactly once,
    // including the one whose action is not the board's own.
    EXPECT_EQ(toasts(), std::vector<std::string>(2, "The board is closed."));
    EXPECT_TRUE(widgetIn(*board, "noNews").isVisible());
}

}  // namespace
