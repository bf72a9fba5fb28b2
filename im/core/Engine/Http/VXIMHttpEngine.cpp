/*
 * Runs message polling from a one-second timer and sends the pull, message and configuration
 * requests. A tick only asks the polling delegate to start; postPullRequest does the network work,
 * and its reply picks the next wait from im_polling_delta. Replies lengthen the wait step by step,
 * and new messages or an open chat bring it back to the first step. Callbacks hold the engine
 * weakly and feed the request times from which network quality is reported.
 */
#include "im/core/Engine/Http/VXIMHttpEngine.h"

#include "im/core/Engine/BaseResponse.h"
#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Engine/NetWorkTool.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/IMLog.h"
#include "platform/foundation/time/PlatformClock.h"

long VXIMHttpEngine::currentInterval() const {
    if (im_polling_delta.empty() || pollingIndex < 0) return 0;
    // A replaced schedule shorter than the index reads its last entry.
    size_t i = std::min(static_cast<size_t>(pollingIndex), im_polling_delta.size() - 1);
    return im_polling_delta[i];
}

// The index goes to −1, not 0, because callers follow with nextPollingAt, which then lands on the
// first entry.
void VXIMHttpEngine::resetPollingIndex() {
    heatBeatIndex = 0;
    pollingIndex = -1;
}

void VXIMHttpEngine::nextPollingAt() {
    heatBeatIndex = 0;
    long last = im_polling_delta.empty() ? 0 : static_cast<long>(im_polling_delta.size()) - 1;
    // Stops at the last entry: with waits of 2, 5 and 10 the index runs 0, 1, 2 and stays there,
    // so the longest wait repeats.
    pollingIndex = std::min(pollingIndex + 1, last);
}

void VXIMHttpEngine::handlePollingEvent() {
    if (!engineActive || bIsPollingRequesting) return;
    long interval = currentInterval();
    // Counts ticks up to the interval: with 3, two ticks pass and the third polls. The upper bound
    // matters when a new schedule shortens the wait: a count of 7 against a new interval of 3
    // becomes 3 and polls at this tick instead of running past it.
    heatBeatIndex = std::max(0L, std::min(heatBeatIndex + 1, interval));
    if (heatBeatIndex != interval) return;
    if (postMessageDelegate.expired()) {
        nextPollingAt();
        return;
    }
    // Set before the delegate is called. If a reply came back within that call it would clear the
    // flag, and setting it afterwards would block later ticks.
    bIsPollingRequesting = true;
    if (auto d = pollingDelegate.lock()) d->onShouldStartPolling();
}

void VXIMHttpEngine::start() {
    engineActive = true;
    bIsPollingRequesting = false;
    resetPollingIndex();
    nextPollingAt();
    if (!pollingTimer) {
        auto weak = weakSelf<VXIMHttpEngine>();
        // The run loop holds the timer, so a strong capture would keep the engine alive until
        // stop.
        pollingTimer = NSTimer::timerWithTimeInterval(1.0, true, [weak](const Ref<NSTimer>&) {
            if (auto me = weak.lock()) me->handlePollingEvent();
        });
        NSRunLoop::mainRunLoop()->addTimer(pollingTimer, NSRunLoopCommonModes);
    }
    // The first tick happens at once, so the first poll comes about one second earlier than its
    // interval: after two seconds for an interval of 3.
    pollingTimer->fire();
}

void VXIMHttpEngine::stop() {
    engineActive = false;
    // An invalidated timer cannot be scheduled again. Clearing the pointer makes the next start
    // create a new one. A request already under way is not cancelled, and its callbacks still run.
    if (pollingTimer) pollingTimer->invalidate();
    pollingTimer = nullptr;
}

void VXIMHttpEngine::checkNetworkQuality() {
    double average = getAverageRequestTime();
    // An average of zero counts as no measurement, so the delegate hears nothing.
    if (average == 0) return;
    long level = efficiencyLevel(average, isReachable());
    if (auto d = networkEfficiencyDelegate.lock()) d->networkEfficiencyChanged_engine(level, self<VXIMAbstractEngine>());
}

void VXIMHttpEngine::postPullRequest(long userLastMsgId, const std::string& exclude, const std::optional<std::string>& groups,
                                     long currentGroup) {
    double t0 = PlatformClock::now();
    auto weak = weakSelf<VXIMHttpEngine>();
    NetWorkTool::dovantPostPollingRequest(
        userLastMsgId, exclude, groups, currentGroup,
        [weak, t0](const Json& reply) {
            auto me = weak.lock();
            if (!me) return;
            me->recordHttpRequestTime(PlatformClock::now() - t0);
            me->bIsPollingRequesting = false;
            auto envelope = BaseResponse::fromJson(reply);
            // A malformed reply, a non-zero code and a payload of the wrong shape all end without
            // a model and share the failure branch, which also moves on to the next wait.
            auto model = envelope && envelope->code == 0 ? PollingResultModel::fromJson(envelope->dictionaryData()) : nullptr;
            if (!model) {
                IMLog::warn("Post Polling Fail [url:dovant/polling]");
                me->nextPollingAt();
                me->callbackErrorCode(envelope ? envelope->code : 0, envelope ? envelope->msg : "");
            } else {
                if (auto d = me->pollingDelegate.lock()) d->onPollingFinish(model);
                // The reset gives −1 and nextPollingAt below makes it 0, so the next poll uses the
                // shortest step. A quiet poll with no open chat skips both resets and waits one
                // step longer.
                if (!model->msgs.empty()) me->resetPollingIndex();
                auto env = IMEnvironment::shareInstance();
                if (env->isCurrentChatToGroup() || env->isCurrentChatToUser()) me->resetPollingIndex();
                me->nextPollingAt();
            }
            me->checkNetworkQuality();
        },
        [weak, t0](const Ref<NSError>& e) {
            auto me = weak.lock();
            if (!me) return;
            me->bIsPollingRequesting = false;
            IMLog::error("Post Polling Request Fail[url:dovant/polling][" + (e ? e->localizedDescription : std::string()) + "]");
            me->nextPollingAt();
            me->recordHttpRequestTime(PlatformClock::now() - t0);
            me->checkNetworkQuality();
        });
}

void VXIMHttpEngine::postMessage(const Ref<IMMessage>& message) {
    double t0 = PlatformClock::now();
    auto weak = weakSelf<VXIMHttpEngine>();
    NetWorkTool::dovantSendMessage(
        message,
        [weak, t0, message](const Json& reply) {
            auto me = weak.lock();
            if (!me) return;
            me->recordHttpRequestTime(PlatformClock::now() - t0);
            auto envelope = BaseResponse::fromJson(reply);
            auto model = envelope && envelope->code == 0 ? SendMsgModel::fromJson(envelope->dictionaryData()) : nullptr;
            // A reply with code 0 but no message id counts as failed, because the sent message
            // could not be matched to a server id.
            if (!model || model->msgId.empty()) {
                long code = envelope ? envelope->code : 0;
                std::string msg = envelope ? envelope->msg : "";
                // Called before the code is adjusted, so it receives the server's own value, while
                // the delegate gets −3 in place of 0.
                me->callbackErrorCode(code, msg);
                // A reply that cannot be applied is a failure, whatever code it carries.
                if (code == 0) code = -3;
                if (auto d = me->postMessageDelegate.lock())
                    d->onPostMessageFail_error(message, NSError::errorWithDomain("dovant/sendMsg", code, msg));
                IMLog::warn("Post Message Fail[url:dovant/sendMsg]");
            } else if (auto d = me->postMessageDelegate.lock()) {
                d->onPostMessageSucc_result(message, model);
            }
            me->checkNetworkQuality();
        },
        [weak, t0, message](const Ref<NSError>& e) {
            auto me = weak.lock();
            if (!me) return;
            IMLog::error("Post Message Fail [url:dovant/sendMsg]");
            // A null error means the request was not made for lack of a login and gets code −1.
            // Otherwise domain and code are passed on and only the text is replaced by a general
            // network message.
            auto error = NSError::errorWithDomain(e ? e->domain : "", e ? e->code : -1, e ? "网络异常,请检查网络连接" : "未登录");
            if (auto d = me->postMessageDelegate.lock()) d->onPostMessageFail_error(message, error);
            me->recordHttpRequestTime(PlatformClock::now() - t0);
            me->checkNetworkQuality();
        });
}

void VXIMHttpEngine::syncConfig() {
    double t0 = PlatformClock::now();
    auto weak = weakSelf<VXIMHttpEngine>();
    NetWorkTool::dovantSyncConfig(
        [weak, t0](const Json& reply) {
            auto me = weak.lock();
            if (!me) return;
            me->recordHttpRequestTime(PlatformClock::now() - t0);
            auto r = me->acceptReply(reply);
            auto model = r ? SyncConfigModel::fromJson(r->dictionaryData()) : nullptr;
            if (!model) {
                IMLog::warn("Sync Config Fail [url:dovant/syncConfig]");
                return;
            }
            // Only the schedule is replaced. pollingIndex keeps its value, and currentInterval
            // limits it if the new list is shorter. After a failed sync the old schedule stays in
            // use.
            me->im_polling_delta = model->polling_delta;
            if (auto d = me->syncConfigDelegate.lock()) d->onSyncConfig(model);
        },
        [weak, t0](const Ref<NSError>& e) {
            if (auto me = weak.lock()) me->recordHttpRequestTime(PlatformClock::now() - t0);
            IMLog::error("Sync Config Fail [" + (e ? e->localizedDescription : std::string()) + "]");
        });
}
