#pragma once
// The process-wide login state of the IM library: token, owner, server environment and
// the chat open on screen. Written on the main thread, read from any thread.

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "im/core/Models/User.h"

inline constexpr const char* kVXIMSDKVersion = "4.3.0";

class IMEnvironment : public NSObject {
public:
    static Ref<IMEnvironment> shareInstance();

    void loginWithOauthToken(const std::optional<std::string>& token, const Ref<User>& owner);
    void logout();
    bool isLogin() const;
    std::optional<std::string> oAuthToken() const;
    // The owner is a snapshot shared by every thread: it is never changed in place, a
    // change of name or avatar replaces it whole.
    Ref<User> owner() const;
    void updateOwnerProfile(long userId, long userRole, const std::string& name, const std::string& avatar);

    bool isCurrentChatToUser() const { return currentChatToUserId > 0 && currentChatToUserRole >= 0; }
    bool isCurrentChatToGroup() const { return currentChatToGroupId > 0; }
    static std::string getCurrentVersion() { return kVXIMSDKVersion; }

    std::atomic<long> debugMode{0};
    // The settings-key name of each debug mode (0 test, 1 beta, 2 production).
    static constexpr const char* kModeNames[] = {"test", "beta", "production"};
    std::atomic<long> currentChatToUserId{0};
    std::atomic<long> currentChatToUserRole{0};
    std::atomic<long> currentChatToGroupId{0};

private:
    mutable std::mutex mutex_;
    std::optional<std::string> token_;
    Ref<User> owner_;
};
