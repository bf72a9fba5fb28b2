#pragma once
// One IM message: ids, parties, codes, body. Read from the server's JSON, stored as a row
// of IMMESSAGE, handed to the app's delegates.

#include <mutex>
#include <string>

#include "im/core/Models/IMMessageBody.h"

class VXIMService;
class User;
class Group;

// msg_t: the kind of a message and of its body. Stored and sent as the number; a value outside
// these has no body.
enum IMMessageType : long {
    IMMessageTypeText = 0,
    IMMessageTypeImage = 1,
    IMMessageTypeVoice = 2,
    IMMessageTypeLocation = 3,
    IMMessageTypeNotification = 4,
    IMMessageTypeCard = 5,
    IMMessageTypeEmoji = 6,
    IMMessageTypeCommand = 7,
};
// chat_t of messages and conversations.
enum IMChatType : long { IMChatTypeSingle = 0, IMChatTypeGroup = 1 };

struct IMMessageFields {
    long rowid = 0;
    std::string msgId;  // empty when absent
    long sender = 0;
    long senderRole = 0;
    long receiver = 0;
    long receiverRole = 0;
    Json ext;  // null when absent
    long createAt = 0;
    long chat_t = 0;
    long msg_t = 0;
    long status = 0;
    long read = 0;
    long played = 0;
    long conversationId = 0;
    Ref<IMMessageBody> messageBody;
    // The logged-in user the row belongs to: the store keeps one user's messages apart
    // from the next user's on the same device.
    long ownerId = 0;
    long ownerRole = 0;
};

class IMMessage : public NSObject, public IMMessageFields {
public:
    IMMessage() = default;
    explicit IMMessage(const IMMessageFields& f) : IMMessageFields(f) {}
    // A record of its own with the same values, its body copied too (cached records are
    // never shared).
    Ref<IMMessage> copy() const;
    // Every stored value of `other` (its body object and sign included) replaces this one's.
    void takeValuesFrom(const IMMessage& other);

    // The sign fixed at its first read: sender and whole seconds joined ("%lld%lld").
    std::string sign();
    void setSign(std::string sign);
    bool hasSign() const;

    // The service that handed the message out (not stored). Held weakly so that the
    // service's caches never keep themselves alive through their own messages.
    Ref<VXIMService> imService() const { return imService_.lock(); }
    void setImService(const Ref<VXIMService>& service) { imService_ = service; }

    Ref<User> getSenderUser();
    Ref<User> getReceiverUser();
    Ref<Group> getReceiverGroup();
    void markRead();
    void markPlayed();

    // A message from the server's JSON form; nullptr when `json` is no object.
    static Ref<IMMessage> fromJson(const Json& json);
    // "%011ld" of a number or numeric text; empty when neither.
    static std::string serverId(const Json& value);

private:
    mutable std::mutex signMutex_;
    std::string sign_;
    Weak<VXIMService> imService_;
};
