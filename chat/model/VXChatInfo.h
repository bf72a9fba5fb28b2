#pragma once
// The target of one chat: a user with a role (chat_t 0) or a group (chat_t 1). Every chat screen
// is opened with one; the list, the input bar and the sender ask it for the peer's id, role and
// name. Pure reads: a renamed user or group shows at the next call.

#include <string>

#include "chat/model/VXContactInfoProtocol.h"
#include "im/core/Models/Conversation.h"
#include "im/core/Models/Group.h"
#include "im/core/Models/User.h"

class VXChatInfo : public NSObject, public VXContactInfoProtocol {
public:
    explicit VXChatInfo(const Ref<User>& user) : chat_t(0), chatToUser(user) {}
    explicit VXChatInfo(const Ref<Group>& group) : chat_t(1), chatToGroup(group) {}
    // A group target for a group conversation, else a user target.
    static Ref<VXChatInfo> withConversation(const Ref<Conversation>& conversation);
    // A row of any other kind (a chat target among them) is rebuilt from its own answers: a
    // group for contact type 1001, else a user.
    static Ref<VXChatInfo> withContact(const VXContactInfoProtocol& contact);
    static Ref<VXChatInfo> withContact(const Ref<User>& user) { return make<VXChatInfo>(user); }
    static Ref<VXChatInfo> withContact(const Ref<Group>& group) { return make<VXChatInfo>(group); }
    static Ref<VXChatInfo> withContact(const Ref<Conversation>& conversation) { return withConversation(conversation); }

    long chat_t = 0;
    Ref<User> chatToUser;
    Ref<Group> chatToGroup;

    long getToId() const;
    long getToRole() const;  // -1 for a group
    std::string getToName() const;

    // The contact rows a chat target shows wherever a contact row can stand.
    std::string getContactName() const override;
    std::string getContactAvatar() const override;
    int64_t getContactTime() const override { return 0; }
    std::optional<std::string> getContactContentAttr() const override { return std::nullopt; }
    int64_t getContactType() const override;  // the user's role, 1001 for a group, 1002 otherwise
    int64_t getContactId() const override { return getToId(); }
    std::optional<std::string> getContactHeader() const override;
    std::string getContactNickName() const override;
    std::string getContactRemarkName() const override;
};
