#pragma once
// A user's and a group's answers as contact rows, read from the IM records on every call.

#include <cstdint>
#include <string>

#include "im/core/Models/Group.h"
#include "im/core/Models/User.h"

namespace User_ViewModel {
// The remark name when set, else the nick name.
std::string getContactName(const User& user);
// The secretary's and the service's pictures are the app's own; anyone else's is a URL.
std::string getContactAvatar(const User& user);
// "系统通知" for the secretary, "Quorvel客服" for the service, else the user's name.
std::string getContactNickName(const User& user);
std::string getContactHeader(const User& user);
}  // namespace User_ViewModel
