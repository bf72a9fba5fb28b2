/*
 * Keeps each message in two places: a row in IMMESSAGE and, when it has a body, a row in a body
 * table named after the body's class. A write stores the body first, because the message row
 * records the body's row id; a read loads the message rows first and then fills their bodies. List
 * reads pass through select, and most of them then register their objects by row id in the shared
 * cache scope. Message ids are mapped as text, so SQLite orders and compares them character by
 * character, and numeric order holds only between ids of equal length.
 */
#include "im/core/Storage/IMMessageDao.h"

#include <algorithm>
#include <map>

#include "im/core/Storage/IMTables.h"

namespace {
const auto& messageTable() { return IMTables::message(); }
}  // namespace

// A message without a body succeeds even when the body database is gone; with a body, a missing
// database or a failed statement gives false. On success the body carries the row id that the
// message's reference column needs.
bool IMMessageDao::writeBody(const Ref<IMMessage>& m) {
    auto db = bodyDb_.lock();
    if (!m->messageBody) return true;
    if (!db) return false;
    auto& body = *m->messageBody;
    std::vector<std::pair<std::string, char>> cols;
    // A 'j' field is wrapped into a JSON string before it is bound, so its column is created as
    // text.
    for (const auto& f : body.fields()) cols.emplace_back(f.name, f.sqlType == 'j' ? 't' : f.sqlType);
    db->ensureTable(body.bodyClassName(), cols);
    std::string names, marks;
    SqlValues binds;
    // A body that already has a row keeps it: INSERT OR REPLACE overwrites that row. Without one,
    // rowid is left out and SQLite assigns it.
    if (body.rowid > 0) {
        names = "rowid";
        marks = "?";
        binds.push_back(body.rowid);
    }
    // Names, marks and binds must grow in step, since values are bound by position. With row id 5
    // and two fields there are three of each, the row id first.
    for (const auto& f : body.fields()) {
        names += (names.empty() ? "\"" : ", \"") + std::string(f.name) + "\"";
        marks += marks.empty() ? "?" : ", ?";
        Json v = f.get(body);
        if (f.sqlType == 'j') binds.push_back(IMTables::jsonValueForm(v));
        else if (v.is_null()) binds.emplace_back(std::in_place_type<std::string>);
        else if (f.sqlType == 'i') binds.emplace_back(std::in_place_type<long>, v.get<long>());
        else if (f.sqlType == 'd') binds.emplace_back(std::in_place_type<double>, v.get<double>());
        else binds.emplace_back(std::in_place_type<std::string>, v.get<std::string>());
    }
    bool ok = false;
    // The lock spans both calls: another thread inserting on this connection in between would
    // change what lastInsertRowid returns.
    db->exclusive([&] {
        if (db->execute(
                "INSERT OR REPLACE INTO \"" + std::string(body.bodyClassName()) + "\" (" + names + ") VALUES (" + marks + ")",
                binds) >= 0) {
            body.rowid = db->lastInsertRowid();
            ok = true;
        }
    });
    return ok;
}

// On entry each body is only a shell with its class and row id, made by the messageBody column's
// reader. This fills the fields in place.
void IMMessageDao::readBodies(const std::vector<Ref<IMMessage>>& list) {
    auto db = bodyDb_.lock();
    // Body rows by class, then by row id.
    std::map<std::string, std::multimap<long, Ref<IMMessage>>> byClass;
    // The multimap lets several messages point to the same body row; each then gets its own body
    // object filled from it.
    for (const auto& m : list)
        if (m->messageBody) byClass[m->messageBody->bodyClassName()].emplace(m->messageBody->rowid, m);
    for (auto& [cls, messages] : byClass) {
        std::vector<SqlRow> rows;
        if (db) {
            // The first body's fields name the columns for the whole group, while each body is
            // later filled by its own fields(). Both must list the same fields in the same order.
            const auto& fields = messages.begin()->second->messageBody->fields();
            std::string names;
            for (const auto& f : fields) names += ", \"" + std::string(f.name) + "\"";
            // The ids travel as one bound JSON text, such as [4,7], which json_each splits into
            // rows. The statement text thus stays the same for any number of ids and is prepared
            // once per class.
            Json ids = Json::array();
            for (const auto& [rowid, m] : messages) ids.push_back(rowid);
            rows = db->query("SELECT rowid" + names + " FROM \"" + cls + "\" WHERE rowid IN (SELECT value FROM json_each(?))",
                             {ids.dump()});
        }
        // These pointers lead into rows, which must not change while found is in use.
        std::map<long, const SqlRow*> found;
        for (const auto& r : rows) found[r.rowid] = &r;
        for (auto& [rowid, m] : messages) {
            auto it = found.find(rowid);
            // Without a body row, as also after a failed query or with no body database, the shell
            // is dropped so that nobody takes it for a loaded body.
            if (it == found.end()) {
                m->messageBody = nullptr;
                continue;
            }
            auto& body = *m->messageBody;
            const auto& fields = body.fields();
            const SqlRow& row = *it->second;
            // Index i fits both lists because SqlRow keeps the row id apart: values[0] is the
            // first field.
            for (size_t i = 0; i < fields.size(); ++i) {
                const auto& f = fields[i];
                if (row.isNull(i)) continue;
                switch (f.sqlType) {
                    case 'i': f.set(body, Json(row.integer(i))); break;
                    case 'd': f.set(body, Json(row.real(i))); break;
                    case 'j': f.set(body, IMTables::fromJsonValueForm(row.text(i))); break;
                    default: {
                        auto text = row.text(i);
                        if (!text.empty()) f.set(body, Json(text));
                    }
                }
            }
        }
    }
}

// Gives newly made objects with their bodies filled, but does not cache them; that is left to the
// caller. No database and no match both give an empty list.
std::vector<Ref<IMMessage>> IMMessageDao::select(const std::string& where, const SqlValues& binds, const std::string& tail) {
    auto db = dbHelper();
    if (!db) return {};
    auto list = db->select(messageTable(), where, binds, tail);
    readBodies(list);
    return list;
}

// The scope stays locked for the whole list, so it is registered as one batch. Callers still
// receive the objects just read.
void IMMessageDao::attachAll(const std::vector<Ref<IMMessage>>& list) {
    scope_.lock();
    for (const auto& m : list) attachEntityKey(m->rowid, m, false);
    scope_.unlock();
}

// Descending order with a limit picks the highest ids, and the reversal makes them ascending. With
// ids 101 to 150 and a limit of 30, the query yields 150 down to 121 and the caller gets 121 to
// 150.
std::vector<Ref<IMMessage>> IMMessageDao::newest(const std::string& where, const SqlValues& binds, long limit) {
    auto list = select(where, binds, "ORDER BY msgId DESC LIMIT " + std::to_string(limit));
    std::reverse(list.begin(), list.end());
    attachAll(list);
    return list;
}

// The order text is pasted straight after the condition, so it must be empty or start with a
// space. No row, a null and a failure all come back as an empty string.
std::string IMMessageDao::firstId(const std::string& where, const SqlValues& binds, const char* order) {
    auto db = dbHelper();
    if (!db) return {};
    // scalar runs raw SQL and does not create the table, as the typed select does, so the table is
    // ensured here.
    db->ensure(messageTable());
    auto v = db->scalar("SELECT msgId FROM IMMESSAGE WHERE " + where + order + " LIMIT 1", binds);
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
}

Ref<IMMessage> IMMessageDao::loadWithRowId(long rowid) {
    if (auto m = scope_.objectByKey(rowid, true)) return m;
    auto list = select("rowid = ?", {rowid});
    if (list.empty()) return nullptr;
    attachEntityKey(rowid, list[0], true);
    return list[0];
}

// The owner is part of the match because two users of the device can each hold a row with the same
// msgId.
Ref<IMMessage> IMMessageDao::loadWithMessageId(const std::string& msgId, long ownerId, long ownerRole) {
    if (msgId.empty()) return nullptr;
    // Cached objects are tried first, with the same three conditions as the SQL below; keep the
    // two in step. A hit is returned as it is in memory, without reading the row again.
    auto hit = scope_.objectByCondition(
        [&, ownerId = ownerId, ownerRole = ownerRole](const IdentityKey&, const IMMessage& m) {
            return m.msgId == msgId && m.ownerId == ownerId && m.ownerRole == ownerRole;
        },
        true);
    if (hit) return hit;
    auto list = select("msgId = ? AND ownerId = ? AND ownerRole = ?", {msgId, ownerId, ownerRole}, "LIMIT 1");
    if (list.empty()) return nullptr;
    attachEntityKey(list[0]->rowid, list[0], true);
    return list[0];
}

// Goes to the database each time and caches nothing, so the result is a separate object from a
// cached one of the same row.
Ref<IMMessage> IMMessageDao::loadOtherWithMessageId(const std::string& msgId, long exceptRowid, long ownerId, long ownerRole) {
    auto list =
        select("msgId = ? AND ownerId = ? AND ownerRole = ? AND rowid != ?", {msgId, ownerId, ownerRole, exceptRowid}, "LIMIT 1");
    return list.empty() ? nullptr : list[0];
}

bool IMMessageDao::insert(const Ref<IMMessage>& m) {
    auto db = dbHelper();
    if (!m || !db) return false;
    if (!writeBody(m)) {
        // This failure is not one of the message database's own statements, so it is reported
        // there to abort an open transaction.
        db->fail("message body not written");
        return false;
    }
    // With a row id left over, the typed insert would replace that row; zero makes SQLite assign a
    // new one.
    m->rowid = 0;
    if (!db->insert(messageTable(), *m)) return false;
    attachEntityKey(m->rowid, m, true);
    return true;
}

// Needs a message that already has a row. True means the statement ran, even if it matched no row.
bool IMMessageDao::update(const Ref<IMMessage>& m) {
    auto db = dbHelper();
    if (!m || !db || m->rowid <= 0) return false;
    if (!writeBody(m)) {
        db->fail("message body not written");
        return false;
    }
    if (!db->update(messageTable(), *m)) return false;
    attachEntityKey(m->rowid, m, true);
    return true;
}

// Only the message row is deleted; the body's row is not touched. The object leaves the cache
// whatever the statement's result.
void IMMessageDao::deleteMessage(const Ref<IMMessage>& m) {
    auto db = dbHelper();
    if (!m || !db) return;
    db->execute("DELETE FROM IMMESSAGE WHERE rowid = ?", {m->rowid});
    detach(m->rowid);
}

void IMMessageDao::deleteAllMessageInConversation(long conversationId) {
    if (auto db = dbHelper()) db->execute("DELETE FROM IMMESSAGE WHERE conversationId = ?", {conversationId});
}

std::string IMMessageDao::queryChatLastMsgIdOwnerId(long ownerId, long ownerRole) {
    return firstId("ownerId = ? AND ownerRole = ? AND receiver = ? AND receiverRole = ? AND chat_t = 0",
                   {ownerId, ownerRole, ownerId, ownerRole}, " ORDER BY msgId DESC");
}

// The group id is matched against receiver. withoutSender serves twice, as the owner of the rows
// and as the sender to skip, and the skip compares the id without the role.
std::string IMMessageDao::queryGroupChatLastMsgId(long groupId, long withoutSender, long role) {
    return firstId("ownerId = ? AND ownerRole = ? AND receiver = ? AND sender != ?",
                   {withoutSender, role, groupId, withoutSender}, " ORDER BY msgId DESC");
}

// Unlike queryGroupChatLastMsgId, this counts the owner's own messages too.
std::string IMMessageDao::queryMaxMsgIdGroupChat(long groupId, long ownerId, long ownerRole) {
    return firstId("ownerId = ? AND ownerRole = ? AND receiver = ?", {ownerId, ownerRole, groupId}, " ORDER BY msgId DESC");
}

std::string IMMessageDao::queryGroupConversationMaxMsgId(long groupId, long userId, long role) {
    return firstId("receiver = ? AND sender = ? AND senderRole = ?", {groupId, userId, role}, " ORDER BY msgId DESC");
}

std::string IMMessageDao::queryMinMsgIdInConversation(long conversationId) {
    return firstId("conversationId = ?", {conversationId}, " ORDER BY msgId ASC");
}

std::string IMMessageDao::queryMaxMsgIdInConversation(long conversationId) {
    return firstId("conversationId = ?", {conversationId}, " ORDER BY msgId DESC");
}

// No order is given, so if several rows share the sign, which one is returned is not fixed.
std::string IMMessageDao::querySignMsgIdInConversation(long conversationId, const std::string& sign) {
    return firstId("conversationId = ? AND sign = ?", {conversationId, sign}, "");
}

std::string IMMessageDao::queryAllMessageMaxMsgId() { return firstId("1 = 1", {}, " ORDER BY msgId DESC"); }

std::vector<Ref<IMMessage>> IMMessageDao::loadMoreMessageWithConversationId(long conversationId, const std::string& minMsgId,
                                                                            long limit) {
    if (minMsgId.empty()) return {};
    // The comparison is strict, so the message the caller already has is not repeated.
    return newest("conversationId = ? AND msgId < ?", {conversationId, minMsgId}, limit);
}

std::vector<Ref<IMMessage>> IMMessageDao::loadMoreMessagesConversation(long conversationId, const std::string& minMsgId,
                                                                       const std::string& maxMsgId) {
    // An absent upper id matches nothing; an absent lower id sets no lower limit.
    if (maxMsgId.empty()) return {};
    std::vector<Ref<IMMessage>> list;
    // The lower bound is included and the upper one is not: from 101 to 104 gives 101, 102 and
    // 103. There is no row limit.
    if (minMsgId.empty()) list = select("conversationId = ? AND msgId < ?", {conversationId, maxMsgId}, "ORDER BY msgId ASC");
    else
        list =
            select("conversationId = ? AND msgId >= ? AND msgId < ?", {conversationId, minMsgId, maxMsgId}, "ORDER BY msgId ASC");
    attachAll(list);
    return list;
}

std::vector<Ref<IMMessage>> IMMessageDao::loadChatMessagesInConversation(long conversationId) {
    return newest("conversationId = ?", {conversationId}, kIMMessagePageSize);
}

std::vector<Ref<IMMessage>> IMMessageDao::loadGroupChatMessages(const Ref<Group>& group, long conversationId) {
    // The group's upper marker is required; its lower one, when absent, sets no limit.
    if (!group || group->lastMessageId.empty()) return {};
    // endMessageId is the lower bound and lastMessageId the upper one; both are included.
    if (group->endMessageId.empty())
        return newest("conversationId = ? AND msgId <= ?", {conversationId, group->lastMessageId}, kIMMessagePageSize);
    return newest("conversationId = ? AND msgId >= ? AND msgId <= ?", {conversationId, group->endMessageId, group->lastMessageId},
                  kIMMessagePageSize);
}

std::vector<Ref<IMMessage>> IMMessageDao::queryChatExludeMessagesMaxMsgId(const std::string& msgId, long ownerId, long ownerRole,
                                                                          long limit) {
    if (msgId.empty()) return newest("ownerId = ? AND ownerRole = ? AND chat_t = 0", {ownerId, ownerRole}, limit);
    // When more rows match than the limit allows, the oldest drop out: of 250 newer rows, a limit
    // of 200 keeps the latest 200.
    return newest("ownerId = ? AND ownerRole = ? AND chat_t = 0 AND msgId > ?", {ownerId, ownerRole, msgId}, limit);
}

std::vector<Ref<IMMessage>> IMMessageDao::queryGroupChatExcludeMsgs(long groupId, const std::string& maxMsgId, long ownerId,
                                                                    long ownerRole, long limit) {
    // maxMsgId acts as a lower bound here: only rows above it are taken, and in both cases only
    // those with status 2.
    if (maxMsgId.empty())
        return newest("ownerId = ? AND ownerRole = ? AND receiver = ? AND status = 2", {ownerId, ownerRole, groupId}, limit);
    return newest("ownerId = ? AND ownerRole = ? AND receiver = ? AND msgId > ? AND status = 2",
                  {ownerId, ownerRole, groupId, maxMsgId}, limit);
}

std::vector<Ref<IMMessage>> IMMessageDao::queryAllBugMessages() {
    // Both ends count, so ids of 1 to 10 characters match and empty ones do not. Rows of every
    // owner are included.
    auto list = select("length(msgId) BETWEEN 1 AND 10", {});
    attachAll(list);
    return list;
}
