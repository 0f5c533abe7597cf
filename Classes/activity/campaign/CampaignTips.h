#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// A line of text, or any node, with an OK button.
class anthorNewTipDlg : public Layer {
    CREATABLE(anthorNewTipDlg);
    PROPERTY(std::function<void()>, CloseCallBack);

public:
    explicit anthorNewTipDlg(const std::string& text);
    explicit anthorNewTipDlg(Node* content);

    /// Adds the tip to the running scene.
    void show();
};

/// Says that the stamina has run out.
class RaidOutOf : public BaseLayer {
    CREATABLE(RaidOutOf);

private:
    void initView() override;
};

}  // namespace tarno
