#pragma once
// The operations of the IM service: each stores on one serial queue and tells the app on
// the main thread.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Models/Conversation.h"
#include "im/core/Operations/IMBaseOperation.h"

// Work on a message the app holds: the queue changes a copy taken on the main thread, and
// the app's message takes the copy's values back on the main thread, so the app never
// reads a message while a queue writes it.
class MessageOperation : public IMBaseOperation {
public:
    Ref<IMMessage> message;
    void setMessage(const Ref<IMMessage>& m) {
        message = m;
        work_ = m ? m->copy() : nullptr;
    }

protected:
    // On the main thread, once the background part is done.
    void takeBack() {
        if (message && work_) message->takeValuesFrom(*work_);
    }
    Ref<IMMessage> work_;
};

class SendMsgOperation : public MessageOperation {
public:
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

private:
    bool stored_ = false;
};

class RetryMessageOperation : public MessageOperation {
public:
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

private:
    bool ran_ = false;
};

class HandlePostMessageSuccOperation : public MessageOperation {
public:
    Ref<SendMsgModel> model;
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

private:
    bool ran_ = false;
};

class PrePollingOperation : public IMBaseOperation {
public:
    std::string max_msg_id;
    std::optional<std::string> groups_last_msg_id;
    std::string excludeUserMsgIds;
    // The pause before reading (seconds); the store settles meanwhile.
    static inline double pauseSeconds = 0.3;
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

private:
    bool ran_ = false;
};

class HandlePollingResultOperation : public IMBaseOperation {
public:
    Ref<PollingResultModel> model;
    std::optional<std::vector<Ref<IMMessage>>> cmdMessages;
    std::optional<std::vector<Ref<IMMessage>>> receiveNewMessages;
    std::map<std::string, std::string> groupMinMessage;
    long allUnReadNum = 0;
    long otherUnReadNum = 0;

    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

protected:
    // Steps 1..8 of storing a batch; `isPolling` false for a get-message reply.
    void handleBatch(bool isPolling);
    void updateUsers(const Ref<User>& owner, const std::vector<Ref<User>>& users);
    void updateGroups(const Ref<User>& owner, const std::vector<Ref<Group>>& groups);
    // Own messages from another device; false when the transaction failed.
    bool dealSendedMessage(const Ref<IMMessage>& m, const Ref<User>& owner);
    // The conversation of a received message, brought up to date (not written).
    Ref<Conversation> dealReceiveChatMessage(const Ref<IMMessage>& m, bool isPolling);
    Ref<Conversation> dealReceiveGroupChatMessage(const Ref<IMMessage>& m, const Ref<User>& owner, const Ref<Group>& g,
                                                  bool isPolling);
    // A received message with its conversation in one transaction; nullptr when it failed.
    Ref<Conversation> storeReceivedMessage(const Ref<IMMessage>& m, const Ref<User>& owner, bool isPolling);
    bool checkHasUser(long userId, long role, const std::vector<Ref<User>>& users);
    bool checkhasGroup(long groupId, const std::vector<Ref<Group>>& groups);
    bool ran_ = false;
};

class HandleGetMsgOperation : public HandlePollingResultOperation {
public:
    std::string minMsgId;
    long userId = 0;
    long userRole = 0;
    long groupId = 0;
    bool isFirstGetMsg = false;
    std::vector<Ref<IMMessage>> messages;
    Ref<Conversation> conversation;
    bool hasMore = false;
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;
};

class LoadMoreMessagesOperation : public IMBaseOperation {
public:
    Ref<User> chatToUser;
    Ref<Group> chatToGroup;
    std::optional<std::string> minMsgId;
    std::vector<Ref<IMMessage>> messages;
    std::vector<Ref<IMMessage>> preMessages;
    bool hasMore = false;
    bool needPreLoad = false;
    bool needGetMsg = false;
    bool bIsFristLoad = false;
    std::optional<std::string> excludeIds;
    Ref<Conversation> conversation;

    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;
    std::string excutorExcludeMessageIds(const std::vector<Ref<IMMessage>>& page);

private:
    void doLoadChatMessageOperation();
    void doLoadGroupChatMessageOperation();
    std::string bound();
    bool ran_ = false;
};

class HistoryDirtyDataCleanOperation : public IMBaseOperation {
public:
    void doOperationOnBackground() override;
};

class ResetMsgIdOperation : public IMBaseOperation {
public:
    void doOperationOnBackground() override;
};

class ResetConversationUnreadNumOperation : public IMBaseOperation {
public:
    Ref<Conversation> conversation;
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

private:
    long unReadNum_ = 0, allUnReadNum_ = 0, otherUnReadNum_ = 0;
    bool ran_ = false;
};

class SyncContactOperation : public IMBaseOperation {
public:
    Ref<MyContactsModel> model;
    // The pause between batches of 30 (seconds).
    static inline double batchPauseSeconds = 0.2;
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

private:
    void batchWriteContacts(const std::vector<Ref<User>>& list, long contactRole, bool needRefresh);
    void executorContacts(const std::vector<Ref<User>>& run, long relation);
    void refreshOnMainAndWait();
    Ref<User> owner_;
    bool ran_ = false;
};

class HandleCmdMessageOperation : public IMBaseOperation {
public:
    Ref<IMMessage> message;
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

private:
    enum class Result { None, ContactChanged, NewGroupNotice };
    Result dealContactInfoChange(const Json& payload);
    Result dealNewGRoupNotice(const Json& payload);
    Result dealUpdateContact();
    Result resultSelector_ = Result::None;
};

class IMInnerCMDMessageProcessor {
public:
    // Takes the library's own commands (body type 0, from the system sender only).
    static bool processMessage(const Ref<IMMessage>& message, const Ref<VXIMService>& service);
};

// Stores a page of group members (a membership row each, the page's values on stored
// users) and tells the group manager delegates.
class HandleGetGroupMemberOperation : public IMBaseOperation {
public:
    HandleGetGroupMemberOperation(const Ref<VXIMService>& service, Ref<GroupMemberListData> listData);
    Ref<GroupMemberListData> listData;
    Ref<GetGroupMemberModel> model;
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

private:
    bool ran_ = false;
};

// Clears a dissolved group locally: hides its conversation and removes every membership.
class HandleDisbandGroupOperation : public IMBaseOperation {
public:
    long groupId = 0;
    bool hasConversationChanged = false;
    bool hasContactsChanged = false;
    void doOperationOnBackground() override;
    void doAfterOperationOnMain() override;

private:
    bool ran_ = false;
};
