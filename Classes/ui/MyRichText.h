#pragma once

#include "ui/MyRichElement.h"

namespace tarno::MyRich {

inline constexpr const char* kDefaultFont = "Arial";

/// Elements wrapped into lines that hang from the widget's top left corner, or, after
/// `setSizeFollowsContent(true)`, set on one line about its centre. They are laid out at the next draw.
class MyRichText : public Widget {
    CREATABLE(MyRichText);

public:
    MyRichText();

    /// From an announcement's markup, or the file that holds it (see `ConfigFromXml::getGonggaoXmlConfig`);
    /// null when that cannot be read.
    static MyRichText* createWithXmlFile(Size area, const std::string& source, int sourceKind);
    bool initWithXmlFile(Size area, const std::string& source, int sourceKind);
    /// From items such as "1,text,255'0'0,20;2,tag,path;3,tag;4,width,height".
    static MyRichText* createWithFile(Size area, const std::string& markup);
    /// From items such as "1,tag,text,opacity,255'0'0,20;2,tag,path,opacity;3,tag;4,tag,width,height".
    virtual bool initWithFile(Size area, const std::string& markup);
    MyRichText* clone() const;

    void pushBackElement(MyRichElement* element) { insertElement(element, elements_.size()); }
    void insertElement(MyRichElement* element, size_t index);
    void removeElement(int index);
    void removeElement(MyRichElement* element);
    /// The first of this tag, or null.
    MyRichElement* getChildElementByTag(int tag) const;

    /// Sets the widget's size as well as the area.
    void setRichAreaSize(Size size);
    virtual Size getAreaSize() const { return area_; }
    virtual void setAreaSize(Size size) { area_ = size; }
    /// The gap above each line, from the next layout on.
    void setVerticalSpace(float space) { verticalSpace_ = space; }
    /// The area's width and the greatest height that the lines have had, without their gaps.
    Size getShowSize() const { return {area_.width, laidOutHeight_}; }

    /// Lays the elements out now, if anything has changed.
    void formatText();
    void visit(Renderer& renderer, const Transform& parentSpace, uint8_t inheritedOpacity) override;
    /// The words of all text elements.
    std::string getText() const override;
    std::string getDescription() const { return "MyRichText"; }

protected:
    Widget* copy() const override { return clone(); }
    void contentChanged() override;
    Vec2 childOrigin() const override { return {0, getSize().height}; }

private:
    using Line = std::vector<Node*>;

    void addNewLine();
    void wrap(const MyRichElement& element);
    void handleTextRenderer(const MyRichElementText& run);
    void handleCustomRenderer(Node* node);
    void formarRenderers();

    RefVector<MyRichElement> elements_;
    bool dirty_ = true;
    bool oneLine_ = false;
    Size area_;
    std::vector<Line> lines_;
    float remainingWidth_ = 0;
    float verticalSpace_ = 0;
    Node* container_;
    float laidOutHeight_ = 0;
};

/// `count` characters from the one of number `start`; empty when a lead byte on the way is malformed.
std::string utf8Substring(std::string_view text, size_t start, size_t count);
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

}  // namespace tarno::MyRich
