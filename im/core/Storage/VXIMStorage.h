#pragma once
// The IM library's local store: the message database "vexo-dovant-db", the info database
// "vexo-dovant-info-db", the body tables' database and the six DAOs over them.

#include <memory>
#include <string>
#include <vector>

#include "im/core/Storage/ConversationDao.h"
#include "im/core/Storage/GroupDao.h"
#include "im/core/Storage/IMMessageDao.h"
#include "im/core/Storage/UserDao.h"

class VXIMStorage : public NSObject {
public:
    void didInit() override;

    Ref<UserDao> userDao;
    Ref<ContactsDao> contactsDao;
    Ref<GroupDao> groupDao;
    Ref<GroupMemberDao> groupMemberDao;
    Ref<IMMessageDao> messageDao;
    Ref<ConversationDao> conversationDao;
    std::shared_ptr<IMDatabase> dbHelper;       // messages
    std::shared_ptr<IMDatabase> dbHelperInfo;   // users, contacts, groups
    std::shared_ptr<IMDatabase> dbHelperModel;  // message bodies

    // Documents/db/<name>.db
    static std::string databasePath(const std::string& name);

    long sumOfAllConversationUnReadNumOwnerId(long ownerId, long userRole);
    std::vector<Ref<User>> queryRecentContactsWithUserId(long userId, long userRole);
    bool checkMessageStatus();
    std::vector<Ref<IMMessage>> queryAllBugMessages();
    void updateConversationWithErrorLastMessageId(const std::string& oldId, const std::string& newId);
    void updateGroupErrorMsgId(const std::string& oldId, const std::string& newId);
    void deleteDirtyMessages();
    std::string nextFakeMessageId();
    void clearSession();
};
