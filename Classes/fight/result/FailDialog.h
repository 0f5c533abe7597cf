#pragma once

#include "fight/result/ResultDialog.h"

namespace tarno {

/// A storm over a lost battle, and the ways to grow stronger.
class FailDialog : public ResultDialog {
    CREATABLE(FailDialog);

public:
    using ResultDialog::ResultDialog;

    /// The show is always played out.
    void skipAnim() {}

private:
    void initView() override;
    void addButton(std::string_view name, std::function<void()> action);
    void showCloud();
    void showStorm();
    void showHint();
    void showTips();
    void showButton();
};

}  // namespace tarno
