#pragma once
// The share service's SDK: registered with the app key, connected to share platforms, and
// posting its user-info-update notification (user info: "type" = the platform number,
// "user" = {"nickname"}) when a test or the demo delivers one.
//
// Authorisation and share flows hand over to another app (or the message composer) and come
// back later: each request waits until an outcome is delivered (deliverOutcome, the driver's
// `share succeed|fail|cancel`), or takes the outcome scripted before it, answered on the main
// queue. A successful authorisation stores the platform's credential; a successful copy
// puts the copy entry's text on the general pasteboard. Platforms are connected with their
// public ids only: app secrets stay with the server, never in the client.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/sdk/share/ShareContent.h"

inline constexpr const char* ShareSDKUserInfoUpdateNotification = "ShareSDKUserInfoUpdateNotification";
inline constexpr const char* ShareSDKErrorDomain = "ShareSDKErrorDomain";

// The SDK's platform numbers.
enum SharePlatformType : long {
    SharePlatformTypeSinaWeibo = 1,
    SharePlatformTypeQZone = 6,
    SharePlatformTypeMail = 18,
    SharePlatformTypeSMS = 19,
    SharePlatformTypeCopy = 21,
    SharePlatformTypeWechatFriend = 22,
    SharePlatformTypeWechatMoments = 23,
    SharePlatformTypeQQFriend = 24,
};

enum ShareResponseState : long {
    ShareResponseStateBegin = 0,
    ShareResponseStateSuccess = 1,
    ShareResponseStateFail = 2,
    ShareResponseStateCancel = 3,
};

// What an authorisation leaves: the platform's user id, access token, its expiry and extra
// information (WeChat's carries "unionid").
class ShareCredential : public NSObject {
public:
    std::string uid, token;
    NSDate expired;
    Json extInfo = Json::object();
};

class ShareAuthOptions : public NSObject {
public:
    bool autoAuth = true;
    bool allowCallback = true;
    long viewStyle = 0;
    bool hideCredit = false;
    // Accounts offered to follow after authorising ({"platform name": "account"}).
    Json followAccounts = Json::object();
};

class ShareSDK : public NSObject {
public:
    static Ref<ShareSDK> shared();
    void registerApp(const std::string& appKey);
    // A share platform ("weibo", "wechat", ...) with its app id and public app key.
    void connectPlatform(const std::string& platform, const std::string& appId, const std::string& appKey);
    // The service's answer: posts ShareSDKUserInfoUpdateNotification on the default centre.
    void deliverUserInfoUpdate(long platformType, const Json& user);

    std::string appKey;
    std::vector<std::string> connectedPlatforms;

    // --- authorisation
    using AuthResult = std::function<void(ShareResponseState state, const Ref<NSError>& error)>;
    void authorize(long platform, const Ref<ShareAuthOptions>& options, AuthResult result);
    // The stored credential of a platform, or nil when it is not authorised.
    Ref<ShareCredential> getCredential(long platform) const;
    bool hasAuthorized(long platform) const { return getCredential(platform) != nullptr; }
    void cancelAuthorize(long platform);

    // --- sharing
    // Once per outcome: the platform, the state, the platform's status information, the
    // error (failure only) and the end flag.
    using ShareResult =
        std::function<void(long platform, ShareResponseState state, const Json& statusInfo, const Ref<NSError>& error, bool end)>;
    // The share flow of one platform (its editor, or the hand-over to its app).
    void shareContent(long platform, const Ref<ShareContent>& content, bool statusBarTips,
                      const Ref<ShareAuthOptions>& authOptions, const Json& shareOptions, ShareResult result);
    // The SDK's own sheet over a list of platforms; the user's choice is scripted
    // (setSheetChoice), else the first of the list.
    void showShareActionSheet(const std::vector<long>& platforms, const Ref<ShareContent>& content, bool statusBarTips,
                              const Ref<ShareAuthOptions>& authOptions, const Json& shareOptions, ShareResult result);
    // Orientations the SDK's own screens may take (a UIInterfaceOrientationMask).
    void setSupportedInterfaceOrientation(unsigned long mask) {
        supportedOrientations = mask;
        record("setSupportedInterfaceOrientation");
    }
    unsigned long supportedOrientations = 0;

    // --- returns from the platforms' apps (sign-in and share hand-backs): the URL an opened app
    // passed, kept in order; true when a platform is connected to take it. No WeChat delegate
    // is told.
    bool handleOpenURL(const std::string& url);
    std::vector<std::string> openedURLs;

    // --- the platforms' own SDKs: whether their app is on the device (scripted; none by default).
    // WeChat's two platforms read the WeChat app's device state, which WeChat's SDK reads too.
    bool isClientInstalled(long platform) const;
    void setClientInstalled(long platform, bool installed);

    // --- the scripted service
    // Finishes the oldest waiting request with this outcome, or, with none waiting, keeps it
    // for the next request. A failure carries `errorDescription`.
    void deliverOutcome(ShareResponseState state, const std::string& errorDescription = "");
    // The credential the next successful authorisation of `platform` stores (else one is made).
    void setNextCredential(long platform, const Ref<ShareCredential>& credential) { nextCredentials_[platform] = credential; }
    void setSheetChoice(long platform) { sheetChoice_ = platform; }
    size_t waitingRequests() const { return waiting_.size(); }

    // The share flows opened, in order, with the outcome each got (Begin while waiting).
    struct Share {
        long platform = 0;
        Ref<ShareContent> content;
        ShareResponseState state = ShareResponseStateBegin;
    };
    const std::vector<Share>& shares() const { return shares_; }

private:
    struct Request {
        long platform = 0;
        AuthResult auth;    // an authorisation, or
        ShareResult share;  // a share flow
        size_t shareIndex = 0;
    };
    struct Outcome {
        ShareResponseState state;
        std::string errorDescription;
    };
    void record(const std::string& call);
    void enqueue(Request request);
    void answer(Request request, const Outcome& outcome);

    std::map<long, Ref<ShareCredential>> credentials_, nextCredentials_;
    std::set<long> installedClients_;
    std::deque<Request> waiting_;
    std::deque<Outcome> scripted_;
    std::vector<Share> shares_;
    long sheetChoice_ = 0;
    long madeCredentials_ = 0;
};
