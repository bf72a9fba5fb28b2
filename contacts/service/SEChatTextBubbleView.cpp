/*
 * Shows a message's plain text in a bubble whose size follows the text. The static measuring
 * helper gives the live view its size and the table its row height, so both wrap the text at the
 * same width and font. Set the model before asking for a size, since sizeThatFits reads the stored
 * model and layoutSubviews then works from the bounds that size produced.
 */
#include "contacts/service/SEChatTextBubbleView.h"

#include <algorithm>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr CGFloat kTextBubbleMaxWidth = 239;
constexpr CGFloat kTextBubbleMinHeight = 40;
}  // namespace

void SEChatTextBubbleView::didInit() {
    SEChatBaseBubbleView::didInit();
    textLabel = make<UILabel>();
    textLabel->setNumberOfLines(0);
    textLabel->lineBreakMode = textLabelLineBreakModel();
    textLabel->setFont(textLabelFont());
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->userInteractionEnabled = false;
    addSubview(textLabel);
}

Ref<UIFont> SEChatTextBubbleView::textLabelFont() { return UIFont::systemFontOfSize(14); }

CGSize SEChatTextBubbleView::measured(const std::string& text) {
    return NSString_utils::stringSizeWithFont(text, textLabelFont(), {kTextWidth, 100000});
}

void SEChatTextBubbleView::setModel(const Ref<SEMessageModel>& message) {
    SEChatBaseBubbleView::setModel(message);
    textLabel->setText(message ? message->contentText() : std::string());
    textLabel->textColor = UIColor_VXCommon::vx_grey_600();
}

// The size offered is ignored; only the text decides. A missing model is measured as empty text.
CGSize SEChatTextBubbleView::sizeThatFits(CGSize) {
    const CGSize text = measured(model ? model->contentText() : std::string());
    // Text 120 wide gives a bubble of 159 and, after the 31 of side insets, a label of 128: 8
    // points to spare against an early wrap.
    const CGFloat width = text.width > kTextWidth ? kTextBubbleMaxWidth : text.width + 39;
    return {width, std::max<CGFloat>(text.height + 26, kTextBubbleMinHeight)};
}

CGFloat SEChatTextBubbleView::heightForBubbleWithObject(const Ref<SEMessageModel>& message) {
    // The 40-point minimum is left out here: SEChatViewCell gives any height up to 40 the same
    // 56-point row.
    return measured(message ? message->contentText() : std::string()).height + 26;
}

void SEChatTextBubbleView::layoutSubviews() {
    SEChatBaseBubbleView::layoutSubviews();
    // The tail side takes 5 points: the user's tail is on the right, the service's on the left.
    const CGSize size = bounds().size;
    // Whichever side starts at 13, the other keeps 18, so 31 comes off the width in both cases.
    const CGFloat x = model && model->isSender ? 13 : 18;
    textLabel->setFrame({x, 13, size.width - 31, size.height - 26});
}
