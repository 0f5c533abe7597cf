#pragma once

#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a picture, grey while it is not bright.
class ImageView : public Widget {
    CLONEABLE(ImageView);

public:
    explicit ImageView(const std::string& picture = {}) { setImage(picture); }

    /// A sheet frame or a picture file; the empty name shows nothing.
    void setImage(const std::string& picture);
    const std::string& getImage() const { return pictureName_; }
    /// Makes the picture nine-sliced.
    void setInsets(Insets insets) { insets_ = insets; }
    /// Keeps the picture's proportions inside a fixed size.
    void setContain(bool contain) { contain_ = contain; }
    const Picture& getPicture() const { return picture_; }

protected:
    Size contentSize() const override { return picture_.size(); }
    void draw(Renderer& renderer, const Brush& brush) override;
    /// Draws a picture over the widget's box, with the widget's insets.
    void drawPicture(Renderer& renderer, const Picture& picture, const Brush& brush) const;

private:
    std::string pictureName_;
    Picture picture_;
    Insets insets_;
    bool contain_ = false;
};

/// A container whose children are placed from its lower left corner and fade with it.
class Panel : public ImageView {
    CLONEABLE(Panel);

public:
    explicit Panel(Size size = {});

    void setFill(Color fill) { fill_ = fill; }
    void setClipping(bool clips) { clips_ = clips; }

protected:
    Vec2 childOrigin() const override { return {}; }
    bool clipsChildren() const override { return clips_; }
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    Color fill_ = colors::kClear;
    bool clips_ = false;
};

/// A touchable picture with a title. Lacking their own pictures, pressed is darker and disabled grey.
class Button : public ImageView {
    CLONEABLE(Button);

public:
    explicit Button(const std::string& picture = {});

    void setPressedImage(const std::string& picture) { pressedPicture_ = Picture::named(picture); }
    void setDisabledImage(const std::string& picture) { disabledPicture_ = Picture::named(picture); }
    /// Shows the pressed look without a touch, as a chosen tab does.
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isHighlighted() const { return highlighted_; }
    void setText(std::string text);
    std::string getText() const override { return text_; }
    Rect getTextBox() const override;
    void setFontSize(float size);
    void setTextColor(Color color);

protected:
    void contentChanged() override;
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    Picture pressedPicture_;
    Picture disabledPicture_;
    bool highlighted_ = false;
    std::string text_;
    float fontSize_ = TextStyle{}.fontSize;
    Color textColor_;
    TextBlock title_;
};

/// A picture that is shown up to a percentage of its width.
class LoadingBar : public ImageView {
    CLONEABLE(LoadingBar);

public:
    int getPercent() const { return percent_; }
    void setPercent(int percent);
    /// Fills from the right.
    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    int percent_ = 100;
    bool reversed_ = false;
};

/// A box whose mark a tap switches on and off.
class CheckBox : public ImageView {
    CLONEABLE(CheckBox);

public:
    CheckBox() { setTouchable(true); }

    void setMark(const std::string& picture) { mark_ = Picture::named(picture); }
    bool isSelected() const { return selected_; }
    /// Does not call the listener.
    void setSelected(bool selected) { selected_ = selected; }
    void setOnToggle(std::function<void(bool)> listener) { onToggle_ = std::move(listener); }

protected:
    void tapped() override;
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    Picture mark_;
    bool selected_ = false;
    std::function<void(bool)> onToggle_;
};

}  // namespace engine
