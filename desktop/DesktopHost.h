#pragma once

#include <string>

namespace desktop {

/// Plays the phone for as long as it exists: the Java side, the account plugin and the keyring.
class DesktopHost {
public:
    /// The profile's name is the login code; purchases are credited by the services at the given address.
    DesktopHost(std::string profile, std::string servicesUrl, bool useKeyring);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;

    /// Shakes the phone.
    void shake();
};

}  // namespace desktop
