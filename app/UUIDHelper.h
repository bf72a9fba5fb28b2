#pragma once
// The client's device identity: the durable device UUID of the keychain item the maker's apps
// share, and the analytics service's device id in the form the request layer sends.

#include <optional>
#include <string>

class UUIDHelper {
public:
    static std::string getUUIDFromKeyChain();
    static void resetUUIDFromKeyChain();
    // {"oid": <the analytics device id>} pretty-printed; none when the analytics service has no
    // id (the setting "analytics.openUDID" is empty or absent).
    static std::optional<std::string> getAnalyticsUDID();
};
