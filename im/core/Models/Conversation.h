#pragma once
// One chat of the logged-in user, stored in CONVERSATION of the message database.

#include <string>

#include "platform/foundation/NSObject.h"

class VXIMService;
class User;
class Group;
class IMMessage;

struct ConversationFields {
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
};

class Conversation : public NSObject, public ConversationFields {
public:
    Conversation() = default;
    Conversation(long ownerId, long ownerRole, long toId, long toRole, std::string lastMessageId, long chatType) {
        this->ownerId = ownerId;
        this->ownerRole = ownerRole;
        this->toId = toId;
        this->toRole = toRole;
        this->lastMessageId = std::move(lastMessageId);
        chat_t = chatType;
    }
    explicit Conversation(const ConversationFields& f) : ConversationFields(f) {}
    // A record of its own with the same values (cached records are never shared).
    Ref<Conversation> copy() const {
        auto c = make<Conversation>(static_cast<const ConversationFields&>(*this));
        c->imService_ = imService_;
        return c;
    }

    Ref<VXIMService> imService() const { return imService_.lock(); }
    void setImService(const Ref<VXIMService>& service) { imService_ = service; }

    Ref<User> chatToUser();
    Ref<Group> chatToGroup();
    Ref<IMMessage> lastMessage();
    void resetUnReadNum();

private:
    Weak<VXIMService> imService_;
};
