/*
 * Shows a picture message in a bubble of the picture's size. Two sizes derive from the message's
 * image size: downloadSize sets what is fetched and displaySize what is shown. The view fills its
 * frame and clips, so where the proportions differ the picture is cropped, not distorted.
 * setCellInfo starts the load and forces a layout pass, in which the bubble gets its size before
 * the base layout runs.
 */
#include "chat/cells/VXImageChatCell.h"

#include <algorithm>

#include "chat/images/LocalImageCache.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "chat/model/VXChatRouterEvents.h"
#include "foundation/kit/categories/UIImageView+Aliyun.h"
#include "platform/foundation/NSURL.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

VXChatCellClass VXImageChatCell::cellClass() { return bubbleCellClass<VXImageChatCell>("VXImageChatCell"); }

void VXImageChatCell::didInit() {
    VXChatBaseCell::didInit();
    chatImageView = make<UIImageView>();
    chatImageView->contentMode = UIViewContentModeScaleAspectFill;
    chatImageView->setClipsToBounds(true);
    chatImageView->userInteractionEnabled = true;
    chatImageView->accessibilityIdentifier = "chat.picture";
    bubbleContainerView->addSubview(chatImageView);
}

CGSize VXImageChatCell::displaySize(CGSize image) {
    // A missing side gives a 74 point square, which also keeps the division below from a zero
    // width.
    if (image.width == 0 || image.height == 0) return {74, 74};
    // An image of 1000 by 500 shows at 120 by 60; one of 100 by 1000 keeps its width but is held
    // to 240 high, so its ends are cropped.
    const CGFloat width = std::clamp<CGFloat>(image.width, 37, 120);
    return {width, std::clamp<CGFloat>(image.height * (width / image.width), 37, 240)};
}

CGSize VXImageChatCell::downloadSize(CGSize image) {
    const CGFloat w = image.width, h = image.height;
    if (w == 0 || h == 0) return {74, 74};
    // The longer side becomes 120 unless the shorter would then fall below 37, in which case the
    // shorter becomes 37 and the longer grows: 800 by 600 gives 120 by 90, and 1200 by 120 gives
    // 370 by 37.
    if (w > h) {
        const CGFloat scaled = h * 120 / w;
        return scaled < 37 ? CGSize{37 / scaled * 120, 37} : CGSize{120, scaled};
    }
    const CGFloat scaled = w * 120 / h;
    return scaled < 37 ? CGSize{37, 37 / scaled * 120} : CGSize{scaled, 120};
}

Ref<UIImage> VXImageChatCell::bubbleImage() const { return cardShapeImage(IMMessage_ViewModel::isMySend(message)); }

Ref<UIImage> VXImageChatCell::cardShapeImage(bool mine) {
    auto image = UIImage::imageNamed(mine ? "bg_card_right_n" : "bg_card_left_n");
    return image ? image->stretchableImageWithLeftCapWidth(mine ? 5 : 15, 35) : nullptr;
}

void VXImageChatCell::setCellInfo(const Ref<IMMessage>& newMessage, const NSIndexPath& path) {
    VXChatBaseCell::setCellInfo(newMessage, path);
    // A reused cell drops its old picture here, leaving the grey ground until a new one is set.
    chatImageView->setImage(nullptr);
    chatImageView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    const CGSize fetch = downloadSize(IMMessage_ViewModel::imageSize(message));
    // A file address comes only from the chat's own image folder; a peer's counts only as a web address.
    if (auto url = IMMessage_ViewModel::imageURL(message)) {
        auto address = NSURL::URLWithString(*url);
        if (address && address->isFileURL()) LocalImageCache::sharedInstance()->setLocalImage(*url, fetch, chatImageView);
        else UIImageView_Aliyun::vxck_setAliyunImageWithURL(chatImageView, address, nullptr, fetch);
    }
    setNeedsLayout();
    layoutIfNeeded();
}

void VXImageChatCell::layoutSubviews() {
    const CGSize size = displaySize(IMMessage_ViewModel::imageSize(message));
    chatImageView->setFrame({0, 0, size.width, size.height});
    CGRect bubble = bubbleContainerView->frame();
    bubble.size = size;
    bubbleContainerView->setFrame(bubble);
    VXChatBaseCell::layoutSubviews();
    // The picture takes the bubble's bounds again after the base layout, so that it matches
    // whatever that pass leaves.
    chatImageView->setFrame(bubbleContainerView->bounds());
    chatImageView->layer()->cornerRadius = 8;
}

void VXImageChatCell::bubbleViewPressed() { raise(kVXRouterEventImageBubbleTapEventName); }
