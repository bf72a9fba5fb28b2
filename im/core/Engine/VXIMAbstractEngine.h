#pragma once
// What the HTTP polling and websocket engines share: the HTTP requests both make, the reply
// rule, the error-code registry and filter, and the record of request times.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "im/core/Engine/IMEngineDelegates.h"
#include "platform/foundation/Json.h"

class User;
class Group;
class BaseResponse;

class LimitQueue : public NSObject {
public:
    explicit LimitQueue(long capacity = 10) : capacity(capacity) {}
    bool offer(double v) {
        array.push_back(v);
        while (static_cast<long>(array.size()) > capacity) array.pop_front();
        return true;
    }
    std::optional<double> poll() {
        if (array.empty()) return std::nullopt;
        double v = array.front();
        array.pop_front();
        return v;
    }
    std::vector<double> toArray() const { return {array.begin(), array.end()}; }
    const long capacity;
    std::deque<double> array;
};

class VXIMAbstractEngine : public NSObject {
public:
    virtual void start() {}
    virtual void stop() {}
    virtual void syncConfig() {}
    virtual void postMessage(const Ref<IMMessage>&) {}
    virtual void postPullRequest(long userLastMsgId, const std::string& excludeUserMsgs,
                                 const std::optional<std::string>& groupsLastMsgIds, long currentGroup) {
        (void)userLastMsgId, (void)excludeUserMsgs, (void)groupsLastMsgIds, (void)currentGroup;
    }

    void syncContacts();
    void postMessageAchive(const Ref<IMMessage>& message);
    void postGetMsgLastMsgId(const std::string& lastMsgId, long groupId, long userId, long userRole,
                             const std::string& excludeIds, bool isFirstGetMsg);
    void postChangeRemarkName(const std::string& remarkName, long userId, long userRole,
                              std::function<void(const std::string&, const std::optional<std::string>&, long, const std::string&)> cb);
    void postGetUserInfo(long userId, long role, std::function<void(const Ref<User>&)> cb);
    void postGetGroupProfile(long groupId, std::function<void(const Ref<Group>&, const Ref<NSError>&)> cb);
    // Black list: (error, envelope); the envelope on a completed request, nil on transport failure.
    void postAddBlacklist(long userId, long role, std::function<void(const Ref<NSError>&, const Ref<BaseResponse>&)> cb);
    void postCancelBlacklist(long userId, long role, std::function<void(const Ref<NSError>&, const Ref<BaseResponse>&)> cb);

    void registerErrorCode(long code);
    void unregisterErrorCode(long code);
    void callbackErrorCode(long code, const std::string& msg);
    void recordHttpRequestTime(double seconds);
    double getAverageRequestTime();
    // Level 0 unreachable, 1 under 2 s, 2 under 10 s, 3 otherwise.
    static long efficiencyLevel(double average, bool reachable);
    // Whether the network is reachable now (settable for tests).
    static bool isReachable();
    static void setReachableForTesting(std::optional<bool> reachable);

    bool isEngineActive() const { return engineActive; }
    void setEngineActive(bool active) { engineActive = active; }

    Weak<IMEnginePostMessageDelegate> postMessageDelegate;
    Weak<IMEnginePollingDelegate> pollingDelegate;
    Weak<IMEngineSynContactDelegate> synContactDelegate;
    Weak<IMEngineGetMessageDelegate> getMsgDelegate;
    Weak<IMEngineSyncConfigDelegate> syncConfigDelegate;
    Weak<IMEngineNetworkEfficiencyDelegate> networkEfficiencyDelegate;
    std::function<void(long, const std::string&)> errCodeFilterCallback;
    std::vector<long> registerErrorCodeList;
    LimitQueue httpUsingTimeQueue{50};

protected:
    // The envelope of a reply when it succeeded (code 0), else nullptr after passing the
    // code and message through the error-code filter.
    Ref<BaseResponse> acceptReply(const Json& reply);
    bool engineActive = false;
};
