#pragma once
// The client's device identity: the durable device UUID of the keychain item the maker's apps
// share, and the analytics service's device id in the form the request layer sends.

#include <optional>
#include <string>

class UUIDHelper {
public:
    // Made and stored on first use, then only read. When the shared access group cannot be
    // learnt, the UUID is kept in the app's own keychain instead, so it still stays one id.
    static std::string getUUIDFromKeyChain();
    static void resetUUIDFromKeyChain();
    // A new UUID text (the platform's identifier for the vendor is itself a random UUID).
    static std::string gen_uuid();
    static std::optional<std::string> getBundleSeedID();
    // "<bundle seed id>.family"; none without a seed id.
    static std::optional<std::string> getAccessGroup();
    // {"oid": <the analytics device id>} pretty-printed; none when the analytics service has no
    // id (the setting "analytics.openUDID" is empty or absent).
    static std::optional<std::string> getAnalyticsUDID();
};
