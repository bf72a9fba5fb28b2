#include "chat/cells/VXTextChatCell.h"

#include "chat/model/IMMessage+ViewModel.h"
#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/UIScreen.h"

namespace {
// The widest text: two margins of 10, two avatars of 40, and 35.
CGFloat textBubbleWidth() { return UIScreen::mainScreen()->bounds().size.width - 135; }
}  // namespace

VXChatCellClass VXTextChatCell::cellClass() {
    return {"VXTextChatCell", [] { return std::static_pointer_cast<UITableViewCell>(make<VXTextChatCell>()); },
            [](const Ref<IMMessage>& message, const NSIndexPath&) {
                return VXChatBaseCell::cellHeightWithInfo(message, [] { return std::static_pointer_cast<VXChatBaseCell>(make<VXTextChatCell>()); });
            }};
}

void VXTextChatCell::didInit() {
    VXChatBaseCell::didInit();
    bubbleContainerView->removeGestureRecognizer(tapGesture);
    displayTextView = make<UILabel>();
    displayTextView->setBackgroundColor(UIColor::clearColor());
    displayTextView->setFont(UIFont::systemFontOfSize(16));
    displayTextView->setNumberOfLines(0);
    displayTextView->lineBreakMode = NSLineBreakByWordWrapping;
    bubbleContainerView->addSubview(displayTextView);
}

std::string VXTextChatCell::displayText(const Ref<IMMessage>& message) {
    if (!message || message->msg_t != IMMessageTypeText) return kUnsupportedText;
    return IMMessage_ViewModel::content(message).value_or("");
}

void VXTextChatCell::setCellInfo(const Ref<IMMessage>& newMessage, const NSIndexPath& path) {
    VXChatBaseCell::setCellInfo(newMessage, path);
    backImageView->setImage(bubbleImage());
    displayTextView->setText(displayText(message));
    displayTextView->textColor =
        IMMessage_ViewModel::isMySend(message) ? UIColor::whiteColor() : UIColor_Util::colorWithHexString("#3c3d3d");
    setNeedsLayout();
    layoutIfNeeded();
}

void VXTextChatCell::layoutSubviews() {
    const CGSize text = displayTextView->sizeThatFits({textBubbleWidth(), 1e7});
    CGRect bubble = bubbleContainerView->frame();
    bubble.size = {std::ceil(text.width) + 24 + 7, std::ceil(text.height) + 24};
    bubbleContainerView->setFrame(bubble);
    VXChatBaseCell::layoutSubviews();
    const CGSize size = bubbleContainerView->frame().size;
    displayTextView->setFrame({IMMessage_ViewModel::isMySend(message) ? 12.0 : 19.0, 12, size.width - 31, size.height - 24});
}
