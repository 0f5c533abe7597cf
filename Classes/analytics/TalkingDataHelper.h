#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarno {

/// Forwards the account, purchases and events to the TalkingData service.
class TalkingDataHelper {
public:
    static TalkingDataHelper* getInstance();

    void setAccount(std::string_view accountId);
    // These three do nothing until an account is set.
    /// The service is always told 0, an anonymous account.
    void setAccountType(int type);
    void setLevel(int level);
    void setGameServer(std::string_view name);

    void onPurchase(std::string_view item, int count, int price);
    void onEvent(std::string_view name, const std::map<std::string, std::string>& details);

private:
    static inline TalkingDataHelper* sInstance = nullptr;

    std::optional<std::string> account_;
};

}  // namespace tarno
