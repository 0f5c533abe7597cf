/*
 * Lets the game run on a desktop by answering what it would ask of a phone. Calls to Java are
 * looked up in JavaSide, which logs in with the profile's name and sends purchases to the services
 * as HTTP requests. AccountPlugin answers the plugin's queries with fixed values, and Keyring
 * stores secrets through libsecret on a worker thread. DesktopHost installs these parts and
 * removes them when it is destroyed.
 */
#include "desktop/DesktopHost.h"

#include <fmt/format.h>
#include <libsecret/secret.h>

#include <future>

#include "bridge/JavaCalls.h"
#include "bridge/MyJni.h"
#include "engine/core/HttpClient.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/platform/JavaHost.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

using tarno::MyJni;

constexpr int kLoginType = 1;
constexpr const char* kVersion = "1.0.0";
constexpr std::chrono::milliseconds kLongestKeyringWait{300};

/// Answers the game's calls to Java, always on a later frame as a phone does.
class JavaSide : public engine::JavaHost {
public:
    JavaSide(std::string profile, std::string servicesUrl)
        : profile_(std::move(profile)), servicesUrl_(std::move(servicesUrl)) {}

    // An unknown class or method gives an empty StaticMethod. Charge must also match its
    // signature, because charge() reads three ints from the arguments.
    StaticMethod findStatic(const std::string& className, const std::string& method,
                            const std::string& signature) override {
        if (className != tarno::kJavaGameLogic) return {};
        if (method == "Login") return [this](const Arguments&) { login(); };
        if (method == "Charge" && signature == "(III)V")
            return [this](const Arguments& given) { charge(given); };
        if (method == "Exit") return [](const Arguments&) { engine::Director::instance().end(); };
        return {};
    }

private:
    void login() const {
        // The task carries its own copy of the profile, so it does not depend on this object when
        // it runs.
        engine::postToMainThread([code = profile_] { MyJni::getInstance()->RequestLogin(kLoginType, code); });
    }

    void charge(const Arguments& given) const {
        const auto number = [&](size_t index) { return std::get<int>(given.at(index)); };
        // Server 3, amount 30 and user 7 give "/charge?server=3&amount=30&user=7" after the base
        // address. The reply handler captures nothing from this object; a failure is only logged,
        // and the game is not told here.
        const std::string url = fmt::format("{}/charge?server={}&amount={}&user={}", servicesUrl_, number(0),
                                            number(1), number(2));
        engine::http::send({.url = url}, [](const engine::http::Response& response) {
            if (!response.succeeded()) engine::logging::error("the purchase was not credited");
        });
    }

    std::string profile_;
    std::string servicesUrl_;
};

/// The account plugin of a machine that is always online and has no films to show.
class AccountPlugin : public engine::Plugin {
public:
    void call(const std::string& method, const std::optional<std::string>&) override {
        if (method != "showVedio") return;
        // Completion is reported from the scheduler, not from within the game's own call.
        video_ =
            engine::Scheduler::instance().once(0, [this](float) { reportAction(MyJni::kVideoComplete); });
    }

    std::string callForString(const std::string& method) override {
        if (method == "getDeviceID") return "desktop";
        return method.ends_with("Version") ? kVersion : "";
    }

    bool callForBool(const std::string& method) override { return method == "networkReachable"; }

private:
    engine::Timer video_;
};

/// Keeps a profile's secrets in the desktop's keyring. That may be absent, locked or slow, so it is asked
/// on a thread of its own and only briefly waited for.
class Keyring : public engine::ProtectedStorage {
public:
    explicit Keyring(std::string profile) : profile_(std::move(profile)) {}
    // Cancels a keyring call that may still be blocked, before the members are destroyed.
    ~Keyring() override { g_cancellable_cancel(cancel_.get()); }

    std::string load(const std::string& key) override {
        // The promise is shared because load() may give up waiting while the task still runs. The
        // late answer then goes into a promise that nobody reads any more, instead of into a dead
        // stack frame.
        const auto answer = std::make_shared<std::promise<std::string>>();
        auto secret = answer->get_future();
        worker_.run([this, key, answer] { answer->set_value(lookUp(key)); });
        // A keyring that takes longer than 300 ms looks the same to the caller as a missing
        // secret: both give an empty string.
        return secret.wait_for(kLongestKeyringWait) == std::future_status::ready ? secret.get() : "";
    }

    void store(const std::string& key, const std::string& secret) override {
        // An empty secret may only mean that a locked keyring was not waited for, so it replaces nothing.
        if (secret.empty()) return;
        // Key and secret are copied into the task, since store() returns without waiting for it.
        worker_.run([this, key, secret] {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tarno", secret.c_str(),
                                       cancel_.get(), nullptr, "profile", profile_.c_str(), "key",
                                       key.c_str(), nullptr);
        });
    }

private:
    // The two attributes together identify a secret, so profiles do not see each other's entries.
    // Lookup and store must pass the same names as the schema.
    static constexpr SecretSchema kSchema{
        "com.pelk.tarno",
        SECRET_SCHEMA_NONE,
        {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

    std::string lookUp(const std::string& key) const {
        // The lookup returns null when nothing is found or the call fails. The text is copied into
        // the result before secret_password_free releases it.
        const std::unique_ptr<gchar, void (*)(gchar*)> found(
            secret_password_lookup_sync(&kSchema, cancel_.get(), nullptr, "profile", profile_.c_str(), "key",
                                        key.c_str(), nullptr),
            secret_password_free);
        return found ? found.get() : "";
    }

    std::string profile_;
    std::unique_ptr<GCancellable, void (*)(gpointer)> cancel_{g_cancellable_new(), g_object_unref};
    // Declared last so that it is destroyed first: its tasks use profile_ and cancel_.
    engine::Worker worker_;
};

}  // namespace

DesktopHost::DesktopHost(std::string profile, std::string servicesUrl, bool useKeyring) {
    // The keyring copies the profile before the next line moves it away; in the other order it
    // would get a moved-from string.
    if (useKeyring) engine::ProtectedStorage::install(std::make_unique<Keyring>(profile));
    engine::JavaHost::install(std::make_unique<JavaSide>(std::move(profile), std::move(servicesUrl)));
    engine::plugins::offer(MyJni::kPluginName, [] { return std::make_unique<AccountPlugin>(); });
}

DesktopHost::~DesktopHost() {
    // Takes things down in the reverse order of the constructor: the plugin, the Java side, then
    // the storage.
    MyJni::getInstance()->unloadIAPPlugin();
    engine::plugins::end();
    engine::JavaHost::install(nullptr);
    engine::ProtectedStorage::install(nullptr);
}

void DesktopHost::shake() {
    engine::postToMainThread([] { MyJni::getInstance()->Shaketree(); });
}

}  // namespace desktop
