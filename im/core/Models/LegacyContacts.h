#pragma once
// The records of the older store layout, which kept everything in the message database:
// one contact table per kind of owner, and the recent chats.

#include <string>

#include "im/core/Models/User.h"

struct LegacyContactFields {
    long rowid = 0;
    long userId = 0;  // owner
    long contactId = 0;
    long contactRole = 0;
    double createTime = 0;  // seconds since 1970
    std::string remarkName;
    std::string remarkHeader;
};

// One owner kind's contact row; `Kind` gives the table and the owner role.
template <class Kind> class LegacyContacts : public NSObject, public LegacyContactFields {
public:
    static constexpr const char* kTable = Kind::table;
    static constexpr long kOwnerRole = Kind::ownerRole;
    LegacyContacts() = default;
    explicit LegacyContacts(const LegacyContactFields& f) : LegacyContactFields(f) {}
    Ref<LegacyContacts> copy() const { return make<LegacyContacts>(static_cast<const LegacyContactFields&>(*this)); }
};

struct TeacherContactsKind {
    static constexpr const char* table = "TEACHERCONTACTS";
    static constexpr long ownerRole = 0;
};
struct StudentContactsKind {
    static constexpr const char* table = "STUDENTCONTACTS";
    static constexpr long ownerRole = 2;
};
struct InstitutionContactsKind {
    static constexpr const char* table = "INSTITUTIONCONTACTS";
    static constexpr long ownerRole = 6;
};
using TeacherContacts = LegacyContacts<TeacherContactsKind>;
using StudentContacts = LegacyContacts<StudentContactsKind>;
using InstitutionContacts = LegacyContacts<InstitutionContactsKind>;

// A row of RECENTCONTACTS.
struct RecentContactsFields {
    long rowid = 0;
    long userId = 0;  // owner
    long userRole = 0;
    long contactId = 0;
    long contactRole = 0;
    double updateTime = 0;  // seconds since 1970
    std::string remarkName;
    std::string remarkHeader;
};

class RecentContacts : public NSObject, public RecentContactsFields {
public:
    RecentContacts() = default;
    explicit RecentContacts(const RecentContactsFields& f) : RecentContactsFields(f) {}
    Ref<RecentContacts> copy() const { return make<RecentContacts>(static_cast<const RecentContactsFields&>(*this)); }
};

// A recent contact as the service describes it: a user with the time of the last chat.
class RecentContactModel : public User {
public:
    long updateTime = 0;
    // "user_number" fills the id, "org_id" when it is absent.
    static Ref<RecentContactModel> fromJson(const Json& json);
};
