#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// What the generic dialogs share: a text, two answers and their callbacks, which run before the dialog
/// leaves.
class ChoiceDialog : public BaseLayer {
    PROPERTY(std::function<void()>, OkCallback);
    PROPERTY(std::function<void()>, CancelCallback);

public:
    void showHeCheng() { setLayoutShown(true); }
    void hideHeCheng() { setLayoutShown(false); }
    /// Lets the dialog float away, and then removes it.
    void movetoDisappear();
    /// Removes the dialog without a sound.
    void Disappear() { removeFromParent(); }

protected:
    explicit ChoiceDialog(std::string text) : text_(std::move(text)) {}
    void build(const std::string& layout, std::string_view label,
               std::initializer_list<std::string_view> cancelButtons);
    void keepOnlyOkButton(float x);

private:
    void answer(std::function<void()> callback);
    void setLayoutShown(bool shown);

    std::string text_;
};

/// The confirmation that feature screens ask for.
class OperaHintDialog : public ChoiceDialog {
    CREATABLE(OperaHintDialog);

public:
    OperaHintDialog(std::string text, bool twoButtons)
        : ChoiceDialog(std::move(text)), twoButtons_(twoButtons) {}

    void setDlgTitle(const std::string& picture) { setImage("ImageView_4531", picture); }
    void setDlgOKbtn(const std::string& picture) { setImage("okButton", picture); }
    /// Shows how many stamina purchases are left.
    void showBuyTiLiNum(int count);

private:
    void initView() override;

    bool twoButtons_;
};

/// A notice with a title.
class HintDialog : public ChoiceDialog {
    CREATABLE(HintDialog);

public:
    HintDialog(std::string title, std::string content)
        : ChoiceDialog(std::move(content)), title_(std::move(title)) {}

private:
    void initView() override;

    std::string title_;
};

/// The question on leaving the game and, with one button, the notice of a lost connection.
class SimpleDialog : public ChoiceDialog {
    CREATABLE(SimpleDialog);

public:
    SimpleDialog(std::string text, bool twoButtons)
        : ChoiceDialog(std::move(text)), twoButtons_(twoButtons) {}
    void setLayerPriority(int priority) { getSceneLayer()->setTouchPriority(priority); }

private:
    void initView() override;
    /// The form with only the OK button, as the lost-connection notice has.
    void initOneButton();

    bool twoButtons_;
};

/// Adds an `OperaHintDialog` with only an OK button (and its close button) to a layer.
OperaHintDialog* showNotice(Node& parent, std::string text, std::function<void()> onOk = {});
/// Adds an `OperaHintDialog` with OK and cancel buttons to a layer.
OperaHintDialog* askToConfirm(Node& parent, std::string text, std::function<void()> onOk);

}  // namespace tarno
