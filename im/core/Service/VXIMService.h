/*
 * Declares the one object that the facade, the operations and the engine all talk to. The facade
 * hands work in, the service wraps it with operation() and puts it on a queue, and the operations
 * reach back for the engine, the storage and the notify methods. Engine events enter through the
 * overridden delegate methods and take the same road. Lookups read the local store and may answer
 * with a placeholder that is completed later. The shared state is made on demand and guarded by
 * the two mutexes at the end of the class.
 */
#pragma once
// The working core behind the facade: starts and stops the engine, the storage and the
// five serial operation queues; turns engine events into operations; fans changes out to
// the app's delegates on the main thread.

#include <atomic>
#include <mutex>

#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Engine/VXIMAbstractEngine.h"
#include "im/core/Models/Conversation.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/IMDelegates.h"
#include "im/core/Storage/VXIMStorage.h"
#include "platform/foundation/threads/NSOperationQueue.h"

// Declared and not included, as just references to Ref<BaseResponse> occur here; code that looks
// inside the reply includes the header itself.
class BaseResponse;

// Implements the six engine delegate interfaces itself, so startEngine can put the same object in
// all six slots. It hands out shared references to itself through self(), so it has to be owned by
// a Ref.
class VXIMService : public NSObject,
                    public IMEnginePostMessageDelegate,
                    public IMEngineSynContactDelegate,
                    public IMEnginePollingDelegate,
                    public IMEngineGetMessageDelegate,
                    public IMEngineSyncConfigDelegate,
                    public IMEngineNetworkEfficiencyDelegate {
public:
    ~VXIMService() override;

    // Lifecycle.
    void startServiceWithOwner(const Ref<User>& owner);
    // Ends the session but keeps the storage object and the queues, so startServiceWithOwner can
    // be called again on the same service.
    void stopService();
    void applicationEnterForeground();
    // Halts the engine without ending the session; applicationEnterForeground resumes it.
    void applicationEnterBackground();
    void startEngine();
    // Call this before the engine is replaced: it unhooks the current engine, whichever that is at
    // the moment.
    void stopEngine();

    // Work handed in by the facade.
    void sendMessage(const Ref<IMMessage>& message);
    // For a message that exists already; it is set back to status 1 and queued behind the sends
    // that are waiting.
    void retryMessage(const Ref<IMMessage>& message);
    void loadMessagesUser(const Ref<User>& user, const Ref<Group>& group, const std::string& minMsgId);

    // For operations.
    Ref<VXIMAbstractEngine> imEngine();
    // Has a lock of its own and, once the storage exists, takes none, so it can be called inside a
    // database transaction.
    Ref<VXIMStorage> imStorage();
    Ref<NSOperationQueue> readOperationQueue();
    // Separate from the read queue, so a write and a read operation can run at the same time;
    // order holds within each queue alone.
    Ref<NSOperationQueue> writeOperationQueue();
    // Blocks until the read and write queues (those made so far) are empty.
    void waitForStorageWork();
    // Also carries the handling of successful posts, so that never overlaps with a send operation.
    Ref<NSOperationQueue> sendMessageOperationQueue();
    // Takes both polling results and fetched messages, so two batches are not handled at once.
    Ref<NSOperationQueue> receiveMessageOperationQueue();
    // Contact syncs, and whatever appendOperationAfterContacts puts behind them.
    Ref<NSOperationQueue> syncContactsOperationQueue();
    void appendOperationAfterContacts(const Ref<NSOperation>& operation);
    // An operation of this service for the user logged in now.
    template <class Op, class... Args> Ref<Op> operation(Args&&... args) {
        // The arguments go to the operation's constructor; service and owner are filled in
        // afterwards, so a constructor cannot use them yet.
        auto op = make<Op>(std::forward<Args>(args)...);
        op->imService = self<VXIMService>();
        // Read when the operation is made and not when it runs: work queued before a change of
        // user still belongs to the earlier one. It is null when nobody is logged in.
        op->owner = IMEnvironment::shareInstance()->owner();
        return op;
    }
    // Reply handlers test this before they touch the store, because an answer can come in after
    // the service has stopped.
    bool bIsServiceActive() const { return active_; }
    // Set on entering the background and cleared once the engine has been started again.
    bool bIsEnterFromBackground = false;
    // Replaces the engine (tests; the engine switch).
    void setImEngine(const Ref<VXIMAbstractEngine>& engine);

    // Engine events.
    void onPostMessageSucc_result(const Ref<IMMessage>&, const Ref<SendMsgModel>&) override;
    void onPostMessageFail_error(const Ref<IMMessage>&, const Ref<NSError>&) override;
    // The file of an image or voice message has been uploaded; the message itself is still to be
    // posted.
    void onPostMessageAchiveSucc_result(const Ref<IMMessage>&, const Ref<PostAchiveModel>&) override;
    void didSyncContacts(const Ref<MyContactsModel>&) override;
    void onShouldStartPolling() override;
    void onPollingFinish(const Ref<PollingResultModel>&) override;
    void onGetMsgSucc(const std::string& minMsgId, long userId, long userRole, long groupId,
                      const Ref<PollingResultModel>& result, bool isFirstGetMsg) override;
    // Ends in the same operation as a success, with a null result.
    void onGetMsgFail(const std::string& minMsgId, long userId, long userRole, long groupId, bool isFirstGetMsg) override;
    void onSyncConfig(const Ref<SyncConfigModel>&) override;
    // The engine passed in is the one that reports; its class decides whether level 1 or 2 calls
    // for a switch.
    void networkEfficiencyChanged_engine(long level, const Ref<VXIMAbstractEngine>& engine) override;

    // Lookups and built-in users.
    Ref<User> getSystemSecretary();
    Ref<User> getCustomWaiter();
    // Does not return null. For an unknown user the result holds just number and role, and the
    // details are announced later to the user info delegates.
    Ref<User> getUser(long userId, long role);
    void setUser(const Ref<User>& user);
    // Like getUser, answers at once with a placeholder for an unknown group; the fetched profile
    // arrives in a separate record through the group profile delegates.
    Ref<Group> getGroup(long groupId);
    std::vector<Ref<Conversation>> getAllConversationWithOwner(const Ref<User>& owner);
    Ref<Conversation> getConversationUserOrGroupId(long id, long role, long ownerId, long ownerRole, long chat_t);
    void insertConversation(const Ref<Conversation>& c);
    // Queued on the write queue and so not finished on return, unlike resetAllUnReadNum, which
    // calls the store directly.
    void resetConversationUnreadnum(const Ref<Conversation>& c);
    long getAllConversationUnReadNumWithUser(const Ref<User>& user);
    void resetAllUnReadNum(const Ref<User>& user);
    // Hides the conversation by status and keeps its row and messages.
    bool deleteConversation(const Ref<Conversation>& c, const Ref<User>& owner);
    // Removes the rows of the logged-in user's conversations and messages; with nobody logged in
    // it does nothing.
    void clearConversationAndMessage();

    // Black list, remarks, recent contacts and contact lookups.
    void addBlackContactId(long contactId, long contactRole, const Ref<User>& owner,
                           std::function<void(const Ref<BaseResponse>&)> callback);
    void removeBlackContactId(long contactId, long contactRole, const Ref<User>& owner,
                              std::function<void(const Ref<BaseResponse>&)> callback);
    // The callback runs on the main queue. Without a callback nothing is read.
    void getAllBlackOwner(const Ref<User>& owner, std::function<void(const std::vector<Ref<User>>&)> callback);
    // The callback gets the name, the code and the message, and code 0 means the new remark is
    // stored.
    void setRemarkName(const std::string& remarkName, const Ref<User>& user,
                       std::function<void(const std::string&, long, const std::string&)> callback);
    // Tells the server of a recent contact: the envelope, or nil after a transport failure.
    void addRecentContactId(long contactId, long contactRole, std::function<void(const Ref<BaseResponse>&)> callback);
    bool hasTeacher(long teacherId, const Ref<User>& owner);
    bool hasInsitituion(long institutionId, const Ref<User>& owner);
    // The owner here is the member whose row is wanted, not the owner of the group. A null one
    // gives null.
    Ref<GroupMember> getGroupMember(long groupId, const Ref<User>& owner);
    std::vector<Ref<Group>> getGroupsWithUser(const Ref<User>& owner);
    std::vector<Ref<User>> getTeacherContactsWithUser(const Ref<User>& owner);
    std::vector<Ref<User>> getStudentContactsWithUser(const Ref<User>& owner);
    std::vector<Ref<User>> getInstitutionContactsWithUser(const Ref<User>& owner);

    // Groups, delegate road: results reach the group manager delegates.
    template <class D> void addGroupManagerDelegate(const std::shared_ptr<D>& d) { groupManagerDelegates.add(d); }
    void getGroupProfile(long groupId);
    void leaveGroupWithGroupId(long groupId);
    void disbandGroupWithGroupId(long groupId);
    void getGroupMemberWithModel(const Ref<GetGroupMemberModel>& model);
    void getGroupMemberWithGroupId(long groupId, long userRole, unsigned long page);
    void changeGroupName(const std::string& name, long groupId);
    // Two overloads share this name: this one belongs to the delegate road, the one with an
    // ErrorBlock to the callback road.
    void setGroupMsgStatus(long status, long groupId);
    void setGroupPushStatus(long status, long groupId);

    void notifyGetGroupProfile(long groupId, const Ref<Group>& group, const Ref<NSError>& error);
    void notifyLeaveGroup(long groupId, const Ref<NSError>& error);
    void notifyDisbandGroup(long groupId, const Ref<NSError>& error);
    void notifyChangeGroupName(const std::string& name, long groupId, const Ref<NSError>& error);
    void notifyGetGroupMembers(const Ref<GroupMemberListData>& list, const Ref<GetGroupMemberModel>& model,
                               const Ref<NSError>& error);
    // This overload identifies the request by role, page and group, the other by its model,
    // matching the two forms of getGroupMember requests above.
    void notifyGetGroupMembers(const Ref<GroupMemberListData>& list, long userRole, unsigned long page, long groupId,
                               const Ref<NSError>& error);
    void notifyChangeMsgStatus(long status, long groupId, const Ref<NSError>& error);
    void notifyChangeGroupPushStatus(long status, long groupId, const Ref<NSError>& error);

    // Groups, completion-block road: handed to the engine; only the status call stores.
    void setGroupMsgStatus(long status, long groupId, VXIMAbstractEngine::ErrorBlock callback);
    // A fetched profile merged into the stored record, the logged-in user's membership row
    // and the group store brought up to date.
    void storeFetchedGroup(const Ref<Group>& record, const Group& fetched, const Ref<User>& owner);

    // Registration (weak; adding twice changes nothing).
    template <class D> void addConversationChangedDelegate(const std::shared_ptr<D>& d) { conversationDelegates.add(d); }
    template <class D> void addReceiveNewMessageDelegate(const std::shared_ptr<D>& d) { receiveNewMessageDelegates.add(d); }
    template <class D> void addDeliveryMessageDelegate(const std::shared_ptr<D>& d) { deliveredMessageDelegates.add(d); }
    template <class D> void addCmdMessageDelegate(const std::shared_ptr<D>& d) { cmdMessageDelegates.add(d); }
    template <class D> void addContactChangedDelegate(const std::shared_ptr<D>& d) { contactChangedDelegates.add(d); }
    template <class D> void addNewGroupNoticeDelegate(const std::shared_ptr<D>& d) { groupNoticeDelegates.add(d); }
    template <class D> void addLoadMoreMessagesDelegate(const std::shared_ptr<D>& d) {
        // Unlike the other sets, this one holds a single delegate: after adding A and then B, just
        // B hears about loaded messages.
        loadMoreMessagesDelegates.clear();
        loadMoreMessagesDelegates.add(d);
    }
    template <class D> void addRecentContactsDelegate(const std::shared_ptr<D>& d) { recentContactsDelegates.add(d); }
    template <class D> void addUserInfoChangedDelegate(const std::shared_ptr<D>& d) { userInfoDelegates.add(d); }
    template <class D> void addGroupProfileChangedDelegate(const std::shared_ptr<D>& d) { groupInfoDelegates.add(d); }
    template <class D> void addDisconnectionDelegate(const std::shared_ptr<D>& d) { disconnectionStateDelegates.add(d); }
    template <class D> void addLoginLogoutDelegate(const std::shared_ptr<D>& d) { imLoginLogoutDelegates.add(d); }
    template <class D> void addUnReadNumChangedDelegate(const std::shared_ptr<D>& d) { imUnReadNumChangedDelegates.add(d); }

    // Fan-out: a snapshot of the live members, each called synchronously.
    void notifyConversationChanged();
    void notifyReceiveNewMessages(const std::vector<Ref<IMMessage>>& list);
    void notifyWillDeliveryMessage(const Ref<IMMessage>& m);
    void notifyDeliverMessage(const Ref<IMMessage>& m, long code, const std::optional<std::string>& error);
    void notifyCmdMessages(const std::vector<Ref<IMMessage>>& list);
    void notifyContactChanged();
    void notifyNewGroupNotice();
    void notifyLoadMoreMessages(const std::vector<Ref<IMMessage>>& list, const Ref<Conversation>& c, bool hasMore);
    void notifyPreLoadMessages(const std::vector<Ref<IMMessage>>& list, const Ref<Conversation>& c);
    void notifyRecentContactsChanged(const std::vector<Ref<User>>& list);
    void notifyUserInfoChanged(const Ref<User>& u);
    void notifyGroupProfileChanged(const Ref<Group>& g);
    void notifyErrorCode(long code, const std::string& msg);
    void notifyIMLoginFinish();
    void notifyIMLogoutFinish();
    void notifyUnReadNumChanged(long total, long other);

    // The sets do not keep their delegates alive, so whoever registers one must hold on to it for
    // as long as it should be called.
    WeakDelegateSet<IMConversationChangedDelegate> conversationDelegates;
    WeakDelegateSet<IMReceiveNewMessageDelegate> receiveNewMessageDelegates;
    WeakDelegateSet<IMDeliveredMessageDelegate> deliveredMessageDelegates;
    WeakDelegateSet<IMCmdMessageDelegate> cmdMessageDelegates;
    WeakDelegateSet<IMContactsChangedDelegate> contactChangedDelegates;
    WeakDelegateSet<IMNewGRoupNoticeDelegate> groupNoticeDelegates;
    WeakDelegateSet<IMLoadMessageDelegate> loadMoreMessagesDelegates;
    WeakDelegateSet<IMRecentContactsDelegate> recentContactsDelegates;
    WeakDelegateSet<IMUserInfoChangedDelegate> userInfoDelegates;
    WeakDelegateSet<IMGroupProfileChangedDelegate> groupInfoDelegates;
    WeakDelegateSet<IMDisconnectionDelegate> disconnectionStateDelegates;
    WeakDelegateSet<IMLoginLogoutDelegate> imLoginLogoutDelegates;
    WeakDelegateSet<IMUnReadNumChangedDelegate> imUnReadNumChangedDelegates;
    WeakDelegateSet<IMGroupManagerResultDelegate> groupManagerDelegates;

private:
    // Pass one of the five queue members below; an empty one is filled on the first call.
    Ref<NSOperationQueue> serialQueue(Ref<NSOperationQueue>& slot);
    // Atomic because engine callbacks read it without a lock, possibly while another thread starts
    // or stops the service.
    std::atomic<bool> active_{false};
    // Guards the engine, the five queue pointers and the two built-in users. Recursive, so code
    // that already holds it can call one of the lazy getters, which lock it again.
    std::recursive_mutex lazyMutex_;
    Ref<VXIMAbstractEngine> engine_;
    // Used just while the storage is being made, and kept apart from lazyMutex_ so that the making
    // does not hold up users of the engine or the queues.
    std::mutex storageMutex_;
    // Turns true once, after storage_ is set, and does not go back; that is what allows reading
    // storage_ without the lock.
    std::atomic<bool> storageReady_{false};
    Ref<VXIMStorage> storage_;
    // Null until first used; waitForStorageWork relies on that to skip queues that have had no
    // work.
    Ref<NSOperationQueue> readQueue_, writeQueue_, sendQueue_, receiveQueue_, syncQueue_;
    // Dropped by stopService and made again on demand, so reach them through their getters and not
    // directly.
    Ref<User> systemSecretary_, customeWaiter_;
};
