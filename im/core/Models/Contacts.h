#pragma once
// One contact relation of an owner, stored in IMContacts of the info database.

#include <string>

#include "platform/foundation/NSObject.h"

struct ContactsFields {
    long rowid = 0;
    long userId = 0;  // owner
    long userRole = 0;
    long contactId = 0;
    long contactRole = 0;
    double createTime = 0;  // seconds since 1970
    std::string remarkName;
    std::string remarkHeader;
    long relation = 0;  // bit 2: black-listed
};

class Contacts : public NSObject, public ContactsFields {
public:
    Contacts() = default;
    explicit Contacts(const ContactsFields& f) : ContactsFields(f) {}
    // A record of its own with the same values (cached records are never shared).
    Ref<Contacts> copy() const { return make<Contacts>(static_cast<const ContactsFields&>(*this)); }
};
