#pragma once
// The server environment the client starts in, chosen on its command line: one of the five
// environments of AppConfig, the custom one with its own base URLs.
#include <optional>
#include <string>

struct ClientEnvironment {
    long testMode = 0;  // 0 production, 1 test, 2 beta, 3 custom, 4 dev
    // The custom environment's bases; the secure and mobile bases default to the API base.
    std::string baseUrl;
    std::string securityBaseUrl;
    std::string mobileUrl;

    // "production", "test", "beta", "custom", "dev" or their index; nullopt for anything else.
    static std::optional<long> testModeNamed(const std::string& name);
    // Stores the choice where AppConfig reads it (the user defaults of the current home).
    // False when the custom environment has no base URL.
    bool apply() const;
};
