#pragma once
// The forum's user record, as the host fills it.

#include <cstdint>
#include <string>

#include "platform/foundation/NSObject.h"

class BBSUser : public NSObject {
public:
    int64_t ID = 0;
    long userRole = 0;
    std::string nickname;
    std::string avatarURLString;
    bool hasNicknameAndAvatar = false;
    std::string cityID;
};
