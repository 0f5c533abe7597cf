/*
 * Shows a grid of face pictures and passes the code of the tapped one to the callback set by the
 * owner. Each row is a clone of one model row from the layout, and picking a face leaves the
 * dialog open.
 */
#include "social/chat/chatFaceSelectDlg.h"

#include "engine/core/Files.h"
#include "kit/Screen.h"
#include "util/ChatText.h"

namespace tarno {
namespace {

constexpr float kFirstRowY = 210, kRowHeight = 70;
constexpr float kStartScale = 0.4f, kPeakScale = 1.2f;
constexpr float kGrowSeconds = 0.2f, kSettleSeconds = 0.1f;

}  // namespace

void chatFaceSelectDlg::initView() {
    loadLayout("chatFace.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    onTap("close_btn", [this] { removeMe(0); });
    const RefPtr<Widget> model = &widget("PanelRow_0");
    // The counted pointer keeps the model alive once it has left the layout, so that addRow can
    // still clone it.
    model->removeFromParent();
    for (int row = 0; row < ChatText::kFacesPerSide; ++row) addRow(*model, row);
    playPanelSounds();
    runAction(act::sequence({act::scaleTo(0, kStartScale), act::scaleTo(kGrowSeconds, kPeakScale),
                             act::scaleTo(kSettleSeconds, 1)}));
}

void chatFaceSelectDlg::addRow(const Widget& model, int row) {
    // Rows go downwards: row 0 lies at 210, row 1 at 140 and row 2 at 70.
    Widget& faces = *widget("scrollPanel/rows").add(model.clone(), {0, kFirstRowY - kRowHeight * row});
    faces.setName(formatText("PanelRow_%d", row));
    for (int column = 0; column < ChatText::kFacesPerSide; ++column) {
        // A face whose picture the content lacks stays blank and cannot be picked.
        const std::string picture = formatText("face/%d%d.png", row, column);
        if (!files::exists(picture)) continue;
        auto& face = widgetIn<ImageView>(faces, formatText("face_%d", column));
        face.setImage(picture);
        // The code is computed here and captured by value, since row and column are gone by the
        // time of a tap.
        whenTapped(face, [this, code = row * ChatText::kCodesPerRow + column] { select(code); });
    }
}

void chatFaceSelectDlg::select(int code) {
    if (!mSelectedCallback) return MyLog::d("ERROR : target==NULL");
    mSelectedCallback(code);
}

}  // namespace tarno
