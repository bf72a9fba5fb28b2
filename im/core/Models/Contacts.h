#pragma once
// One contact relation of an owner, stored in IMContacts of the info database.

#include <string>

#include "platform/foundation/NSObject.h"

class Contacts : public NSObject {
public:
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
