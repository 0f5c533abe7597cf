#pragma once

#include "social/FadingDialog.h"

namespace tarno {

/// The emoticon picker. It has no veil, since the player goes on to the input box or the send button.
class chatFaceSelectDlg : public FadingDialog {
    CREATABLE(chatFaceSelectDlg);
    /// Takes the emoticon's code.
    PROPERTY(std::function<void(int)>, SelectedCallback);

private:
    void initView() override;
    void addRow(const Widget& model, int row);
    void select(int code);
};

}  // namespace tarno
