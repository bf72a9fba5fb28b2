#include "app/Base/CoreDataManager.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>

#include "platform/foundation/NSLog.h"
#include "platform/sdk/objectstore/ObjectStore.h"

namespace {

using Text = CoreDataManager::Text;

// The store's database with the three entity tables in place; null when the store is closed.
SQLite::Database* store() {
    auto* db = ObjectStore::shared()->database();
    if (!db) return nullptr;
    db->exec(
        "CREATE TABLE IF NOT EXISTS ContactEntity (chatter TEXT, username TEXT, avatarurl TEXT, teachernumber TEXT,"
        " user_role INTEGER);"
        "CREATE TABLE IF NOT EXISTS GroupEntity (im_group_id TEXT, groupname TEXT, avatar_url TEXT, msg_status TEXT);"
        "CREATE TABLE IF NOT EXISTS ArticleEntity (article_id TEXT, article_title TEXT, article_url TEXT,"
        " article_img_url TEXT);");
    return db;
}

void bind(SQLite::Statement& st, int index, const Text& value) {
    if (value) st.bind(index, *value);
    else st.bind(index);
}
Text column(SQLite::Statement& st, int index) {
    auto c = st.getColumn(index);
    if (c.isNull()) return std::nullopt;
    return c.getString();
}
int64_t roleValue(const Text& role) { return role ? std::strtoll(role->c_str(), nullptr, 10) : 0; }
bool keepsNumber(const Text& number) { return !number || *number == "0"; }
Text jsonText(const Json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return NSNumberText(*it);
    return std::nullopt;
}

// Runs one write as its own saved batch; a failed save is logged, never reported.
template <class F> void write(F&& body) {
    try {
        auto* db = store();
        if (!db) return;
        SQLite::Transaction batch(*db);
        body(*db);
        batch.commit();
    } catch (const std::exception& e) {
        NSLog("object store save failed: {}", e.what());
    }
}

// Writes a contact: nothing when name, avatar and number are unchanged; else the found record
// or a new one gets the values (an existing number kept when `keepMissingNumber` and the new
// one is missing or "0").
void putContact(const std::string& chatter, const Text& name, const Text& avatar, const Text& number, int64_t role,
                bool keepMissingNumber) {
    auto found = CoreDataManager::findContact(chatter);
    if (!found.empty()) {
        const auto& c = found.front();
        if (c.username == name && c.avatarurl == avatar && c.teachernumber == number) return;
    }
    write([&](SQLite::Database& db) {
        if (found.empty()) {
            SQLite::Statement st(db, "INSERT INTO ContactEntity VALUES (?, ?, ?, ?, ?)");
            st.bind(1, chatter);
            bind(st, 2, name);
            bind(st, 3, avatar);
            bind(st, 4, number);
            st.bind(5, (int64_t)role);
            st.exec();
            return;
        }
        const bool writeNumber = !(keepMissingNumber && keepsNumber(number));
        SQLite::Statement st(db, writeNumber ? "UPDATE ContactEntity SET username = ?, avatarurl = ?, user_role = ?,"
                                               " teachernumber = ? WHERE rowid = (SELECT min(rowid) FROM ContactEntity"
                                               " WHERE chatter = ?)"
                                             : "UPDATE ContactEntity SET username = ?, avatarurl = ?, user_role = ?"
                                               " WHERE rowid = (SELECT min(rowid) FROM ContactEntity WHERE chatter = ?)");
        bind(st, 1, name);
        bind(st, 2, avatar);
        st.bind(3, (int64_t)role);
        int next = 4;
        if (writeNumber) bind(st, next++, number);
        st.bind(next, chatter);
        st.exec();
    });
}

void putGroup(const std::string& groupId, const Text& name, const Text& avatar, const Text& status) {
    auto found = CoreDataManager::findGroup(groupId);
    if (!found.empty() && found.front().groupname == name && found.front().avatar_url == avatar) return;
    write([&](SQLite::Database& db) {
        SQLite::Statement st(db, found.empty()
                                     ? "INSERT INTO GroupEntity (groupname, avatar_url, msg_status, im_group_id)"
                                       " VALUES (?, ?, ?, ?)"
                                     : "UPDATE GroupEntity SET groupname = ?, avatar_url = ?, msg_status = ?"
                                       " WHERE rowid = (SELECT min(rowid) FROM GroupEntity WHERE im_group_id = ?)");
        bind(st, 1, name);
        bind(st, 2, avatar);
        bind(st, 3, status);
        st.bind(4, groupId);
        st.exec();
    });
}

template <class Row, class Fill> std::vector<Row> select(const char* sql, const std::string& key, Fill fill) {
    std::vector<Row> rows;
    try {
        auto* db = store();
        if (!db) return rows;
        SQLite::Statement st(*db, sql);
        st.bind(1, key);
        while (st.executeStep()) rows.push_back(fill(st));
    } catch (const std::exception& e) {
        NSLog("object store read failed: {}", e.what());
    }
    return rows;
}

void removeFirst(const char* table, const char* keyColumn, const std::string& key) {
    write([&](SQLite::Database& db) {
        SQLite::Statement st(db, std::string("DELETE FROM ") + table + " WHERE rowid = (SELECT min(rowid) FROM " +
                                     table + " WHERE " + keyColumn + " = ?)");
        st.bind(1, key);
        st.exec();
    });
}

}  // namespace

void CoreDataManager::addContactWithChatter(const std::string& chatter, const Text& userName, const Text& avatarUrl,
                                            const Text& teacherNumber, const Text& userRole) {
    putContact(chatter, userName, avatarUrl, teacherNumber, roleValue(userRole), false);
}

void CoreDataManager::updateContactWithChatter(const std::string& chatter, const Text& userName, const Text& avatarUrl,
                                               const Text& teacherNumber, const Text& userRole) {
    putContact(chatter, userName, avatarUrl, teacherNumber, roleValue(userRole), true);
}

std::vector<ContactEntity> CoreDataManager::findContact(const std::string& chatter) {
    return select<ContactEntity>(
        "SELECT chatter, username, avatarurl, teachernumber, user_role FROM ContactEntity WHERE chatter = ? ORDER BY rowid",
        chatter, [](SQLite::Statement& st) {
            return ContactEntity{st.getColumn(0).getString(), column(st, 1), column(st, 2), column(st, 3),
                                 st.getColumn(4).getInt64()};
        });
}

bool CoreDataManager::isContainContact(const std::string& chatter) { return !findContact(chatter).empty(); }
void CoreDataManager::deleteContact(const std::string& chatter) { removeFirst("ContactEntity", "chatter", chatter); }

void CoreDataManager::addContacts(const Json& contacts) {
    if (!contacts.is_array()) return;
    for (const Json& record : contacts) {
        if (!record.is_object()) continue;
        auto chatter = jsonText(record, "im_user_name");
        if (!chatter) continue;
        putContact(*chatter, jsonText(record, "user_name"), jsonText(record, "avatar"), jsonText(record, "user_number"),
                   roleValue(jsonText(record, "user_role")), true);
    }
}

void CoreDataManager::addGroupWithIm_group_id(const std::string& groupId, const Text& groupname, const Text& avatarUrl,
                                              const Text& msgStatus) {
    putGroup(groupId, groupname, avatarUrl, msgStatus);
}
void CoreDataManager::updateGroupWithIm_group_id(const std::string& groupId, const Text& groupname,
                                                 const Text& avatarUrl, const Text& msgStatus) {
    putGroup(groupId, groupname, avatarUrl, msgStatus);
}

std::vector<GroupEntity> CoreDataManager::findGroup(const std::string& groupId) {
    return select<GroupEntity>(
        "SELECT im_group_id, groupname, avatar_url, msg_status FROM GroupEntity WHERE im_group_id = ? ORDER BY rowid",
        groupId, [](SQLite::Statement& st) {
            return GroupEntity{st.getColumn(0).getString(), column(st, 1), column(st, 2), column(st, 3)};
        });
}
bool CoreDataManager::isContainGroup(const std::string& groupId) { return !findGroup(groupId).empty(); }
void CoreDataManager::deleteGroup(const std::string& groupId) { removeFirst("GroupEntity", "im_group_id", groupId); }

void CoreDataManager::addGroups(const Json& groups) {
    if (!groups.is_array()) return;
    for (const Json& record : groups) {
        if (!record.is_object()) continue;
        auto id = jsonText(record, "im_group_id");
        if (!id) continue;
        putGroup(*id, jsonText(record, "groupname"), jsonText(record, "avatar_url"), jsonText(record, "msg_status"));
    }
}

void CoreDataManager::addReadedArticleWithId(const std::string& articleId, const Text& title, const Text& url,
                                             const Text& imgUrl) {
    if (isReadedArticle(articleId)) return;
    write([&](SQLite::Database& db) {
        SQLite::Statement st(db, "INSERT INTO ArticleEntity VALUES (?, ?, ?, ?)");
        st.bind(1, articleId);
        bind(st, 2, title);
        bind(st, 3, url);
        bind(st, 4, imgUrl);
        st.exec();
    });
}

std::vector<ArticleEntity> CoreDataManager::findArticle(const std::string& articleId) {
    return select<ArticleEntity>(
        "SELECT article_id, article_title, article_url, article_img_url FROM ArticleEntity WHERE article_id = ?"
        " ORDER BY rowid",
        articleId, [](SQLite::Statement& st) {
            return ArticleEntity{st.getColumn(0).getString(), column(st, 1), column(st, 2), column(st, 3)};
        });
}
bool CoreDataManager::isReadedArticle(const std::string& articleId) { return !findArticle(articleId).empty(); }
