#pragma once

#include "Prelude.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

/// The game's rich text and its elements.
namespace tarno::MyRich {

/// One piece of a rich text.
class MyRichElement : public Ref {
    PROPERTY(int, Tag);
    PROPERTY(Color, Color);
    PROPERTY(int, Opacity);

public:
    enum class Type { Text, Image, CustomNode, NewLine, Blank };

    Type getType() const { return type_; }
    virtual MyRichElement* cloneElement() const = 0;

protected:
    MyRichElement(Type type, int tag, Color color, int opacity)
        : mTag(tag), mColor(color), mOpacity(opacity), type_(type) {}

private:
    Type type_;
};

/// A run of text, which may be cut over several lines.
class MyRichElementText : public MyRichElement {
    CREATABLE(MyRichElementText);
    PROPERTY(std::string, Text);
    /// Every name stands for the game's one typeface.
    PROPERTY(std::string, FontName);
    PROPERTY(float, FontSize);

public:
    MyRichElementText(std::string text, int tag, std::string fontName, float fontSize,
                      Color color = colors::kWhite, int opacity = colors::kWhite.a)
        : MyRichElement(Type::Text, tag, color, opacity),
          mText(std::move(text)),
          mFontName(std::move(fontName)),
          mFontSize(fontSize) {}
    MyRichElement* cloneElement() const override { return create(*this); }
};

/// A picture between the words.
class MyRichElementImage : public MyRichElement {
    CREATABLE(MyRichElementImage);
    PROPERTY(std::string, ImgPath);

public:
    MyRichElementImage(std::string path, int tag, Color color = colors::kWhite,
                       int opacity = colors::kWhite.a)
        : MyRichElement(Type::Image, tag, color, opacity), mImgPath(std::move(path)) {}
    MyRichElement* cloneElement() const override { return create(*this); }
};

/// Any node between the words; a clone shares the node.
class MyRichElementCustomNode : public MyRichElement {
    CREATABLE(MyRichElementCustomNode);
    PROPERTY(RefPtr<Node>, Node);

public:
    MyRichElementCustomNode(int tag, Color color, int opacity, Node* node)
        : MyRichElement(Type::CustomNode, tag, color, opacity), mNode(node) {}
    MyRichElement* cloneElement() const override { return create(*this); }
};

/// A line break.
class MyRichElementNewLine : public MyRichElement {
    CREATABLE(MyRichElementNewLine);

public:
    explicit MyRichElementNewLine(int tag) : MyRichElement(Type::NewLine, tag, colors::kWhite, 0) {}
    MyRichElement* cloneElement() const override { return create(*this); }
};

/// A gap of `Width` invisible characters in the font size `Height`.
class MyRichElementBlank : public MyRichElement {
    CREATABLE(MyRichElementBlank);
    PROPERTY(int, Width);
    PROPERTY(int, Height);

public:
    MyRichElementBlank(int tag, int width, int height)
        : MyRichElement(Type::Blank, tag, colors::kWhite, 0), mWidth(width), mHeight(height) {}
    MyRichElement* cloneElement() const override { return create(*this); }
};

/// An invisible box around a node; it hears taps on it and leaves the touches to others too.
class MyRichTextTouchLayer : public ColorLayer {
    CREATABLE(MyRichTextTouchLayer);
    PROPERTY(std::function<void(Node&)>, TouchCallback);

public:
    explicit MyRichTextTouchLayer(Node* content);

    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch& touch) override;
};

/// A label or a picture that can be tapped, such as a player's name in the chat.
class TouchTextNode : public MyRichElementCustomNode {
    CREATABLE(TouchTextNode);

public:
    TouchTextNode(int tag, Label* label) : TouchTextNode(tag, static_cast<Node*>(label)) { label_ = label; }
    TouchTextNode(int tag, Sprite* sprite, std::string path);

    void setTouchCallback(std::function<void(Node&)> callback);
    /// Empty for a picture.
    std::string getText() const { return label_ ? label_->getText() : ""; }
    /// The clone has a label or a sprite of its own.
    MyRichElement* cloneElement() const override;

private:
    TouchTextNode(int tag, Node* content);
    MyRichTextTouchLayer& touchLayer() const { return *static_cast<MyRichTextTouchLayer*>(getNode()); }

    RefPtr<Label> label_;
    std::string path_;
};

}  // namespace tarno::MyRich
