/*
 * Builds messages from the server's JSON and copies or overwrites them, keeping the sign apart
 * from the plain fields. fromJson fills the fields and lets the message type choose the body
 * class. A sign comes from the server, from setSign, or from the first call of sign(). Once a
 * message is shared, its sign is touched only under its signMutex_.
 */
#include "im/core/Models/IMMessage.h"

#include <cinttypes>
#include <cstdio>

#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/coding/JsonReader.h"

std::string IMMessage::serverId(const Json& value) {
    auto n = jsonAsLong(value);
    if (!n) return {};
    char buf[32];
    // Zero padding gives ids of up to eleven digits one width: 12345 becomes 00000012345.
    std::snprintf(buf, sizeof buf, "%011ld", *n);
    return buf;
}

namespace {
// Two messages of one sender made within the same second get different signs: the second
// and later ones carry a sequence number after the seconds.
std::string uniqueSign(long sender, long long seconds) {
    static std::mutex mutex;
    static long long lastSecond = -1;
    static long sequence = 0;
    std::lock_guard<std::mutex> lock(mutex);
    // The counter is shared by all senders. For sender 42 at second 1000 the first sign is 421000,
    // the next 421000_1.
    if (seconds != lastSecond) {
        lastSecond = seconds;
        sequence = 0;
    }
    std::string sign = std::to_string(sender) + std::to_string(seconds);
    if (sequence > 0) sign += "_" + std::to_string(sequence);
    ++sequence;
    return sign;
}
}  // namespace

Ref<IMMessage> IMMessage::copy() const {
    auto m = make<IMMessage>(static_cast<const IMMessageFields&>(*this));
    // The field copy above shares the body pointer, so the copy gets a body of its own here.
    if (messageBody) m->messageBody = messageBody->copy();
    {
        std::lock_guard<std::mutex> lock(signMutex_);
        m->sign_ = sign_;
    }
    m->imService_ = imService_;
    return m;
}

void IMMessage::takeValuesFrom(const IMMessage& other) {
    // A body of the same class keeps its identity: whoever holds it sees the new values.
    auto body = messageBody;
    static_cast<IMMessageFields&>(*this) = other;
    // In the other cases the field assignment stands: this message then points to the body object
    // of `other`, or has none.
    if (body && other.messageBody && std::string(body->bodyClassName()) == other.messageBody->bodyClassName()) {
        body->takeValuesFrom(*other.messageBody);
        messageBody = body;
    }
    // The two sign locks are taken one after the other, so two messages taking values from each
    // other cannot deadlock. An empty sign in `other` leaves this one's in place.
    std::string sign;
    {
        std::lock_guard<std::mutex> lock(other.signMutex_);
        sign = other.sign_;
    }
    if (!sign.empty()) setSign(sign);
}

std::string IMMessage::sign() {
    std::lock_guard<std::mutex> lock(signMutex_);
    // The sender must be set before the first read, because a later change does not alter the
    // sign.
    if (sign_.empty()) sign_ = uniqueSign(sender, static_cast<long long>(PlatformClock::now()));
    return sign_;
}

void IMMessage::setSign(std::string sign) {
    std::lock_guard<std::mutex> lock(signMutex_);
    sign_ = std::move(sign);
}

bool IMMessage::hasSign() const {
    std::lock_guard<std::mutex> lock(signMutex_);
    return !sign_.empty();
}

Ref<IMMessage> IMMessage::fromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto m = make<IMMessage>();
    m->msgId = serverId(jsonValue(json, "msg_id"));
    m->sender = jsonLong(json, "sender");
    m->senderRole = jsonLong(json, "sender_r");
    m->receiver = jsonLong(json, "receiver");
    m->receiverRole = jsonLong(json, "receiver_r");
    if (auto ext = jsonOptString(json, "ext")) {
        Json decoded = jsonParse(*ext);
        if (!decoded.is_discarded() && decoded.is_object()) m->ext = decoded;
    }
    m->createAt = jsonLong(json, "create_at");
    m->chat_t = jsonLong(json, "chat_t");
    m->msg_t = jsonLong(json, "msg_t");
    m->status = jsonLong(json, "status");
    if (auto sign = jsonAsText(jsonValue(json, "sign"))) m->sign_ = *sign;
    // msg_t must be filled before this call, since it picks the body class.
    m->messageBody = IMMessageBody::decode(m->msg_t, jsonText(json, "body"));
    return m;
}
