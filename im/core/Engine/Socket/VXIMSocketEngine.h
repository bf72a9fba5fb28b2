#pragma once
// The engine that keeps one websocket connection to the IM proxy: login, heartbeats, sends
// and pulls as JSON text frames matched by sign, a poll whenever the server announces new
// messages, and up to six reconnects before it reports level 3.

#include <map>

#include "im/core/Engine/VXIMAbstractEngine.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/net/WebSocketClient.h"

class RequestItem : public NSObject {
public:
    RequestItem(std::string type, Ref<IMMessage> message) : requestType(std::move(type)), message(std::move(message)) {}
    const std::string requestType;
    const Ref<IMMessage> message;
};

class VXIMSocketEngine : public VXIMAbstractEngine {
public:
    ~VXIMSocketEngine() override;
    void start() override;
    void stop() override;
    void syncConfig() override;
    void postMessage(const Ref<IMMessage>& message) override;
    void postPullRequest(long userLastMsgId, const std::string& excludeUserMsgs,
                         const std::optional<std::string>& groupsLastMsgIds, long currentGroup) override;

    void doLogin();
    void didReciveMessage(const std::string& text);
    void reconnect();
    void cancelAllRequest();
    void checkNetworkEfficiency();
    void doHeartbeat();
    void dealPostMessage(const Json& reply, const std::string& sign);
    void dealPullMessage(const Json& reply, const std::string& sign);

    std::string construct_login_req();
    std::string construct_heart_beat();
    std::string construct_req_param(const HTTPFields& params, const std::string& messageType, const std::string& sign);
    // Unique per engine even within one microsecond.
    std::string uuidString();
    // The websocket URL of the current environment; empty when it may not be used
    // (plain ws:// is allowed only to a loopback host).
    static std::string socketURL();
    // The login token: MD5 of device id, the agreed word, user id and role.
    static std::string loginToken(const std::string& device, long userId, long role);
    // Incoming frames above this size (bytes, setting "im.socketMaxFrameBytes") are refused.
    static size_t maxFrameBytes();
    // A request that no frame answers within this time (seconds, setting
    // "im.socketRequestTimeout") fails, so the pending table never keeps it.
    static double requestTimeout();
    void expireRequest(const std::string& sign);

    Ref<WebSocketClient> webSocket;
    double receiveMessageNewTime = 0;
    Ref<NSTimer> heartBeatTimer;
    std::map<std::string, Ref<RequestItem>> requestQueue;
    long retryConnectCount = 0;
    std::string device;
    std::string token;
    // Bumped at every start and stop: events of an earlier connection are ignored.
    uint64_t generation = 0;

private:
    bool isOpen() const { return webSocket && webSocket->state() == WebSocketClient::Open; }
    void dropClient();
    void queueRequest(const std::string& sign, const Ref<RequestItem>& item);
    // Ends a pending request that got no reply: a send fails, a pull is over.
    void failRequest(const Ref<RequestItem>& item, const Ref<NSError>& error);
    // A login reply asked for a poll that the service has not sent yet.
    bool loginPollPending_ = false;
    double lastSign_ = 0;
};
