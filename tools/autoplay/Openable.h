#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace autoplay {

/// Makes a class available to the step `open`, which passes on any numbers that follow its name. A scene
/// replaces the running one; any other node is added to the screen on show.
struct Openable {
    using Maker = std::function<engine::Node*(const std::vector<int>& numbers)>;

    Openable(const std::string& name, Maker maker) { all()[name] = std::move(maker); }
    Openable(const std::string& name, std::function<engine::Node*()> maker)
        : Openable(name, [maker = std::move(maker)](const std::vector<int>&) { return maker(); }) {}

    static std::map<std::string, Maker>& all() {
        static std::map<std::string, Maker> makers;
        return makers;
    }
};

}  // namespace autoplay
