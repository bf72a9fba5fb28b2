/*
 * Gives concrete engines a common base: lifecycle and sending hooks that do nothing until
 * overridden, and ready-made requests that answer through a delegate or a completion callback.
 * Delegates are looked up when an outcome arrives, not when the request is sent, so one set or
 * released in between changes who hears of it. Request durations go into a bounded queue, and the
 * average over it can be passed with the reachability state to the static grading function. Error
 * codes must be registered, and the filter callback set, before a failure can be noticed there.
 */
#pragma once
// What the HTTP polling and websocket engines share: the HTTP requests both make, the reply
// rule, the error-code registry and filter, and the record of request times.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "im/core/Engine/IMEngineDelegates.h"
#include "platform/foundation/coding/JsonFwd.h"

// These types appear below only inside Ref parameters and results, so their names are enough here.
// Code that looks into such an object has to include its full header.
class User;
class Group;
class BaseResponse;
class GroupMemberListData;
class GetGroupMemberModel;
class GroupDetail;
class GroupDetailMember;
class GroupFile;
class GroupNotice;
class HTTPTask;

// First-in, first-out store of numbers with an upper size, in which new values push out the
// oldest.
class LimitQueue : public NSObject {
public:
    explicit LimitQueue(long capacity = 10) : capacity(capacity) {}
    // Accepts the value even when full and then trims from the front, so the result is always true
    // and says nothing about a dropped value. With capacity 3, offering 1, 2, 3 and 4 leaves 2, 3
    // and 4.
    bool offer(double v) {
        array.push_back(v);
        while (static_cast<long>(array.size()) > capacity) array.pop_front();
        return true;
    }
    // Takes out the oldest value. An empty queue gives nullopt rather than 0, because 0 can be a
    // stored value.
    std::optional<double> poll() {
        if (array.empty()) return std::nullopt;
        double v = array.front();
        array.pop_front();
        return v;
    }
    // Copies the values, oldest first, and leaves the queue as it was, so taking an average uses
    // up no samples.
    std::vector<double> toArray() const { return {array.begin(), array.end()}; }
    // Fixed at construction. Being const, it also rules out assigning one queue to another.
    const long capacity;
    std::deque<double> array;
};

// None of the hooks is pure virtual, so a subclass overrides just those it needs, and a call to
// any other has no effect and reports no error.
class VXIMAbstractEngine : public NSObject {
public:
    virtual void start() {}
    virtual void stop() {}
    virtual void syncConfig() {}
    virtual void postMessage(const Ref<IMMessage>&) {}
    // The group ids are optional, so an override has to handle nullopt as well as an empty string.
    // The casts in the default body only silence unused-parameter warnings.
    virtual void postPullRequest(long userLastMsgId, const std::string& excludeUserMsgs,
                                 const std::optional<std::string>& groupsLastMsgIds, long currentGroup) {
        (void)userLastMsgId, (void)excludeUserMsgs, (void)groupsLastMsgIds, (void)currentGroup;
    }

    // The delegate hears of success only; a failed sync is logged and, if the server refused it,
    // passed to the filter. Callers can't rely on an answer for each call.
    void syncContacts();
    void postMessageAchive(const Ref<IMMessage>& message);
    // Each outcome repeats the request's ids and isFirstGetMsg to the delegate, so overlapping
    // requests can be told apart without state in the engine.
    void postGetMsgLastMsgId(const std::string& lastMsgId, long groupId, long userId, long userRole,
                             const std::string& excludeIds, bool isFirstGetMsg);
    // The callback gets the requested name, the remark header if the reply has one, a code that is
    // 0 only on success, and a message.
    void postChangeRemarkName(
        const std::string& remarkName, long userId, long userRole,
        std::function<void(const std::string&, const std::optional<std::string>&, long, const std::string&)> cb);
    void postGetUserInfo(long userId, long role, std::function<void(const Ref<User>&)> cb);
    void postGetGroupProfile(long groupId, std::function<void(const Ref<Group>&, const Ref<NSError>&)> cb);

    // Group requests of the delegate road: timed, reply errors pass the error-code filter.
    using ErrorBlock = std::function<void(const Ref<NSError>&)>;
    using MembersBlock = std::function<void(const Ref<GroupMemberListData>&, const Ref<NSError>&)>;
    void postLeaveGroup(long groupId, ErrorBlock cb);
    void postDisBandGroup(long groupId, ErrorBlock cb);
    void postChangeGroupName(long groupId, const std::string& newName, ErrorBlock cb);
    void postSetGroupMsg(long groupId, long msgStatus, ErrorBlock cb);
    void postSetGroupPush(long groupId, long pushStatus, ErrorBlock cb);
    void postGetGroupMembersWithModel(const Ref<GetGroupMemberModel>& model, MembersBlock cb);
    void postGetGroupMembers(long groupId, long userRole, unsigned long page, MembersBlock cb);

    // Group requests with completion blocks (untimed, unfiltered). A call made while nobody
    // is logged in ends with the login error.
    using Progress = std::function<void(unsigned long, int64_t, int64_t)>;
    using UploadBlock = std::function<void(const Ref<NSError>&, long storageId, const std::optional<std::string>& url)>;
    void getGroupDetail(long groupId, std::function<void(const Ref<NSError>&, const Ref<GroupDetail>&)> cb);
    void getGroupMembers(long groupId, long page, long pageSize,
                         std::function<void(const Ref<NSError>&, const std::optional<std::vector<Ref<GroupDetailMember>>>&,
                                            bool hasMore, bool isAdmin, bool isMajor)>
                             cb);
    void transferGroup(long groupId, long transferId, long transferRole, ErrorBlock cb);
    void setGroupAvatar(long groupId, long avatar, ErrorBlock cb);
    void setGroupNameAvatar(long groupId, const std::string& groupName, long avatar, ErrorBlock cb);
    void setGroupAdmin(long groupId, long userNumber, long userRole, long status, ErrorBlock cb);
    void removeGroupMember(long groupId, long userNumber, long userRole, ErrorBlock cb);
    void setGroupMsgStatus(long status, long groupId, ErrorBlock cb);
    void getGroupFiles(long groupId, long lastFileId,
                       std::function<void(const Ref<NSError>&, const std::optional<std::vector<Ref<GroupFile>>>&)> cb);
    Ref<HTTPTask> uploadGroupFile(const std::string& fileType, const std::string& filePath, const std::string& fileName,
                                  UploadBlock cb, Progress progress);
    void addGroupFile(long groupId, long storageId, const std::string& fileName,
                      std::function<void(const Ref<NSError>&, const Ref<GroupFile>&)> cb);
    Ref<HTTPTask> downloadGroupFile(const std::string& fileURL, const std::string& filePath, ErrorBlock cb, Progress progress);
    void previewGroupFile(long groupId, long fileId,
                          std::function<void(const Ref<NSError>&, const std::optional<std::string>&)> cb);
    void deleteGroupFile(long groupId, long fileId, ErrorBlock cb);
    Ref<HTTPTask> uploadImageFile(const std::string& fileName, const std::string& filePath, UploadBlock cb);
    void createGroupNotice(long groupId, const std::string& content, ErrorBlock cb);
    void getGroupNotice(
        long groupId, long lastId, long pageSize,
        std::function<void(const Ref<NSError>&, bool isAdmin, const std::optional<std::vector<Ref<GroupNotice>>>&, bool hasMore)>
            cb);
    void removeGroupNotice(long noticeId, long groupId, ErrorBlock cb);
    // Black list: (error, envelope); the envelope on a completed request, nil on transport failure.
    void postAddBlacklist(long userId, long role, std::function<void(const Ref<NSError>&, const Ref<BaseResponse>&)> cb);
    void postCancelBlacklist(long userId, long role, std::function<void(const Ref<NSError>&, const Ref<BaseResponse>&)> cb);

    // Codes are not checked for duplicates: a code registered twice makes the filter callback run
    // twice for one failure.
    void registerErrorCode(long code);
    void unregisterErrorCode(long code);
    // Does nothing for a code that isn't registered or while no filter callback is set, so request
    // code can call it for each refused reply without checking first.
    void callbackErrorCode(long code, const std::string& msg);
    void recordHttpRequestTime(double seconds);
    // Mean of the kept durations in seconds, or 0 while there are fewer than ten.
    double getAverageRequestTime();
    // Level 0 unreachable, 1 under 2 s, 2 under 10 s, 3 otherwise.
    static long efficiencyLevel(double average, bool reachable);
    // Whether the network is reachable now, from the shared reachability monitor; a status
    // not yet determined does not count as down.
    static bool isReachable();

    bool isEngineActive() const { return engineActive; }
    // Sets the flag alone; it neither starts nor stops the engine.
    void setEngineActive(bool active) { engineActive = active; }

    // The engine doesn't own its delegates. Each must be locked before use, and an event for one
    // that is gone is dropped, so whoever sets a delegate has to keep it alive elsewhere.
    Weak<IMEnginePostMessageDelegate> postMessageDelegate;
    Weak<IMEnginePollingDelegate> pollingDelegate;
    Weak<IMEngineSynContactDelegate> synContactDelegate;
    Weak<IMEngineGetMessageDelegate> getMsgDelegate;
    Weak<IMEngineSyncConfigDelegate> syncConfigDelegate;
    Weak<IMEngineNetworkEfficiencyDelegate> networkEfficiencyDelegate;
    // May be left empty, in which case registered codes have no effect.
    std::function<void(long, const std::string&)> errCodeFilterCallback;
    std::vector<long> registerErrorCodeList;
    // Keeps the latest 50 durations, so old network conditions fade from the average. The size
    // must stay at ten or more, or getAverageRequestTime would return 0 forever.
    LimitQueue httpUsingTimeQueue{50};

protected:
    // The envelope of a reply when it succeeded (code 0), else nullptr after passing the
    // code and message through the error-code filter.
    Ref<BaseResponse> acceptReply(const Json& reply);
    bool engineActive = false;
};
