/*
 * Pairs authorisation and share requests with outcomes delivered from outside, whichever comes
 * first. A request with no outcome ready waits in one queue, and an outcome with no request waits
 * in another; once paired, both go to answer(), which updates the stored state and calls back on
 * the main queue. Authorisations and shares use the same two queues, so outcomes are matched by
 * order alone, not by platform or kind.
 */
#include "platform/sdk/share/ShareSDK.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/sdk/wechat/WXApi.h"
#include "platform/uikit/editing/UIPasteboard.h"

// The returned reference points into this content object, so it must not outlive it or a
// replacement of that entry.
const ShareEntry& ShareContent::entryFor(long platform) const {
    auto it = entries_.find(platform);
    return it == entries_.end() ? common : it->second;
}

Ref<ShareSDK> ShareSDK::shared() { return Singletons::shared<ShareSDK>(); }

void ShareSDK::record(const std::string& call) { SDKJournal::shared()->record("share", call); }

void ShareSDK::registerApp(const std::string& key) {
    appKey = key;
    record("registerApp");
}

void ShareSDK::connectPlatform(const std::string& platform, const std::string&, const std::string&) {
    connectedPlatforms.push_back(platform);
    record("connectPlatform");
}

bool ShareSDK::handleOpenURL(const std::string& url) {
    openedURLs.push_back(url);
    record("handleOpenURL");
    return !connectedPlatforms.empty();
}

void ShareSDK::deliverUserInfoUpdate(long platformType, const Json& user) {
    NSNotificationCenter::defaultCenter()->postNotificationName(ShareSDKUserInfoUpdateNotification, nullptr,
                                                                Json{{"type", platformType}, {"user", user}});
}

void ShareSDK::authorize(long platform, const Ref<ShareAuthOptions>&, AuthResult result) {
    record("authorize");
    Request r;
    r.platform = platform;
    // A missing callback becomes an empty one because answer() recognises an authorisation by
    // request.auth being set. Left null, the request would be handled as a share and touch the
    // entry at index 0.
    r.auth = result ? std::move(result) : [](ShareResponseState, const Ref<NSError>&) {};
    enqueue(std::move(r));
}

Ref<ShareCredential> ShareSDK::getCredential(long platform) const {
    auto it = credentials_.find(platform);
    return it == credentials_.end() ? nullptr : it->second;
}

void ShareSDK::cancelAuthorize(long platform) {
    // Forgets the stored credential only; one set through setNextCredential stays ready for the
    // next successful authorisation.
    credentials_.erase(platform);
    record("cancelAuthorize");
}

void ShareSDK::shareContent(long platform, const Ref<ShareContent>& content, bool, const Ref<ShareAuthOptions>&, const Json&,
                            ShareResult result) {
    record("shareContent");
    // Null content is replaced by an empty one, since a successful copy reads the content without
    // checking it.
    shares_.push_back({platform, content ? content : make<ShareContent>(), ShareResponseStateBegin});
    Request r;
    r.platform = platform;
    r.share = result ? std::move(result) : [](long, ShareResponseState, const Json&, const Ref<NSError>&, bool) {};
    // An index is kept instead of a pointer because later shares can make the vector reallocate.
    // Entries are only appended, so the index stays valid.
    r.shareIndex = shares_.size() - 1;
    enqueue(std::move(r));
}

void ShareSDK::showShareActionSheet(const std::vector<long>& platforms, const Ref<ShareContent>& content, bool statusBarTips,
                                    const Ref<ShareAuthOptions>& authOptions, const Json& shareOptions, ShareResult result) {
    record("showShareActionSheet");
    // Zero means no scripted choice. With choice 18 and the list {1, 18} the share goes to 18;
    // with no choice it goes to 1; with an empty list as well it goes to platform 0.
    long choice = sheetChoice_ ? sheetChoice_ : (platforms.empty() ? 0 : platforms.front());
    // A scripted choice serves one sheet, then the first of the list applies again.
    sheetChoice_ = 0;
    shareContent(choice, content, statusBarTips, authOptions, shareOptions, std::move(result));
}

namespace {
bool isWeChatPlatform(long platform) {
    return platform == SharePlatformTypeWechatFriend || platform == SharePlatformTypeWechatMoments;
}
}  // namespace

bool ShareSDK::isClientInstalled(long platform) const {
    if (isWeChatPlatform(platform)) return WXApi::isWXAppInstalled();
    return installedClients_.count(platform) > 0;
}

void ShareSDK::setClientInstalled(long platform, bool installed) {
    // Both WeChat platforms share this one state, so setting either changes the answer for both.
    if (isWeChatPlatform(platform)) return WXApi::setAppState(installed ? WXAppInstalled : WXAppAbsent);
    if (installed) installedClients_.insert(platform);
    else installedClients_.erase(platform);
}

// Outcomes scripted ahead are used oldest first. At most one of waiting_ and scripted_ holds
// anything, because each side drains the other before it adds to its own queue.
void ShareSDK::enqueue(Request request) {
    if (scripted_.empty()) {
        waiting_.push_back(std::move(request));
        return;
    }
    Outcome outcome = scripted_.front();
    scripted_.pop_front();
    answer(std::move(request), outcome);
}

void ShareSDK::deliverOutcome(ShareResponseState state, const std::string& errorDescription) {
    Outcome outcome{state, errorDescription};
    if (waiting_.empty()) {
        scripted_.push_back(outcome);
        return;
    }
    Request request = std::move(waiting_.front());
    waiting_.pop_front();
    answer(std::move(request), outcome);
}

// The answer comes back on the main queue, as the other app hands control back.
void ShareSDK::answer(Request request, const Outcome& outcome) {
    Ref<NSError> error;
    if (outcome.state == ShareResponseStateFail) {
        error = NSError::errorWithDomain(ShareSDKErrorDomain, 200,
                                         outcome.errorDescription.empty() ? "操作失败" : outcome.errorDescription);
    }
    // The queued block holds the SDK weakly; if it is gone by the time the block runs, the request
    // ends without a callback.
    Weak<ShareSDK> weak = weakSelf<ShareSDK>();
    dispatch_async(dispatch_get_main_queue(), [weak, request = std::move(request), outcome, error] {
        auto me = weak.lock();
        if (!me) return;
        bool success = outcome.state == ShareResponseStateSuccess;
        if (request.auth) {
            if (success) {
                // A credential set in advance is used up by one success; a failure or cancel
                // leaves it in place.
                auto next = me->nextCredentials_.find(request.platform);
                Ref<ShareCredential> credential;
                if (next != me->nextCredentials_.end()) {
                    credential = next->second;
                    me->nextCredentials_.erase(next);
                } else {
                    credential = make<ShareCredential>();
                    // The counter runs across platforms: a first made credential for platform 1
                    // gets "uid-1-1", and a next one for platform 6 gets "uid-6-2".
                    long n = ++me->madeCredentials_;
                    credential->uid = "uid-" + std::to_string(request.platform) + "-" + std::to_string(n);
                    credential->token = "token-" + std::to_string(request.platform) + "-" + std::to_string(n);
                    credential->expired = NSDate::dateWithTimeIntervalSinceNow(30 * 86400.0);
                }
                // Stored before the callback runs, so hasAuthorized() is already true inside it.
                me->credentials_[request.platform] = credential;
            }
            me->record("authorizeOutcome");
            request.auth(outcome.state, error);
            return;
        }
        // This reference must not be used after the callback below, which may start another share
        // and so move the vector's elements.
        auto& share = me->shares_[request.shareIndex];
        share.state = outcome.state;
        if (success && request.platform == SharePlatformTypeCopy)
            UIPasteboard::generalPasteboard()->setString(share.content->entryFor(SharePlatformTypeCopy).text);
        me->record("shareOutcome");
        request.share(request.platform, outcome.state, Json::object(), error, true);
    });
}
