/*
 * Runs one websocket connection and turns its text frames into delegate calls. start() builds a
 * client whose open event sends the login frame; the login reply then starts the heartbeat and
 * asks the polling delegate for a pull. Sends and pulls are entered in requestQueue under a fresh
 * sign, and a reply, a timeout or a lost connection takes them out again. Handlers carry the
 * generation they were made under, so events of a replaced client fall away. A lost connection
 * goes through reconnect(), then fails what was pending, then may report the network level.
 */
#include "im/core/Engine/Socket/VXIMSocketEngine.h"
#include "platform/foundation/coding/JsonReader.h"

#include <cstdio>

#include "im/core/Engine/BaseResponse.h"
#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Engine/NetWorkTool.h"
#include "im/core/Service/IMDefaults.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/IMLog.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPJSONResponseSerializer.h"

namespace {

bool isLoopbackHost(const std::string& rest) {
    std::string host = rest.substr(0, rest.find_first_of(":/"));
    // A bracketed IPv6 literal holds colons itself, so the cut at the first ':' would spoil it.
    // For "[::1]:9000/im" the ']' is at 4, so three characters from position 1 give "::1".
    if (!rest.empty() && rest[0] == '[') host = rest.substr(1, rest.find(']') - 1);
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

}  // namespace

VXIMSocketEngine::~VXIMSocketEngine() { dropClient(); }

std::string VXIMSocketEngine::socketURL() {
    long mode = IMEnvironment::shareInstance()->debugMode.load();
    // The mode indexes kModeNames, so it is checked before the lookup. An empty result makes
    // start() take the failed-connection path.
    if (mode < 0 || mode > 2) return {};
    std::string url = Settings::shared()->string(std::string("im.socketURL.") + IMEnvironment::kModeNames[mode]);
    if (url.rfind("wss://", 0) == 0) return url;
    if (url.rfind("ws://", 0) == 0 && isLoopbackHost(url.substr(5))) return url;
    if (!url.empty()) IMLog::error("VXIMSocketEngine refuses a plain ws:// address outside the loopback sandbox");
    return {};
}

std::string VXIMSocketEngine::loginToken(const std::string& device, long userId, long role) {
    std::string word = Settings::shared()->string("im.loginTokenWord");
    return md5Hex(device + word + std::to_string(userId) + std::to_string(role));
}

size_t VXIMSocketEngine::maxFrameBytes() {
    long bound = Settings::shared()->integer("im.socketMaxFrameBytes", 4 * 1024 * 1024);
    // A zero or negative setting falls back to 4194304 bytes; cast as it is, -1 would become the
    // largest size_t and lift the bound.
    return bound > 0 ? static_cast<size_t>(bound) : 4u * 1024 * 1024;
}

double VXIMSocketEngine::requestTimeout() {
    double seconds = Settings::shared()->number("im.socketRequestTimeout", 30);
    return seconds > 0 ? seconds : 30;
}

// The timer is not cancelled when the reply comes; it fires anyway, finds its sign gone and does
// nothing. This relies on signs not being reused.
void VXIMSocketEngine::queueRequest(const std::string& sign, const Ref<RequestItem>& item) {
    requestQueue[sign] = item;
    auto weak = weakSelf<VXIMSocketEngine>();
    auto timer = NSTimer::timerWithTimeInterval(requestTimeout(), false, [weak, sign](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->expireRequest(sign);
    });
    NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
}

void VXIMSocketEngine::expireRequest(const std::string& sign) {
    auto it = requestQueue.find(sign);
    if (it == requestQueue.end()) return;  // answered or cancelled meanwhile
    auto item = it->second;
    // Taken out before the delegate hears of it, so a retry made from the callback meets a table
    // without the old entry.
    requestQueue.erase(it);
    IMLog::error("VXIMSocketEngine request timed out: " + item->requestType);
    failRequest(item, NSError_VXIM::vxim_errorWithReason("请求超时", -3));
}

void VXIMSocketEngine::failRequest(const Ref<RequestItem>& item, const Ref<NSError>& error) {
    if (item->requestType == "message_send_req") {
        if (auto d = postMessageDelegate.lock()) d->onPostMessageFail_error(item->message, error);
    } else if (auto d = pollingDelegate.lock()) {
        d->onPollingFinish(nullptr);
    }
}

void VXIMSocketEngine::dropClient() {
    if (webSocket) {
        // The member is cleared first and the handlers before close(), so nothing that close()
        // sets off can reach the engine as a new failure and start another reconnect.
        auto client = webSocket;
        webSocket = nullptr;
        client->onOpen = nullptr;
        client->onMessage = nullptr;
        client->onClose = nullptr;
        client->onError = nullptr;
        client->close();
    }
}

void VXIMSocketEngine::start() {
    if (isOpen()) return;
    // A client still connecting or closing is closed and released, not kept beside the new one.
    dropClient();
    ++generation;
    // A poll asked for on the previous connection may never have been sent; left set, the flag
    // would suppress the first poll after the new login.
    loginPollPending_ = false;
    auto owner = IMEnvironment::shareInstance()->owner();
    device = IMDefaults::deviceString();
    token = owner ? loginToken(device, owner->userId, owner->userRole) : std::string();
    webSocket = make<WebSocketClient>();
    webSocket->maxMessageBytes = maxFrameBytes();  // refused as it arrives, the connection closed
    uint64_t gen = generation;
    auto weak = weakSelf<VXIMSocketEngine>();
    // Gives the engine only while it exists and is still on this client's generation. A strong
    // reference here would tie engine and client in a cycle.
    auto live = [weak, gen]() -> Ref<VXIMSocketEngine> {
        auto me = weak.lock();
        return me && me->generation == gen ? me : nullptr;
    };
    webSocket->onOpen = [live] {
        if (auto me = live()) me->doLogin();
    };
    webSocket->onMessage = [live](const std::string& text) {
        if (auto me = live()) me->didReciveMessage(text);
    };
    auto failed = [live] {
        auto me = live();
        if (!me) return;
        // While retries remain, reconnect() raises the generation, so an error followed by a close
        // of the same client counts as one failure. With the retries used up it just logs, and the
        // two calls below still run.
        me->reconnect();
        me->cancelAllRequest();
        me->checkNetworkEfficiency();
    };
    webSocket->onClose = [failed](int, const std::string&) { failed(); };
    webSocket->onError = [failed](const Ref<NSError>&) { failed(); };
    std::string url = socketURL();
    if (url.empty() || !webSocket->connect(url)) {
        // No usable address: the same road as a failed connection, on the main queue.
        NSRunLoop::mainRunLoop()->perform(failed);
    }
}

// Pending requests stay in requestQueue, to be ended by their timers or by cancelAllRequest().
void VXIMSocketEngine::stop() {
    ++generation;
    dropClient();
    if (heartBeatTimer) heartBeatTimer->invalidate();
    heartBeatTimer = nullptr;
    engineActive = false;
}

void VXIMSocketEngine::doLogin() {
    if (!webSocket) return;
    webSocket->send(construct_login_req());
    // Set on opening, not on the login reply, because didReciveMessage() drops frames while this
    // is false and would drop that reply too.
    engineActive = true;
    // An opened socket ends the run of failures, so the limit of six counts attempts in a row that
    // did not open.
    retryConnectCount = 0;
}

void VXIMSocketEngine::reconnect() {
    // Six failures in a row take the count from 0 to 6, each starting a new attempt; a seventh
    // finds 6 and only logs.
    if (retryConnectCount < 6) {
        ++retryConnectCount;
        long keep = retryConnectCount;
        stop();
        retryConnectCount = keep;
        start();
    } else {
        IMLog::error("VXIMSocketEngine 多次重练失败！！！！！！");
    }
}

void VXIMSocketEngine::cancelAllRequest() {
    // The table is emptied into a local one before the delegates are called, since a callback may
    // post again and insert into requestQueue during the loop.
    auto pending = std::move(requestQueue);
    requestQueue.clear();
    for (auto& [sign, item] : pending) failRequest(item, NSError_VXIM::vxim_errorWithReason("网络异常", 404));
}

void VXIMSocketEngine::checkNetworkEfficiency() {
    // The sixth failure has already raised the count to 6 in reconnect(), so level 3 goes out
    // while the sixth retry is starting, and again if that one fails.
    if (retryConnectCount < 6) return;
    if (auto d = networkEfficiencyDelegate.lock()) d->networkEfficiencyChanged_engine(3, self<VXIMAbstractEngine>());
}

void VXIMSocketEngine::doHeartbeat() {
    if (isOpen()) webSocket->send(construct_heart_beat());
}

std::string VXIMSocketEngine::uuidString() {
    double now = PlatformClock::now();
    // Keeps the time part rising when the clock stands still or is set back. A first reading of
    // 1700.5 gives "1700.500000-1".
    if (now <= lastSign_) now = lastSign_ + 0.000001;
    lastSign_ = now;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lf", now);
    // Two signs within one microsecond would print alike; the sequence keeps them apart.
    static uint64_t sequence = 0;
    return std::string(buf) + "-" + std::to_string(++sequence);
}

namespace {
Json frameBase(const char* type) {
    auto owner = IMEnvironment::shareInstance()->owner();
    Json f = Json::object();
    f["message_type"] = type;
    f["user_number"] = std::to_string(owner ? owner->userId : 0);
    f["user_role"] = std::to_string(owner ? owner->userRole : 0);
    return f;
}
}  // namespace

std::string VXIMSocketEngine::construct_login_req() {
    Json f = frameBase("session_record");
    f["device"] = device;
    f["token"] = token;
    f["im_version"] = IMEnvironment::getCurrentVersion();
    return f.dump(2);
}

std::string VXIMSocketEngine::construct_heart_beat() {
    Json f = frameBase("heart_beat");
    f["token"] = token;
    f["im_version"] = IMEnvironment::getCurrentVersion();
    return f.dump(2);
}

std::string VXIMSocketEngine::construct_req_param(const HTTPFields& params, const std::string& messageType,
                                                  const std::string& sign) {
    std::string param;
    // Joined as given, so {a,1} and {b,2} become "a=1&b=2". Nothing is escaped here: a value that
    // may hold '&' or '=' has to be encoded by the caller.
    for (const auto& [k, v] : params) param += (param.empty() ? "" : "&") + k + "=" + v;
    Json f = frameBase(messageType.c_str());
    f["param"] = param;
    f["sign"] = sign;
    f["token"] = token;
    f["im_version"] = IMEnvironment::getCurrentVersion();
    return f.dump(2);
}

void VXIMSocketEngine::postMessage(const Ref<IMMessage>& m) {
    auto env = IMEnvironment::shareInstance();
    if (!env->isLogin()) {
        // Never a silent success: the message fails and can be retried.
        if (auto d = postMessageDelegate.lock()) d->onPostMessageFail_error(m, NSError_VXIM::vxim_loginError());
        return;
    }
    if (!isOpen()) {
        if (auto d = postMessageDelegate.lock())
            d->onPostMessageFail_error(m, NSError_VXIM::vxim_errorWithReason("连接网络失败", 404));
        return;
    }
    auto enc = NetWorkTool::URLEncodedString;
    HTTPFields p{{"auth_token", env->oAuthToken().value_or("")},
                 {"sender", enc(std::to_string(m->sender))},
                 {"sender_r", enc(std::to_string(m->senderRole))},
                 {"receiver", enc(std::to_string(m->receiver))},
                 {"receiver_r", enc(std::to_string(m->receiverRole))}};
    if (m->messageBody)
        if (auto body = m->messageBody->description()) p.emplace_back("body", enc(*body));
    if (!m->ext.is_null()) p.emplace_back("ext", enc(m->ext.dump(2)));
    p.emplace_back("chat_t", enc(std::to_string(m->chat_t)));
    p.emplace_back("msg_t", enc(std::to_string(m->msg_t)));
    // This sign belongs to the message itself; the reply is matched by the separate frame sign
    // made below.
    p.emplace_back("sign", m->sign());
    p.emplace_back("im_version", enc(IMEnvironment::getCurrentVersion()));
    std::string sign = uuidString();
    webSocket->send(construct_req_param(p, "message_send_req", sign));
    queueRequest(sign, make<RequestItem>("message_send_req", m));
}

void VXIMSocketEngine::postPullRequest(long userLastMsgId, const std::string& exclude, const std::optional<std::string>& groups,
                                       long currentGroup) {
    // Both are cleared before the early returns, so whatever becomes of this pull, the next
    // announcement or login reply may ask for a poll at once.
    receiveMessageNewTime = 0;
    loginPollPending_ = false;
    auto env = IMEnvironment::shareInstance();
    if (!env->isLogin()) return;
    if (!isOpen()) {
        if (auto d = pollingDelegate.lock()) d->onPollingFinish(nullptr);
        return;
    }
    HTTPFields p{{"auth_token", env->oAuthToken().value_or("")},
                 {"user_last_msg_id", std::to_string(userLastMsgId)},
                 {"im_version", NetWorkTool::URLEncodedString(IMEnvironment::getCurrentVersion())}};
    if (groups && !groups->empty()) p.emplace_back("groups_last_msg_id", *groups);
    if (currentGroup > 0) p.emplace_back("current_group_id", std::to_string(currentGroup));
    if (!exclude.empty()) p.emplace_back("exclude_msg_ids", exclude);
    std::string sign = uuidString();
    webSocket->send(construct_req_param(p, "message_pull_req", sign));
    queueRequest(sign, make<RequestItem>("message_pull_req", nullptr));
}

void VXIMSocketEngine::didReciveMessage(const std::string& text) {
    if (!engineActive) return;
    if (text.size() > maxFrameBytes()) {
        IMLog::error("VXIMSocketEngine refused a frame of " + std::to_string(text.size()) + " bytes");
        return;
    }
    Json frame = jsonParse(text);
    if (frame.is_discarded() || !frame.is_object()) return;
    std::string type = jsonString(frame, "message_type");
    std::string sign = jsonText(frame, "sign");
    // The response field is read as text and parsed a second time. Being a lambda, this runs just
    // for the types that need it; unreadable text gives a null value.
    auto response = [&] {
        Json r = jsonParse(jsonText(frame, "response"));
        return r.is_discarded() ? Json() : HTTPJSONResponseSerializer::removingNulls(r);
    };
    if (type == "session_record_res") {
        // A refused login goes through the error-code filter and starts nothing.
        auto answer = BaseResponse::fromJson(response());
        if (answer && answer->code != 0) {
            callbackErrorCode(answer->code, answer->msg);
            return;
        }
        if (heartBeatTimer) heartBeatTimer->invalidate();
        auto weak = weakSelf<VXIMSocketEngine>();
        heartBeatTimer = NSTimer::timerWithTimeInterval(120.0, true, [weak](const Ref<NSTimer>&) {
            if (auto me = weak.lock()) me->doHeartbeat();
        });
        NSRunLoop::mainRunLoop()->addTimer(heartBeatTimer, NSRunLoopCommonModes);
        // A repeated login reply asks for no second poll while the first is still coming.
        if (loginPollPending_) return;
        // Set before the delegate call: if that calls postPullRequest() straight away, the flag is
        // cleared there, and setting it afterwards would leave it stuck.
        loginPollPending_ = true;
        if (auto d = pollingDelegate.lock()) d->onShouldStartPolling();
    } else if (type == "heart_beat") {
        engineActive = true;
    } else if (type == "message_pull_res") {
        dealPullMessage(response(), sign);
    } else if (type == "message_send_res") {
        dealPostMessage(response(), sign);
    } else if (type == "message_new") {
        double now = PlatformClock::now();
        // Limits announcements to one poll in five seconds until a pull resets the time to 0.
        // After a poll asked for at 100, an announcement at 103 is ignored and one at 106 asks
        // again. The time is stored before the delegate call so that a pull made inside it can
        // reset it.
        if (receiveMessageNewTime == 0 || now > receiveMessageNewTime + 5) {
            receiveMessageNewTime = now;
            if (auto d = pollingDelegate.lock()) d->onShouldStartPolling();
        }
    }
}

void VXIMSocketEngine::dealPostMessage(const Json& reply, const std::string& sign) {
    auto envelope = BaseResponse::fromJson(reply);
    // A request that has timed out or been cancelled has no entry here; its message was already
    // reported as failed, so neither delegate call is made.
    auto it = requestQueue.find(sign);
    Ref<RequestItem> item = it == requestQueue.end() ? nullptr : it->second;
    auto model = envelope && envelope->code == 0 ? SendMsgModel::fromJson(envelope->dictionaryData()) : nullptr;
    // Code 0 alone is not enough: without a message id the send is reported as failed, with an
    // error whose code is then 0.
    if (!model || model->msgId.empty()) {
        long code = envelope ? envelope->code : 0;
        std::string msg = envelope ? envelope->msg : "";
        callbackErrorCode(code, msg);
        if (item && item->message)
            if (auto d = postMessageDelegate.lock())
                d->onPostMessageFail_error(item->message, NSError_VXIM::vxim_errorWithReason(msg, code));
    } else if (item && item->message) {
        if (auto d = postMessageDelegate.lock()) d->onPostMessageSucc_result(item->message, model);
    }
    // Erased by key, not through the iterator, because the callbacks above may have changed the
    // table.
    requestQueue.erase(sign);
}

// A failed pull ends the poll only while its request is pending, because timeout and cancel have
// already reported the end. A readable result is delivered even with no request found.
void VXIMSocketEngine::dealPullMessage(const Json& reply, const std::string& sign) {
    auto envelope = BaseResponse::fromJson(reply);
    auto model = envelope && envelope->code == 0 ? PollingResultModel::fromJson(envelope->dictionaryData()) : nullptr;
    if (!model) {
        callbackErrorCode(envelope ? envelope->code : 0, envelope ? envelope->msg : "");
        // The pull is over either way; the service may ask again.
        if (requestQueue.count(sign))
            if (auto d = pollingDelegate.lock()) d->onPollingFinish(nullptr);
    } else if (auto d = pollingDelegate.lock()) {
        d->onPollingFinish(model);
    }
    requestQueue.erase(sign);
}

void VXIMSocketEngine::syncConfig() {
    auto weak = weakSelf<VXIMSocketEngine>();
    // This goes over HTTP, so it needs no open socket. A failure is logged and syncConfigDelegate
    // is not called.
    NetWorkTool::dovantSyncConfig(
        [weak](const Json& reply) {
            auto me = weak.lock();
            if (!me) return;
            auto r = me->acceptReply(reply);
            auto model = r ? SyncConfigModel::fromJson(r->dictionaryData()) : nullptr;
            if (!model) {
                IMLog::warn("Sync Config Fail [url:dovant/syncConfig]");
                return;
            }
            if (auto d = me->syncConfigDelegate.lock()) d->onSyncConfig(model);
        },
        [](const Ref<NSError>& e) { IMLog::error("Sync Config Fail [" + (e ? e->localizedDescription : std::string()) + "]"); });
}
