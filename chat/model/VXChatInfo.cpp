/*
 * Presents a user or a group as one chat target. The factories choose the kind, the constructors
 * set chat_t to match the record they store, and the getters branch on chat_t before reading it. A
 * missing record yields an empty or default answer. Callers that change the public fields must
 * keep chat_t and the record in step.
 */
#include "chat/model/VXChatInfo.h"

#include "chat/model/User+ViewModel.h"
#include "chat/model/VXExchangeIMModel.h"

Ref<VXChatInfo> VXChatInfo::withConversation(const Ref<Conversation>& conversation) {
    if (!conversation) return nullptr;
    // Any nonzero chat_t counts as a group here, and the new target then carries 1.
    if (conversation->chat_t != 0) return make<VXChatInfo>(conversation->chatToGroup());
    return make<VXChatInfo>(conversation->chatToUser());
}

Ref<VXChatInfo> VXChatInfo::withContact(const VXContactInfoProtocol& contact) {
    // The rebuilt record is a copy of the row's answers, so later changes to the row do not reach
    // this target.
    if (contact.getContactType() == kContactTypeGroup) return make<VXChatInfo>(VXExchangeIMModel::groupWithContact(contact));
    return make<VXChatInfo>(VXExchangeIMModel::userWithContact(contact));
}

long VXChatInfo::getToId() const {
    if (chat_t == 0) return chatToUser ? chatToUser->userId : 0;
    return chatToGroup ? chatToGroup->groupId : 0;
}

long VXChatInfo::getToRole() const {
    if (chat_t == 0) return chatToUser ? chatToUser->userRole : 0;
    // A visitor's role is also -1, so chat_t and not the role tells a group apart.
    return -1;
}

// Gives the user's own name; getContactName prefers the remark name.
std::string VXChatInfo::getToName() const {
    if (chat_t == 0) return chatToUser ? chatToUser->name : std::string();
    return chatToGroup ? chatToGroup->groupName : std::string();
}

std::string VXChatInfo::getContactName() const {
    if (chat_t == 0 && chatToUser) return User_ViewModel::getContactName(*chatToUser);
    if (chat_t == 1 && chatToGroup) return chatToGroup->groupName;
    return {};
}

std::string VXChatInfo::getContactAvatar() const {
    if (chat_t == 0 && chatToUser) return User_ViewModel::getContactAvatar(*chatToUser);
    if (chat_t == 1 && chatToGroup) return chatToGroup->avatar;
    return {};
}

int64_t VXChatInfo::getContactType() const {
    // A user's role is the contact type itself, so a student answers 2.
    if (chat_t == 0) return chatToUser ? chatToUser->userRole : kContactTypeOther;
    return chat_t == 1 ? kContactTypeGroup : kContactTypeOther;
}

std::optional<std::string> VXChatInfo::getContactHeader() const {
    if (chat_t == 0 && chatToUser) return User_ViewModel::getContactHeader(*chatToUser);
    if (chat_t == 1 && chatToGroup) return chatToGroup->nameHeader;
    return std::string();
}

std::string VXChatInfo::getContactNickName() const {
    return chat_t == 0 && chatToUser ? User_ViewModel::getContactNickName(*chatToUser) : std::string();
}

std::string VXChatInfo::getContactRemarkName() const {
    return chat_t == 0 && chatToUser ? chatToUser->remarkName : std::string();
}
