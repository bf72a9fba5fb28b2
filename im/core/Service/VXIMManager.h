#pragma once
// The one entry point of the IM library for the app. Calls that need a logged-in user
// refuse while nobody is logged in, each in its documented way.

#include "im/core/Service/VXIMService.h"

class VXIMManager : public NSObject {
public:
    static Ref<VXIMManager> shareInstance();
    void didInit() override;

    Ref<VXIMService> imService;
    void setDebugMode(long mode);

    void loginWithOauthToken(const std::optional<std::string>& token, long userId, const std::string& userName,
                             const std::string& userAvatar, long userRole);
    void logout();

    // False, and nothing else, when nobody is logged in.
    bool sendMessage(const Ref<IMMessage>& message);
    bool retryMessage(const Ref<IMMessage>& message);
    void loadMessageFromMinMsgId(const std::string& minMsgId, const Ref<User>& user);
    void loadMessageFromMinMsgId(const std::string& minMsgId, const Ref<Group>& group);
    void startChatToUserId(long userId, long role);
    void startChatToGroup(long groupId);
    void stopChat();

    std::optional<std::vector<Ref<Conversation>>> getAllConversation();
    Ref<Conversation> getConversationUserId(long userId, long role);
    Ref<Conversation> getConversationGroupId(long groupId);
    bool deleteConversation(const Ref<Conversation>& c);
    long getAllConversationUnreadNum();
    void resetAllUnReadNum();
    void clearConversationAndMessage();

    Ref<User> getUser(long userId, long role);
    Ref<Group> getGroup(long groupId);
    void setUser(const Ref<User>& user);
    Ref<User> getSystemSecretary();
    Ref<User> getCustomWaiter();
    std::optional<std::vector<Ref<Group>>> getMyGroups();
    std::optional<std::vector<Ref<User>>> getMyTeacherContacts();
    std::optional<std::vector<Ref<User>>> getMyStudentContacts();
    std::optional<std::vector<Ref<User>>> getMyInstitutionContacts();
    bool isMyTeacher(long teacherId);
    bool isMyInstitution(long institutionId);
    bool isMyGroup(long groupId);

    void addBlackContactId(long contactId, long contactRole, std::function<void(const Ref<BaseResponse>&)> callback);
    void removeBlackContactId(long contactId, long contactRole, std::function<void(const Ref<BaseResponse>&)> callback);
    void getBlackList(std::function<void(const std::optional<std::vector<Ref<User>>>&)> callback);
    void setRemarkName(const std::string& remarkName, const Ref<User>& user,
                       std::function<void(const std::string&, long, const std::string&)> callback);

    void applicationDidBecomeActive();
    void applicationDidEnterBackgroud();

    template <class D> void addConversationChangedDelegate(const std::shared_ptr<D>& d) { imService->addConversationChangedDelegate(d); }
    template <class D> void addReceiveNewMessageDelegate(const std::shared_ptr<D>& d) { imService->addReceiveNewMessageDelegate(d); }
    template <class D> void addDeliveryMessageDelegate(const std::shared_ptr<D>& d) { imService->addDeliveryMessageDelegate(d); }
    template <class D> void addCmdMessageDelegate(const std::shared_ptr<D>& d) { imService->addCmdMessageDelegate(d); }
    template <class D> void addContactChangedDelegate(const std::shared_ptr<D>& d) { imService->addContactChangedDelegate(d); }
    template <class D> void addNewGroupNoticeDelegate(const std::shared_ptr<D>& d) { imService->addNewGroupNoticeDelegate(d); }
    template <class D> void addLoadMoreMessagesDelegate(const std::shared_ptr<D>& d) { imService->addLoadMoreMessagesDelegate(d); }
    template <class D> void addRecentContactsDelegate(const std::shared_ptr<D>& d) { imService->addRecentContactsDelegate(d); }
    template <class D> void addUserInfoChangedDelegate(const std::shared_ptr<D>& d) { imService->addUserInfoChangedDelegate(d); }
    template <class D> void addGroupProfileChangedDelegate(const std::shared_ptr<D>& d) { imService->addGroupProfileChangedDelegate(d); }
    template <class D> void addDisconnectionDelegate(const std::shared_ptr<D>& d) { imService->addDisconnectionDelegate(d); }
    template <class D> void addLoginLogoutDelegate(const std::shared_ptr<D>& d) { imService->addLoginLogoutDelegate(d); }
    template <class D> void addUnReadNumChangedDelegate(const std::shared_ptr<D>& d) { imService->addUnReadNumChangedDelegate(d); }
};
