#pragma once
#include <string>
#include <vector>

#include "im/core/Models/Group.h"
#include "im/core/Models/IMMessage.h"
#include "im/core/Storage/IMBaseDao.h"

inline constexpr long kIMMessagePageSize = 30;
// At most this many ids go into one pre-poll exclusion list (the newest ones).
inline constexpr long kIMExcludeLimit = 200;

// Messages of every user of the device share IMMESSAGE; the owner columns keep them apart.
// Every owner is passed in by the caller (the operation's user), never read from the
// login state while the statement runs.
class IMMessageDao : public IMBaseDao<IMMessage> {
public:
    // The database of the body tables.
    void setBodyDb(const std::shared_ptr<IMDatabase>& db) { bodyDb_ = db; }

    Ref<IMMessage> loadWithRowId(long rowid);
    Ref<IMMessage> loadWithMessageId(const std::string& msgId, long ownerId, long ownerRole);
    // A row of that owner with that id other than `exceptRowid`.
    Ref<IMMessage> loadOtherWithMessageId(const std::string& msgId, long exceptRowid, long ownerId, long ownerRole);
    // The message keeps its own owner columns; false when nothing was written.
    bool insert(const Ref<IMMessage>& m);
    bool update(const Ref<IMMessage>& m);
    // Deletes one row and its cached object.
    void deleteMessage(const Ref<IMMessage>& m);
    void deleteAllMessageInConversation(long conversationId);

    std::string queryChatLastMsgIdOwnerId(long ownerId, long ownerRole);
    // The owner is the user whose own messages are left out.
    std::string queryGroupChatLastMsgId(long groupId, long withoutSender, long role);
    std::string queryMaxMsgIdGroupChat(long groupId, long ownerId, long ownerRole);
    std::string queryGroupConversationMaxMsgId(long groupId, long userId, long role);
    std::string queryMinMsgIdInConversation(long conversationId);
    std::string queryMaxMsgIdInConversation(long conversationId);
    std::string querySignMsgIdInConversation(long conversationId, const std::string& sign);
    std::string queryAllMessageMaxMsgId();

    std::vector<Ref<IMMessage>> loadMoreMessageWithConversationId(long conversationId, const std::string& minMsgId,
                                                                  long limit = kIMMessagePageSize);
    std::vector<Ref<IMMessage>> loadMoreMessagesConversation(long conversationId, const std::string& minMsgId,
                                                             const std::string& maxMsgId);
    std::vector<Ref<IMMessage>> loadChatMessagesInConversation(long conversationId);
    std::vector<Ref<IMMessage>> loadGroupChatMessages(const Ref<Group>& group, long conversationId);
    std::vector<Ref<IMMessage>> queryChatExludeMessagesMaxMsgId(const std::string& msgId, long ownerId, long ownerRole,
                                                                long limit = kIMExcludeLimit);
    std::vector<Ref<IMMessage>> queryGroupChatExcludeMsgs(long groupId, const std::string& maxMsgId, long ownerId, long ownerRole,
                                                          long limit = kIMExcludeLimit);
    std::vector<Ref<IMMessage>> queryAllBugMessages();

private:
    std::vector<Ref<IMMessage>> select(const std::string& where, const SqlValues& binds, const std::string& tail = "");
    // The newest `limit` rows of a condition, handed back oldest first and cached.
    std::vector<Ref<IMMessage>> newest(const std::string& where, const SqlValues& binds, long limit);
    std::string firstId(const std::string& where, const SqlValues& binds, const char* order);
    bool writeBody(const Ref<IMMessage>& m);
    // The bodies of a list of messages: one query per body class.
    void readBodies(const std::vector<Ref<IMMessage>>& list);
    void attachAll(const std::vector<Ref<IMMessage>>& list);
    std::weak_ptr<IMDatabase> bodyDb_;
};
