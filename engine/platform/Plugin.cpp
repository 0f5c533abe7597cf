/*
 * Maps plugin names to factories: a later offer under the same name replaces the earlier one, and
 * each load runs the factory anew.
 */
#include "engine/platform/Plugin.h"

namespace engine::plugins {
namespace {

std::map<std::string, Factory> offers;

}  // namespace

void offer(const std::string& name, Factory factory) {
    offers[name] = std::move(factory);
}

std::unique_ptr<Plugin> load(const std::string& name) {
    const auto found = offers.find(name);
    return found == offers.end() ? nullptr : found->second();
}

void end() {
    offers.clear();
}

}  // namespace engine::plugins
