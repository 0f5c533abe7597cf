/*
 * Builds a tree of widgets from an XML file. readLayout posts a notice, parses the file and hands
 * the root element to build, which finds a maker by the element's name and calls itself for the
 * child elements. A maker creates the widget, applies the attributes of its kind and then the
 * common ones, and only afterwards are children added. Attributes converts the values and reports
 * bad ones with file and row, so that reading goes on with a fallback.
 */
#include "engine/ui/LayoutReader.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/NotificationCenter.h"
#include "engine/core/Parse.h"
#include "engine/core/Xml.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

/// An element's attributes by type; a bad value is reported and reads as absent.
class Attributes {
public:
    // Both arguments are held by reference and must outlive this object, which build keeps only
    // for the length of one call.
    Attributes(const std::string& file, const TiXmlElement& element) : file_(file), element_(element) {}

    void fault(std::string_view what) const {
        logging::contentFault(fmt::format("{}:{}: {}", file_, element_.Row(), what));
    }

    bool has(const char* name) const { return element_.Attribute(name) != nullptr; }
    // An absent attribute and an empty one both give an empty string; has tells them apart.
    std::string text(const char* name) const { return has(name) ? element_.Attribute(name) : ""; }
    // Works because false and true convert from the places 0 and 1. Other spellings, such as "yes"
    // or "1", are reported and give the fallback.
    bool flag(const char* name, bool fallback = false) const {
        return choice(name, {"false", "true"}, fallback);
    }
    std::optional<Color> color(const char* name) const { return checked(name, Color::parse(text(name))); }
    /// A finite number.
    float number(const char* name, float fallback = 0) const {
        auto value = parseNumber<float>(text(name));
        // Infinity and NaN are turned into a missing value here, so that checked reports them like
        // any malformed number.
        if (value && !std::isfinite(*value)) value.reset();
        return checked(name, value).value_or(fallback);
    }
    /// A number above zero, as a size of letters must be.
    float positive(const char* name, float fallback) const {
        // A malformed value has already been reported by number and comes back as the fallback, so
        // the fallback must itself be above zero or it would be reported too.
        const float value = number(name, fallback);
        if (value > 0) return value;
        fault(fmt::format("bad \"{}\"", name));
        return fallback;
    }
    /// A number that a whole number can hold, without its fraction.
    int whole(const char* name, int fallback) const {
        const auto value = parseNumber<float>(text(name));
        // A number outside the range of int is treated as a bad value, not cut to fit.
        return checked(name, value ? wholePart(*value) : std::nullopt).value_or(fallback);
    }

    /// The value's place among the names.
    template <class Enum>
    Enum choice(const char* name, std::initializer_list<std::string_view> names, Enum fallback) const {
        // The place becomes the enum's value, so callers must list the names in the order of the
        // enumerators: "center" in left, center, right gives 1.
        const auto found = std::find(names.begin(), names.end(), text(name));
        const auto value = static_cast<Enum>(found - names.begin());
        return checked(name, found == names.end() ? std::nullopt : std::optional(value)).value_or(fallback);
    }

    Insets insets() const {
        if (!has("insets")) return {};
        Insets sides;
        // One number stands for all sides, so "4" means the same as "4,4,4,4"; otherwise four are
        // expected in the order left, top, right, bottom.
        if (const auto all = parseNumber<float>(text("insets"))) return {*all, *all, *all, *all};
        if (std::sscanf(text("insets").c_str(), "%f,%f,%f,%f", &sides.left, &sides.top, &sides.right,
                        &sides.bottom) != 4) {
            fault("bad \"insets\"");
        }
        return sides;
    }

private:
    template <class T>
    std::optional<T> checked(const char* name, std::optional<T> value) const {
        // An absent attribute is silently empty; only one that is present but did not convert is a
        // fault.
        if (!value && has(name)) fault(fmt::format("bad \"{}\"", name));
        return value;
    }

    const std::string& file_;
    const TiXmlElement& element_;
};

void configure(ImageView& image, const Attributes& from) {
    image.setImage(from.text("image"));
    image.setInsets(from.insets());
    image.setContain(from.flag("contain"));
}

void configure(Panel& panel, const Attributes& from) {
    // The cast selects the overload for ImageView; without it this function would call itself
    // forever.
    configure(static_cast<ImageView&>(panel), from);
    panel.setFill(from.color("fill").value_or(colors::kClear));
    // Set only when given, because a ScrollPanel switches clipping on in its constructor and the
    // flag's default of false would undo that.
    if (from.has("clip")) panel.setClipping(from.flag("clip"));
}

void configure(Button& button, const Attributes& from) {
    configure(static_cast<ImageView&>(button), from);
    button.setPressedImage(from.text("pressed"));
    button.setDisabledImage(from.text("disabled"));
    button.setFontSize(from.positive("fontSize", TextStyle{}.fontSize));
    button.setTextColor(from.color("textColor").value_or(colors::kWhite));
    button.setText(from.text("text"));
}

void configure(Label& label, const Attributes& from) {
    // The values are matched by position, so their order must stay that of TextStyle's members.
    label.setStyle({from.positive("fontSize", TextStyle{}.fontSize),
                    from.choice("align", {"left", "center", "right"}, Align::Left),
                    from.choice("valign", {"top", "center", "bottom"}, VerticalAlign::Center),
                    from.color("outline"), from.number("fit")});
    label.setText(from.text("text"));
}

void configure(AtlasLabel& label, const Attributes& from) {
    label.setAtlas(from.text("image"), {from.number("glyphWidth"), from.number("glyphHeight")},
                   from.has("first") ? from.text("first").c_str()[0] : '0');
    label.setText(from.text("text"));
}

void configure(BitmapLabel& label, const Attributes& from) {
    label.setFont(from.text("font"));
    label.setText(from.text("text"));
}

void configure(LoadingBar& bar, const Attributes& from) {
    configure(static_cast<ImageView&>(bar), from);
    bar.setPercent(from.whole("percent", 100));
    bar.setReversed(from.flag("reversed"));
}

void configure(CheckBox& box, const Attributes& from) {
    configure(static_cast<ImageView&>(box), from);
    box.setMark(from.text("mark"));
    box.setSelected(from.flag("selected"));
}

void configure(TextField& field, const Attributes& from) {
    field.setFontSize(from.positive("fontSize", TextStyle{}.fontSize));
    // A negative length is raised to 0, the same value as for an absent one.
    field.setMaxLength(std::max(0, from.whole("maxLength", 0)));
    field.setPassword(from.flag("password"));
    field.setPlaceholder(from.text("placeholder"));
    field.setText(from.text("text"));
}

void configure(ScrollPanel& scroll, const Attributes& from) {
    configure(static_cast<Panel&>(scroll), from);
    // Without the attribute the direction is left alone, since a PageView has already chosen
    // horizontal in its constructor.
    if (from.has("direction")) {
        scroll.setDirection(
            from.choice("direction", {"vertical", "horizontal", "both"}, ScrollDirection::Vertical));
    }
    scroll.setBounces(from.flag("bounce", true));
    // The size from "w" and "h" is not applied until configureCommon; the panel remembers the
    // wanted inner size and uses it again in contentChanged.
    scroll.setInnerSize({from.number("innerWidth"), from.number("innerHeight")});
}

void configure(ListView& list, const Attributes& from) {
    configure(static_cast<ScrollPanel&>(list), from);
    list.setSpacing(from.number("spacing"));
}

void configureCommon(Widget& widget, const Attributes& from) {
    widget.setName(from.text("name"));
    widget.setTag(from.whole("tag", Node::kNoTag));
    widget.setZOrder(from.whole("z", 0));
    widget.setPosition({from.number("x"), from.number("y")});
    // The defaults come from the widget, as a Panel starts out with its anchor at the bottom left.
    widget.setAnchor(
        {from.number("anchorX", widget.getAnchor().x), from.number("anchorY", widget.getAnchor().y)});
    widget.setScale(from.number("scaleX", 1), from.number("scaleY", 1));
    widget.setRotation(from.number("rotation"));
    widget.setColor(from.color("color").value_or(colors::kWhite));
    widget.setOpacity(from.whole("opacity", 255));
    widget.setVisible(from.flag("visible", true));
    widget.setEnabled(from.flag("enabled", true));
    widget.setBright(from.flag("bright", true));
    // Buttons, check boxes and scroll panels are touchable from construction and stay so unless
    // the layout says otherwise.
    widget.setTouchable(from.flag("touchable", widget.isTouchable()));
    // A side that is not given keeps its present length, so a 64x32 image with only w="100"
    // becomes 100x32. A label gets height 0 instead, which lets the height follow the wrapped
    // text. This needs the picture or text to be set already.
    if (from.has("w") || from.has("h")) {
        const bool growsDown = dynamic_cast<Label*>(&widget) != nullptr;
        widget.setSize({from.number("w", widget.getSize().width),
                        from.number("h", growsDown ? 0 : widget.getSize().height)});
    }
}

// The overload of configure is chosen by the static type, so a kind without its own, such as
// PageView, uses that of its nearest base. The kind's attributes go first because the common ones
// read the size and anchor that result.
template <class Kind>
Widget* make(const Attributes& from) {
    Kind* widget = Kind::create();
    configure(*widget, from);
    configureCommon(*widget, from);
    return widget;
}

Widget* build(const std::string& file, const TiXmlElement& element) {
    static const std::map<std::string, Widget* (*)(const Attributes&)> makers{
        {"panel", make<Panel>},        {"image", make<ImageView>},   {"button", make<Button>},
        {"label", make<Label>},        {"atlas", make<AtlasLabel>},  {"bitmaptext", make<BitmapLabel>},
        {"bar", make<LoadingBar>},     {"checkbox", make<CheckBox>}, {"field", make<TextField>},
        {"scroll", make<ScrollPanel>}, {"list", make<ListView>},     {"pages", make<PageView>}};
    const Attributes attributes(file, element);
    const auto maker = makers.find(element.ValueStr());
    if (maker == makers.end()) {
        attributes.fault(fmt::format("unknown widget <{}>", element.Value()));
        // The function returns before the children are visited, so everything inside an unknown
        // element is left out, while its siblings are still built.
        return Panel::create();
    }
    Widget* widget = maker->second(attributes);
    auto* pages = dynamic_cast<PageView*>(widget);
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        Widget* made = build(file, *child);
        // addPage also places the page by the view's width, which the maker has set by now; with a
        // width of 300 the third page lies at 600.
        pages ? pages->addPage(made) : widget->addChild(made);
    }
    // Lining up once, after all the children are complete, uses their final boxes and avoids a
    // pass for each child.
    if (auto* list = dynamic_cast<ListView*>(widget)) list->refresh();
    return widget;
}

}  // namespace

Widget* readLayout(const std::string& file) {
    Node* notice = Node::create();
    notice->setName(file);
    // The notice goes out before the file is opened, so it is also posted for one that then cannot
    // be read.
    NotificationCenter::instance().post(kLayoutReadNotice, notice);
    const auto document = readXml(file);
    Widget* root = document ? build(file, *document->RootElement()) : Panel::create(kScreenSize);
    // A name given in the layout takes precedence over the file's.
    if (root->getName().empty()) root->setName(file);
    return root;
}

}  // namespace engine
