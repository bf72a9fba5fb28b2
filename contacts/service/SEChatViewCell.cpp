/*
 * Builds a row's bubble from the message type, sizes it when the message is set and places it
 * beside the avatar during layout. setupSubviewsForMessageModel has to run before setMessageModel,
 * which without a bubble just stores the message. Row heights come from static functions that need
 * no cell, so their type checks must match those in bubbleViewForMessageModel.
 */
#include "contacts/service/SEChatViewCell.h"

#include <cmath>
#include <cstdio>

#include "contacts/service/SEChatListBubbleView.h"
#include "contacts/service/SEChatTextBubbleView.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIScreen.h"

void SEChatViewCell::didInit() {
    SEChatBaseCell::didInit();
    // Half the side as radius makes a square avatar round; the mask clips the picture to it.
    headImageView->layer()->cornerRadius = kHeadSize / 2;
    headImageView->layer()->masksToBounds = true;
}

void SEChatViewCell::setupSubviewsForMessageModel(const Ref<SEMessageModel>& model) {
    SEChatBaseCell::setupSubviewsForMessageModel(model);
    bubbleView = bubbleViewForMessageModel(model);
    if (bubbleView) contentView()->addSubview(bubbleView);
}

Ref<SEChatBaseBubbleView> SEChatViewCell::bubbleViewForMessageModel(const Ref<SEMessageModel>& model) {
    if (!model) return nullptr;
    if (model->type == SEMessageModel::kTypeList) return make<SEChatListBubbleView>(CGRectZero);
    if (model->type == SEMessageModel::kTypeText) return make<SEChatTextBubbleView>(CGRectZero);
    return nullptr;
}

void SEChatViewCell::setMessageModel(const Ref<SEMessageModel>& model) {
    messageModel = model;
    if (!bubbleView) return;
    bubbleView->setModel(model);
    CGRect frame = bubbleView->frame();
    // The size is settled here; layoutSubviews later changes the origin alone.
    frame.size = bubbleView->sizeThatFits(contentView()->bounds().size);
    bubbleView->setFrame(frame);
    bubbleView->setNeedsLayout();
    setNeedsLayout();
}

void SEChatViewCell::layoutSubviews() {
    SEChatBaseCell::layoutSubviews();
    const CGRect head = headImageView->frame();
    if (bubbleView) {
        CGRect frame = bubbleView->frame();
        const bool sent = messageModel && messageModel->isSender;
        // A sent bubble ends 5 points left of the avatar: with the avatar at 270 and a bubble 159
        // wide, x is 106. A received one starts at 50.
        frame.origin = {sent ? head.origin.x - frame.size.width - 5 : 50, head.origin.y};
        bubbleView->setFrame(frame);
    }
    if (!messageModel) return;
    // A ready image wins over the URL. With neither, the picture is cleared so a reused cell does
    // not keep the previous author's.
    if (messageModel->avtorImage) {
        headImageView->setImage(messageModel->avtorImage);
        return;
    }
    if (messageModel->avtorUrl.empty()) {
        headImageView->setImage(nullptr);
        return;
    }
    // Points times screen scale, so the picture is requested in device pixels.
    const int side = static_cast<int>(kHeadSize * UIScreen::mainScreen()->scale());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", side, side);
    headImageView->setImageWithURL(NSURL::URLWithString(messageModel->avtorUrl + suffix),
                                   UIImage::imageNamed("ic_my_defaultavatar_n"));
}

CGFloat SEChatViewCell::bubbleViewHeightForMessageModel(const Ref<SEMessageModel>& model) {
    if (model && model->type == SEMessageModel::kTypeList) return SEChatListBubbleView::heightForBubbleWithObject(model);
    if (model && model->type == SEMessageModel::kTypeText) return SEChatTextBubbleView::heightForBubbleWithObject(model);
    return 40;
}

CGFloat SEChatViewCell::tableView_heightForRowAtIndexPath_withObject(const Ref<UITableView>&, const NSIndexPath&,
                                                                     const Ref<SEMessageModel>& model) {
    // Rounded down before the comparison: 66.7 becomes 66 and the row 82, while 40.5 becomes 40
    // and the row 56.
    const CGFloat height = std::floor(bubbleViewHeightForMessageModel(model));
    return height > 40 ? height + 16 : 56;
}
