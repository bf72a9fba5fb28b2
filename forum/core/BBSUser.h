#pragma once
// What crosses the forum's host boundary about people: the logged-in user as the host describes
// it, and a teacher's identity a host may hand back for a moderator request.

#include <cstdint>
#include <string>

#include "platform/foundation/NSObject.h"

class BBSUser : public NSObject {
public:
    int64_t ID = 0;
    long userRole = 0;  // 0 teacher, 2 student
    std::string nickname;
    std::string avatarURLString;
    bool hasNicknameAndAvatar = false;
    std::string cityID;
};

class BBSTeacherConfirmation : public NSObject {
public:
    std::string realName;
    std::string idNumber;
    std::string photoID;  // storage id of the uploaded certificate photo
};
