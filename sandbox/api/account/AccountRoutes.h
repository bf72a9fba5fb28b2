#pragma once
// The marketplace's account routes with state: verification codes per (mobile, type) with a
// request window per asking device that asks for the image captcha (1007), the captcha picture tied to the
// asking token, password, code and social sign-ins, sign-up, phone binding, password reset,
// invite codes, the calling-code list, social account binding and the share report. Every
// successful sign-in issues a fresh auth token answered as that user afterwards, and an IM
// token handed to the IM service's listener.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

class AccountRoutes {
public:
    struct Account {
        std::string number, mobile, name, password;
        // Bound social accounts: sns_type ("sina", "wechat", "qq") → openid.
        std::map<std::string, std::string> sns;
        // The personal centre's summary: "user" parts merged over the basic fields, "order_tab".
        nlohmann::json profile = nlohmann::json::object();
    };
    struct Login {
        std::string number, authToken, imToken, name;
    };

    // Code requests for one number from one device beyond this many ask for the captcha until it matches.
    static constexpr int kRequestsBeforeCaptcha = 3;
    // The demo numbers' fixed code (a signed-up student, and a number free for registering).
    static constexpr const char* kDemoMobile = "13800000000";
    static constexpr const char* kDemoNewMobile = "13600000000";
    static constexpr const char* kDemoCode = "123456";

    static std::shared_ptr<AccountRoutes> install(SandboxServer& server);

    // --- what tests read and script
    std::optional<std::string> issuedCode(const std::string& mobile, const std::string& type) const;
    std::optional<std::string> captchaText(const std::string& token) const;
    std::optional<Account> account(const std::string& mobile) const;
    // Every account, signed in or not.
    std::vector<Account> allAccounts() const;
    // The user a token was issued to ("" when none).
    std::string userOfToken(const std::string& authToken) const;
    std::vector<Login> logins() const;
    std::vector<nlohmann::json> shares() const;
    void addAccount(const Account& account);
    // Replaces the personal-centre summary of the account with that number.
    void setProfile(const std::string& number, const nlohmann::json& profile);
    // The next successful sign-ins carry this login activity (empty url: none).
    void setLoginActivity(const std::string& url, const std::string& title);
    // Told of every issued IM token, so an IM service can accept it.
    std::function<void(const Login&)> onLogin;
    // A student's credits as their ledger holds them (by number), for the summary to show the same;
    // called with these routes' lock held.
    std::function<long(const std::string& number)> creditsOf;

    // The PNG of a captcha text (digits drawn in blocks), as GET /captcha serves it.
    static std::string captchaPNG(const std::string& digits);

private:
    // The routes' handlers, in the source file.
    struct Handlers;
    nlohmann::json loginResult(const Account& account);
    SandboxReply sendSmsCode(const SandboxRequest& r);
    bool codeMatches(const std::string& mobile, const std::string& code, std::initializer_list<const char*> types) const;
    Account* byMobile(const std::string& mobile);
    Account* byToken(const std::string& token);
    Account* bySns(const std::string& type, const std::string& openid);
    Account& create(const std::string& mobile);

    mutable std::mutex mutex_;
    std::vector<Account> accounts_;
    std::map<std::pair<std::string, std::string>, std::string> codes_;  // (mobile, type) → code
    std::map<std::pair<std::string, std::string>, int> requests_;       // per (mobile, auth token), since the last captcha
    std::map<std::string, std::string> captchas_;                       // token → digits
    std::map<std::string, std::string> tokens_;                         // auth token → number
    std::vector<Login> logins_;
    std::vector<nlohmann::json> shares_;
    std::set<std::string> inviteCodes_{"QV2026", "HELLO8"};
    std::string activityURL_, activityTitle_;
    unsigned long issued_ = 0;
    unsigned long created_ = 0;
    unsigned long seed_ = 20260302;
};
