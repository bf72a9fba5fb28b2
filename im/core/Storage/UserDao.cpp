/*
 * Keeps users and the contact relations between them in the database, with an identity cache in
 * front of each table. Users are stored without remarks: the remark name and header belong to a
 * contact row, and are put on a user object when it is loaded for a certain owner. Look-ups go to
 * the cache, then to the table, and cache what they find. Objects that come out of the cache are
 * copies, so a change to one lasts only after it is written back. ContactsDao also refreshes the
 * user cache, which needs its user DAO to be set and alive.
 */
#include "im/core/Storage/UserDao.h"

#include "im/core/Storage/IMTables.h"

Ref<User> UserDao::fromContactJoinRow(const SqlRow& r) {
    // The row keeps its rowid apart, so column 0 here is userId, the second column of the SELECT.
    // The order must match the join statements that feed this method.
    auto u = make<User>(r.integer(0), r.integer(1));
    u->rowid = r.rowid;
    u->name = r.text(2);
    u->avatar = r.text(3);
    u->nameHeader = r.text(4);
    u->remarkName = r.text(5);
    u->remarkHeader = r.text(6);
    return u;
}

Ref<User> UserDao::loadUser(long userId, long role) {
    auto key = keyFor(userId, role);
    if (auto u = scope_.objectByKey(key, true)) return u;
    auto db = dbHelper();
    if (!db) return nullptr;
    auto rows = db->select(IMTables::user(), "userId = ? AND userRole = ?", {userId, role}, "LIMIT 1");
    if (rows.empty()) return nullptr;
    attachEntityKey(key, rows[0], true);
    return rows[0];
}

Ref<User> UserDao::loadUserAndMarkName(long userId, long role, const Ref<User>& owner) {
    auto user = loadUser(userId, role);
    if (!user) return nullptr;
    // A cached user may still carry the remarks of the owner it was last listed for. They are
    // wiped from this copy, so that an owner without a contact row for the user sees none.
    user->remarkName.clear();
    user->remarkHeader.clear();
    user->createTime = 0;
    auto db = dbHelper();
    if (db && owner) {
        auto rows = db->select(IMTables::contacts(), "userId = ? AND userRole = ? AND contactId = ? AND contactRole = ?",
                               {owner->userId, owner->userRole, userId, role}, "LIMIT 1");
        if (!rows.empty()) {
            user->remarkName = rows[0]->remarkName;
            user->remarkHeader = rows[0]->remarkHeader;
            user->createTime = rows[0]->createTime;
        }
    }
    return user;
}

void UserDao::insertOrUpdateUser(const Ref<User>& user) {
    auto db = dbHelper();
    if (!user || !db) return;
    if (auto stored = loadUser(user->userId, user->userRole)) {
        // Gives the caller's object the rowid of the stored row, since update caches that object
        // as the user's record.
        user->rowid = stored->rowid;
        update(user);
        return;
    }
    user->rowid = 0;
    if (db->insert(IMTables::user(), *user)) attachEntityKey(keyFor(user->userId, user->userRole), user, true);
}

void UserDao::update(const Ref<User>& user) {
    auto db = dbHelper();
    if (!user || !db) return;
    // Writes only the columns that describe the user; remarks and relation are not part of this
    // statement.
    db->execute("UPDATE USERS SET name = ?, avatar = ?, nameHeader = ? WHERE userId = ? AND userRole = ?",
                {user->name, user->avatar, user->nameHeader, user->userId, user->userRole});
    attachEntityKey(keyFor(user->userId, user->userRole), user, true);
}

std::vector<Ref<User>> ContactsDao::loadAll(const Ref<User>& owner, long role, long relation) {
    auto db = dbHelper();
    auto users = userDao_.lock();
    std::vector<Ref<User>> out;
    if (!db || !owner || !users) return out;
    // The tables are read and the user cache is filled in one exclusive section. The database is
    // entered first and the cache lock taken inside it; code that needs both should keep that
    // order, or two threads could block each other.
    db->exclusive([&] {
        db->ensure(IMTables::user());
        db->ensure(IMTables::contacts());
        std::string sql =
            "SELECT u.rowid, u.userId, u.userRole, u.name, u.avatar, u.nameHeader, c.remarkName, c.remarkHeader, c.relation "
            "FROM USERS u JOIN IMContacts c ON u.userId = c.contactId AND u.userRole = c.contactRole "
            "WHERE c.userId = ? AND c.userRole = ? AND c.relation = ?";
        SqlValues binds{owner->userId, owner->userRole, relation};
        // The condition and its bound value are added together, at the end, so the order of the
        // placeholders still matches that of the binds.
        if (role != kIMAnyContactRole) {
            sql += " AND c.contactRole = ?";
            binds.push_back(role);
        }
        auto rows = db->query(sql, binds);
        auto& cache = users->identityScope();
        cache.lock();
        for (const auto& r : rows) {
            // A new record replaces the cached one whole; the cache copies it in.
            auto u = UserDao::fromContactJoinRow(r);
            // Column 7 exists only in this query, which selects c.relation after the columns that
            // fromContactJoinRow reads.
            u->relation = r.integer(7);
            // False, because the cache lock is already held by this thread and cannot be taken
            // twice.
            users->attachEntityKey(UserDao::keyFor(u->userId, u->userRole), u, false);
            out.push_back(u);
        }
        cache.unlock();
    });
    return out;
}

Ref<Contacts> ContactsDao::loadContactId(long contactId, long contactRole, const Ref<User>& owner) {
    if (!owner) return nullptr;
    auto key = keyFor(owner->userId, owner->userRole, contactId, contactRole);
    if (auto c = scope_.objectByKey(key, true)) return c;
    auto db = dbHelper();
    if (!db) return nullptr;
    auto rows = db->select(IMTables::contacts(), "userId = ? AND userRole = ? AND contactId = ? AND contactRole = ?",
                           {owner->userId, owner->userRole, contactId, contactRole}, "LIMIT 1");
    if (rows.empty()) return nullptr;
    attachEntityKey(key, rows[0], true);
    return rows[0];
}

void ContactsDao::insertOrUpdateContact(const Ref<User>& contact, const Ref<User>& owner, long relationForNew) {
    auto db = dbHelper();
    if (!db || !contact || !owner) return;
    auto key = keyFor(owner->userId, owner->userRole, contact->userId, contact->userRole);
    if (auto row = loadContactId(contact->userId, contact->userRole, owner)) {
        // The relation of an existing row is left alone, so refreshing the remarks does not take a
        // contact off the blacklist; relationForNew counts for new rows only.
        row->createTime = contact->createTime;
        row->remarkName = contact->remarkName;
        row->remarkHeader = contact->remarkHeader;
        db->update(IMTables::contacts(), *row);
        attachEntityKey(key, row, true);
        return;
    }
    auto row = make<Contacts>();
    row->userId = owner->userId;
    row->userRole = owner->userRole;
    row->contactId = contact->userId;
    row->contactRole = contact->userRole;
    row->createTime = contact->createTime;
    row->remarkName = contact->remarkName;
    row->remarkHeader = contact->remarkHeader;
    row->relation = relationForNew;
    if (db->insert(IMTables::contacts(), *row)) attachEntityKey(key, row, true);
}

bool ContactsDao::hasContactOwner(const Ref<User>& owner, const Ref<User>& contact) {
    return contact && loadContactId(contact->userId, contact->userRole, owner) != nullptr;
}

void ContactsDao::addBlack(const Ref<User>& user, const Ref<User>& owner) {
    auto db = dbHelper();
    if (!db || !user || !owner) return;
    auto row = loadContactId(user->userId, user->userRole, owner);
    if (!row) {
        // Blacklisting someone who is no contact yet first creates the row, with relation 0; it is
        // then read back so that the flag can be set on it.
        insertOrUpdateContact(user, owner);
        row = loadContactId(user->userId, user->userRole, owner);
        if (!row) return;
    }
    // Sets the bit of value 2 and keeps the others: 0 becomes 2, and 1 becomes 3.
    row->relation |= 2;
    db->update(IMTables::contacts(), *row);
    user->relation = row->relation;
    if (auto users = userDao_.lock()) users->insertOrUpdateUser(user);
}

void ContactsDao::removeBlack(const Ref<User>& user, const Ref<User>& owner) {
    auto db = dbHelper();
    if (!db || !user || !owner) return;
    auto row = loadContactId(user->userId, user->userRole, owner);
    if (!row) return;
    // Clears only that bit, so 2 becomes 0 and 3 becomes 1. The row itself stays.
    row->relation &= ~2L;
    db->update(IMTables::contacts(), *row);
    user->relation = row->relation;
    if (auto users = userDao_.lock()) users->insertOrUpdateUser(user);
}

void ContactsDao::deleteContactId(long contactId, long contactRole, const Ref<User>& owner) {
    auto db = dbHelper();
    if (!db || !owner) return;
    db->execute("DELETE FROM IMContacts WHERE userId = ? AND userRole = ? AND contactId = ? AND contactRole = ?",
                {owner->userId, owner->userRole, contactId, contactRole});
    detach(keyFor(owner->userId, owner->userRole, contactId, contactRole));
}

void ContactsDao::removeAllBlack(const Ref<User>& owner) {
    auto db = dbHelper();
    if (!db || !owner) return;
    // Matches a relation of exactly 2 and deletes the rows, where removeBlack keeps the row and
    // clears the flag.
    db->execute("DELETE FROM IMContacts WHERE userId = ? AND userRole = ? AND relation = 2", {owner->userId, owner->userRole});
    // The statement does not tell which contacts it removed, so the DAO is cleared as a whole
    // instead of detaching single keys.
    clear();
}

void ContactsDao::deleteAllContacts(const Ref<User>& owner) {
    auto db = dbHelper();
    if (!db || !owner) return;
    db->execute("DELETE FROM IMContacts WHERE userId = ? AND userRole = ?", {owner->userId, owner->userRole});
    clear();
}

void ContactsDao::deleteRole(const Ref<User>& owner, long contactRole) {
    auto db = dbHelper();
    if (!db || !owner) return;
    db->execute("DELETE FROM IMContacts WHERE userId = ? AND userRole = ? AND contactRole = ?",
                {owner->userId, owner->userRole, contactRole});
    clear();
}

long ContactsDao::countRole(const Ref<User>& owner, long contactRole) {
    auto db = dbHelper();
    if (!db || !owner) return 0;
    auto v = db->scalar("SELECT COUNT(*) FROM IMContacts WHERE userId = ? AND userRole = ? AND contactRole = ?",
                        {owner->userId, owner->userRole, contactRole});
    // The scalar is a variant; a result that is not an integer counts as 0.
    return std::holds_alternative<long>(v) ? std::get<long>(v) : 0;
}
