/*
 * Builds outgoing messages and passes them on. Each typed send method fills a body,
 * addressedMessage adds the time and the receiver, and sendMessage gives the result to VXIMManager
 * and then to the observers. Voice clips are first moved into the chat's folder, while pictures
 * must already be in theirs. The typed methods return the message they sent; sendAudioMessage
 * returns null when the clip cannot be placed.
 */
#include "chat/send/VXSendMessageHelper.h"

#include <filesystem>

#include "chat/files/VXChatFileCacheManager.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/time/NSDate.h"

namespace {
Ref<IMMessage> addressedMessage(long msgType, const Ref<IMMessageBody>& body, const Ref<VXChatInfo>& chatInfo) {
    auto message = make<IMMessage>();
    message->messageBody = body;
    // Whole seconds since 1970; the fraction is cut off.
    message->createAt = static_cast<long>(NSDate::date().timeIntervalSince1970());
    // Without a chat target the message is still built, with chat type, receiver and role all 0.
    message->chat_t = chatInfo ? chatInfo->chat_t : 0;
    message->msg_t = msgType;
    message->receiver = chatInfo ? chatInfo->getToId() : 0;
    message->receiverRole = chatInfo ? chatInfo->getToRole() : 0;
    return message;
}
}  // namespace

Ref<VXSendMessageHelper> VXSendMessageHelper::sharedInstance() { return Singletons::shared<VXSendMessageHelper>(); }

void VXSendMessageHelper::addDelegate(const std::shared_ptr<VXSendMessageProtocol>& delegate) {
    if (!delegate) return;
    // Expired observers are dropped here, at the next registration; notifySendMessage merely skips
    // them.
    std::erase_if(weakTable_, [](const auto& w) { return w.expired(); });
    // Two pointers are the same observer when neither orders before the other by owner, which
    // needs no locking.
    for (const auto& w : weakTable_)
        if (!w.owner_before(delegate) && !delegate.owner_before(w)) return;
    weakTable_.push_back(delegate);
}

void VXSendMessageHelper::notifySendMessage(const Ref<IMMessage>& message) {
    // The strong copies keep observers alive during the calls, and let one of them register
    // another without disturbing the loop.
    std::vector<std::shared_ptr<VXSendMessageProtocol>> members;
    for (const auto& w : weakTable_)
        if (auto member = w.lock()) members.push_back(member);
    for (const auto& member : members) member->willSendMessage(message);
}

void VXSendMessageHelper::sendMessage(const Ref<IMMessage>& message) {
    // The manager gets the message first, so observers see it after this call has returned.
    VXIMManager::shareInstance()->sendMessage(message);
    sharedInstance()->notifySendMessage(message);
}

Ref<IMMessage> VXSendMessageHelper::sendTextMessage(const std::string& text, const Ref<VXChatInfo>& chatInfo) {
    auto body = make<IMTxtMessageBody>();
    body->content = text;
    auto message = addressedMessage(IMMessageTypeText, body, chatInfo);
    sendMessage(message);
    return message;
}

Ref<IMMessage> VXSendMessageHelper::sendAudioMessage(const std::string& path, int64_t duration, const Ref<VXChatInfo>& chatInfo) {
    namespace fs = std::filesystem;
    const std::string name = fs::path(path).filename().string();
    auto target = VXChatFileCacheManager::audioCachePathWithName(name);
    std::error_code error;
    // The check for an existing target comes before the rename because a rename can replace a file
    // without an error.
    if (!target || !fs::is_regular_file(path, error) || fs::exists(*target, error)) return nullptr;
    fs::rename(path, *target, error);
    if (error) {
        // Another file system: copied, then the original goes.
        error.clear();
        // With copy_options::none an existing target is an error, so a clip that appeared since
        // the check is not overwritten.
        if (!fs::copy_file(path, *target, fs::copy_options::none, error) || error) return nullptr;
        // The copy is already in place, so failing to remove the original does not stop the send.
        fs::remove(path, error);
    }
    auto body = make<IMAudioMessageBody>();
    // The body stores the relative path, while the absolute one serves only for the move above.
    body->file = VXChatFileCacheManager::audioCacheRelativePathWithName(name);
    body->length = static_cast<long>(duration);
    auto message = addressedMessage(IMMessageTypeVoice, body, chatInfo);
    sendMessage(message);
    return message;
}

Ref<IMMessage> VXSendMessageHelper::sendImageMessage(const std::string& path, CGSize imageSize, const Ref<VXChatInfo>& chatInfo) {
    auto body = make<IMImgMessageBody>();
    // Only the file name is taken from path; nothing is moved or checked here.
    body->file = VXChatFileCacheManager::imageCacheRelativePathWithName(std::filesystem::path(path).filename().string());
    // Fractions are cut off, so a width of 99.7 is sent as 99.
    body->width = static_cast<long>(imageSize.width);
    body->height = static_cast<long>(imageSize.height);
    auto message = addressedMessage(IMMessageTypeImage, body, chatInfo);
    sendMessage(message);
    return message;
}

Ref<IMMessage> VXSendMessageHelper::sendEmojiMessage(const std::string& name, const std::string& content,
                                                     const Ref<VXChatInfo>& chatInfo) {
    auto body = make<IMEmojiMessageBody>();
    body->name = name;
    body->content = content;
    body->type = 1;
    auto message = addressedMessage(IMMessageTypeEmoji, body, chatInfo);
    sendMessage(message);
    return message;
}
