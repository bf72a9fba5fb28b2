#pragma once
// The target of one chat: a user with a role (chat_t 0) or a group (chat_t 1). Every chat screen
// is opened with one; the list, the input bar and the sender ask it for the peer's id, role and
// name. Pure reads: a renamed user or group shows at the next call.

#include <string>

#include "im/core/Models/Conversation.h"
#include "im/core/Models/Group.h"
#include "im/core/Models/User.h"

class VXChatInfo : public NSObject {
public:
    explicit VXChatInfo(const Ref<User>& user) : chat_t(0), chatToUser(user) {}
    explicit VXChatInfo(const Ref<Group>& group) : chat_t(1), chatToGroup(group) {}
    // A group target for a group conversation, else a user target.
    static Ref<VXChatInfo> withConversation(const Ref<Conversation>& conversation);

    long chat_t = 0;
    Ref<User> chatToUser;
    Ref<Group> chatToGroup;

    long getToId() const;
    long getToRole() const;  // -1 for a group
    std::string getToName() const;

    // The contact rows a chat target shows wherever a contact row can stand.
    std::string getContactName() const;
    long getContactType() const;  // the user's role, 1001 for a group, 1002 otherwise
    std::string getContactRemarkName() const;
    long getContactId() const { return getToId(); }
    long getContactTime() const { return 0; }
};
