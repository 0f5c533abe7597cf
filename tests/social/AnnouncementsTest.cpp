#include <gtest/gtest.h>

#include "engine/core/NotificationCenter.h"
#include "kit/Screen.h"
#include "message/ChatMessages.h"
#include "social/gonggaoDlg.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;

class Announcements : public support::Stage {
protected:
    Announcements() { tables().load(); }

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
};

TEST_F(Announcements, EachBlockOfTheNewsIsAnEntryInOrderAndMarkupThatIsNoneIsLeftOut) {
    gonggaoDlg* board = scene().add(gonggaoDlg::create());
    run(kFrame);
    EXPECT_TRUE(widgetIn(*board, "noNews").isVisible());
    answer({block("The peaches are ripe."), "not markup", block("Jiuying has risen.")});
    run(kFrame);

    std::vector<std::string> entries;
    for (const auto& entry : widgetIn(*board, "listView").getChildren())
        entries.push_back(static_cast<Widget&>(*entry).getText());
    EXPECT_EQ(entries, (std::vector<std::string>{"The peaches are ripe.", "Jiuying has risen."}));
    EXPECT_FALSE(widgetIn(*board, "noNews").isVisible());
}

}  // namespace
