/*
 * Declares the store of conversations, which adds look-ups by owner and peer, unread counts and
 * bulk deletes to the shared DAO base. Records are cached by rowid.
 */
#pragma once
#include <vector>

#include "im/core/Models/Conversation.h"
#include "im/core/Models/User.h"
#include "im/core/Storage/IMBaseDao.h"

class ConversationDao : public IMBaseDao<Conversation> {
public:
    Ref<Conversation> loadWithConversationId(long rowid);
    Ref<Conversation> loadWithOwnerId(long ownerId, long ownerRole, long otherId, long otherRole, long chatType);
    bool insert(const Ref<Conversation>& c);
    bool update(const Ref<Conversation>& c);
    // Sets the one column unReadNum to 0 (no stale copy writes the rest of the row); the
    // count it held before.
    long resetUnReadNum(long rowid);
    void setConversationRelation(const Ref<Conversation>& c, long relation);
    void deleteAllConversation(long ownerId, long ownerRole);
    // Takes rows of every status and leaves the cache alone, whereas loadAllWithOwnerId keeps to
    // status 0, sorts by lastMessageId descending and caches its result.
    std::vector<Ref<Conversation>> loadAllNoConditionWithOwnerId(long ownerId, long ownerRole);
    std::vector<Ref<Conversation>> loadAllWithOwnerId(long ownerId, long ownerRole);
    std::vector<Ref<Conversation>> loadAllWithLastMessageIdAttention();
    // Counts only conversations whose relation is 2.
    long sumOfAllUnReadNumBeenHiden(const Ref<User>& owner);
    void resetAllUnReadNum(const Ref<User>& owner);
    void deleteStrangerConversations();
};
