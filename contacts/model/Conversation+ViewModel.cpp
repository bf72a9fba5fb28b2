/*
 * Answers what a list row shows for a conversation by asking it for its user or its group,
 * depending on the chat type. A missing conversation, user or group gives an empty text, so
 * callers need no null checks for the texts.
 */
#include "contacts/model/Conversation+ViewModel.h"

#include "im/core/Models/Group.h"
#include "im/core/Models/IMMessage.h"
#include "im/core/Models/User.h"

namespace Conversation_ViewModel {

// A role and the two fixed numbers share one result, so a role equal to 1001 or 1002 could not be
// told apart from them.
long getContactType(const Ref<Conversation>& conversation) {
    if (!conversation) return 1002;
    if (conversation->chat_t == IMChatTypeSingle) return conversation->toRole;
    return conversation->chat_t == IMChatTypeGroup ? 1001 : 1002;
}

std::string getContactName(const Ref<Conversation>& conversation) {
    if (!conversation) return {};
    if (conversation->chat_t == IMChatTypeSingle) {
        auto user = conversation->chatToUser();
        if (!user) return {};
        return user->remarkName.empty() ? user->name : user->remarkName;
    }
    // Any chat that is not one-to-one is looked up as a group.
    auto group = conversation->chatToGroup();
    return group ? group->groupName : std::string();
}

std::string getContactRemarkName(const Ref<Conversation>& conversation) {
    if (!conversation || conversation->chat_t != IMChatTypeSingle) return {};
    auto user = conversation->chatToUser();
    return user ? user->remarkName : std::string();
}

std::string getContactAvatar(const Ref<Conversation>& conversation) {
    if (!conversation) return {};
    if (conversation->chat_t == IMChatTypeSingle) {
        auto user = conversation->chatToUser();
        return user ? user->avatar : std::string();
    }
    auto group = conversation->chatToGroup();
    return group ? group->avatar : std::string();
}

}  // namespace Conversation_ViewModel
