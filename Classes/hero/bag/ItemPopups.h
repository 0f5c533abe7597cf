#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class HeroInfo;
class Item;

/// What an item's popup tells its opener.
enum class ItemOperation { Sold = 1, Equipped, Unequipped, Strengthen, Use };

/// What the popups of items and of artifacts share: the view of a piece, and selling, wearing and taking off.
class ItemPopup : public BaseLayer {
public:
    /// The value is the gold that a sale fetched, and otherwise -1.
    using Callback = std::function<void(Item&, ItemOperation, int value)>;
    PROPERTY(Callback, ItemOperaCallback);

public:
    /// It acts for `hero`, who wears the item or may put it on. Without buttons it only shows the item.
    ItemPopup(Item* item, HeroInfo* hero, bool worn, bool withButtons);

protected:
    void initFunction() override;
    void showPiece(std::string_view frame, std::string_view icon, std::string_view name);
    /// Shows one of several panels of buttons, or none for a popup without buttons.
    void showButtons(std::string_view chosen, std::initializer_list<std::string_view> panels);
    int strengthenLevel() const;
    void sell();
    void report(ItemOperation operation, int value = -1);

    RefPtr<Item> item_;

private:
    void wirePieceButtons();
    void equip();
    void unequip();
    void finish(ItemOperation operation, int value = -1);

    RefPtr<HeroInfo> hero_;
    bool worn_;
    bool withButtons_;
};

/// Shows a stack or a piece of equipment, with what can be done with it.
class ItemDetailDialog : public ItemPopup {
    CREATABLE(ItemDetailDialog);
    PROPERTY(std::function<void()>, OkCallback);
    /// Called by the close button.
    PROPERTY(std::function<void()>, CancelCallback);

public:
    using ItemPopup::ItemPopup;

private:
    void initView() override;
    void initNormalView();
};

/// Shows an artifact, which can also be unsealed.
class fabaoDetailDlg : public ItemPopup {
    CREATABLE(fabaoDetailDlg);

public:
    using ItemPopup::ItemPopup;

private:
    void initView() override;
    void refreshJiefeng();
    void unseal();
};

/// Names the price of unsealing an artifact, and checks that the player can pay it.
class fabaoJiefengTip : public BaseLayer {
    CREATABLE(fabaoJiefengTip);

public:
    fabaoJiefengTip(int stones, int gold, std::function<void()> onConfirmed)
        : stones_(stones), gold_(gold), onConfirmed_(std::move(onConfirmed)) {}

private:
    void initView() override;
    void confirm();

    int stones_;
    int gold_;
    std::function<void()> onConfirmed_;
};

}  // namespace tarno
