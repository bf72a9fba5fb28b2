#pragma once
#include <string>
#include <vector>

#include "im/core/Models/Group.h"
#include "im/core/Models/IMMessage.h"
#include "im/core/Storage/IMBaseDao.h"

inline constexpr long kIMMessagePageSize = 30;

class IMMessageDao : public IMBaseDao<IMMessage> {
public:
    // The database of the body tables.
    void setBodyDb(const std::shared_ptr<IMDatabase>& db) { bodyDb_ = db; }

    Ref<IMMessage> loadWithRowId(long rowid);
    // Within the logged-in owner's messages.
    Ref<IMMessage> loadWithMessageId(const std::string& msgId);
    // A row with that id other than `exceptRowid`.
    Ref<IMMessage> loadOtherWithMessageId(const std::string& msgId, long exceptRowid);
    void insert(const Ref<IMMessage>& m);
    void update(const Ref<IMMessage>& m);
    // Deletes one row and its cached object.
    void deleteMessage(const Ref<IMMessage>& m);
    void deleteAllMessageInConversation(long conversationId);

    std::string queryChatLastMsgIdOwnerId(long ownerId, long ownerRole);
    std::string queryGroupChatLastMsgId(long groupId, long withoutSender, long role);
    std::string queryMaxMsgIdGroupChat(long groupId);
    std::string queryMinMsgIdInConversation(long conversationId);
    std::string queryMaxMsgIdInConversation(long conversationId);
    std::string queryAllMessageMaxMsgId();

    std::vector<Ref<IMMessage>> loadMoreMessageWithConversationId(long conversationId, const std::string& minMsgId,
                                                                  long limit = kIMMessagePageSize);
    std::vector<Ref<IMMessage>> queryChatExludeMessagesMaxMsgId(const std::string& msgId);
    std::vector<Ref<IMMessage>> queryGroupChatExcludeMsgs(long groupId, const std::string& maxMsgId);
    std::vector<Ref<IMMessage>> queryAllBugMessages();

private:
    std::vector<Ref<IMMessage>> select(const std::string& where, const SqlValues& binds, const std::string& tail = "");
    std::string firstId(const std::string& where, const SqlValues& binds, bool descending);
    void writeBody(const Ref<IMMessage>& m);
    void readBody(const Ref<IMMessage>& m);
    void attachAll(const std::vector<Ref<IMMessage>>& list);
    std::weak_ptr<IMDatabase> bodyDb_;
};
