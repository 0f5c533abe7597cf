#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Plugin;

/// Hears how an action that a plugin was asked for has ended.
class PluginActionListener {
public:
    virtual void onActionResult(Plugin* plugin, int code, const std::string& message) = 0;

protected:
    ~PluginActionListener() = default;
};

/// A platform's account and payment component, called by method name. What it lacks does nothing.
class Plugin {
public:
    virtual ~Plugin() = default;

    virtual void setDebugMode(bool /*debug*/) {}
    virtual void configDeveloperInfo(const std::map<std::string, std::string>& /*info*/) {}
    virtual void call(const std::string& /*method*/, const std::optional<std::string>& /*parameter*/) {}
    virtual std::string callForString(const std::string& /*method*/) { return {}; }
    virtual bool callForBool(const std::string& /*method*/) { return false; }

    void setActionListener(PluginActionListener* listener) { listener_ = listener; }

protected:
    void reportAction(int code, const std::string& message = {}) {
        if (listener_) listener_->onActionResult(this, code, message);
    }

private:
    PluginActionListener* listener_ = nullptr;
};

/// The plugins that the platform offers, by name. A loaded one is unloaded by dropping it.
namespace plugins {

using Factory = std::function<std::unique_ptr<Plugin>()>;

void offer(const std::string& name, Factory factory);
/// Null when the platform has no such plugin.
std::unique_ptr<Plugin> load(const std::string& name);
/// Withdraws every offer.
void end();

}  // namespace plugins

}  // namespace engine
