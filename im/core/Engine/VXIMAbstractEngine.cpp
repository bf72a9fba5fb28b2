/*
 * Sends HTTP requests for an engine and carries each outcome to a weakly held delegate or to the
 * caller's callback. A reply is first read into an envelope, and its data becomes a model only
 * when the code is 0. Refused replies also go through the registered-code filter, except for
 * blacklist requests, which hand the envelope over as it is. Contact, message-fetch, remark and
 * user-info requests record their elapsed time, from which an average is taken. Once the engine is
 * gone, delegate results are dropped, while callback results still arrive.
 */
#include "im/core/Engine/VXIMAbstractEngine.h"

#include "im/core/Engine/BaseResponse.h"
#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Engine/NetWorkTool.h"
#include "im/core/Service/IMLog.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/net/NetworkReachabilityManager.h"

namespace {
// Keeps the domain and code of the failure but replaces its text with a general network message. A
// null error gives an empty domain and code 0.
Ref<NSError> engineTransportError(const Ref<NSError>& e) {
    return NSError::errorWithDomain(e ? e->domain : "", e ? e->code : 0, "网络异常,请检查网络连接");
}
}  // namespace

bool VXIMAbstractEngine::isReachable() {
    return NetworkReachabilityManager::sharedManager()->networkReachabilityStatus() != NetworkReachabilityStatusNotReachable;
}

// Reachability is tested first, so a good average from earlier requests can't hide a lost network.
// A limit belongs to the slower level: 1.99 gives 1, 2.0 gives 2 and 10.0 gives 3.
long VXIMAbstractEngine::efficiencyLevel(double average, bool reachable) {
    if (!reachable) return 0;
    if (average < 2.0) return 1;
    if (average < 10.0) return 2;
    return 3;
}

Ref<BaseResponse> VXIMAbstractEngine::acceptReply(const Json& reply) {
    auto envelope = BaseResponse::fromJson(reply);
    if (!envelope) {
        // A reply that can't be read has no code of its own, so it is reported as 0 with empty
        // text. The filter callback then runs only if 0 itself was registered.
        callbackErrorCode(0, "");
        return nullptr;
    }
    if (envelope->code != 0) {
        callbackErrorCode(envelope->code, envelope->msg);
        return nullptr;
    }
    return envelope;
}

void VXIMAbstractEngine::syncContacts() {
    double t0 = PlatformClock::now();
    // The weak reference is locked when the outcome comes, so a running request doesn't keep the
    // engine alive and can't touch it after its release.
    auto weak = weakSelf<VXIMAbstractEngine>();
    NetWorkTool::dovantGetContact(
        [weak, t0](const Json& reply) {
            auto me = weak.lock();
            if (!me) return;
            // Recorded before the reply is judged, so a refused request counts as a time sample
            // too.
            me->recordHttpRequestTime(PlatformClock::now() - t0);
            auto r = me->acceptReply(reply);
            // When r is null, acceptReply has already informed the filter. A code 0 reply whose
            // data gives no model ends in the same branch below, but without a filter call.
            auto model = r ? MyContactsModel::fromJson(r->dictionaryData()) : nullptr;
            if (!model) {
                IMLog::warn("Sync Contacts Fail [url:dovant/getMyContacts]");
                return;
            }
            if (auto d = me->synContactDelegate.lock()) d->didSyncContacts(model);
        },
        [weak, t0](const Ref<NSError>& e) {
            if (auto me = weak.lock()) me->recordHttpRequestTime(PlatformClock::now() - t0);
            IMLog::error("Sync Contact Fail [" + (e ? e->localizedDescription : std::string()) + "]");
        });
}

void VXIMAbstractEngine::postMessageAchive(const Ref<IMMessage>& message) {
    // Other message types end here without a request or a delegate call, so a caller must not wait
    // for a result.
    if (!message || (message->msg_t != IMMessageTypeImage && message->msg_t != IMMessageTypeVoice)) return;
    auto weak = weakSelf<VXIMAbstractEngine>();
    // The message is captured by strong reference, so it lives until the outcome and the delegate
    // gets back the same object that was passed in.
    auto ok = [weak, message](const Json& reply) {
        auto me = weak.lock();
        if (!me) return;
        auto envelope = BaseResponse::fromJson(reply);
        auto model = envelope && envelope->code == 0 ? PostAchiveModel::fromJson(envelope->dictionaryData()) : nullptr;
        if (!model) {
            // The code can be 0 even here: when there is no envelope, or when a code 0 reply holds
            // no usable model. The delegate has to take the call itself as the failure, not the
            // code.
            long code = envelope ? envelope->code : 0;
            std::string msg = envelope ? envelope->msg : "";
            if (auto d = me->postMessageDelegate.lock())
                d->onPostMessageFail_error(message, NSError::errorWithDomain("storage/upload", code, msg));
            IMLog::warn("Post Message Achive Fail[url:storage/upload]");
            me->callbackErrorCode(code, msg);
            return;
        }
        if (auto d = me->postMessageDelegate.lock()) d->onPostMessageAchiveSucc_result(message, model);
    };
    auto fail = [weak, message](const Ref<NSError>& e) {
        auto me = weak.lock();
        if (!me) return;
        // A missing-file error is passed on unchanged, since the network text would mislead. It is
        // recognised by its exact description, so rewording that text where it is produced would
        // turn it into a network error here.
        if (auto d = me->postMessageDelegate.lock())
            d->onPostMessageFail_error(message, e && e->localizedDescription == "文件不存在" ? e : engineTransportError(e));
    };
    if (message->msg_t == IMMessageTypeImage) NetWorkTool::dovantStorageUploadImage(message, ok, fail);
    else NetWorkTool::dovantStorageUploadAudio(message, ok, fail);
}

void VXIMAbstractEngine::postGetMsgLastMsgId(const std::string& lastMsgId, long groupId, long userId, long userRole,
                                             const std::string& excludeIds, bool isFirstGetMsg) {
    double t0 = PlatformClock::now();
    auto weak = weakSelf<VXIMAbstractEngine>();
    // The request needs a number, but the delegate gets the original string back and can match it
    // to its request. "1205" is sent as 1205; empty text, or text that doesn't start with a
    // number, is sent as 0.
    long eid = lastMsgId.empty() ? 0 : std::strtol(lastMsgId.c_str(), nullptr, 10);
    NetWorkTool::dovantGetMsg(
        eid, groupId, userId, userRole, excludeIds,
        [=](const Json& reply) {
            // The capture copies the arguments, so the caller's strings need not outlive the call.
            // Members must be reached through me: naming one directly would make the lambda
            // capture the raw this pointer.
            auto me = weak.lock();
            if (!me) return;
            me->recordHttpRequestTime(PlatformClock::now() - t0);
            auto envelope = BaseResponse::fromJson(reply);
            auto model = envelope && envelope->code == 0 ? PollingResultModel::fromJson(envelope->dictionaryData()) : nullptr;
            if (!model) {
                IMLog::warn("Get MSG FAIL [url:dovant/getMsg]");
                if (auto d = me->getMsgDelegate.lock()) d->onGetMsgFail(lastMsgId, userId, userRole, groupId, isFirstGetMsg);
                me->callbackErrorCode(envelope ? envelope->code : 0, envelope ? envelope->msg : "");
                return;
            }
            if (auto d = me->getMsgDelegate.lock()) d->onGetMsgSucc(lastMsgId, userId, userRole, groupId, model, isFirstGetMsg);
        },
        [=](const Ref<NSError>&) {
            auto me = weak.lock();
            if (!me) return;
            // A transport failure has no server code, so the filter is not called. The delegate
            // gets the same call as for a refused reply and can't tell the two apart.
            IMLog::error("Get MSG FAIL [url:dovant/getMsg]");
            if (auto d = me->getMsgDelegate.lock()) d->onGetMsgFail(lastMsgId, userId, userRole, groupId, isFirstGetMsg);
            me->recordHttpRequestTime(PlatformClock::now() - t0);
        });
}

void VXIMAbstractEngine::postChangeRemarkName(
    const std::string& remarkName, long userId, long userRole,
    std::function<void(const std::string&, const std::optional<std::string>&, long, const std::string&)> cb) {
    double t0 = PlatformClock::now();
    auto weak = weakSelf<VXIMAbstractEngine>();
    NetWorkTool::dovantChangeRemarkName(
        userId, userRole, remarkName,
        [=](const Json& reply) {
            // The engine is needed only for timing and the filter. The callback runs even if it is
            // gone, so the caller still gets an answer.
            auto me = weak.lock();
            if (me) me->recordHttpRequestTime(PlatformClock::now() - t0);
            auto envelope = BaseResponse::fromJson(reply);
            if (!envelope || envelope->code != 0) {
                // For an unreadable reply the filter is given 0, while the callback below gets -3.
                if (me) me->callbackErrorCode(envelope ? envelope->code : 0, envelope ? envelope->msg : "");
                // An unreadable reply is a failure too, never the success code.
                if (cb) cb(remarkName, std::nullopt, envelope ? envelope->code : -3, envelope ? envelope->msg : "");
                return;
            }
            if (cb) cb(remarkName, jsonOptString(envelope->dictionaryData(), "remark_header"), 0, envelope->msg);
        },
        [=](const Ref<NSError>& e) {
            if (auto me = weak.lock()) me->recordHttpRequestTime(PlatformClock::now() - t0);
            // The callback reads 0 as success, so an error whose own code is 0 is changed to -1,
            // while -1001 stays -1001. A null error means that nobody is logged in and also gives
            // -1, with its own text.
            long code = e ? e->code : -1;
            if (cb) cb(remarkName, std::nullopt, code == 0 ? -1 : code, e ? "网络异常,请检查网络连接" : "未登录");
        });
}

// The callback gets null for a refused reply and for a transport failure alike. Only the refusal
// also reaches the error-code filter, which is where its code and message can be seen.
void VXIMAbstractEngine::postGetUserInfo(long userId, long role, std::function<void(const Ref<User>&)> cb) {
    double t0 = PlatformClock::now();
    auto weak = weakSelf<VXIMAbstractEngine>();
    NetWorkTool::dovantGetUserInfo(
        userId, role,
        [=](const Json& reply) {
            auto me = weak.lock();
            if (me) me->recordHttpRequestTime(PlatformClock::now() - t0);
            auto envelope = BaseResponse::fromJson(reply);
            if (!envelope || envelope->code != 0) {
                if (me) me->callbackErrorCode(envelope ? envelope->code : 0, envelope ? envelope->msg : "");
                if (cb) cb(nullptr);
                return;
            }
            if (cb) cb(User::fromJson(envelope->dictionaryData()));
        },
        [=](const Ref<NSError>&) {
            if (auto me = weak.lock()) me->recordHttpRequestTime(PlatformClock::now() - t0);
            if (cb) cb(nullptr);
        });
}

namespace {
// Serves both blacklist calls. It has no engine at hand, so these requests are neither timed nor
// filtered. Each lambda keeps its own copy of the callback, because either of them may be the one
// to run.
void blackRequest(bool add, long userId, long role, std::function<void(const Ref<NSError>&, const Ref<BaseResponse>&)> cb) {
    auto ok = [cb](const Json& reply) {
        auto envelope = BaseResponse::fromJson(reply);
        // An unreadable reply is given an envelope with code -3, so a completed request never
        // passes two nulls. A server refusal also arrives with a null error, so callers must check
        // the envelope's code as well.
        if (!envelope) envelope = make<BaseResponse>(-3, "返回数据类型不对");
        if (cb) cb(nullptr, envelope);
    };
    auto fail = [cb](const Ref<NSError>& e) {
        // A null error is replaced by the login error; otherwise the caller would get neither an
        // error nor an envelope.
        if (cb) cb(e ? e : NSError_VXIM::vxim_loginError(), nullptr);
    };
    if (add) NetWorkTool::dovantAddBlacklist(userId, role, ok, fail);
    else NetWorkTool::dovantCancelBlacklist(userId, role, ok, fail);
}
}  // namespace

void VXIMAbstractEngine::postAddBlacklist(long userId, long role,
                                          std::function<void(const Ref<NSError>&, const Ref<BaseResponse>&)> cb) {
    blackRequest(true, userId, role, std::move(cb));
}
void VXIMAbstractEngine::postCancelBlacklist(long userId, long role,
                                             std::function<void(const Ref<NSError>&, const Ref<BaseResponse>&)> cb) {
    blackRequest(false, userId, role, std::move(cb));
}

void VXIMAbstractEngine::registerErrorCode(long code) { registerErrorCodeList.push_back(code); }
// Removes every entry equal to the code, so one call undoes any number of registrations.
void VXIMAbstractEngine::unregisterErrorCode(long code) { std::erase(registerErrorCodeList, code); }

void VXIMAbstractEngine::callbackErrorCode(long code, const std::string& msg) {
    // The loop runs over a copy, so the callback may register or unregister codes without
    // invalidating the iteration. Such changes take effect from the next call.
    auto list = registerErrorCodeList;
    for (long c : list)
        if (c == code && errCodeFilterCallback) errCodeFilterCallback(code, msg);
}

void VXIMAbstractEngine::recordHttpRequestTime(double seconds) { httpUsingTimeQueue.offer(seconds); }

double VXIMAbstractEngine::getAverageRequestTime() {
    auto values = httpUsingTimeQueue.toArray();
    // Too few samples count as no average. Nine requests of 12 s give 0, which efficiencyLevel
    // grades as 1 when reachable; a tenth of 12 s gives 12 and level 3.
    if (values.size() < 10) return 0;
    double sum = 0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}
