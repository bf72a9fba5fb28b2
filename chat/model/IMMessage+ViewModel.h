#pragma once
// The display values of an IM message, computed on every call from the message, its body, the
// logged-in IM owner and the sender's record; the cells and the list read these, never the
// records. Addresses a peer sent count only as http(s): a peer's file: URL is never read.

#include <optional>
#include <string>

#include "im/core/Models/IMMessage.h"
#include "platform/uikit/CGGeometry.h"

class NSAttributedString;

namespace IMMessage_ViewModel {
// Sent by the logged-in IM user under its own role.
bool isMySend(const Ref<IMMessage>& message);
long deliveryStatus(const Ref<IMMessage>& message);  // 1 sending, 2 sent, 3 failed
// The sender's remark name when set, else the name.
std::string nickName(const Ref<IMMessage>& message);
// The group name line: the role tag, a space and the nick name.
std::string nickNameText(const Ref<IMMessage>& message);
// The same line with the tag in white on its colour; the rest takes the label's own look.
Ref<NSAttributedString> nickNameAttri(const Ref<IMMessage>& message);
// The role tag of a group name line and its background (r, g, b of 255); "" has none.
struct RoleTag {
    const char* text;
    int red, green, blue;
};
RoleTag roleTag(long senderRole);
// "" without a body, the text of a text body, nothing for other bodies.
std::optional<std::string> content(const Ref<IMMessage>& message);
std::optional<std::string> headImageURL(const Ref<IMMessage>& message);
CGSize imageSize(const Ref<IMMessage>& message);
std::optional<std::string> imageURL(const Ref<IMMessage>& message);
// An emoji: its name, its picture's web address and its shown size (always 60 × 60).
std::string emojiName(const Ref<IMMessage>& message);
std::optional<std::string> emojiImageURL(const Ref<IMMessage>& message);
inline CGSize emojiSize(const Ref<IMMessage>&) { return {60, 60}; }
// A voice clip: the file URL of its clip in the chat's voice folder, else its web address.
std::optional<std::string> audioURL(const Ref<IMMessage>& message);
long time(const Ref<IMMessage>& message);  // the clip's length in seconds
bool isPlayed(const Ref<IMMessage>& message);
bool isPlaying(const Ref<IMMessage>& message);
// A card: the card body's fields ("" and 0 without a card body).
std::string cardTitle(const Ref<IMMessage>& message);
std::string cardContent(const Ref<IMMessage>& message);
std::string cardUrl(const Ref<IMMessage>& message);
std::string cardThumb(const Ref<IMMessage>& message);
long cardType(const Ref<IMMessage>& message);
// The plain text of a notification (its markup's pieces joined, or its content as given) or
// of a command ("text" of its payload); "未知消息" for other types.
std::string gossipText(const Ref<IMMessage>& message);
// A web address as given, when it is one (http or https); nothing otherwise.
std::optional<std::string> webAddress(const std::string& text);
}  // namespace IMMessage_ViewModel
