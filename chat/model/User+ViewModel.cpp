/*
 * Answers contact-row questions from a user record, with fixed names and pictures for roles 100
 * and 7.
 */
#include "chat/model/User+ViewModel.h"

namespace User_ViewModel {

// A remark name wins even for those two roles.
std::string getContactName(const User& user) { return user.remarkName.empty() ? getContactNickName(user) : user.remarkName; }

std::string getContactAvatar(const User& user) {
    if (user.userRole == 100) return "ic_news_radio_small_n";
    if (user.userRole == 7) return "ic_cservice_n";
    return user.avatar;
}

std::string getContactNickName(const User& user) {
    if (user.userRole == 100) return "系统通知";
    if (user.userRole == 7) return "Quorvel客服";
    return user.name;
}

// The header follows remarkName, so it belongs to the name being shown.
std::string getContactHeader(const User& user) { return user.remarkName.empty() ? user.nameHeader : user.remarkHeader; }

}  // namespace User_ViewModel
