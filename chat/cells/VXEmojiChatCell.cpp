/*
 * Fills and sizes the bubble of an emoji message. setCellInfo picks the picture and forces a
 * layout pass, in which layoutSubviews fits picture and bubble before the base class runs its own
 * layout. The copied text is built from the same emoji name that picks the picture.
 */
#include "chat/cells/VXEmojiChatCell.h"

#include <algorithm>

#include "chat/input/emoji/VXFacialView.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "foundation/kit/categories/UIImageView+Aliyun.h"
#include "platform/foundation/NSURL.h"

VXChatCellClass VXEmojiChatCell::cellClass() { return bubbleCellClass<VXEmojiChatCell>("VXEmojiChatCell"); }

void VXEmojiChatCell::didInit() {
    VXChatBaseCell::didInit();
    emojiImageView = make<UIImageView>(CGRect{5, 0, 60, 60});
    emojiImageView->accessibilityIdentifier = "chat.emoji.picture";
    bubbleContainerView->addSubview(emojiImageView);
    copyMenuEnabled = true;
}

std::optional<std::string> VXEmojiChatCell::copyText() const {
    const std::string name = IMMessage_ViewModel::emojiName(message);
    // Without a name there is no token to build, so nothing is offered instead of an empty one.
    if (name.empty()) return std::nullopt;
    return "(*" + name + "*)";
}

void VXEmojiChatCell::setCellInfo(const Ref<IMMessage>& newMessage, const NSIndexPath& path) {
    VXChatBaseCell::setCellInfo(newMessage, path);
    // A reused cell would otherwise keep the earlier emoji when neither source below has a
    // picture.
    emojiImageView->setImage(nullptr);
    if (auto picture = VXFacialView::imageNamedWithEmoji(IMMessage_ViewModel::emojiName(message)))
        emojiImageView->setImage(UIImage::imageNamed(*picture));
    else if (auto url = IMMessage_ViewModel::emojiImageURL(message))
        UIImageView_Aliyun::vxck_setAliyunImageWithURL(emojiImageView, NSURL::URLWithString(*url), nullptr, {60, 60});
    setNeedsLayout();
    layoutIfNeeded();
}

void VXEmojiChatCell::layoutSubviews() {
    CGSize size = IMMessage_ViewModel::emojiSize(message);
    if (size.width <= 0 || size.height <= 0) size = {60, 60};
    // The longer side becomes 60: a picture of 120 by 240 is scaled by 0.25 to 30 by 60, in a
    // bubble 35 wide.
    const CGFloat scale = 60 / std::max(size.width, size.height);
    size = {size.width * scale, size.height * scale};
    CGRect picture = emojiImageView->frame();
    // The bubble's spare 5 points lie left of a received picture and right of the user's own.
    picture.origin.x = IMMessage_ViewModel::isMySend(message) ? 0 : 5;
    picture.size = size;
    emojiImageView->setFrame(picture);
    CGRect bubble = bubbleContainerView->frame();
    bubble.size = {size.width + 5, size.height};
    bubbleContainerView->setFrame(bubble);
    VXChatBaseCell::layoutSubviews();
}
