#include <gmock/gmock.h>

#include "activity/activityScene.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

class ActivityList : public support::GameStage {
protected:
    ActivityList() { role().setRoleId(1); }

    /// What a new list says when an entry is tapped at a role level: the level notice, or "opens".
    std::string tapAt(int level, std::string_view entry) {
        director().reset();
        director().replaceScene(Scene::create());
        director().tick(0);
        role().level = level;
        scene().addChild(activityScene::create());
        run(0.5f);
        auto& list = widgetIn<ScrollPanel>(scene(), "ScrollView_1");
        const Widget& button = widgetIn(scene(), entry);
        list.scrollTo({-button.getParent()->getPosition().x, 0});
        run(kFrame);
        tapOn(entry);
        if (const Widget* notice = findWidget(scene(), "contentLabel")) return notice->getText();
        return director().isChangingScene() ? "opens" : "nothing";
    }
};

TEST_F(ActivityList, EachEntryOpensFromItsLevelOnAndNamesItBelow) {
    const struct {
        const char* entry;
        int level;
        const char* outcome;
    } cases[] = {
        {"pantao/canyu_btn", 1, "opens"},   {"yaoqian/btn_canyu", 10, "This opens at level 11."},
        {"yaoqian/btn_canyu", 11, "opens"}, {"xitian/canyu_btn", 11, "This opens at level 12."},
        {"xitian/canyu_btn", 12, "opens"},  {"zhuoyao/canyu_btn", 13, "This opens at level 14."},
        {"zhuoyao/canyu_btn", 14, "opens"}, {"boss/canyu_btn", 24, "This opens at level 25."},
        {"boss/canyu_btn", 25, "opens"},
    };
    for (const auto& [entry, level, outcome] : cases)
        EXPECT_EQ(tapAt(level, entry), outcome) << entry << " " << level;
}

}  // namespace
