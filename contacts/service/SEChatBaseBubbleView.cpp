/*
 * Keeps a background image filling the bubble and swaps it by the message's side whenever the
 * model is set; a null message gets the received look.
 */
#include "contacts/service/SEChatBaseBubbleView.h"

void SEChatBaseBubbleView::didInit() {
    UIView::didInit();
    backImageView = make<UIImageView>(bounds());
    backImageView->userInteractionEnabled = true;
    backImageView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(backImageView);
    setBackgroundColor(UIColor::clearColor());
}

void SEChatBaseBubbleView::setModel(const Ref<SEMessageModel>& message) {
    model = message;
    const bool sent = message && message->isSender;
    auto image = UIImage::imageNamed(sent ? "bg_messages_blue_n" : "bg_messages_blueline_n");
    // Only the part past the caps stretches, so corners keep their shape.
    backImageView->setImage(image ? image->stretchableImageWithLeftCapWidth(sent ? 5 : 10, 28) : nullptr);
}
