#pragma once
// An IM user as the service describes it; five fields are stored in USERS, the owner's
// remark and relation come from IMContacts.

#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/foundation/NSObject.h"

struct UserFields {
    long rowid = 0;
    long userId = 0;
    long userRole = 0;
    std::string name;
    std::string avatar;
    std::string nameHeader;
    std::string remarkName;
    std::string remarkHeader;
    long originType = 0;
    double createTime = 0;  // seconds since 1970; 0 when absent
    long relation = 0;
};

class User : public NSObject, public UserFields {
public:
    User() = default;
    User(long userId, long userRole) {
        this->userId = userId;
        this->userRole = userRole;
    }
    explicit User(const UserFields& f) : UserFields(f) {}
    // A record of its own with the same values (cached records are never shared).
    Ref<User> copy() const { return make<User>(static_cast<const UserFields&>(*this)); }

    // "user_number" fills the id, "org_id" when it is absent.
    static Ref<User> fromJson(const Json& json);
    // Every property of `other` replaces this record's (a missing value clears).
    void takeValuesFrom(const User& other);
};
