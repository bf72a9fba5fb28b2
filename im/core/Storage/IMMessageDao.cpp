#include "im/core/Storage/IMMessageDao.h"

#include <algorithm>

#include "im/core/Service/IMEnvironment.h"
#include "im/core/Storage/IMTables.h"

namespace {
const auto& T() { return IMTables::message(); }

std::pair<long, long> currentOwner() {
    auto owner = IMEnvironment::shareInstance()->owner();
    return owner ? std::make_pair(owner->userId, owner->userRole) : std::make_pair(0L, 0L);
}
}  // namespace

void IMMessageDao::writeBody(const Ref<IMMessage>& m) {
    auto db = bodyDb_.lock();
    if (!db || !m->messageBody) return;
    auto& body = *m->messageBody;
    std::vector<std::pair<std::string, char>> cols;
    for (const auto& f : body.fields()) cols.emplace_back(f.name, f.sqlType == 'j' ? 't' : f.sqlType);
    db->ensureTable(body.bodyClassName(), cols);
    std::string names, marks;
    SqlValues binds;
    if (body.rowid > 0) {
        names = "rowid";
        marks = "?";
        binds.push_back(body.rowid);
    }
    for (const auto& f : body.fields()) {
        names += (names.empty() ? "\"" : ", \"") + std::string(f.name) + "\"";
        marks += marks.empty() ? "?" : ", ?";
        Json v = f.get(body);
        if (f.sqlType == 'j') binds.push_back(IMTables::jsonValueForm(v));
        else if (v.is_null()) binds.push_back(std::string());
        else if (f.sqlType == 'i') binds.push_back(static_cast<long>(v.get<long>()));
        else if (f.sqlType == 'd') binds.push_back(v.get<double>());
        else binds.push_back(v.get<std::string>());
    }
    db->exclusive([&] {
        if (db->execute("INSERT OR REPLACE INTO \"" + std::string(body.bodyClassName()) + "\" (" + names + ") VALUES (" +
                            marks + ")",
                        binds) >= 0)
            body.rowid = db->lastInsertRowid();
    });
}

void IMMessageDao::readBody(const Ref<IMMessage>& m) {
    auto db = bodyDb_.lock();
    if (!m->messageBody) return;
    auto& body = *m->messageBody;
    if (!db) {
        m->messageBody = nullptr;
        return;
    }
    std::string names;
    for (const auto& f : body.fields()) names += ", \"" + std::string(f.name) + "\"";
    auto rows = db->query("SELECT rowid" + names + " FROM \"" + body.bodyClassName() + "\" WHERE rowid = ?", {body.rowid});
    if (rows.empty()) {
        m->messageBody = nullptr;
        return;
    }
    const auto& fields = body.fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto& f = fields[i];
        if (rows[0].isNull(i)) continue;
        switch (f.sqlType) {
        case 'i': f.set(body, Json(rows[0].integer(i))); break;
        case 'd': f.set(body, Json(rows[0].real(i))); break;
        case 'j': f.set(body, IMTables::fromJsonValueForm(rows[0].text(i))); break;
        default: {
            auto text = rows[0].text(i);
            if (!text.empty()) f.set(body, Json(text));
        }
        }
    }
}

std::vector<Ref<IMMessage>> IMMessageDao::select(const std::string& where, const SqlValues& binds, const std::string& tail) {
    auto db = dbHelper();
    if (!db) return {};
    auto list = db->select(T(), where, binds, tail);
    for (auto& m : list) readBody(m);
    return list;
}

void IMMessageDao::attachAll(const std::vector<Ref<IMMessage>>& list) {
    scope_.lock();
    for (const auto& m : list) attachEntityKey(m->rowid, m, false);
    scope_.unlock();
}

std::string IMMessageDao::firstId(const std::string& where, const SqlValues& binds, bool descending) {
    auto db = dbHelper();
    if (!db) return {};
    db->ensure(T());
    auto v = db->scalar("SELECT msgId FROM IMMESSAGE WHERE " + where + " ORDER BY msgId " + (descending ? "DESC" : "ASC") +
                            " LIMIT 1",
                        binds);
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
}

Ref<IMMessage> IMMessageDao::loadWithRowId(long rowid) {
    if (auto m = scope_.objectByKey(rowid, true)) return m;
    auto list = select("rowid = ?", {rowid});
    if (list.empty()) return nullptr;
    attachEntityKey(rowid, list[0], true);
    return list[0];
}

Ref<IMMessage> IMMessageDao::loadWithMessageId(const std::string& msgId) {
    if (msgId.empty()) return nullptr;
    auto [ownerId, ownerRole] = currentOwner();
    auto hit = scope_.objectByCondition(
        [&, ownerId = ownerId, ownerRole = ownerRole](const IdentityKey&, const Ref<IMMessage>& m) {
            return m->msgId == msgId && m->ownerId == ownerId && m->ownerRole == ownerRole;
        },
        true);
    if (hit) return hit;
    auto list = select("msgId = ? AND ownerId = ? AND ownerRole = ?", {msgId, ownerId, ownerRole}, "LIMIT 1");
    if (list.empty()) return nullptr;
    attachEntityKey(list[0]->rowid, list[0], true);
    return list[0];
}

Ref<IMMessage> IMMessageDao::loadOtherWithMessageId(const std::string& msgId, long exceptRowid) {
    auto [ownerId, ownerRole] = currentOwner();
    auto list = select("msgId = ? AND ownerId = ? AND ownerRole = ? AND rowid != ?", {msgId, ownerId, ownerRole, exceptRowid},
                       "LIMIT 1");
    if (list.empty()) return nullptr;
    if (auto cached = scope_.objectByKey(list[0]->rowid, true)) return cached;
    return list[0];
}

void IMMessageDao::insert(const Ref<IMMessage>& m) {
    auto db = dbHelper();
    if (!m || !db) return;
    if (m->ownerId == 0 && m->ownerRole == 0) std::tie(m->ownerId, m->ownerRole) = currentOwner();
    writeBody(m);
    m->rowid = 0;
    if (db->insert(T(), *m)) attachEntityKey(m->rowid, m, true);
}

void IMMessageDao::update(const Ref<IMMessage>& m) {
    auto db = dbHelper();
    if (!m || !db || m->rowid <= 0) return;
    writeBody(m);
    if (db->update(T(), *m)) attachEntityKey(m->rowid, m, true);
}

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
    return firstId("chat_t = 0 AND receiver = ? AND receiverRole = ? AND ownerId = ? AND ownerRole = ?",
                   {ownerId, ownerRole, ownerId, ownerRole}, true);
}

std::string IMMessageDao::queryGroupChatLastMsgId(long groupId, long withoutSender, long) {
    auto [ownerId, ownerRole] = currentOwner();
    return firstId("receiver = ? AND sender != ? AND ownerId = ? AND ownerRole = ?", {groupId, withoutSender, ownerId, ownerRole},
                   true);
}

std::string IMMessageDao::queryMaxMsgIdGroupChat(long groupId) {
    auto [ownerId, ownerRole] = currentOwner();
    return firstId("receiver = ? AND ownerId = ? AND ownerRole = ?", {groupId, ownerId, ownerRole}, true);
}

std::string IMMessageDao::queryMinMsgIdInConversation(long conversationId) {
    return firstId("conversationId = ?", {conversationId}, false);
}

std::string IMMessageDao::queryMaxMsgIdInConversation(long conversationId) {
    return firstId("conversationId = ?", {conversationId}, true);
}

std::string IMMessageDao::queryAllMessageMaxMsgId() { return firstId("1 = 1", {}, true); }

std::vector<Ref<IMMessage>> IMMessageDao::loadMoreMessageWithConversationId(long conversationId, const std::string& minMsgId,
                                                                            long limit) {
    if (minMsgId.empty()) return {};
    auto list = select("conversationId = ? AND msgId < ?", {conversationId, minMsgId},
                       "ORDER BY msgId DESC LIMIT " + std::to_string(limit));
    std::reverse(list.begin(), list.end());
    attachAll(list);
    return list;
}

std::vector<Ref<IMMessage>> IMMessageDao::queryChatExludeMessagesMaxMsgId(const std::string& msgId) {
    auto [ownerId, ownerRole] = currentOwner();
    std::vector<Ref<IMMessage>> list;
    if (msgId.empty()) list = select("chat_t = 0 AND ownerId = ? AND ownerRole = ?", {ownerId, ownerRole});
    else list = select("chat_t = 0 AND msgId > ? AND ownerId = ? AND ownerRole = ?", {msgId, ownerId, ownerRole});
    attachAll(list);
    return list;
}

std::vector<Ref<IMMessage>> IMMessageDao::queryGroupChatExcludeMsgs(long groupId, const std::string& maxMsgId) {
    auto [ownerId, ownerRole] = currentOwner();
    std::vector<Ref<IMMessage>> list;
    if (maxMsgId.empty())
        list = select("receiver = ? AND status = 2 AND ownerId = ? AND ownerRole = ?", {groupId, ownerId, ownerRole});
    else
        list = select("receiver = ? AND msgId > ? AND status = 2 AND ownerId = ? AND ownerRole = ?",
                      {groupId, maxMsgId, ownerId, ownerRole});
    attachAll(list);
    return list;
}

std::vector<Ref<IMMessage>> IMMessageDao::queryAllBugMessages() {
    auto list = select("length(msgId) BETWEEN 1 AND 10", {});
    attachAll(list);
    return list;
}
