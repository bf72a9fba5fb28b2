#include "chat/model/VXChatInfo.h"

Ref<VXChatInfo> VXChatInfo::withConversation(const Ref<Conversation>& conversation) {
    if (!conversation) return nullptr;
    if (conversation->chat_t != 0) return make<VXChatInfo>(conversation->chatToGroup());
    return make<VXChatInfo>(conversation->chatToUser());
}

long VXChatInfo::getToId() const {
    if (chat_t == 0) return chatToUser ? chatToUser->userId : 0;
    return chatToGroup ? chatToGroup->groupId : 0;
}

long VXChatInfo::getToRole() const {
    if (chat_t == 0) return chatToUser ? chatToUser->userRole : 0;
    return -1;
}

std::string VXChatInfo::getToName() const {
    if (chat_t == 0) return chatToUser ? chatToUser->name : std::string();
    return chatToGroup ? chatToGroup->groupName : std::string();
}

std::string VXChatInfo::getContactName() const {
    if (chat_t == 0 && chatToUser) return chatToUser->remarkName.empty() ? chatToUser->name : chatToUser->remarkName;
    if (chat_t == 1 && chatToGroup) return chatToGroup->groupName;
    return {};
}

long VXChatInfo::getContactType() const {
    if (chat_t == 0) return chatToUser ? chatToUser->userRole : 1002;
    return chat_t == 1 ? 1001 : 1002;
}

std::string VXChatInfo::getContactRemarkName() const {
    return chat_t == 0 && chatToUser ? chatToUser->remarkName : std::string();
}
