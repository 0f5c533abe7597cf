#pragma once

#include "engine/ui/Label.h"
#include "kit/BaseLayer.h"
#include "ui/DightRollEffect.h"

namespace tarno {

/// A change of fighting power that rolls up from 0 while it floats away, or a text that floats likewise.
class DigitRollView : public BaseLayer, public OnDightRollListener {
    CREATABLE(DigitRollView);

public:
    explicit DigitRollView(int change) : change_(change) {}
    /// A deferred text starts to rise in `show`, any other as soon as it is on stage.
    DigitRollView(std::string text, bool deferred) : text_(std::move(text)), deferred_(deferred) {}

    /// Adds the view to the running scene.
    void show();
    void scrollNotify(DightRollEffect*, int step, int value) override;
    void scrollEnd(DightRollEffect*) override;

private:
    void initView() override;
    void initWithChange();
    void disappear();
    void removeWhenDone();

    std::optional<int> change_;
    std::string text_;
    bool deferred_ = true;
    bool faded_ = false;
    Node* moving_ = nullptr;
    AtlasLabel* digits_ = nullptr;
    /// Null once the roll has ended.
    RefPtr<DightRollEffect> roll_;
};

}  // namespace tarno
