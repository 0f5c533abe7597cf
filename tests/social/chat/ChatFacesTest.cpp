/*
 * Opens the face dialog on a bare stage and taps faces in several rows, checking that the picture
 * shown and the code passed to the callback belong together. The codes collect in a vector that
 * the callback fills.
 */
#include <gtest/gtest.h>

#include "engine/ui/Controls.h"
#include "kit/Screen.h"
#include "social/chat/chatFaceSelectDlg.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;

using ChatFaces = support::Stage;

TEST_F(ChatFaces, EachFaceShowsThePictureOfTheCodeItGives) {
    std::vector<int> picked;
    chatFaceSelectDlg* faces = chatFaceSelectDlg::create();
    faces->setSelectedCallback([&picked](int code) { picked.push_back(code); });
    scene().addChild(faces);
    run(0.5f);

    struct Face {
        int row, column;
        const char* picture;
        int code;
    };
    // The bottom row lies below the scroll panel until it is scrolled, so it is looked at but not tapped.
    for (const Face& face : {Face{0, 0, "face/00.png", 0},
                             {0, 4, "face/04.png", 4},
                             {1, 3, "face/13.png", 13},
                             {2, 0, "face/20.png", 20},
                             {3, 1, "face/31.png", 31}}) {
        // The code is ten times the row plus the column: row 1, column 3 shows "face/13.png" and
        // gives 13.
        const std::string path = formatText("PanelRow_%d/face_%d", face.row, face.column);
        SCOPED_TRACE(path);
        EXPECT_EQ(widgetIn<ImageView>(scene(), path).getImage(), face.picture);
        // Emptied before each tap, so the comparison also fails if one tap reports twice.
        picked.clear();
        tapOn(path);
        EXPECT_EQ(picked, std::vector<int>{face.code});
    }
    EXPECT_EQ(widgetIn<ImageView>(scene(), "PanelRow_4/face_2").getImage(), "face/42.png");
}

}  // namespace
