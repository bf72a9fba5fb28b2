/*
 * Draws one row of the conversation list: avatar, name, time, preview line and an unread mark.
 * Setting a conversation stores it, fills the views from it and asks for a new layout, since the
 * widths of the time and the badge depend on their text. A saved draft takes precedence over the
 * last message for both the preview and the time. Cells are reused, so each fill has to set again
 * whatever an earlier conversation may have changed.
 */
#include "contacts/list/ChatListCell.h"

#include <algorithm>

#include "app/Base/NSDate+CategoryExt.h"
#include "chat/draft/VXChatDraft.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "chat/model/VXChatInfo.h"
#include "contacts/model/Conversation+ViewModel.h"
#include "foundation/common/NSDate+Category.h"
#include "im/core/Models/Group.h"
#include "im/core/Models/IMMessage.h"
#include "im/core/Models/IMMessageBody.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kRowAvatarSide = 46;
// Compared with the contact type: the first two get a fixed name and icon, the third may show a
// dot in place of the count.
constexpr long kSecretaryType = 100, kServiceType = 7, kGroupType = 1001;

// A notification's words without its markup.
std::string withoutMarkup(const std::string& text) {
    std::string out;
    // An opening bracket that is not closed drops the rest of the text, while a closing bracket
    // outside a tag is kept. Working byte by byte does not harm UTF-8, whose multi-byte characters
    // contain no ASCII bytes.
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) out += c;
    }
    return out;
}

// A body of an unexpected class, or none, fails its cast and gives an empty preview instead of a
// fault; a command falls back to a general word.
std::string previewOfMessage(const Ref<IMMessage>& message) {
    const auto& body = message->messageBody;
    switch (message->msg_t) {
        case IMMessageTypeText: return IMMessage_ViewModel::content(message).value_or("");
        case IMMessageTypeImage: return "[图片]";
        case IMMessageTypeVoice: return "[声音]";
        case IMMessageTypeLocation: return "[位置]";
        case IMMessageTypeNotification:
            if (auto n = std::dynamic_pointer_cast<IMNotificationMessageBody>(body)) return withoutMarkup(n->content);
            return "";
        case IMMessageTypeCard:
            if (auto card = std::dynamic_pointer_cast<IMCardMessageBody>(body)) return "[" + card->title + "]";
            return "";
        case IMMessageTypeEmoji: return "[" + IMMessage_ViewModel::emojiName(message) + "]";
        case IMMessageTypeCommand: {
            auto cmd = std::dynamic_pointer_cast<IMCmdMessageBody>(body);
            const std::string text = cmd && cmd->payload.is_object() ? jsonString(cmd->payload, "text") : std::string();
            return text.empty() ? "[消息]" : text;
        }
        default: return "";
    }
}

// Drafts are looked up by the other side's id and role together, so both must match.
Ref<VXChatDraft> draftOf(const Ref<Conversation>& conversation) {
    auto target = VXChatInfo::withConversation(conversation);
    if (!target) return nullptr;
    return VXChatDraft::conversationDraftForUserId(target->getToId(), static_cast<int32_t>(target->getToRole()));
}
}  // namespace

void ChatListCell::didInit() {
    UITableViewCell::didInit();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;

    avatarContainer = make<UIView>(CGRect{0, 0, kRowAvatarSide, kRowAvatarSide});
    contentView()->addSubview(avatarContainer);
    imageView = make<AsynImageView>(CGRect{0, 0, kRowAvatarSide, kRowAvatarSide});
    imageView->setClipsToBounds(true);
    avatarContainer->addSubview(imageView);

    nameLabel = make<UILabel>();
    nameLabel->setFont(UIFont::systemFontOfSize(15));
    nameLabel->textColor = vx_grey_600();
    contentView()->addSubview(nameLabel);

    timeLabel = make<UILabel>();
    timeLabel->setFont(UIFont::systemFontOfSize(11));
    timeLabel->textColor = vx_grey_400();
    timeLabel->textAlignment = NSTextAlignmentRight;
    contentView()->addSubview(timeLabel);

    detailLabel = make<UILabel>();
    detailLabel->setFont(UIFont::systemFontOfSize(12));
    detailLabel->textColor = vx_grey_400();
    contentView()->addSubview(detailLabel);

    line = make<UIView>();
    line->setBackgroundColor(vx_grey_200());
    contentView()->addSubview(line);

    // The badge belongs to the container and not to the image view, which clips to its rounded
    // bounds and would cut off the part that stands out above the avatar.
    countBadge = make<UILabel>();
    countBadge->setBackgroundColor(vx_orange());
    countBadge->textColor = UIColor::whiteColor();
    countBadge->setFont(UIFont::systemFontOfSize(12));
    countBadge->textAlignment = NSTextAlignmentCenter;
    countBadge->setClipsToBounds(true);
    countBadge->setHidden(true);
    avatarContainer->addSubview(countBadge);

    dot = make<UIView>(CGRect{40, 0, 6, 6});
    dot->setBackgroundColor(vx_orange());
    dot->layer()->cornerRadius = 3;
    dot->setHidden(true);
    avatarContainer->addSubview(dot);
}

void ChatListCell::setData(const Ref<Conversation>& conversation) {
    // A null conversation leaves the former data and texts in place and only asks for a layout.
    if (conversation) {
        data = conversation;
        loadViewData();
    }
    setNeedsLayout();
}

std::string ChatListCell::badgeText(long count) {
    // Empty text means no badge: 0 gives nothing, 99 gives "99" and 100 gives "99+".
    if (count < 1) return {};
    return count >= 100 ? "99+" : std::to_string(count);
}

void ChatListCell::loadViewData() {
    if (!data) return;
    const long unread = unreadMessageCountByConversation(data);
    const std::string time = lastMessageTimeByConversation(data);
    const auto preview = subTitleMessageByConversation(data);
    nameLabel->setText(Conversation_ViewModel::getContactName(data));

    const long type = Conversation_ViewModel::getContactType(data);
    if (type == kSecretaryType || type == kServiceType) {
        nameLabel->setText(type == kSecretaryType ? "系统通知" : "Quorvel小秘书");
        imageView->setImage(type == kSecretaryType ? UIImage::imageNamed("ic_news_radio_n")
                                                   : UIImage::imageNamed("ic_cservice_big_n"));
        // Both branches set the radius because the cell is reused: 0 undoes the circle of an
        // earlier row, and 23, half of the 46 side, restores it.
        imageView->layer()->cornerRadius = 0;
    } else {
        auto placeholder = UIImage::imageNamed("ic_my_defaultavatar_n");
        const std::string avatar = Conversation_ViewModel::getContactAvatar(data);
        if (avatar.empty()) {
            imageView->setImage(placeholder);
        } else {
            // Turns points into pixels: 80 at a screen scale of 2, 120 at 3.
            const CGFloat side = 40 * UIScreen::mainScreen()->scale();
            imageView->setImageWithURL(NSURL::URLWithString(avatar + AsynImageView::aliyunSuffix(1, side, side)), placeholder);
        }
        imageView->layer()->cornerRadius = kRowAvatarSide / 2;
    }
    detailLabel->setAttributedText(preview);
    timeLabel->setText(time);
    // The dot starts hidden on each fill, and only the group case below can show it.
    dot->setHidden(true);

    const std::string badge = badgeText(unread);
    countBadge->setText(badge.empty() ? "0" : badge);
    countBadge->setHidden(badge.empty());
    if (type == kGroupType) {
        auto group = data->chatToGroup();
        // For such a group 5 unread messages show the dot without a number, and 0 show neither.
        if (group && group->pushStatus == 1) {
            countBadge->setHidden(true);
            dot->setHidden(unread < 1);
        }
    }
    if (!countBadge->isHidden()) avatarContainer->bringSubviewToFront(countBadge);
}

std::string ChatListCell::lastMessageTimeByConversation(const Ref<Conversation>& conversation) {
    // The draft's own update time is shown, so time and preview describe the same thing.
    if (auto draft = draftOf(conversation)) return NSDate_CategoryExt::contactFormattedTime(draft->updateTime);
    auto last = conversation ? conversation->lastMessage() : nullptr;
    if (!last) return {};
    return NSDate_CategoryExt::contactFormattedTime(
        NSDate_Category::dateWithTimeIntervalInMilliSecondSince1970(static_cast<double>(last->createAt)));
}

long ChatListCell::unreadMessageCountByConversation(const Ref<Conversation>& conversation) {
    return conversation ? conversation->unReadNum : 0;
}

Ref<NSAttributedString> ChatListCell::subTitleMessageByConversation(const Ref<Conversation>& conversation) {
    if (auto draft = draftOf(conversation)) {
        auto text = make<NSMutableAttributedString>(std::string(kDraftPrefix) + " " + draft->content);
        TextAttributes red;
        red.foregroundColor = UIColor::colorWithRed(0xB8 / 255.0, 0, 0, 1);
        // The range covers the two brackets and the two characters between them, so it has to
        // change along with the prefix. The same text takes 8 bytes in UTF-8, which is why a byte
        // length would not fit here.
        text->addAttributes(red, NSRange{0, 4});  // "[草稿]" in UTF-16 units
        return text;
    }
    auto last = conversation ? conversation->lastMessage() : nullptr;
    std::string preview = last ? previewOfMessage(last) : std::string();
    // A last message exists only when the conversation does, so the pointer needs no second test.
    // A group message from Ann reading "hello" becomes "Ann:hello"; without a sender name the
    // colon is left out too.
    if (last && conversation->chat_t == IMChatTypeGroup) {
        const std::string sender = IMMessage_ViewModel::nickName(last);
        if (!sender.empty()) preview = sender + ":" + preview;
    }
    return make<NSAttributedString>(preview);
}

// Hides both unread marks until the next conversation is set; the texts and the image stay until
// they are overwritten.
void ChatListCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    countBadge->setHidden(true);
    dot->setHidden(true);
}

void ChatListCell::setHighlighted(bool highlighted, bool animated) {
    UITableViewCell::setHighlighted(highlighted, animated);
    // The selection style is none, so this colour change is the row's feedback to a touch.
    contentView()->setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}

void ChatListCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    const CGFloat W = size.width, H = size.height;
    avatarContainer->setFrame({15, H / 2 - kRowAvatarSide / 2, kRowAvatarSide, kRowAvatarSide});
    // The texts start at 15 + 46 + 15 = 76.
    const CGFloat left = 15 + kRowAvatarSide + 15;
    const CGFloat y = (H - 39) / 2;
    nameLabel->setFrame({left, y, 175, 19});
    const CGFloat timeWidth = timeLabel->sizeThatFits({W, 15}).width;
    timeLabel->setFrame({W - 15 - timeWidth, y, timeWidth, 15});
    // At a width of 375 this is 375 - 61 - 30 = 284, so the line ends at 360, the same 15 from the
    // edge as the time.
    detailLabel->setFrame({left, y + 19 + 8, W - (15 + kRowAvatarSide) - 30, 16});
    line->setFrame({left, H - 0.5, W - left, 0.5});
    // The badge's centre sits 40 right of and 5 below the avatar's corner.
    const CGSize badge = countBadge->sizeThatFits({100, 100});
    const CGFloat badgeHeight = std::max<CGFloat>(16, badge.height + 2);
    // The width never falls below the height, so a single digit gives a circle. Text measuring 7
    // by 15 gives 17 by 17, and 24 by 15 gives a pill of 32 by 17.
    const CGFloat badgeWidth = std::max(badgeHeight, badge.width + 8);
    countBadge->setFrame({40 - badgeWidth / 2, 5 - badgeHeight / 2, badgeWidth, badgeHeight});
    countBadge->layer()->cornerRadius = badgeHeight / 2;
}
