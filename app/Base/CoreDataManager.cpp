#include "app/Base/CoreDataManager.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>

#include "platform/foundation/NSLog.h"
#include "platform/sdk/objectstore/ObjectStore.h"

namespace {

using Text = CoreDataManager::Text;

// The store's database with the three entity tables in place; null when the store is closed.
// On the store's queue only.
SQLite::Database* withTables(SQLite::Database* db) {
    if (!db) return nullptr;
    // One save for the three tables: each its own would wait for the disk three times over, in
    // the sign-in's turn that first stores the user.
    db->exec("SAVEPOINT entities;");
    try {
        db->exec(
            "CREATE TABLE IF NOT EXISTS ContactEntity (chatter TEXT, username TEXT, avatarurl TEXT, teachernumber TEXT,"
            " user_role INTEGER);"
            "CREATE TABLE IF NOT EXISTS GroupEntity (im_group_id TEXT, groupname TEXT, avatar_url TEXT, msg_status TEXT);"
            "CREATE TABLE IF NOT EXISTS ArticleEntity (article_id TEXT, article_title TEXT, article_url TEXT,"
            " article_img_url TEXT);"
            "RELEASE entities;");
    } catch (const std::exception&) {
        db->exec("ROLLBACK TO entities; RELEASE entities;");
        throw;
    }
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

// Runs one write as its own saved batch, on the store's queue; a failed save is logged, never
// reported.
template <class F> void write(SQLite::Database* store, F&& body) {
    try {
        auto* db = withTables(store);
        if (!db) return;
        SQLite::Transaction batch(*db);
        body(*db);
        batch.commit();
    } catch (const std::exception& e) {
        NSLog("object store save failed: {}", e.what());
    }
}

template <class Row, class Fill>
std::vector<Row> select(SQLite::Database* store, const char* sql, const std::string& key, Fill fill) {
    std::vector<Row> rows;
    try {
        auto* db = withTables(store);
        if (!db) return rows;
        SQLite::Statement st(*db, sql);
        st.bind(1, key);
        while (st.executeStep()) rows.push_back(fill(st));
    } catch (const std::exception& e) {
        NSLog("object store read failed: {}", e.what());
    }
    return rows;
}

// A lookup for the caller: it waits for the writes asked before it.
template <class F> auto lookUp(F&& body) {
    decltype(body(nullptr)) found;
    ObjectStore::shared()->performAndWait([&](SQLite::Database* db) { found = body(db); });
    return found;
}

// A write for the caller: queued, so it returns at once.
void queue(std::function<void(SQLite::Database*)> body) { ObjectStore::shared()->perform(std::move(body)); }

std::vector<ContactEntity> contactsOf(SQLite::Database* db, const std::string& chatter) {
    return select<ContactEntity>(
        db, "SELECT chatter, username, avatarurl, teachernumber, user_role FROM ContactEntity WHERE chatter = ? ORDER BY rowid",
        chatter, [](SQLite::Statement& st) {
            return ContactEntity{st.getColumn(0).getString(), column(st, 1), column(st, 2), column(st, 3),
                                 st.getColumn(4).getInt64()};
        });
}

std::vector<GroupEntity> groupsOf(SQLite::Database* db, const std::string& groupId) {
    return select<GroupEntity>(
        db, "SELECT im_group_id, groupname, avatar_url, msg_status FROM GroupEntity WHERE im_group_id = ? ORDER BY rowid",
        groupId, [](SQLite::Statement& st) {
            return GroupEntity{st.getColumn(0).getString(), column(st, 1), column(st, 2), column(st, 3)};
        });
}

std::vector<ArticleEntity> articlesOf(SQLite::Database* db, const std::string& articleId) {
    return select<ArticleEntity>(
        db,
        "SELECT article_id, article_title, article_url, article_img_url FROM ArticleEntity WHERE article_id = ?"
        " ORDER BY rowid",
        articleId, [](SQLite::Statement& st) {
            return ArticleEntity{st.getColumn(0).getString(), column(st, 1), column(st, 2), column(st, 3)};
        });
}

// Writes a contact: nothing when name, avatar and number are unchanged; else the found record
// or a new one gets the values (an existing number kept when `keepMissingNumber` and the new
// one is missing or "0").
void putContact(SQLite::Database* store, const std::string& chatter, const Text& name, const Text& avatar, const Text& number,
                int64_t role, bool keepMissingNumber) {
    auto found = contactsOf(store, chatter);
    if (!found.empty()) {
        const auto& c = found.front();
        if (c.username == name && c.avatarurl == avatar && c.teachernumber == number) return;
    }
    write(store, [&](SQLite::Database& db) {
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

void putGroup(SQLite::Database* store, const std::string& groupId, const Text& name, const Text& avatar, const Text& status) {
    auto found = groupsOf(store, groupId);
    if (!found.empty() && found.front().groupname == name && found.front().avatar_url == avatar) return;
    write(store, [&](SQLite::Database& db) {
        SQLite::Statement st(db, found.empty() ? "INSERT INTO GroupEntity (groupname, avatar_url, msg_status, im_group_id)"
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

void removeFirst(const char* table, const char* keyColumn, const std::string& key) {
    queue([table, keyColumn, key](SQLite::Database* store) {
        write(store, [&](SQLite::Database& db) {
            SQLite::Statement st(db, std::string("DELETE FROM ") + table + " WHERE rowid = (SELECT min(rowid) FROM " + table +
                                         " WHERE " + keyColumn + " = ?)");
            st.bind(1, key);
            st.exec();
        });
    });
}

}  // namespace

void CoreDataManager::addContactWithChatter(const std::string& chatter, const Text& userName, const Text& avatarUrl,
                                            const Text& teacherNumber, const Text& userRole) {
    queue([=](SQLite::Database* db) { putContact(db, chatter, userName, avatarUrl, teacherNumber, roleValue(userRole), false); });
}

void CoreDataManager::updateContactWithChatter(const std::string& chatter, const Text& userName, const Text& avatarUrl,
                                               const Text& teacherNumber, const Text& userRole) {
    queue([=](SQLite::Database* db) { putContact(db, chatter, userName, avatarUrl, teacherNumber, roleValue(userRole), true); });
}

std::vector<ContactEntity> CoreDataManager::findContact(const std::string& chatter) {
    return lookUp([&](SQLite::Database* db) { return contactsOf(db, chatter); });
}

bool CoreDataManager::isContainContact(const std::string& chatter) { return !findContact(chatter).empty(); }
void CoreDataManager::deleteContact(const std::string& chatter) { removeFirst("ContactEntity", "chatter", chatter); }

void CoreDataManager::addContacts(const Json& contacts) {
    if (!contacts.is_array()) return;
    queue([contacts](SQLite::Database* db) {
        for (const Json& record : contacts) {
            if (!record.is_object()) continue;
            auto chatter = jsonText(record, "im_user_name");
            if (!chatter) continue;
            putContact(db, *chatter, jsonText(record, "user_name"), jsonText(record, "avatar"), jsonText(record, "user_number"),
                       roleValue(jsonText(record, "user_role")), true);
        }
    });
}

void CoreDataManager::addGroupWithIm_group_id(const std::string& groupId, const Text& groupname, const Text& avatarUrl,
                                              const Text& msgStatus) {
    queue([=](SQLite::Database* db) { putGroup(db, groupId, groupname, avatarUrl, msgStatus); });
}
void CoreDataManager::updateGroupWithIm_group_id(const std::string& groupId, const Text& groupname, const Text& avatarUrl,
                                                 const Text& msgStatus) {
    queue([=](SQLite::Database* db) { putGroup(db, groupId, groupname, avatarUrl, msgStatus); });
}

std::vector<GroupEntity> CoreDataManager::findGroup(const std::string& groupId) {
    return lookUp([&](SQLite::Database* db) { return groupsOf(db, groupId); });
}
bool CoreDataManager::isContainGroup(const std::string& groupId) { return !findGroup(groupId).empty(); }
void CoreDataManager::deleteGroup(const std::string& groupId) { removeFirst("GroupEntity", "im_group_id", groupId); }

void CoreDataManager::addGroups(const Json& groups) {
    if (!groups.is_array()) return;
    queue([groups](SQLite::Database* db) {
        for (const Json& record : groups) {
            if (!record.is_object()) continue;
            auto id = jsonText(record, "im_group_id");
            if (!id) continue;
            putGroup(db, *id, jsonText(record, "groupname"), jsonText(record, "avatar_url"), jsonText(record, "msg_status"));
        }
    });
}

void CoreDataManager::addReadedArticleWithId(const std::string& articleId, const Text& title, const Text& url,
                                             const Text& imgUrl) {
    queue([=](SQLite::Database* store) {
        if (!articlesOf(store, articleId).empty()) return;
        write(store, [&](SQLite::Database& db) {
            SQLite::Statement st(db, "INSERT INTO ArticleEntity VALUES (?, ?, ?, ?)");
            st.bind(1, articleId);
            bind(st, 2, title);
            bind(st, 3, url);
            bind(st, 4, imgUrl);
            st.exec();
        });
    });
}

std::vector<ArticleEntity> CoreDataManager::findArticle(const std::string& articleId) {
    return lookUp([&](SQLite::Database* db) { return articlesOf(db, articleId); });
}
bool CoreDataManager::isReadedArticle(const std::string& articleId) { return !findArticle(articleId).empty(); }
