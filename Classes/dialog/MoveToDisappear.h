#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

enum class Text : int;

/// The floating notice: a text or a picture rises from the middle of the screen, fades and is gone.
class MoveToDisappear : public BaseLayer {
    CREATABLE(MoveToDisappear);
    PROPERTY(std::function<void()>, CloseCallBack);

public:
    /// A deferred toast starts to rise in `show`, any other as soon as it is on stage.
    MoveToDisappear(std::string text, bool deferred) : text_(std::move(text)), deferred_(deferred) {}
    explicit MoveToDisappear(Node* content) : content_(content) {}

    /// Adds the toast to the running scene.
    void show();
    void disappear();
    void removeme();  // NOLINT(bugprone-virtual-near-miss): a fixed name, and no override of removeMe

private:
    void initView() override;
    void initWithMsg();
    void initWithNode();

    std::string text_;
    RefPtr<Node> content_;
    bool deferred_ = true;
    Node* moving_ = this;
};

MoveToDisappear* toast(const std::string& text);
MoveToDisappear* toast(Text text);
MoveToDisappear* toastPicture(const std::string& picture);

}  // namespace tarno
