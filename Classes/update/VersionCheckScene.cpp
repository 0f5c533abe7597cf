/*
 * Runs an update in steps: the download button asks the version service, a positive answer starts
 * the download, and its completion leads to a size check and to unpacking on a worker. A finished
 * install and a failed step both go on to the splash scene through `leave()`. Progress crosses
 * from the transfer's thread in two atomics that `update()` reads. While `download_` or
 * `installing_` is set, further taps on the download button do nothing.
 */
#include "update/VersionCheckScene.h"

#include <filesystem>

#include "account/SplashScene.h"
#include "engine/core/Files.h"
#include "kit/Screen.h"
#include "service/http/HttpService.h"
#include "service/transfer/Package.h"
#include "update/UpdateScene.h"
#include "user/UserInfoCache.h"

namespace tarno {
namespace fs = std::filesystem;
namespace {

fs::path updateFolder() {
    return fs::path(files::writablePath()) / VersionCheckScene::kUpdateFolder;
}

fs::path packagePath() {
    return updateFolder() / VersionCheckScene::kPackageFile;
}

// One worker serves every instance of the scene. It is made on first use and lasts until the
// program ends, so unpacking does not depend on a scene staying alive.
engine::Worker& unpacker() {
    static engine::Worker worker;
    return worker;
}

}  // namespace

// 150 of 200 gives 0 for the whole part plus 150 * 100 / 200 = 75. More than the total, such as
// 300 of 200, comes to 150 and is clamped to 100. A total of 0 or less gives 0, which also avoids
// a division by zero.
int VersionCheckScene::percentOf(int64_t downloaded, int64_t total) {
    if (total <= 0) return 0;
    return static_cast<int>(
        std::clamp<int64_t>(downloaded / total * 100 + downloaded % total * 100 / total, 0, 100));
}

void VersionCheckScene::initView() {
    loadLayout("versioncheck.csb");
    onTap("downloadButton", [this] { menuDownloadCallback(); });
    onTap("skipButton", [this] { menuSkipCallback(); });
    scheduleUpdate();
}

void VersionCheckScene::menuDownloadCallback() {
    if (download_ || installing_) return;
    const std::string version = UserInfoCache::getInstance()->getVersion();
    MyLog::d("currVersionNo %s", version);
    HttpService::exeGetVersion(this, version, kGameId);
}

void VersionCheckScene::menuSkipCallback() {
    goTo(UpdateScene::createScene());
}

void VersionCheckScene::onRequestSuccess(MyHttpRequest*, MyHttpResponse* response) {
    version_ = response->as<VersionReceiveMsg>();
    // An answer that cannot be read counts as no update, and the player moves on either way.
    if (!version_ || version_->getStatus() != VersionReceiveMsg::kUpdateAvailable) return leave();
    MyLog::d("download url:%s", version_->getDownload());
    startDownload();
}

void VersionCheckScene::onRequestFailed(MyHttpRequest*, MyHttpResponse*) {
    leave();
}

void VersionCheckScene::startDownload() {
    if (version_->getDownload().empty()) return leave();
    std::error_code error;
    fs::create_directories(updateFolder(), error);
    download_ = makeRef<CustomHttpRequest>();
    download_->setKind(CustomHttpRequest::Download);
    download_->setAddress(version_->getDownload());
    download_->setDestination(packagePath().string());
    download_->setLabel("Post_My_Data");
    download_->setResponseCallback(this, &VersionCheckScene::onHttpRequestCompleted);
    download_->setProgressReceiver(this);
    CustomHttpClient::getInstance()->send(download_);
    MyLog::d("writePath:%s", download_->getDestination());
    MyLog::d("start download ...");
}

void VersionCheckScene::progressCallback(CustomHttpRequest*, double downloadTotal, double downloaded, double,
                                         double) {
    if (downloadTotal == 0) return;
    // Only numbers are stored here, since the label belongs to the main thread. The total is
    // written last: `update()` waits for it to leave 0, and by then a matching count is in place.
    downloaded_ = static_cast<int64_t>(downloaded);
    total_ = static_cast<int64_t>(downloadTotal);
    MyLog::d("%f %f", downloaded, downloadTotal);
}

void VersionCheckScene::update(float) {
    // Once unpacking has begun, the label says so and must not be overwritten with a percentage.
    if (installing_ || total_ == 0) return;
    setText("progressLabel", formatText("Loading %d", percentOf(downloaded_, total_)));
}

void VersionCheckScene::onHttpRequestCompleted(CustomHttpClient*, CustomHttpResponse* response) {
    if (!response) return;
    // Cleared before the branches below, so that `onExit` finds no finished request to cancel.
    download_ = nullptr;
    std::error_code error;
    // Cancelled when the scene went: what came stays unused.
    if (!isRunning()) {
        fs::remove(packagePath(), error);
        return;
    }
    if (!response->getSucceeded()) {
        MyLog::d("response failed");
        MyLog::d("error buffer:%s", response->getErrorText());
        fs::remove(packagePath(), error);
        toast(response->getErrorText());
        return leave();
    }
    if (!version_ || version_->getDownload().empty()) return leave();
    install();
}

void VersionCheckScene::install() {
    const fs::path package = packagePath();
    std::error_code error;
    const auto size = fs::file_size(package, error);
    // A short or overlong package is not what the service described.
    if (error || version_->getSize() <= 0 || size != static_cast<uintmax_t>(version_->getSize())) {
        fs::remove(package, error);
        return leave();
    }
    installing_ = true;
    setText("progressLabel", "Unpacking");
    // The splash scene comes only once the files are in place, and the version only once they all are.
    unpacker().run([package, next = version_->getNextVersion(), self = WeakRef<VersionCheckScene>(this)] {
        // Runs on the worker. The closure holds copies of the path and the version and only a weak
        // reference to the scene, so it can finish after the scene has gone.
        const std::string why = unpackPackage(package, updateFolder());
        std::error_code ignored;
        fs::remove(package, ignored);
        engine::postToMainThread([why, next, self] {
            if (why.empty()) {
                // Saved even when the scene has gone, because the files are already unpacked.
                UserInfoCache::getInstance()->setVersion(next);
            } else {
                MyLog::d("unpacking failed: %s", why);
            }
            if (self) {
                self->installing_ = false;
                self->leave();
            }
        });
    });
}

// Does nothing once the scene has stopped running, so a late result cannot pull the player away
// from another screen.
void VersionCheckScene::leave() {
    if (isRunning()) goTo(SplashScene::scene());
}

void VersionCheckScene::onExit() {
    abortRequests();
    // Only marks the request as cancelled; the partial package is removed in
    // `onHttpRequestCompleted`, which finds the scene no longer running.
    if (download_) download_->setCancelled(true);
    BaseLayer::onExit();
}

}  // namespace tarno
