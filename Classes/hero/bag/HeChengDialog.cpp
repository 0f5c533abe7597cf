/*
 * Offers one composition and has the server carry it out. showRecipe works out how much the held
 * material can make and leaves it in makeable_, which compose checks before it sends the recipe's
 * id. The reply goes through applyComposition, which changes the bag, and then the dialog closes
 * and calls mOkCallback. Only the first input and the first output of a recipe are shown and
 * counted.
 */
#include "hero/bag/HeChengDialog.h"

#include "hero/HeroViews.h"
#include "kit/Screen.h"
#include "message/ItemMessages.h"

namespace tarno {

void applyComposition(HeChengFaBaoReceiveInfo& result) {
    for (const NormalItem* used : result.getConsumeArray())
        userManager().itemNumChange(used->getId(), -used->getNum());
    const int id = result.getNewItemId();
    // Equipment is created with an amount of 1, whatever number the reply gives.
    const int amount = ConfigUtils::isEquipItem(id) ? 1 : result.getNewItemNum();
    userManager().RongHeItem(Item::createById(id, amount, result.getNewItemkey()));
}

const ExchangeConfig* HeChengDialog::recipeOf(int itemId, bool asInput) {
    const ItemConfig& item = itemRow(itemId);
    const ExchangeConfig* recipe =
        ConfigUtils::getExchangeConfigById(asInput ? item.getExchangeToId() : item.getExchangeFromId());
    // showRecipe takes the front of both lists and divides by the input's number, so a recipe with
    // an empty list or a number of zero counts as none.
    if (!recipe || recipe->getConsumeItemArr().empty() || recipe->getOutputItemArr().empty()) return nullptr;
    return recipe->getConsumeItemArr().front()->getNum() > 0 ? recipe : nullptr;
}

void HeChengDialog::initView() {
    loadLayout("hechengDialog.csb");
    followPlayer(*this, [this] { showRecipe(); });
    onTap("hechengButton", [this] { compose(); });
    onTap("closeButton", [this] {
        close();
        if (mCancelCallback) mCancelCallback();
    });
    playPanelSounds();
}

void HeChengDialog::showRecipe() {
    const PropUser& input = *recipe_->getConsumeItemArr().front();
    const PropUser& output = *recipe_->getOutputItemArr().front();
    const int held = UserInfoUtils::computeItemNum(input.getItemId());
    // Only whole batches count: 7 held, 3 used and 2 made per batch give 7 / 3 * 2 = 4. The
    // product is taken in 64 bits and then clamped, so it cannot overflow.
    makeable_ = clampToInt(int64_t{held / input.getNum()} * output.getNum());

    Widget& before = widget("preItemPanel");
    showReward(before, {"itemBgImageView", "itemImageView", "preNameLabel"}, input.getItemId());
    showText(before, "itemNumLabel", formatText("%d/%d", held, input.getNum()),
             held < input.getNum() ? colors::kRed : colors::kWhite);

    Widget& after = widget("nextItemPanel");
    showReward(after, {"itemBgImageView", "itemImageView", "nextNameLabel"}, output.getItemId());
    std::string count;
    UIUtils::getMultiplyStr(makeable_, count);
    showText(after, "itemNumLabel", count);
}

void HeChengDialog::compose() {
    if (makeable_ <= 0) {
        askToConfirm(*this, textOf(Text::NotEnoughMaterials), {});
        return;
    }
    request(ServerMessageSender::sendHeChengFaBaoMessage, recipe_->getId())
        .apply<HeChengFaBaoReceiveInfo>(applyComposition)
        .then([this] {
            close();
            if (mOkCallback) mOkCallback();
        });
}

}  // namespace tarno
