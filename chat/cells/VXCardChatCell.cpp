/*
 * Shows a card's title, text and optional thumbnail in a bubble whose height follows its content.
 * setCellInfo stores the message through the base class and fills the views. layoutSubviews then
 * measures the texts, sets the bubble's height, lets the base class position it and places the
 * content inside. The width is fixed when the cell is built, from the screen's width.
 */
#include "chat/cells/VXCardChatCell.h"

#include <algorithm>

#include "chat/cells/VXImageChatCell.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "chat/model/VXChatRouterEvents.h"
#include "foundation/common/UIColor+Util.h"
#include "foundation/kit/categories/UIImageView+Aliyun.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr CGFloat kCardTitleFont = 16, kCardContentFont = 12, kCardThumb = 60;
// On a screen 320 points wide the bubble is 185 wide.
CGFloat cardBubbleWidth() { return UIScreen::mainScreen()->bounds().size.width - 135; }
}  // namespace

VXChatCellClass VXCardChatCell::cellClass() { return bubbleCellClass<VXCardChatCell>("VXCardChatCell"); }

void VXCardChatCell::didInit() {
    VXChatBaseCell::didInit();
    // The width stays; the height and the frames given to the labels below are placeholders until
    // layoutSubviews measures the content.
    bubbleContainerView->setFrame({0, 0, cardBubbleWidth(), 130});
    titleLabel = make<UILabel>(CGRect{10, 10, 100, 40});
    titleLabel->setFont(UIFont::systemFontOfSize(kCardTitleFont));
    titleLabel->textColor = UIColor_Util::colorWithHexString("#3C3D3D");
    titleLabel->setNumberOfLines(2);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->accessibilityIdentifier = "chat.card.title";
    contentLabel = make<UILabel>(CGRect{75, 55, 100, 75});
    contentLabel->setFont(UIFont::systemFontOfSize(kCardContentFont));
    contentLabel->textColor = UIColor_Util::colorWithHexString("#9D9E9E");
    contentLabel->setNumberOfLines(4);
    contentLabel->setBackgroundColor(UIColor::clearColor());
    cardImageView = make<UIImageView>(CGRect{10, 10, kCardThumb, kCardThumb});
    cardImageView->setClipsToBounds(true);
    for (const auto& view : std::vector<Ref<UIView>>{titleLabel, contentLabel, cardImageView})
        bubbleContainerView->addSubview(view);
}

Ref<UIImage> VXCardChatCell::bubbleImage() const {
    return VXImageChatCell::cardShapeImage(IMMessage_ViewModel::isMySend(message));
}

void VXCardChatCell::setCellInfo(const Ref<IMMessage>& newMessage, const NSIndexPath& path) {
    VXChatBaseCell::setCellInfo(newMessage, path);
    // Removes the thumbnail of the message the cell showed before, as the new one may have none.
    cardImageView->setImage(nullptr);
    titleLabel->setText(IMMessage_ViewModel::cardTitle(message));
    TextAttributes look;
    look.font = contentLabel->font();
    auto paragraph = make<NSMutableParagraphStyle>();
    paragraph->lineSpacing = 1;
    look.paragraphStyle = paragraph;
    contentLabel->setAttributedText(make<NSAttributedString>(IMMessage_ViewModel::cardContent(message), look));
    // A thumbnail a peer sent counts only as a web address.
    if (auto thumb = IMMessage_ViewModel::webAddress(IMMessage_ViewModel::cardThumb(message)))
        UIImageView_Aliyun::vxck_setAliyunImageWithURL(cardImageView, NSURL::URLWithString(*thumb), nullptr,
                                                       {kCardThumb, kCardThumb});
    backImageView->setImage(bubbleImage());
    setNeedsLayout();
    layoutIfNeeded();
}

void VXCardChatCell::layoutSubviews() {
    const CGFloat width = bubbleContainerView->frame().size.width;
    const CGFloat titleFont = titleLabel->font()->pointSize();
    // The 27 points are the side margins, 10 and 17. The height limit of 16 + 1 = 17 holds the
    // title to one line although the label allows two.
    CGSize title = titleLabel->sizeThatFits({width - 27, titleFont + 1});
    title.height = std::min(title.height, titleFont + 1);
    // Depends on the message's text, not on a loaded picture, so the height does not change when
    // the image arrives.
    const bool thumb = !IMMessage_ViewModel::cardThumb(message).empty();
    cardImageView->setHidden(!thumb);
    // With a bubble of 185 this leaves 91 points beside a thumbnail and 158 without one.
    const CGFloat contentWidth = thumb ? width - 27 - 7 - kCardThumb : width - 27;
    // At most 103 - 17 - 10 = 76 points of text.
    const CGFloat contentHeight = 103 - (titleFont + 1) - 10;
    CGSize content = contentLabel->sizeThatFits({contentWidth, contentHeight});
    content.width = std::min(content.width, contentWidth);
    content.height = std::min(content.height, contentHeight);
    // The 37 is 15 above the title, 10 below it and 12 at the bottom.
    CGFloat height = title.height + content.height + 37;
    // Makes room for the thumbnail beside short text: 97 is the same 37 plus 60. With a title of
    // 17 the height is at least 114, and the bubble 116.
    if (thumb) height = std::max(height, title.height + 97);
    CGRect bubble = bubbleContainerView->frame();
    bubble.size.height = height + 2;
    // Must precede the base layout, which fits the background to this size and centres the
    // delivery mark on it.
    bubbleContainerView->setFrame(bubble);
    VXChatBaseCell::layoutSubviews();
    // The wider margin of 17 is on the left for another sender's card and on the right for an own
    // one.
    const CGFloat x = IMMessage_ViewModel::isMySend(message) ? 10 : 17;
    titleLabel->textAlignment = NSTextAlignmentLeft;
    titleLabel->setFrame({x, 15, title.width, title.height});
    const CGFloat below = 15 + title.height + 10;
    cardImageView->setFrame({x, below, kCardThumb, kCardThumb});
    // 67 is the thumbnail's 60 plus a gap of 7.
    contentLabel->setFrame({thumb ? x + 67 : x, below, content.width, content.height});
}

void VXCardChatCell::bubbleViewPressed() { raise(kRouterEventChatCellBubbleCardEventName); }
