#pragma once

#include <atomic>

#include "kit/BaseLayer.h"
#include "service/http/DataService.h"
#include "service/transfer/CustomHttpClient.h"

namespace tarno {

class VersionReceiveMsg;

/// Asks the version service for a newer resource package, downloads it and unpacks it below the writable
/// folder, then goes to the splash scene. No road of the game leads here.
class VersionCheckScene : public BaseLayer, public MyHttpRequestHandler, public CustomHttpProgressDelegate {
    CREATABLE(VersionCheckScene);

public:
    static constexpr const char* kGameId = "666";
    /// Below the writable folder; it stands first among the search paths.
    static constexpr const char* kUpdateFolder = "resupdate";
    static constexpr const char* kPackageFile = "package.download";

    static Scene* createScene() { return Scene::with(create()); }
    /// How far a download has come, in whole percent, for any size.
    static int percentOf(int64_t downloaded, int64_t total);

    void menuDownloadCallback();
    void menuSkipCallback();

    void onRequestSuccess(MyHttpRequest*, MyHttpResponse* response) override;
    void onRequestFailed(MyHttpRequest*, MyHttpResponse*) override;
    /// Runs on the transfer's thread.
    void progressCallback(CustomHttpRequest*, double downloadTotal, double downloaded, double,
                          double) override;
    void onHttpRequestCompleted(CustomHttpClient*, CustomHttpResponse* response);

    void update(float seconds) override;
    void onExit() override;

private:
    void initView() override;
    void startDownload();
    /// Unpacks the package that has arrived, away from the main thread, and then leaves.
    void install();
    void leave();

    RefPtr<VersionReceiveMsg> version_;
    RefPtr<CustomHttpRequest> download_;
    std::atomic<int64_t> downloaded_ = 0;
    std::atomic<int64_t> total_ = 0;
    bool installing_ = false;
};

}  // namespace tarno
