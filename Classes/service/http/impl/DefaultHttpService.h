#pragma once

#include <map>

#include "service/http/DataService.h"

namespace tarno {

/// Runs requests on the engine's HTTP client and delivers their parsed replies.
class DefaultHttpService final : public MyHttpService {
public:
    void abort(const MyHttpRequest* request, bool mayInterrupt = true) override;
    void exec(MyHttpRequest* request, MyHttpRequestHandler* handler) override;
    MyHttpResponse* execSync(MyHttpRequest*) override { return nullptr; }

    // This service keeps no statistics and no log of its own.
    int runningTasks() const { return 0; }
    bool isLoggable() const { return false; }
    void log(std::string_view) const {}

private:
    class Task;

    std::map<const MyHttpRequest*, std::shared_ptr<Task>> tasks_;
};

}  // namespace tarno
