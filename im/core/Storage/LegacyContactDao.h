/*
 * Reads and writes the contact rows of one kind of owner, with the record type R supplying the
 * table name and the owner role. Single look-ups try the identity cache before the table, and
 * writes reach the table first and the cache after it. Listing works differently: it joins the
 * contact rows with USERS and refreshes the cache of the user DAO, so setUserDao has to come
 * before loadAll.
 */
#pragma once
// The DAOs of the older layout's contact tables, one per kind of owner; they differ only in
// their table and owner role. Nothing in the service makes them: only the migration to the
// current layout reads those tables.

#include <string>
#include <vector>

#include "im/core/Models/LegacyContacts.h"
#include "im/core/Storage/IMBaseDao.h"
#include "im/core/Storage/IMTables.h"
#include "im/core/Storage/UserDao.h"

namespace IMTables {
// Each record type gets its own table object, built on the first call; C++ runs that
// initialisation once even when several threads arrive together.
template <class R> const SqlTable<R>& legacyContacts() {
    // Never destroyed: worker threads may still read it while the process exits.
    static const auto* t =
        new SqlTable<R>{R::kTable,
                        {sqlLong<R>("userId", &R::userId), sqlLong<R>("contactId", &R::contactId),
                         sqlLong<R>("contactRole", &R::contactRole), sqlDate<R>("createTime", &R::createTime),
                         sqlText<R>("remarkName", &R::remarkName), sqlText<R>("remarkHeader", &R::remarkHeader)}};
    return *t;
}
}  // namespace IMTables

template <class R> class LegacyContactDao : public IMBaseDao<R> {
public:
    // The owner's role is not part of the key, because one table holds owners of one role only.
    // Owner 7 with contact 12 of role 2 gives "7-12-2".
    static std::string keyFor(long ownerId, long contactId, long contactRole) {
        return std::to_string(ownerId) + "-" + std::to_string(contactId) + "-" + std::to_string(contactRole);
    }
    void setUserDao(const Ref<UserDao>& users) { userDao_ = users; }

    // The owner's contacts of one role, as users: USERS joined with this table.
    std::vector<Ref<User>> loadAll(long ownerId, long contactRole) {
        auto db = this->dbHelper();
        // The user DAO is held weakly, so it may be gone or never set; the result is then an empty
        // list.
        auto users = userDao_.lock();
        std::vector<Ref<User>> out;
        if (!db || !users) return out;
        db->exclusive([&] {
            db->ensure(table());
            db->ensure(IMTables::user());
            auto rows = db->query(
                "SELECT u.rowid, u.userId, u.userRole, u.name, u.avatar, u.nameHeader, c.remarkName, "
                "c.remarkHeader FROM USERS u JOIN \"" +
                    std::string(R::kTable) +
                    "\" c ON u.userId = c.contactId AND u.userRole = c.contactRole "
                    "WHERE c.userId = ? AND c.contactRole = ?",
                {ownerId, contactRole});
            // One hold of the user cache's lock covers the whole batch. The attach calls below
            // therefore pass false: the lock is not recursive, and taking it again would hang.
            users->identityScope().lock();
            for (const auto& r : rows) {
                auto u = UserDao::fromContactJoinRow(r);
                users->attachEntityKey(UserDao::keyFor(u->userId, u->userRole), u, false);
                out.push_back(u);
            }
            users->identityScope().unlock();
        });
        return out;
    }

    // Nil for an owner of another kind, without asking the database.
    Ref<R> loadContactId(long contactId, long contactRole, const Ref<User>& owner) {
        if (!owner || owner->userRole != R::kOwnerRole) return nullptr;
        // The key carries no owner role, so the role check above must come first; otherwise an
        // owner of another kind with the same id could hit this owner's entry.
        auto key = keyFor(owner->userId, contactId, contactRole);
        if (auto c = this->scope_.objectByKey(key, true)) return c;
        auto db = this->dbHelper();
        if (!db) return nullptr;
        auto rows = db->select(table(), "userId = ? AND contactId = ? AND contactRole = ?",
                               {owner->userId, contactId, contactRole}, "LIMIT 1");
        if (rows.empty()) return nullptr;
        this->attachEntityKey(key, rows[0], true);
        return rows[0];
    }

    void insertOrUpdateContact(const Ref<R>& contact, const Ref<User>& owner) {
        auto db = this->dbHelper();
        if (!db || !contact || !owner) return;
        auto key = keyFor(owner->userId, contact->contactId, contact->contactRole);
        if (auto row = loadContactId(contact->contactId, contact->contactRole, owner)) {
            // Only these three fields are taken over; the row keeps its rowid and the ids that
            // identify it.
            row->createTime = contact->createTime;
            row->remarkName = contact->remarkName;
            row->remarkHeader = contact->remarkHeader;
            // The cache follows only when the update succeeded, so it does not get ahead of the
            // table.
            if (db->update(table(), *row)) this->attachEntityKey(key, row, true);
            return;
        }
        // The insert stores the caller's record as it is, so its userId must already be the
        // owner's. Any rowid it brought along is dropped first.
        contact->rowid = 0;
        if (db->insert(table(), *contact)) this->attachEntityKey(key, contact, true);
    }

    void deleteAllContacts(const Ref<User>& owner) {
        auto db = this->dbHelper();
        // The DELETE tests the user id alone. Without the role check, a student 5 passed to the
        // teachers' table would delete the contacts of teacher 5.
        if (!db || !owner || owner->userRole != R::kOwnerRole) return;
        // A raw statement fails in SQLite when its table does not exist, so the table is ensured
        // first.
        db->ensure(table());
        db->execute("DELETE FROM \"" + std::string(R::kTable) + "\" WHERE userId = ?", {owner->userId});
        this->clear();
    }

    void deleteContactId(long contactId, long contactRole, const Ref<User>& owner) {
        auto db = this->dbHelper();
        if (!db || !owner || owner->userRole != R::kOwnerRole) return;
        db->ensure(table());
        db->execute("DELETE FROM \"" + std::string(R::kTable) + "\" WHERE userId = ? AND contactId = ? AND contactRole = ?",
                    {owner->userId, contactId, contactRole});
        this->detach(keyFor(owner->userId, contactId, contactRole));
    }

private:
    static const SqlTable<R>& table() { return IMTables::legacyContacts<R>(); }
    Weak<UserDao> userDao_;
};

using TeacherContactDao = LegacyContactDao<TeacherContacts>;
using StudentContactDao = LegacyContactDao<StudentContacts>;
using InstitutionContactDao = LegacyContactDao<InstitutionContacts>;
