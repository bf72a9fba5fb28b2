/*
 * Turns a message into a row: its sentence, its quoted text, its height and what a tap on it does.
 * One table keyed by type code drives all of that, and the static helpers work from the message
 * alone, so a height can be had before a cell exists. updateWithMessage stores the message and
 * fills the views, layoutSubviews then places them with the same measuring helpers, and the tap
 * handler reads the stored message and the link attributes put into the sentence. The height and
 * layout code must change together, or rows are cut off or left with gaps.
 */
#include "forum/personal/BBSMessageCell.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/text/NSString.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"

using namespace UIColor_VXCommon;

namespace {

constexpr CGFloat kMessageAvatarSide = 45;
// 10 before the avatar, its 45, and 10 after it.
constexpr CGFloat kMessageTextLeft = 65;
// Everything but the sentence and the quote: 15 above the name, 7 below it, and 31 for the name
// line and the space at the bottom.
constexpr CGFloat kMessageBaseHeight = 53;
constexpr const char* kMessageNoticeIcon = "BBSFramework.bundle/ic_bbs_notice_n.png";
constexpr const char* kMessageAvatarPlaceholder = "ic_my_defaultavatar_n.png";

// The quote names the message field shown beneath the sentence; an empty rowAction means a tap
// outside the avatar and the links does nothing.
struct MessageType {
    int64_t code;
    const char* sentence;
    enum Quote { None, Post, Comment, Recomment } quote;
    std::optional<long> rowAction;
};
// Each code appears once and the order is free, since the lookup scans the table. A new notice of
// the forum itself must also go into the set in isSystemMessage, or it is shown with a member's
// avatar and name.
constexpr MessageType kMessageTypes[] = {
    {101, "评论了您的帖子 <#thread#>", MessageType::Post, BBSMessageCellActionPost},
    {102, "赞了您的帖子 <#thread#>", MessageType::None, BBSMessageCellActionThread},
    {201, "回复了您的评论，来自 <#thread#>", MessageType::Comment, BBSMessageCellActionComment},
    {202, "赞了您的评论，来自 <#thread#>", MessageType::None, BBSMessageCellActionPost},
    {301, "回复了您的回复，来自 <#thread#>", MessageType::Recomment, BBSMessageCellActionReply},
    {401, "您的帖子 <#thread#> 被管理员加精了", MessageType::None, BBSMessageCellActionThread},
    {402, "您的帖子 <#thread#> 被管理员置顶了", MessageType::None, BBSMessageCellActionThread},
    {403, "您的帖子 <#thread#> 由于<#reason#>被举报删除", MessageType::None, std::nullopt},
    {404, "您对帖子 <#thread#> 的举报无效", MessageType::None, BBSMessageCellActionThread},
    {405, "管理员恢复了您被删除的帖子 <#thread#>", MessageType::None, BBSMessageCellActionThread},
    {406, "您的帖子 <#thread#> 成为热门帖子了", MessageType::None, BBSMessageCellActionThread},
    {407, "您的帖子 <#thread#> 被管理员取消加精了", MessageType::None, BBSMessageCellActionThread},
    {408, "您的帖子 <#thread#> 被管理员取消置顶了", MessageType::None, BBSMessageCellActionThread},
    {501, "您已被禁言，<#banning#> 天内不能发帖、评论及回复", MessageType::None, std::nullopt},
    {502, "您已被解除禁言", MessageType::None, std::nullopt},
    {503, "您已成为 <#group#> 小组的管理员", MessageType::None, BBSMessageCellActionGroup},
    {504, "您在 <#group#> 小组的管理员申请由于<#reason#>被驳回", MessageType::None, BBSMessageCellActionGroup},
};

// The result points into the constant table, so it stays valid and nobody frees it; null means an
// unknown code.
const MessageType* messageType(int64_t code) {
    for (const auto& t : kMessageTypes)
        if (t.code == code) return &t;
    return nullptr;
}

// The one 12-point font of the sentences and of every measure of them.
const Ref<UIFont>& sentenceFont() {
    static const Ref<UIFont> font = UIFont::systemFontOfSize(12);
    return font;
}

// Rounded up so the second line keeps its last fraction of a point: a line height of 14.3 would
// give 28.6, hence 29. Both the row height and the layout cap the sentence with this.
CGFloat twoLines() { return std::ceil(sentenceFont()->lineHeight() * 2); }

TextAttributes baseAttributes() {
    TextAttributes a;
    a.font = sentenceFont();
    a.foregroundColor = bbs_grey_400();
    return a;
}

// Replaces the first placeholder with a piece of its own attributes.
void replaceWithPiece(const Ref<NSMutableAttributedString>& text, const char* placeholder, const std::string& piece,
                      const TextAttributes& attributes) {
    const NSRange at = NSString_rangeOfString(text->string(), placeholder);
    // The caller tries every placeholder on every template, so not finding one is the normal case
    // and leaves the text alone.
    if (at.location == NSNotFound) return;
    text->replaceCharactersInRange(at, make<NSAttributedString>(piece, attributes));
}

// Replaces the first placeholder's characters; the text keeps the attributes around it.
void replaceCharacters(const Ref<NSMutableAttributedString>& text, const char* placeholder, const std::string& piece) {
    const NSRange at = NSString_rangeOfString(text->string(), placeholder);
    if (at.location == NSNotFound) return;
    text->replaceCharactersInRange(at, piece);
}

}  // namespace

// --- the model

bool BBSMessage::isSystemMessage() const {
    // Decides more than the look: for these codes a tap on the picture does nothing, as there is
    // no member to open.
    static const std::set<int64_t> codes{401, 402, 403, 404, 405, 406, 407, 408, 501, 502, 503, 504};
    return codes.count(type) > 0;
}

// --- texts and sizes

Ref<NSAttributedString> BBSMessageCell::messageAttributedTextWithMessage(const Ref<BBSMessage>& message) {
    const MessageType* t = message ? messageType(message->type) : nullptr;
    // An empty text measures as 0 high, so an unknown type adds no sentence height.
    if (!t) return make<NSAttributedString>();
    auto text = make<NSMutableAttributedString>(t->sentence, baseAttributes());
    // Copied from the base so that links keep the 12-point font the measuring relies on; only the
    // colour differs.
    TextAttributes link = baseAttributes();
    link.foregroundColor = bbs_orange();
    // The title of a deleted thread gets a grey background instead of a link. A tap on it
    // therefore falls back to the row action, which 403 does not have. The spaces around the title
    // widen the background.
    if (message->type == 403) {
        TextAttributes framed = baseAttributes();
        framed.backgroundColor = bbs_grey_100();
        replaceWithPiece(text, "<#thread#>", " " + message->threadTitle.value_or("标题") + " ", framed);
    } else {
        TextAttributes thread = link;
        // This value is how the tap handler later recognises the title, by comparing it with the
        // same constant.
        thread.link = std::string(kThreadLink);
        replaceWithPiece(text, "<#thread#>", message->threadTitle.value_or("标题"), thread);
    }
    TextAttributes group = link;
    group.link = std::string(kGroupLink);
    replaceWithPiece(text, "<#group#>", message->groupName.value_or("小组"), group);
    // With bannedDays at 3, type 501 reads "您已被禁言，3 天内不能发帖、评论及回复".
    replaceCharacters(text, "<#banning#>", std::to_string(message->bannedDays));
    replaceCharacters(text, "<#reason#>", message->reason.value_or(""));
    return text;
}

// Empty both for types that quote nothing and for a quoted field the message lacks; the callers
// treat the two alike.
std::optional<std::string> BBSMessageCell::contentTextWithMessage(const Ref<BBSMessage>& message) {
    const MessageType* t = message ? messageType(message->type) : nullptr;
    if (!t) return std::nullopt;
    switch (t->quote) {
        case MessageType::Post: return message->postContent;
        case MessageType::Comment: return message->commentContent;
        case MessageType::Recomment: return message->recommentContent;
        case MessageType::None: break;
    }
    return std::nullopt;
}

// An unknown code and a known one without an action, such as 501, give the same empty result.
std::optional<long> BBSMessageCell::rowActionOfType(int64_t type) {
    const MessageType* t = messageType(type);
    return t ? t->rowAction : std::nullopt;
}

CGSize BBSMessageCell::sizeWithAttributedString(const Ref<NSAttributedString>& text, CGSize size) {
    if (!text || text->length() == 0) return {0, 0};
    // The line fragment option makes the measure wrap over several lines instead of taking the
    // text as a single one.
    const CGRect r =
        text->boundingRectWithSize(size, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingTruncatesLastVisibleLine);
    return {std::ceil(r.size.width), std::ceil(r.size.height)};
}

CGSize BBSMessageCell::sizeWithString(const std::string& text, CGSize size, const TextAttributes& attributes) {
    if (text.empty()) return {0, 0};
    const CGRect r = NSString_Drawing::boundingRectWithSize(
        text, size, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingTruncatesLastVisibleLine, attributes);
    return {std::ceil(r.size.width), std::ceil(r.size.height)};
}

// cellWidth must be the width the content view will have, because layoutSubviews measures with
// that one. At 320 the text gets 245; a sentence 15 high and a quote 17 high then make 15 + 53 +
// 17 + 10 = 95. Only the sentence is capped at two lines, the quote counts in full.
CGFloat BBSMessageCell::cellHeightWithMessage(const Ref<BBSMessage>& message, CGFloat cellWidth) {
    const CGFloat w = cellWidth - 10 - kMessageAvatarSide - 10 - 10;
    const CGSize unbounded{w, 100000};
    CGFloat height = std::min(sizeWithAttributedString(messageAttributedTextWithMessage(message), unbounded).height, twoLines()) +
                     kMessageBaseHeight;
    const std::string quoted = contentTextWithMessage(message).value_or("");
    if (!quoted.empty()) {
        TextAttributes a;
        // Must match the font given to contentLabel in didInit, which is what the layout measures
        // with.
        a.font = UIFont::systemFontOfSize(14);
        height += sizeWithString(quoted, unbounded, a).height + 10;
    }
    return height;
}

// --- the row

void BBSMessageCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    auto avatar = imageView();
    // Half the side makes the picture a circle, here 22.5; clipping is what cuts the image to it.
    avatar->layer()->cornerRadius = kMessageAvatarSide / 2;
    avatar->setClipsToBounds(true);
    avatar->contentMode = UIViewContentModeScaleAspectFill;
    // Image views ignore touches by default, so the avatar's recognizer would never fire without
    // this.
    avatar->userInteractionEnabled = true;
    textLabel()->setFont(UIFont::systemFontOfSize(16));
    textLabel()->textColor = bbs_grey_600();
    detailTextLabel()->setFont(UIFont::systemFontOfSize(12));
    detailTextLabel()->textColor = bbs_grey_400();

    messageTextView = make<UITextView>();
    // No inset and no line padding: the text starts at the view's very edges.
    messageTextView->textContainerInset = {0, -UITextView::kLineFragmentPadding, 0, -UITextView::kLineFragmentPadding};
    messageTextView->editable = false;
    // A text view follows links by itself only while selectable; with that off, link taps are left
    // to the recognizer below.
    messageTextView->selectable = false;
    messageTextView->scrollEnabled = false;
    messageTextView->setBackgroundColor(UIColor::clearColor());
    messageTextView->userInteractionEnabled = true;
    contentView()->addSubview(messageTextView);

    contentLabel = make<UILabel>();
    contentLabel->setFont(UIFont::systemFontOfSize(14));
    contentLabel->textColor = bbs_grey_600();
    contentLabel->setNumberOfLines(0);
    contentLabel->setHidden(true);
    contentView()->addSubview(contentLabel);

    separator_ = make<UIView>();
    separator_->setBackgroundColor(bbs_grey_200());
    contentView()->addSubview(separator_);

    auto me = self<BBSMessageCell>();
    // A recognizer belongs to one view, so each target gets its own; all share one handler, which
    // tells them apart by the recognizer's view.
    for (const Ref<UIView>& target : {Ref<UIView>(avatar), Ref<UIView>(messageTextView), contentView()})
        target->addGestureRecognizer(make<UITapGestureRecognizer>(me, &BBSMessageCell::didTapWithGestureRecognizer));
}

// The order matters: the time is placed first because the name gets only the room left of it, then
// the sentence hangs below the name and the quote below the sentence. The base call comes first
// since it sets frames for the standard views, which are replaced here.
void BBSMessageCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGFloat W = contentView()->bounds().size.width;
    imageView()->setFrame({10, 10, kMessageAvatarSide, kMessageAvatarSide});
    const CGSize time = detailTextLabel()->sizeThatFits({W, 100});
    detailTextLabel()->setFrame({W - 10 - std::ceil(time.width), 15, std::ceil(time.width), std::ceil(time.height)});
    const CGSize name = textLabel()->sizeThatFits({W, 100});
    // At a width of 320 with a time 50 wide, the time starts at 260 and the name may take 195. The
    // floor of 0 keeps the width from going negative in a very narrow row.
    const CGFloat nameWidth = std::max<CGFloat>(0, detailTextLabel()->frame().origin.x - kMessageTextLeft);
    textLabel()->setFrame({kMessageTextLeft, 15, std::min(std::ceil(name.width), nameWidth), std::ceil(name.height)});
    const CGFloat width = W - kMessageTextLeft - 10;
    const CGFloat sentence =
        std::min(sizeWithAttributedString(messageTextView->attributedText(), {width, 100000}).height, twoLines());
    messageTextView->setFrame({kMessageTextLeft, CGRectGetMaxY(textLabel()->frame()) + 7, width, sentence});
    TextAttributes quoted;
    quoted.font = contentLabel->font();
    const CGFloat quotedHeight = sizeWithString(contentLabel->text(), {width, 100000}, quoted).height;
    contentLabel->setFrame({kMessageTextLeft, CGRectGetMaxY(messageTextView->frame()) + 10, width, quotedHeight});
    separator_->setFrame({kMessageTextLeft, 0, W - kMessageTextLeft, 0.5});
}

void BBSMessageCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    message = nullptr;
    // Otherwise a slow avatar of the old message could land in the row after it has been given to
    // another.
    UIImageView_WebCache::cancelCurrentImageLoad(imageView());
    imageView()->setImage(nullptr);
    textLabel()->setText("");
    detailTextLabel()->setText("");
    messageTextView->setAttributedText(make<NSAttributedString>());
    contentLabel->setText("");
}

void BBSMessageCell::updateWithMessage(const Ref<BBSMessage>& shown, const NSIndexPath&) {
    message = shown;
    // A null message leaves the views as they are, and taps on the row are ignored.
    if (!shown) return;
    if (shown->isSystemMessage()) {
        // An avatar still loading for an earlier message would otherwise replace the notice icon.
        UIImageView_WebCache::cancelCurrentImageLoad(imageView());
        imageView()->setImage(UIImage::imageNamed(kMessageNoticeIcon));
        textLabel()->setText("社区消息");
    } else {
        std::string url;
        if (shown->userAvatarURLString && !shown->userAvatarURLString->empty()) {
            // The picture is requested in pixels: 45 points on a screen of scale 3 make 135.
            const int side = static_cast<int>(kMessageAvatarSide * UIScreen::mainScreen()->scale());
            url = fmt::format("{}@0e_{}w_{}h_1c_0i_1o_90Q_1x.png", *shown->userAvatarURLString, side, side);
        }
        // A pending load must not keep the image view alive, so the callback holds it weakly.
        Weak<UIImageView> weakAvatar = imageView();
        UIImageView_WebCache::setImageWithURL(
            imageView(), url, UIImage::imageNamed(kMessageAvatarPlaceholder), 0,
            [weakAvatar](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType cacheType, const std::string&) {
                auto avatar = weakAvatar.lock();
                // Only a freshly downloaded picture fades in; one from a cache appears at once,
                // which avoids flicker while scrolling.
                if (!avatar || !image || cacheType != ImageCacheTypeNone) return;
                auto fade = CATransition::animation();
                fade->duration = 0.2;
                fade->timingFunction = kCAMediaTimingFunctionEaseInEaseOut;
                fade->type = kCATransitionFade;
                avatar->layer()->addAnimation(fade, "fade");
            });
        textLabel()->setText(shown->userName ? *shown->userName : std::to_string(shown->userID));
    }
    detailTextLabel()->setText(shown->timestamp.value_or(""));
    messageTextView->setAttributedText(messageAttributedTextWithMessage(shown));
    const std::string quoted = contentTextWithMessage(shown).value_or("");
    contentLabel->setText(quoted);
    contentLabel->setHidden(quoted.empty());
    // The frames depend on the texts just set, so a cell that keeps its size still needs a new
    // layout.
    setNeedsLayout();
}

// The avatar stands alone, a link in the sentence comes next, and anything else takes the action
// of the type. For type 101, a tap on the title gives Thread and one on the words around it gives
// Post.
void BBSMessageCell::didTapWithGestureRecognizer(const Ref<UITapGestureRecognizer>& recognizer) {
    if (!message) return;
    std::optional<long> action;
    auto tapped = recognizer->view();
    if (tapped == imageView()) {
        if (!message->isSystemMessage()) action = BBSMessageCellActionUserHomePage;
    } else {
        bool decided = false;
        if (tapped == messageTextView) {
            auto text = messageTextView->attributedText();
            if (text && text->length() > 0) {
                const CGPoint p = recognizer->locationInView(messageTextView);
                const CGPoint inContainer{p.x - messageTextView->textContainerInset.left - UITextView::kLineFragmentPadding,
                                          p.y - messageTextView->textContainerInset.top};
                unsigned long index = messageTextView->layoutManager()->characterIndexNearestToPoint(inContainer);
                if (index != NSNotFound) {
                    // Keeps the index on a real character for the attribute lookup; the length is
                    // known to be above 0 here, so the unsigned subtraction cannot wrap.
                    index = std::min(index, text->length() - 1);
                    const std::string link = text->attributesAtIndex(index).text.link.value_or("");
                    if (!link.empty()) {
                        // Set for any link, so a tap on one never falls through to the row action.
                        decided = true;
                        if (link == kThreadLink) action = BBSMessageCellActionThread;
                        else if (link == kGroupLink) action = BBSMessageCellActionGroup;
                    }
                }
            }
        }
        if (!decided) action = rowActionOfType(message->type);
    }
    if (!action) return;
    // The delegate is held weakly; if it is gone or was never set, the tap has no effect.
    if (auto d = delegate.lock()) d->messageCell_didSelectAction(self<BBSMessageCell>(), *action);
}
