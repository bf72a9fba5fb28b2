#pragma once
// One chat of the logged-in user, stored in CONVERSATION of the message database.

#include <string>

#include "platform/foundation/NSObject.h"

class VXIMService;
class User;
class Group;
class IMMessage;

class Conversation : public NSObject {
public:
    long rowid = 0;
    long ownerId = 0;
    long ownerRole = 0;
    long toId = 0;
    long toRole = 0;
    std::string lastMessageId;
    long chat_t = 0;
    long unReadNum = 0;
    long status = 0;
    std::string firstMsgId;  // empty when absent
    long relation = 0;

    Conversation() = default;
    Conversation(long ownerId, long ownerRole, long toId, long toRole, std::string lastMessageId, long chatType)
        : ownerId(ownerId), ownerRole(ownerRole), toId(toId), toRole(toRole), lastMessageId(std::move(lastMessageId)),
          chat_t(chatType) {}

    Ref<VXIMService> imService() const { return imService_.lock(); }
    void setImService(const Ref<VXIMService>& service) { imService_ = service; }

    Ref<User> chatToUser();
    Ref<Group> chatToGroup();
    Ref<IMMessage> lastMessage();
    void resetUnReadNum();

private:
    Weak<VXIMService> imService_;
};
