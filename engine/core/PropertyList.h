#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

namespace engine {

/// A value of a property-list file: a text, a number, an array or a dictionary. What is absent reads as
/// empty.
class PropertyList {
public:
    /// Reports a missing or malformed file and gives nothing.
    static std::optional<PropertyList> read(const std::string& file);

    const PropertyList& operator[](std::string_view key) const;
    /// The items of an array or dictionary, in file order.
    const std::vector<PropertyList>& items() const { return items_; }
    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return key_; }

    const std::string& text() const { return text_; }
    float number(float fallback = 0) const;
    bool flag() const { return text_ == "true"; }

private:
    /// Gives the first faulty element, or null.
    const TiXmlElement* parse(const TiXmlElement& element);

    std::string key_;
    std::string text_;
    std::vector<PropertyList> items_;
};

}  // namespace engine
