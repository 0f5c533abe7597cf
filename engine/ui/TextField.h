#pragma once

#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace engine {

/// One line of text that the player types; a tap gives it the keyboard. Its colour is the node's.
class TextField : public Widget {
    CLONEABLE(TextField);

public:
    /// Losing the keyboard, by Return or otherwise, fires `Ended` and then `Return`.
    enum class Event { Began, Changed, Ended, Return };

    TextField() { setTouchable(true); }

    /// Fires no event.
    void setText(std::string_view text);
    std::string getText() const override { return font::encode(text_); }
    void setPlaceholder(std::string placeholder);
    /// A size too small to read is replaced by one that fits the box.
    void setFontSize(float size);
    /// In characters, for typing; 0 is no limit.
    void setMaxLength(size_t characters) { maxLength_ = characters; }
    void setPassword(bool hidden);
    void setAlignment(Align align) { align_ = align; }
    /// Draws only the caret, for a field whose text a label shows.
    void setTextHidden(bool hidden) { textHidden_ = hidden; }
    void setOnEdit(std::function<void(TextField&, Event)> listener) { onEdit_ = std::move(listener); }

    // The keyboard.
    /// The field that has the keyboard, or null.
    static TextField* focused();
    void focus();
    void blur();
    void insert(std::string_view text);
    void backspace();
    /// The input method's unfinished text, shown after the field's own.
    void setComposition(std::string_view text);

    void onExit() override;

protected:
    void tapped() override { focus(); }
    void contentChanged() override;
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    void fire(Event event);

    std::u32string text_;
    std::string composition_;
    std::string placeholder_;
    float fontSize_ = TextStyle{}.fontSize;
    size_t maxLength_ = 0;
    bool password_ = false;
    bool textHidden_ = false;
    bool caretLit_ = false;
    Align align_ = Align::Left;
    TextBlock block_;
    std::function<void(TextField&, Event)> onEdit_;
};

/// A text field that needs no touch group: it takes touches itself, at its own priority.
class EditBox : public TextField {
    CREATABLE(EditBox);

public:
    explicit EditBox(Size size = {});

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { drag(touch); }
    void touchEnded(const Touch& touch) override { lift(touch, false); }
    void touchCancelled(const Touch& touch) override { lift(touch, true); }
};

}  // namespace engine
