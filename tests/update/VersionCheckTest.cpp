/*
 * Runs the version check against a local HTTP server and looks at the requests made, the version
 * kept and the files under the writable folder. A test sets what the server offers, taps the
 * download button and runs frames until the splash scene shows. The server's handlers run on other
 * threads, so the list of calls and the offered package are shared under one mutex.
 */
#include <gmock/gmock.h>

#include "account/SplashScene.h"
#include "engine/core/Files.h"
#include "kit/Screen.h"
#include "service/http/HttpReplies.h"
#include "tests/service/Zips.h"
#include "tests/support/LocalHttp.h"
#include "tests/support/Stage.h"
#include "update/VersionCheckScene.h"
#include "user/UserInfoCache.h"

namespace {
using namespace tarno;
namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(DownloadProgress, ThePercentageHoldsForAnySize) {
    constexpr int64_t kBig = int64_t{5} << 32;
    const std::vector<std::tuple<int64_t, int64_t, int>> cases{
        {0, 0, 0}, {1, 3, 33}, {3, 3, 100}, {kBig / 4 * 3, kBig, 75}, {kBig - 1, kBig, 99}, {kBig, 1, 100}};
    // kBig is 5 * 2^32, beyond 32 bits. A total of 0 must not divide, one byte short of the end
    // stays at 99, and more than the total stops at 100.
    for (const auto& [downloaded, total, percent] : cases)
        EXPECT_EQ(VersionCheckScene::percentOf(downloaded, total), percent) << downloaded << " of " << total;
}

/// The version check against a service that offers the package it is given.
class VersionCheck : public support::Stage {
protected:
    VersionCheck() {
        tables().load();
        files::setWritablePath(writable_);
        support::writeFile(writable_ / "resupdate/config/url.xml", "kept");
        UserInfoCache::getInstance()->setVersion("1.0");
        server_.routes.Post("/version", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            calls_.push_back("version " + request.get_param_value("versionId"));
            response.set_content(
                fmt::format(R"({{"status":{},"nextVersion":"2.0","download":"{}/package","size":{}}})",
                            status_, base_, size_),
                "application/json");
        });
        server_.routes.Get("/package", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            calls_.push_back("package");
            response.set_content(package_, "application/zip");
        });
        // The address is known once the server has started. The handler reads base_ when it is
        // called, so the routes can be set up before.
        base_ = server_.start();
        ConfigUtils::getUrlConfig(1)->setIp(base_ + "/version");
        director().replaceScene(VersionCheckScene::createScene());
        run(1);
    }
    ~VersionCheck() override {
        // The scene goes first and then the client, so that the server and the folder go after
        // what uses them.
        director().reset();
        CustomHttpClient::destroyInstance();
        server_.stop();
        fs::remove_all(writable_);
    }

    void offer(std::string package, int64_t size) {
        const std::lock_guard lock(mutex_);
        package_ = std::move(package);
        size_ = size;
    }
    /// Taps the download button and waits for the splash scene.
    void check() {
        tap(widgetIn(scene(), "downloadButton").getWorldBox().center());
        // A failed ASSERT leaves this method only; the calling test goes on to its own checks.
        ASSERT_TRUE(support::pumpUntil([&] {
            run(kFrame);
            const auto& shown = scene().getChildren();
            return std::any_of(shown.begin(), shown.end(),
                               [](const auto& node) { return dynamic_cast<SplashScene*>(node.get()); });
        }));
    }
    std::vector<std::string> calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(writable_ / "resupdate")) {
            if (entry.is_regular_file()) found.push_back(fs::relative(entry.path(), writable_).string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    static std::string version() { return UserInfoCache::getInstance()->getVersion(); }

    const fs::path writable_ = support::scratchPath("tarno-version-check");
    support::LocalHttpServer server_;
    std::string base_;
    std::mutex mutex_;
    std::vector<std::string> calls_;
    int status_ = VersionReceiveMsg::kUpdateAvailable;
    std::string package_;
    int64_t size_ = 0;
};

TEST_F(VersionCheck, APackageIsUnpackedBeforeItsVersionCounts) {
    const std::string package = support::zipOf({{"config/new.xml", "new"}});
    offer(package, std::ssize(package));
    check();
    EXPECT_THAT(calls(), ElementsAre("version 1.0", "package"));
    EXPECT_EQ(version(), "2.0");
    // url.xml, written before the update, stays beside the new file.
    EXPECT_THAT(files(), ElementsAre("resupdate/config/new.xml", "resupdate/config/url.xml"));
}

TEST_F(VersionCheck, AShortOrDamagedPackageChangesNothing) {
    std::string damaged = support::zipOf({{"config/new.xml", "new"}, {"z.txt", "the second entry"}});
    const std::string whole = damaged;
    // One changed letter keeps the length right, so the size cannot give it away. The search finds
    // the text only if the zip stores it uncompressed. The first entry is whole, yet it must not
    // be kept either.
    damaged[damaged.find("the second entry")] = 'T';
    const std::string escaping = support::zipOf({{"../outside.txt", "x"}});
    for (const auto& [bytes, size] :
         {std::pair{whole.substr(0, 100), std::ssize(whole)}, std::pair{damaged, std::ssize(damaged)},
          std::pair{escaping, std::ssize(escaping)}}) {
        // The round before ended on the splash scene, so the check needs a fresh scene of its own.
        director().replaceScene(VersionCheckScene::createScene());
        run(1);
        offer(bytes, size);
        check();
        EXPECT_EQ(version(), "1.0");
        EXPECT_THAT(files(), ElementsAre("resupdate/config/url.xml"));
    }
    // The entry's ../ would land beside resupdate, where files() does not look.
    EXPECT_FALSE(fs::exists(writable_ / "outside.txt"));
}

TEST_F(VersionCheck, NoNewerVersionLeadsStraightOn) {
    status_ = 1;
    check();
    // No package request appears here: status 1 ends the check after the first answer.
    EXPECT_THAT(calls(), ElementsAre("version 1.0"));
    EXPECT_EQ(version(), "1.0");
}

}  // namespace
