/*
 * Fills the pay report for one grade and hands the OK tap to the callback its opener has set.
 */
#include "activity/escort/zhanbaoDlg.h"

#include "data/ActivityRules.h"
#include "kit/Screen.h"

namespace tarno {

void zhanbaoDlg::initView() {
    loadLayout("qujingZhanbao.csb");
    for (int grade = 1; grade <= EscortRules::kGrades; ++grade)
        setShown(formatText("label_%d", grade), grade == grade_);
    setText("jinbiNum", gold_);
    setText("shengwangNum", prestige_);
    widget("closeButton").setEnabled(false);
    onTap("okButton", [this] {
        // The callback runs before removeMe, which may release the dialog that owns it.
        if (mOkCallback) mOkCallback();
        removeMe();
    });
    popInNode(widget("uiPanel"));
}

}  // namespace tarno
