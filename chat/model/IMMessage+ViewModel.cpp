/*
 * Turns message records into values for display. The functions keep no state: each call reads the
 * message again, and some also ask the logged-in owner, the sender's user record or the shared
 * audio player. Getters for one kind of body cast messageBody to that kind and give an empty value
 * when the cast fails, so they can be called on a message of another kind or on null. Picture and
 * voice addresses prefer a local file and fall back to the web address, while gossipText runs
 * notification markup through MyXmlDomParser.
 */
#include "chat/model/IMMessage+ViewModel.h"

#include <filesystem>
#include <system_error>

#include "chat/audio/VXChatAudioPlayerHelper.h"
#include "chat/files/VXChatFileCacheManager.h"
#include "chat/markup/MyXmlDomParser.h"
#include "im/core/Models/User.h"
#include "im/core/Service/IMEnvironment.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/NSAttributedString.h"

namespace IMMessage_ViewModel {

// Both id and role must match, so the same id under another role counts as someone else. Without a
// message or a logged-in owner the answer is false.
bool isMySend(const Ref<IMMessage>& message) {
    auto owner = IMEnvironment::shareInstance()->owner();
    return message && owner && message->sender == owner->userId && message->senderRole == owner->userRole;
}

long deliveryStatus(const Ref<IMMessage>& message) { return message ? message->status : 0; }

std::string nickName(const Ref<IMMessage>& message) {
    auto user = message ? message->getSenderUser() : nullptr;
    if (!user) return {};
    return user->remarkName.empty() ? user->name : user->remarkName;
}

// An unlisted role gets an empty text, which nickNameAttri takes as the sign to colour nothing.
RoleTag roleTag(long senderRole) {
    switch (senderRole) {
        case -1: return {"访客", 148, 172, 228};
        case 0: return {"老师", 255, 181, 69};
        case 2: return {"学生", 148, 172, 228};
        case 6: return {"机构客服", 148, 198, 120};
        case 7: return {"客服", 148, 198, 120};
        default: return {"", 0, 0, 0};
    }
}

// The tag must stay at the very start, because nickNameAttri colours the line from position 0. A
// role without a tag still leaves the leading space, as in " Ann".
std::string nickNameText(const Ref<IMMessage>& message) {
    if (!message) return {};
    return std::string(roleTag(message->senderRole).text) + " " + nickName(message);
}

Ref<NSAttributedString> nickNameAttri(const Ref<IMMessage>& message) {
    auto line = make<NSMutableAttributedString>(nickNameText(message));
    if (!message) return line;
    RoleTag tag = roleTag(message->senderRole);
    // The range counts NSString units, not UTF-8 bytes: "老师" is 2 units but 6 bytes, so a byte
    // length would colour part of the name too.
    if (unsigned long length = NSString_length(tag.text)) {
        TextAttributes attributes;
        attributes.foregroundColor = UIColor::whiteColor();
        // Colour parts run from 0 to 1, so a red of 148 becomes about 0.58. Dividing by 255.0
        // rather than 255 avoids integer division, which would give 0 for every value below 255.
        attributes.backgroundColor = UIColor::colorWithRed(tag.red / 255.0, tag.green / 255.0, tag.blue / 255.0, 1);
        line->setAttributes(attributes, NSMakeRange(0, length));
    }
    return line;
}

std::optional<std::string> content(const Ref<IMMessage>& message) {
    // A missing body gives an empty string, while a body of another kind gives nullopt below;
    // callers can tell the two apart.
    if (!message || !message->messageBody) return std::string();
    if (auto text = std::dynamic_pointer_cast<IMTxtMessageBody>(message->messageBody)) return text->content;
    return std::nullopt;
}

std::optional<std::string> webAddress(const std::string& text) {
    if (text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0) return text;
    return std::nullopt;
}

std::optional<std::string> headImageURL(const Ref<IMMessage>& message) {
    auto user = message ? message->getSenderUser() : nullptr;
    if (!user) return std::nullopt;
    return webAddress(user->avatar);
}

CGSize imageSize(const Ref<IMMessage>& message) {
    auto body = message ? std::dynamic_pointer_cast<IMImgMessageBody>(message->messageBody) : nullptr;
    if (!body) return {0, 0};
    return {static_cast<CGFloat>(body->width), static_cast<CGFloat>(body->height)};
}

std::string emojiName(const Ref<IMMessage>& message) {
    auto body = message ? std::dynamic_pointer_cast<IMEmojiMessageBody>(message->messageBody) : nullptr;
    return body ? body->name : std::string();
}

std::optional<std::string> emojiImageURL(const Ref<IMMessage>& message) {
    auto body = message ? std::dynamic_pointer_cast<IMEmojiMessageBody>(message->messageBody) : nullptr;
    return body ? webAddress(body->content) : std::nullopt;
}

namespace {
// A body's file in the chat's own folder, when it is there, else its web address. Only the
// file's name counts, so a peer's path never leads elsewhere.
std::optional<std::string> localOrWebAddress(const std::string& file, const std::string& url,
                                             std::optional<std::string> (*pathWithName)(const std::string&)) {
    if (!file.empty()) {
        // For "a/b/c.png" only "c.png" is kept, and pathWithName then places that name in the
        // chat's folder.
        const std::string name = std::filesystem::path(file).filename().string();
        if (auto local = pathWithName(name)) {
            std::error_code error;
            // With an error code passed in, a missing file or a failed lookup returns false
            // instead of throwing, and the web address is used. A directory of that name is passed
            // over in the same way.
            if (std::filesystem::is_regular_file(*local, error)) return "file://" + *local;
        }
    }
    return webAddress(url);
}
}  // namespace

std::optional<std::string> imageURL(const Ref<IMMessage>& message) {
    auto body = message ? std::dynamic_pointer_cast<IMImgMessageBody>(message->messageBody) : nullptr;
    if (!body) return std::nullopt;
    // The folder function must match the kind of body: pictures are looked up in the image folder,
    // and audioURL does the same with the voice folder.
    return localOrWebAddress(body->file, body->url, &VXChatFileCacheManager::imageCachePathWithName);
}

std::optional<std::string> audioURL(const Ref<IMMessage>& message) {
    auto body = message ? std::dynamic_pointer_cast<IMAudioMessageBody>(message->messageBody) : nullptr;
    if (!body) return std::nullopt;
    return localOrWebAddress(body->file, body->url, &VXChatFileCacheManager::audioCachePathWithName);
}

long time(const Ref<IMMessage>& message) {
    auto body = message ? std::dynamic_pointer_cast<IMAudioMessageBody>(message->messageBody) : nullptr;
    return body ? body->length : 0;
}

bool isPlayed(const Ref<IMMessage>& message) { return message && message->played != 0; }

// Asked of the shared player and not stored in the message, so the answer changes as playback
// starts and stops. isPlayed, by contrast, reads a mark on the record itself.
bool isPlaying(const Ref<IMMessage>& message) { return VXChatAudioPlayerHelper::sharedInstance()->isPlayerWithMessage(message); }

namespace {
// Gives null both for a null message and for a body that is not a card, so the card getters below
// need one check only.
Ref<IMCardMessageBody> cardBody(const Ref<IMMessage>& message) {
    return message ? std::dynamic_pointer_cast<IMCardMessageBody>(message->messageBody) : nullptr;
}
}  // namespace

std::string cardTitle(const Ref<IMMessage>& message) {
    auto card = cardBody(message);
    return card ? card->title : std::string();
}
std::string cardContent(const Ref<IMMessage>& message) {
    auto card = cardBody(message);
    return card ? card->content : std::string();
}
std::string cardUrl(const Ref<IMMessage>& message) {
    auto card = cardBody(message);
    return card ? card->url : std::string();
}
std::string cardThumb(const Ref<IMMessage>& message) {
    auto card = cardBody(message);
    return card ? card->thumb : std::string();
}
long cardType(const Ref<IMMessage>& message) {
    auto card = cardBody(message);
    return card ? card->type : 0;
}

std::string gossipText(const Ref<IMMessage>& message) {
    if (!message) return "未知消息";
    if (message->msg_t == IMMessageTypeNotification) {
        auto body = std::dynamic_pointer_cast<IMNotificationMessageBody>(message->messageBody);
        if (!body) return "";
        auto parser = make<MyXmlDomParser>();
        // The order matters: only type 1 is parsed, and the root is asked for after parsing has
        // filled it. Markup that is not well-formed falls back to the raw content, even if part of
        // a tree was built.
        if (body->type != 1 || !parser->parserStr(body->content) || !parser->getRootNode()) return body->content;
        std::string text;
        for (const auto& child : parser->getRootNode()->getSonArray()) {
            // Children are either strings or nodes. For "<p>Hi <b>Ann</b>!</p>" the pieces are "Hi
            // ", the node value of b, and "!", joined in that order.
            if (const auto* piece = std::get_if<std::string>(&child)) text += *piece;
            else if (const auto* node = std::get_if<Ref<MyNode>>(&child); node && *node) text += (*node)->getNodeValue();
        }
        return text;
    }
    if (message->msg_t == IMMessageTypeCommand) {
        auto body = std::dynamic_pointer_cast<IMCmdMessageBody>(message->messageBody);
        return body ? jsonText(body->payload, "text") : std::string();
    }
    return "未知消息";
}

}  // namespace IMMessage_ViewModel
