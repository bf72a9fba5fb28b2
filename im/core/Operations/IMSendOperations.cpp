// Sending, retrying, confirming a send, and the start-up repairs of the store.
#include <cstdio>
#include <cstdlib>

#include "im/core/Engine/BaseResponse.h"
#include "im/core/Operations/IMOperations.h"
#include "im/core/Service/IMDefaults.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMService.h"
#include "platform/foundation/coding/JsonReader.h"

namespace {
void moveGroupMarkers(const Ref<VXIMService>& service, const Ref<IMMessage>& m, const std::string& id) {
    if (m->chat_t != IMChatTypeGroup) return;
    auto storage = service->imStorage();
    if (auto g = storage->groupDao->load(m->receiver)) {
        g->lastMessageId = id;
        g->endMessageId = id;
        storage->groupDao->insertOrUpdate(g);
    }
}
}  // namespace

void SendMsgOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service || !owner || !work_) return;
    auto storage = service->imStorage();
    auto& m = *work_;
    m.read = 1;
    m.played = 1;
    m.ownerId = owner->userId;
    m.ownerRole = owner->userRole;
    service->getUser(m.receiver, m.receiverRole);
    // A new conversation, the conversation's update and the message land together or not
    // at all: a crash never leaves an empty conversation in the list.
    stored_ = storage->dbHelper->transaction([&] {
        auto c = storage->conversationDao->loadWithOwnerId(m.sender, m.senderRole, m.receiver, m.receiverRole, m.chat_t);
        if (!c) {
            c = make<Conversation>(owner->userId, owner->userRole, m.receiver, m.receiverRole, "", m.chat_t);
            storage->conversationDao->insert(c);
        }
        c->status = 0;
        m.conversationId = c->rowid;
        m.msgId = storage->nextFakeMessageId();
        c->lastMessageId = m.msgId;
        storage->conversationDao->update(c);
        storage->messageDao->insert(work_);
    });
    if (stored_) moveGroupMarkers(service, work_, m.msgId);
}

void SendMsgOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service || !message) return;
    if (!stored_) {
        // Never left sending without a word: the store refused it, so it failed.
        message->status = 3;
        service->notifyDeliverMessage(message, -3, std::string("消息保存失败"));
        return;
    }
    takeBack();
    service->notifyConversationChanged();
    auto engine = service->imEngine();
    if (message->msg_t == IMMessageTypeImage || message->msg_t == IMMessageTypeVoice) engine->postMessageAchive(message);
    else engine->postMessage(message);
}

void RetryMessageOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service || !work_) return;
    auto storage = service->imStorage();
    auto& m = *work_;
    if (m.rowid <= 0 && owner) {
        m.ownerId = owner->userId;
        m.ownerRole = owner->userRole;
    }
    ran_ = storage->dbHelper->transaction([&] {
        auto c = storage->conversationDao->loadWithOwnerId(m.sender, m.senderRole, m.receiver, m.receiverRole, m.chat_t);
        m.msgId = storage->nextFakeMessageId();
        if (c) {
            c->lastMessageId = m.msgId;
            storage->conversationDao->update(c);
        }
        if (m.rowid > 0) storage->messageDao->update(work_);
        else storage->messageDao->insert(work_);
    });
    if (ran_) moveGroupMarkers(service, work_, m.msgId);
}

void RetryMessageOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service || !ran_) return;
    takeBack();
    auto engine = service->imEngine();
    std::string url;
    if (auto img = std::dynamic_pointer_cast<IMImgMessageBody>(message->messageBody)) url = img->url;
    if (auto audio = std::dynamic_pointer_cast<IMAudioMessageBody>(message->messageBody)) url = audio->url;
    if ((message->msg_t == IMMessageTypeImage || message->msg_t == IMMessageTypeVoice) && url.empty())
        engine->postMessageAchive(message);
    else engine->postMessage(message);
    service->notifyConversationChanged();
}

void HandlePostMessageSuccOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service || !work_ || !model || model->msgId.empty()) return;
    auto storage = service->imStorage();
    auto& m = *work_;
    m.status = 2;
    if (m.chat_t == IMChatTypeGroup)
        if (auto g = storage->groupDao->load(m.receiver)) {
            g->lastMessageId = model->msgId;
            g->endMessageId = model->msgId;
            storage->groupDao->insertOrUpdate(g);
        }
    const std::string sendingId = m.msgId;
    m.msgId = model->msgId;
    m.createAt = model->createAt;
    if (!model->body.empty()) {
        auto card = make<IMCardMessageBody>();
        Json decoded = jsonParse(model->body);
        if (!decoded.is_discarded()) card->assign(decoded);
        if (m.messageBody) card->rowid = 0;
        m.msg_t = IMMessageTypeCard;
        m.messageBody = card;
    }
    storage->dbHelper->transaction([&] {
        // A poll may have brought the server's copy of this message first.
        if (auto copy = storage->messageDao->loadOtherWithMessageId(m.msgId, m.rowid, m.ownerId, m.ownerRole))
            storage->messageDao->deleteMessage(copy);
        storage->messageDao->update(work_);
        // Read here, not before: a message received while the send was answered has moved the
        // conversation on (its last message, its unread count), and that stays.
        auto c = storage->conversationDao->loadWithOwnerId(m.sender, m.senderRole, m.receiver, m.receiverRole, m.chat_t);
        const bool older = c && std::strtod(c->lastMessageId.c_str(), nullptr) < std::strtod(m.msgId.c_str(), nullptr);
        if (c && (c->lastMessageId == sendingId || older)) {
            c->lastMessageId = m.msgId;
            storage->conversationDao->update(c);
        }
    });
    service->getUser(m.receiver, m.receiverRole);
    ran_ = true;
}

void HandlePostMessageSuccOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service || !ran_) return;
    takeBack();
    service->notifyDeliverMessage(message, 0, std::nullopt);
    service->notifyConversationChanged();
}

void HistoryDirtyDataCleanOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service) return;
    auto storage = service->imStorage();
    storage->deleteDirtyMessages();
    for (auto& c : storage->conversationDao->loadAllWithLastMessageIdAttention()) {
        c->lastMessageId = storage->messageDao->queryMaxMsgIdInConversation(c->rowid);
        storage->conversationDao->update(c);
    }
    storage->conversationDao->deleteStrangerConversations();
}

void ResetMsgIdOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service) return;
    auto storage = service->imStorage();
    storage->checkMessageStatus();
    if (IMDefaults::string("ResetMsgIdOperation")) return;
    for (auto& m : storage->queryAllBugMessages()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%011ld", std::strtol(m->msgId.c_str(), nullptr, 10));
        std::string newId = buf, oldId = m->msgId;
        storage->updateConversationWithErrorLastMessageId(oldId, newId);
        storage->updateGroupErrorMsgId(oldId, newId);
        bool exists =
            !storage->dbHelper->query("SELECT rowid FROM IMMESSAGE WHERE msgId = ? AND rowid != ? LIMIT 1", {newId, m->rowid})
                 .empty();
        if (exists) storage->messageDao->deleteMessage(m);
        else {
            m->msgId = newId;
            storage->messageDao->update(m);
        }
    }
    IMDefaults::setString("ResetMsgIdOperation", "ResetMsgIdOperation");
}

void ResetConversationUnreadNumOperation::doOperationOnBackground() {
    auto service = imService.lock();
    if (!service || !conversation) return;
    auto storage = service->imStorage();
    // Only the one column: the caller's object may be older than the row, and it belongs
    // to the main thread (it takes the 0 there, after this).
    unReadNum_ = storage->conversationDao->resetUnReadNum(conversation->rowid);
    if (unReadNum_ > 0) {
        allUnReadNum_ = storage->sumOfAllConversationUnReadNumOwnerId(conversation->ownerId, conversation->ownerRole);
        auto who = service->getUser(conversation->ownerId, conversation->ownerRole);
        otherUnReadNum_ = storage->conversationDao->sumOfAllUnReadNumBeenHiden(who);
    }
    ran_ = true;
}

void ResetConversationUnreadNumOperation::doAfterOperationOnMain() {
    auto service = imService.lock();
    if (!service || !ran_) return;
    conversation->unReadNum = 0;
    service->notifyConversationChanged();
    if (unReadNum_ > 0) service->notifyUnReadNumChanged(allUnReadNum_, otherUnReadNum_);
}
