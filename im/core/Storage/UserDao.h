/*
 * Declares the stores for users and for the contact rows that link an owner to a user. Both
 * identify a person by id and role together, since the same number may occur under different
 * roles. ContactsDao returns lists as users with the owner's remarks filled in, and single
 * look-ups as the bare contact row.
 */
#pragma once
#include <string>
#include <vector>

#include "im/core/Models/Contacts.h"
#include "im/core/Models/User.h"
#include "im/core/Storage/IMBaseDao.h"

// Makes loadAll leave out its condition on the contact's role, so it must never be used as a real
// role.
inline constexpr long kIMAnyContactRole = -99999;

class UserDao : public IMBaseDao<User> {
public:
    static std::string keyFor(long userId, long role) { return std::to_string(userId) + "-" + std::to_string(role); }
    // A user of a contact join row: USERS rowid, userId, userRole, name, avatar, nameHeader,
    // then the contact row's remarkName and remarkHeader.
    static Ref<User> fromContactJoinRow(const SqlRow& r);
    Ref<User> loadUser(long userId, long role);
    Ref<User> loadUserAndMarkName(long userId, long role, const Ref<User>& owner);
    void insertOrUpdateUser(const Ref<User>& user);
    void update(const Ref<User>& user);
};

class ContactsDao : public IMBaseDao<Contacts> {
public:
    void setUserDao(const Ref<UserDao>& users) { userDao_ = users; }
    static std::string keyFor(long ownerId, long ownerRole, long contactId, long contactRole) {
        return std::to_string(ownerId) + "-" + std::to_string(ownerRole) + "-" + std::to_string(contactId) + "-" +
               std::to_string(contactRole);
    }
    // Relation 0 leaves out every row with another relation, such as the 2 that addBlack sets on a
    // plain contact.
    std::vector<Ref<User>> loadAll(const Ref<User>& owner, long role) { return loadAll(owner, role, 0); }
    std::vector<Ref<User>> loadAll(const Ref<User>& owner, long role, long relation);
    std::vector<Ref<User>> loadAllBlack(const Ref<User>& owner) { return loadAll(owner, kIMAnyContactRole, 2); }
    Ref<Contacts> loadContactId(long contactId, long contactRole, const Ref<User>& owner);
    void insertOrUpdateContact(const Ref<User>& contact, const Ref<User>& owner, long relationForNew = 0);
    bool hasContactOwner(const Ref<User>& owner, const Ref<User>& contact);
    void addBlack(const Ref<User>& user, const Ref<User>& owner);
    void removeBlack(const Ref<User>& user, const Ref<User>& owner);
    void deleteContactId(long contactId, long contactRole, const Ref<User>& owner);
    void removeAllBlack(const Ref<User>& owner);
    void deleteAllContacts(const Ref<User>& owner);
    void deleteRole(const Ref<User>& owner, long contactRole);
    long countRole(const Ref<User>& owner, long contactRole);

private:
    // Weak, so this DAO does not keep the user DAO alive; loadAll returns nothing without it.
    Weak<UserDao> userDao_;
};
