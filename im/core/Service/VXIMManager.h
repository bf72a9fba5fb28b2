/*
 * Gives the app a single object for login, chat, conversations, contacts and groups, all resting
 * on the one VXIMService it holds. Requests go down through plain methods; news comes back through
 * delegates registered with the add templates, or through a callback passed with the call. Group
 * work exists in both styles, under different names or as overloads. The service is created in
 * didInit, so that must run before anything here is used.
 */
#pragma once
// The one entry point of the IM library for the app. Calls that need a logged-in user
// refuse while nobody is logged in, each in its documented way.

#include "im/core/Models/GroupDetail.h"
#include "im/core/Service/VXIMService.h"

// Keeps no session and no listener list of its own: the session lives in IMEnvironment and the
// listeners are registered on the service.
class VXIMManager : public NSObject {
public:
    static Ref<VXIMManager> shareInstance();
    // The inline templates below dereference imService, so delegates can be registered only after
    // this has run.
    void didInit() override;
    // Waits for the service's queued storage work, which holds the service while it runs: none
    // of it outlives the manager (a reset, or the end of the process).
    ~VXIMManager() override;

    // Also passed to the conversations that getConversationUserId and getConversationGroupId
    // return. Logout stops the service but does not replace this object.
    Ref<VXIMService> imService;
    void setDebugMode(long mode);

    // Calling again with the same token, user id and role while the service is active is cheap and
    // refreshes only the profile. Any other call ends the current session first.
    void loginWithOauthToken(const std::optional<std::string>& token, long userId, const std::string& userName,
                             const std::string& userAvatar, long userRole);
    void logout();

    // False, and nothing else, when nobody is logged in.
    bool sendMessage(const Ref<IMMessage>& message);
    // A null message is refused with false as well.
    bool retryMessage(const Ref<IMMessage>& message);
    // Returns nothing and does nothing when the user or group is null or nobody is logged in, so a
    // caller gets no sign here that a load was refused.
    void loadMessageFromMinMsgId(const std::string& minMsgId, const Ref<User>& user);
    void loadMessageFromMinMsgId(const std::string& minMsgId, const Ref<Group>& group);
    // One chat is open at a time: opening a user chat drops the group chat, and the reverse.
    void startChatToUserId(long userId, long role);
    void startChatToGroup(long groupId);
    // Does more than undo a start call: it also calls clear() on the message DAO, whether or not
    // anybody is logged in.
    void stopChat();

    std::optional<std::vector<Ref<Conversation>>> getAllConversation();
    // Null while logged out, and also when the service finds no such conversation.
    Ref<Conversation> getConversationUserId(long userId, long role);
    Ref<Conversation> getConversationGroupId(long groupId);
    bool deleteConversation(const Ref<Conversation>& c);
    long getAllConversationUnreadNum();
    void resetAllUnReadNum();
    void clearConversationAndMessage();

    // The two lookups by id answer without a login, unlike setUser and the calls after it.
    Ref<User> getUser(long userId, long role);
    Ref<Group> getGroup(long groupId);
    void setUser(const Ref<User>& user);
    Ref<User> getSystemSecretary();
    Ref<User> getCustomWaiter();
    // The optional lets a caller tell a refusal, which is nullopt, from a list that is merely
    // empty.
    std::optional<std::vector<Ref<Group>>> getMyGroups();
    std::optional<std::vector<Ref<User>>> getMyTeacherContacts();
    std::optional<std::vector<Ref<User>>> getMyStudentContacts();
    std::optional<std::vector<Ref<User>>> getMyInstitutionContacts();
    // False covers both a missing relation and a missing login.
    bool isMyTeacher(long teacherId);
    bool isMyInstitution(long institutionId);
    bool isMyGroup(long groupId);

    // While logged out the callback runs before the call returns, so the caller must be ready for
    // an answer at once and should not hold a lock the callback needs.
    void addBlackContactId(long contactId, long contactRole, std::function<void(const Ref<BaseResponse>&)> callback);
    void removeBlackContactId(long contactId, long contactRole, std::function<void(const Ref<BaseResponse>&)> callback);
    void addRecentContactId(long contactId, long contactRole, std::function<void(const Ref<BaseResponse>&)> callback);
    void getBlackList(std::function<void(const std::optional<std::vector<Ref<User>>>&)> callback);
    void setRemarkName(const std::string& remarkName, const Ref<User>& user,
                       std::function<void(const std::string&, long, const std::string&)> callback);

    // Groups, delegate road: results reach the group manager delegates; while nobody is
    // logged in each call answers there at once with the login error and sends nothing.
    template <class D> void addGroupManagerDelegate(const std::shared_ptr<D>& d) { imService->addGroupManagerDelegate(d); }
    // The service answers with an error when its own getGroup finds nothing for the id; the server
    // is asked only about groups it already knows.
    void getGroupProfile(long groupId);
    void leaveGroupWithGroupId(long groupId);
    void disbandGroupWithGroupId(long groupId);
    // The service answers this form through a different delegate method from the id forms, one
    // that receives the list and the error only.
    void getGroupMemberWithModel(const Ref<GetGroupMemberModel>& model);
    void getGroupMemberWithGroupId(long groupId, unsigned long page);
    // Pages count from 1, and the service answers page 0 with an error. It reports a userRole of
    // -1 through the delegate method that carries no role.
    void getGroupMemberWithGroupId(long groupId, long userRole, unsigned long page);
    void changeGroupName(const std::string& name, long groupId);
    // Status comes first and the group id second. Both are long, so a swapped call still compiles.
    void setGroupMsgStatus(long status, long groupId);
    void setGroupPushStatus(long status, long groupid);
    long getGroupMsgStatus(long groupId);

    // Groups, completion-block road. While nobody is logged in nothing is sent and the
    // block gets the login error (transfers return no handle).
    using ErrorBlock = VXIMAbstractEngine::ErrorBlock;
    using Progress = VXIMAbstractEngine::Progress;
    // The error is the first argument of the blocks in this part; check it before the payload,
    // which can be absent.
    void getGroupDetail(long groupId, std::function<void(const Ref<NSError>&, const Ref<GroupDetail>&)> callback);
    void getGroupMembers(long groupId, long page, long pageSize,
                         std::function<void(const Ref<NSError>&, const std::optional<std::vector<Ref<GroupDetailMember>>>&,
                                            bool hasMore, bool isAdmin, bool isMajor)>
                             callback);
    void transferGroup(long groupId, long transfer_id, long transfer_role, ErrorBlock callback);
    void setGroupAvatar(long groupId, long avatar, ErrorBlock callback);
    void setGroupNameAvatar(long groupId, const std::string& groupName, long avatar, ErrorBlock callback);
    void setGroupAdmin(long groupId, long user_number, long user_role, long status, ErrorBlock callback);
    void removeGroupMember(long groupId, long user_number, long user_role, ErrorBlock callback);
    // Told apart from the delegate version only by the extra callback. The service's callback
    // version also updates the conversation's relation, while its delegate version changes the
    // owner's member row.
    void setGroupMsgStatus(long status, long groupId, ErrorBlock callback);
    void postLeaveGroup(long groupId, ErrorBlock callback);
    void postDisBandGroup(long groupId, ErrorBlock callback);
    void getGroupFiles(long groupId, long last_file_id,
                       std::function<void(const Ref<NSError>&, const std::optional<std::vector<Ref<GroupFile>>>&)> callback);
    Ref<HTTPTask> uploadGroupFile(const std::string& fileType, const std::string& filePath, const std::string& fileName,
                                  VXIMAbstractEngine::UploadBlock callback, Progress progress);
    void addGroupFile(long groupId, long storage_id, const std::string& fileName,
                      std::function<void(const Ref<NSError>&, const Ref<GroupFile>&)> callback);
    Ref<HTTPTask> downloadGroupFile(const std::string& fileURL, const std::string& filePath, ErrorBlock callback,
                                    Progress progress);
    void previewGroupFile(long groupId, long file_id,
                          std::function<void(const Ref<NSError>&, const std::optional<std::string>&)> callback);
    void deleteGroupFile(long groupId, long file_id, ErrorBlock callback);
    Ref<HTTPTask> uploadImageFile(const std::string& fileName, const std::string& filePath,
                                  VXIMAbstractEngine::UploadBlock callback);
    void createGroupNotice(long groupId, const std::string& content, ErrorBlock callback);
    // Here isAdmin comes before the list and hasMore last, while getGroupMembers puts hasMore
    // first among its flags. They are plain bools, so mixing them up compiles.
    void getGroupNotice(
        long groupId, long last_id, long page_size,
        std::function<void(const Ref<NSError>&, bool isAdmin, const std::optional<std::vector<Ref<GroupNotice>>>&, bool hasMore)>
            callback);
    // The notice id comes before the group id, unlike createGroupNotice and getGroupNotice, which
    // start with the group.
    void removeGroupNotice(long noticeId, long group_id, ErrorBlock callback);

    void applicationDidBecomeActive();
    void applicationDidEnterBackgroud();

    // D is deduced from the argument, so the app passes a shared_ptr to its own class without a
    // cast, and whether the class fits is settled when the service's template is compiled.
    template <class D> void addConversationChangedDelegate(const std::shared_ptr<D>& d) {
        imService->addConversationChangedDelegate(d);
    }
    template <class D> void addReceiveNewMessageDelegate(const std::shared_ptr<D>& d) {
        imService->addReceiveNewMessageDelegate(d);
    }
    template <class D> void addDeliveryMessageDelegate(const std::shared_ptr<D>& d) { imService->addDeliveryMessageDelegate(d); }
    template <class D> void addCmdMessageDelegate(const std::shared_ptr<D>& d) { imService->addCmdMessageDelegate(d); }
    template <class D> void addContactChangedDelegate(const std::shared_ptr<D>& d) { imService->addContactChangedDelegate(d); }
    template <class D> void addNewGroupNoticeDelegate(const std::shared_ptr<D>& d) { imService->addNewGroupNoticeDelegate(d); }
    template <class D> void addLoadMoreMessagesDelegate(const std::shared_ptr<D>& d) {
        imService->addLoadMoreMessagesDelegate(d);
    }
    template <class D> void addRecentContactsDelegate(const std::shared_ptr<D>& d) { imService->addRecentContactsDelegate(d); }
    template <class D> void addUserInfoChangedDelegate(const std::shared_ptr<D>& d) { imService->addUserInfoChangedDelegate(d); }
    template <class D> void addGroupProfileChangedDelegate(const std::shared_ptr<D>& d) {
        imService->addGroupProfileChangedDelegate(d);
    }
    template <class D> void addDisconnectionDelegate(const std::shared_ptr<D>& d) { imService->addDisconnectionDelegate(d); }
    template <class D> void addLoginLogoutDelegate(const std::shared_ptr<D>& d) { imService->addLoginLogoutDelegate(d); }
    template <class D> void addUnReadNumChangedDelegate(const std::shared_ptr<D>& d) {
        imService->addUnReadNumChangedDelegate(d);
    }
};
