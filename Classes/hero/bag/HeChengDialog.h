#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class ExchangeConfig;
class HeChengFaBaoReceiveInfo;

/// Takes what a composing or a fusion has used up out of the bag, and puts in what it has made.
void applyComposition(HeChengFaBaoReceiveInfo& result);

/// Turns a stack of one item into another by a recipe.
class HeChengDialog : public BaseLayer {
    CREATABLE(HeChengDialog);
    PROPERTY(std::function<void()>, OkCallback);
    PROPERTY(std::function<void()>, CancelCallback);

public:
    /// The recipe that uses an item up, or the one that makes it; null when there is no usable one.
    static const ExchangeConfig* recipeOf(int itemId, bool asInput);

    /// `create` gives null for an item without such a recipe.
    HeChengDialog(int itemId, bool asInput) : recipe_(recipeOf(itemId, asInput)) {}
    bool init() override { return recipe_ && BaseLayer::init(); }

    void showHeCheng() { getSceneLayout()->setShown(true); }
    void hideHeCheng() { getSceneLayout()->setShown(false); }

private:
    void initView() override;
    void showRecipe();
    void compose();

    const ExchangeConfig* recipe_;
    int makeable_ = 0;
};

}  // namespace tarno
