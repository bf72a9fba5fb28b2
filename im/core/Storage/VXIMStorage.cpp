#include "im/core/Storage/VXIMStorage.h"

#include <cstdio>
#include <filesystem>

#include "im/core/Storage/IMTables.h"
#include "platform/foundation/storage/NSPathUtilities.h"

std::string VXIMStorage::databasePath(const std::string& name) {
    auto docs = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true);
    std::string dir = (docs.empty() ? NSHomeDirectory() + "/Documents" : docs.front()) + "/db";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool hasSuffix = name.size() >= 3 && name.compare(name.size() - 3, 3, ".db") == 0;
    return dir + "/" + name + (hasSuffix ? "" : ".db");
}

void VXIMStorage::didInit() {
    dbHelper = IMDatabase::open(databasePath("vexo-dovant-db"));
    dbHelperInfo = IMDatabase::open(databasePath("vexo-dovant-info-db"));
    dbHelperModel = IMDatabase::open(databasePath("vexo-dovant-model-db"));
    auto me = self<VXIMStorage>();
    userDao = make<UserDao>();
    contactsDao = make<ContactsDao>();
    groupDao = make<GroupDao>();
    groupMemberDao = make<GroupMemberDao>();
    messageDao = make<IMMessageDao>();
    conversationDao = make<ConversationDao>();
    userDao->setDbHelper(dbHelperInfo);
    contactsDao->setDbHelper(dbHelperInfo);
    groupDao->setDbHelper(dbHelperInfo);
    groupMemberDao->setDbHelper(dbHelperInfo);
    messageDao->setDbHelper(dbHelper);
    messageDao->setBodyDb(dbHelperModel);
    conversationDao->setDbHelper(dbHelper);
    userDao->setImStroage(me);
    contactsDao->setImStroage(me);
    groupDao->setImStroage(me);
    groupMemberDao->setImStroage(me);
    messageDao->setImStroage(me);
    conversationDao->setImStroage(me);
    contactsDao->setUserDao(userDao);
    groupDao->setMemberDao(groupMemberDao);
    groupMemberDao->setGroupDao(groupDao);
    // Tables (and columns added since an older file) exist before any raw statement runs.
    dbHelper->ensure(IMTables::message());
    dbHelper->ensure(IMTables::conversation());
    dbHelperInfo->ensure(IMTables::user());
    dbHelperInfo->ensure(IMTables::contacts());
    dbHelperInfo->ensure(IMTables::group());
    dbHelperInfo->ensure(IMTables::groupMember());
    // What every look-up needs, made on open so that files written before have them too.
    // The app runs no ANALYZE, so SQLite picks an index by the columns a query tests with "=":
    // each hot query has one that leads with all of its own. The duplicate check and its "other
    // copy" test msgId and the owner (an index on msgId alone lost to the owner's index, which
    // scans every message of the owner); the every-poll exclusion tests the owner and chat_t and
    // reads upwards from the watermark in msgId order.
    dbHelper->ensureIndex("IMMESSAGE_conversation", "IMMESSAGE", "conversationId, msgId");
    dbHelper->execute("DROP INDEX IF EXISTS \"IMMESSAGE_msgId\"");  // files written before: its successor covers it
    dbHelper->ensureIndex("IMMESSAGE_msgId_owner", "IMMESSAGE", "msgId, ownerId, ownerRole");
    dbHelper->ensureIndex("IMMESSAGE_owner", "IMMESSAGE", "ownerId, ownerRole, receiver, msgId");
    dbHelper->ensureIndex("IMMESSAGE_owner_chat", "IMMESSAGE", "ownerId, ownerRole, chat_t, msgId");
    dbHelper->ensureIndex("CONVERSATION_owner", "CONVERSATION", "ownerId, ownerRole, toId, chat_t");
    dbHelperInfo->ensureIndex("USERS_user", "USERS", "userId, userRole");
    dbHelperInfo->ensureIndex("IMContacts_owner", "IMContacts", "userId, userRole, contactId, contactRole");
    dbHelperInfo->ensureIndex("IMGROUPS_group", "IMGROUPS", "groupId");
    dbHelperInfo->ensureIndex("GROUPMEMBER_member", "GROUPMEMBER", "userId, userRole, groupId");
    dbHelperInfo->ensureIndex("GROUPMEMBER_group", "GROUPMEMBER", "groupId");
    // Messages written before the owner columns existed read owner 0 there; they belong to
    // the owner of their conversation. Without it the watermark and the duplicate check
    // would not see them, and the next poll would store them again.
    dbHelper->execute(
        "UPDATE IMMESSAGE SET ownerId = (SELECT c.ownerId FROM CONVERSATION c WHERE c.rowid = IMMESSAGE.conversationId), "
        "ownerRole = (SELECT c.ownerRole FROM CONVERSATION c WHERE c.rowid = IMMESSAGE.conversationId) "
        "WHERE ownerId = 0 AND ownerRole = 0 AND conversationId IN (SELECT rowid FROM CONVERSATION)");
}

long VXIMStorage::sumOfAllConversationUnReadNumOwnerId(long ownerId, long userRole) {
    long total = 0;
    dbHelper->exclusive([&] {
        auto v = dbHelper->scalar(
            "SELECT SUM(unReadNum) FROM CONVERSATION WHERE ownerId = ? AND ownerRole = ? AND relation = 0 AND status = 0",
            {ownerId, userRole});
        if (std::holds_alternative<long>(v)) total = std::get<long>(v);
    });
    return total;
}

std::vector<Ref<User>> VXIMStorage::queryRecentContactsWithUserId(long userId, long userRole) {
    std::vector<Ref<User>> out;
    auto exists = dbHelper->scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'RECENTCONTACTS'");
    if (!std::holds_alternative<long>(exists) || std::get<long>(exists) == 0) return out;
    auto rows = dbHelper->query(
        "SELECT rowid, contactId, contactRole, remarkHeader, remarkName FROM RECENTCONTACTS WHERE userId = ? AND userRole = ? "
        "ORDER BY updateTime DESC",
        {userId, userRole});
    for (const auto& r : rows) {
        auto u = userDao->loadUser(r.integer(0), r.integer(1));
        if (!u) continue;
        u->remarkHeader = r.text(2);
        u->remarkName = r.text(3);
        out.push_back(u);
    }
    return out;
}

bool VXIMStorage::checkMessageStatus() { return dbHelper->execute("UPDATE IMMESSAGE SET status = 3 WHERE status = 1") >= 0; }

std::vector<Ref<IMMessage>> VXIMStorage::queryAllBugMessages() { return messageDao->queryAllBugMessages(); }

void VXIMStorage::updateConversationWithErrorLastMessageId(const std::string& oldId, const std::string& newId) {
    dbHelper->execute("UPDATE CONVERSATION SET lastMessageId = ? WHERE lastMessageId = ?", {newId, oldId});
}

void VXIMStorage::updateGroupErrorMsgId(const std::string& oldId, const std::string& newId) {
    // The markers live on the cached groups only, so they are repaired there: each group
    // holding the old id is replaced by a repaired copy under one hold of the cache lock.
    auto& cache = groupDao->identityScope();
    cache.lock();
    std::vector<std::pair<IdentityKey, Ref<Group>>> repaired;
    cache.objectByCondition(
        [&](const IdentityKey& key, const Group& g) {
            if (g.lastMessageId == oldId || g.startMessageId == oldId || g.endMessageId == oldId)
                repaired.emplace_back(key, g.copy());
            return false;
        },
        false);
    for (auto& [key, g] : repaired) {
        if (g->lastMessageId == oldId) g->lastMessageId = newId;
        if (g->startMessageId == oldId) g->startMessageId = newId;
        if (g->endMessageId == oldId) g->endMessageId = newId;
        cache.appendObject(g, key, false);
    }
    cache.unlock();
}

void VXIMStorage::deleteDirtyMessages() { dbHelper->execute("DELETE FROM IMMESSAGE WHERE instr(msgId, '.') > 0 AND msg_t = 4"); }

std::string VXIMStorage::nextFakeMessageId() {
    std::string max = messageDao->queryAllMessageMaxMsgId();
    double value = max.empty() ? 0 : std::strtod(max.c_str(), nullptr);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%015.3lf", value + 0.001);
    return buf;
}

void VXIMStorage::clearSession() {
    userDao->clear();
    contactsDao->clear();
    groupDao->clear();
    groupMemberDao->clear();
    messageDao->clear();
    conversationDao->clear();
}
