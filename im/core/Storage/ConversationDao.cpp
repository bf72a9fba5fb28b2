/*
 * Reads and writes the CONVERSATION table and keeps loaded records in the identity cache under
 * their rowid. The single look-ups try the cache first, go to the table on a miss and attach what
 * they find. insert and update attach the caller's object once the database has accepted it. The
 * resets of unread counts and deleteAllConversation change rows by plain SQL, so they drop cached
 * records afterwards. When the database is gone, methods with a result return null, false, 0 or an
 * empty list.
 */
#include "im/core/Storage/ConversationDao.h"

#include "im/core/Storage/IMTables.h"

namespace {
const auto& conversationTable() { return IMTables::conversation(); }
}  // namespace

Ref<Conversation> ConversationDao::loadWithConversationId(long rowid) {
    if (auto c = scope_.objectByKey(rowid, true)) return c;
    auto db = dbHelper();
    if (!db) return nullptr;
    // A miss reads only a row with status 0; a row with another status gives null here.
    auto rows = db->select(conversationTable(), "rowid = ? AND status = 0", {rowid});
    if (rows.empty()) return nullptr;
    attachEntityKey(rows[0]->rowid, rows[0], true);
    return rows[0];
}

Ref<Conversation> ConversationDao::loadWithOwnerId(long ownerId, long ownerRole, long otherId, long otherRole, long chatType) {
    // The cache is keyed by rowid, so a look-up by owner and peer has to scan it.
    auto hit = scope_.objectByCondition(
        [&](const IdentityKey&, const Conversation& c) {
            return c.ownerId == ownerId && c.ownerRole == ownerRole && c.toId == otherId && c.chat_t == chatType;
        },
        true);
    if (hit) return hit;
    auto db = dbHelper();
    if (!db) return nullptr;
    std::string where = "ownerId = ? AND ownerRole = ? AND toId = ? AND chat_t = ?";
    SqlValues binds{ownerId, ownerRole, otherId, chatType};
    // Condition and value are added together, so the ? marks keep matching the binds: five for a
    // single chat, four for any other type.
    if (chatType == IMChatTypeSingle) {
        where += " AND toRole = ?";
        binds.emplace_back(std::in_place_type<long>, otherRole);
    }
    auto rows = db->select(conversationTable(), where, binds, "LIMIT 1");
    if (rows.empty()) return nullptr;
    attachEntityKey(rows[0]->rowid, rows[0], true);
    return rows[0];
}

bool ConversationDao::insert(const Ref<Conversation>& c) {
    auto db = dbHelper();
    if (!c || !db) return false;
    c->rowid = 0;
    if (!db->insert(conversationTable(), *c)) return false;
    // The key is read after the insert, because rowid was set to 0 before it.
    attachEntityKey(c->rowid, c, true);
    return true;
}

bool ConversationDao::update(const Ref<Conversation>& c) {
    auto db = dbHelper();
    // A rowid of 0 or less belongs to an object that was not stored yet, so there is no row to
    // update.
    if (!c || !db || c->rowid <= 0) return false;
    if (!db->update(conversationTable(), *c)) return false;
    attachEntityKey(c->rowid, c, true);
    return true;
}

long ConversationDao::resetUnReadNum(long rowid) {
    auto db = dbHelper();
    if (!db) return 0;
    long before = 0;
    // One transaction holds the database lock over both statements, so no other thread can change
    // the count through this object between the read and the reset.
    db->transaction([&] {
        auto v = db->scalar("SELECT unReadNum FROM CONVERSATION WHERE rowid = ?", {rowid});
        // A missing row or a NULL count holds no long and leaves the result at 0.
        if (std::holds_alternative<long>(v)) before = std::get<long>(v);
        db->execute("UPDATE CONVERSATION SET unReadNum = 0 WHERE rowid = ?", {rowid});
    });
    // The next look-up reads the row as it now stands.
    detach(rowid);
    return before;
}

void ConversationDao::setConversationRelation(const Ref<Conversation>& c, long relation) {
    // An unchanged relation costs no write.
    if (!c || c->relation == relation) return;
    c->relation = relation;
    update(c);
}

void ConversationDao::deleteAllConversation(long ownerId, long ownerRole) {
    if (auto db = dbHelper()) db->execute("DELETE FROM CONVERSATION WHERE ownerId = ? AND ownerRole = ?", {ownerId, ownerRole});
    // This empties the cache for other owners too; their records are read again on the next
    // look-up.
    clear();
}

std::vector<Ref<Conversation>> ConversationDao::loadAllNoConditionWithOwnerId(long ownerId, long ownerRole) {
    auto db = dbHelper();
    if (!db) return {};
    // Rows of every status come back, and they are not attached, so changes to these objects do
    // not reach the cached ones.
    return db->select(conversationTable(), "ownerId = ? AND ownerRole = ?", {ownerId, ownerRole});
}

std::vector<Ref<Conversation>> ConversationDao::loadAllWithOwnerId(long ownerId, long ownerRole) {
    auto db = dbHelper();
    if (!db) return {};
    auto list = db->select(conversationTable(), "ownerId = ? AND ownerRole = ? AND status = 0", {ownerId, ownerRole},
                           "ORDER BY lastMessageId DESC");
    // The rows are already read when the cache is locked. One lock covers the whole loop, hence
    // the false passed to attachEntityKey, which must not take it again.
    scope_.lock();
    for (auto& c : list) attachEntityKey(c->rowid, c, false);
    scope_.unlock();
    return list;
}

std::vector<Ref<Conversation>> ConversationDao::loadAllWithLastMessageIdAttention() {
    auto db = dbHelper();
    if (!db) return {};
    // The test works on the id as text: 12.5 holds a dot and matches, 12 does not.
    return db->select(conversationTable(), "instr(lastMessageId, '.') > 0", {});
}

long ConversationDao::sumOfAllUnReadNumBeenHiden(const Ref<User>& owner) {
    auto db = dbHelper();
    if (!db || !owner) return 0;
    long total = 0;
    db->exclusive([&] {
        auto v = db->scalar("SELECT SUM(unReadNum) FROM CONVERSATION WHERE ownerId = ? AND ownerRole = ? AND relation = 2",
                            {owner->userId, owner->userRole});
        // SUM over no rows is NULL, not 0, so the total keeps its starting value when nothing
        // matches.
        if (std::holds_alternative<long>(v)) total = std::get<long>(v);
    });
    return total;
}

void ConversationDao::resetAllUnReadNum(const Ref<User>& owner) {
    auto db = dbHelper();
    if (!db || !owner) return;
    db->execute("UPDATE CONVERSATION SET unReadNum = 0 WHERE ownerId = ? AND ownerRole = ?", {owner->userId, owner->userRole});
    // Cached records still hold the old counts, and a later update from one would write them back.
    clear();
}

void ConversationDao::deleteStrangerConversations() {
    if (auto db = dbHelper()) db->execute("DELETE FROM CONVERSATION WHERE toId = ? AND toRole = ?", {-1000100L, -2L});
}
