/*
 * Filters incoming messages and replies to those that qualify: didReceiveNewMessages runs a batch
 * through answerTo and hands the non-null results to the shared VXIMManager. answerTo only builds
 * the reply and sends nothing itself.
 */
#include "demo/im-peer/PeerAnswerer.h"

#include <iostream>

#include "im/core/Models/IMMessageBody.h"
#include "im/core/Service/VXIMManager.h"

Ref<IMMessage> PeerAnswerer::answerTo(const Ref<IMMessage>& m) const {
    auto text = m ? std::dynamic_pointer_cast<IMTxtMessageBody>(m->messageBody) : nullptr;
    // The null test on text comes first because text is also null when m is, so m is not
    // dereferenced then. Skipping the peer's own sender id keeps it from answering its own
    // replies. A message created exactly at since_ still gets an answer.
    if (!text || m->sender == self_ || m->createAt < since_) return nullptr;
    if (m->chat_t != IMChatTypeSingle && m->chat_t != IMChatTypeGroup) return nullptr;
    auto answer = make<IMMessage>();
    auto body = make<IMTxtMessageBody>();
    answer->msg_t = IMMessageTypeText;
    answer->chat_t = m->chat_t;
    if (m->chat_t == IMChatTypeGroup) {
        // In a group the answer goes to the whole group.
        body->content = "同学们看一下「" + text->content + "」这个问题：先把已知条件列出来，今晚答疑时我会详细讲解。";
        answer->receiver = m->receiver;
        answer->receiverRole = m->receiverRole;
    } else {
        body->content = "收到「" + text->content + "」。这周三晚上7点我们在线上课，记得提前预习第三章。";
        answer->receiver = m->sender;
        answer->receiverRole = m->senderRole;
    }
    answer->messageBody = body;
    return answer;
}

void PeerAnswerer::didReceiveNewMessages(const std::vector<Ref<IMMessage>>& messages) {
    for (const auto& m : messages) {
        auto answer = answerTo(m);
        if (!answer) continue;
        VXIMManager::shareInstance()->sendMessage(answer);
        std::cout << "answered "
                  << (m->chat_t == IMChatTypeGroup ? "group " + std::to_string(m->receiver) : std::to_string(m->sender))
                  << std::endl;
    }
}
