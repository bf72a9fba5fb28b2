/*
 * Shows a fixed-size placeholder for an empty order list, with a message, pictures and two
 * buttons. didInit builds the content, the setters attach actions and change the message, and
 * showWithY and dissmiss put the view into a parent and take it out.
 */
#include "order/lists/NonOrderView.h"

#include "platform/uikit/images/UIImage.h"

namespace {

Ref<UIButton> wideButton(const char* title, const char* background, CGFloat y) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake((NonOrderView::kWidth - 170) / 2, y, 170, 35));
    auto image = UIImage::imageNamed(background);
    // The 4-point caps keep the corners in shape while the middle stretches to 170 by 35. A
    // missing image is passed on as null, not dereferenced.
    button->setBackgroundImage(image ? image->stretchableImageWithLeftCapWidth(4, 4) : image, UIControlStateNormal);
    button->setTitle(std::string(title), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    return button;
}

}  // namespace

void NonOrderView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    imageView = make<UIImageView>(CGRectMake(0, 60, kWidth, 190));
    imageView->setImage(UIImage::imageNamed("bg_arrangecourses@2x"));
    imageView->setBackgroundColor(UIColor::clearColor());
    addSubview(imageView);
    messageLabel = make<UILabel>(CGRectMake(0, 0, kWidth, 20));
    messageLabel->setFont(UIFont::systemFontOfSize(20));
    messageLabel->textColor = UIColor::blackColor();
    messageLabel->textAlignment = NSTextAlignmentCenter;
    messageLabel->setText("暂无订单");
    addSubview(messageLabel);
    searchButton = wideButton("搜索老师", "btn_orange_normal", kHeight - 87);
    addSubview(searchButton);
    // Placed from the search button: that one starts at kHeight - 87 and is 35 high, so after a
    // gap of 5 this one starts at kHeight - 47 and ends 12 above the bottom.
    recommendButton = wideButton("为我推荐", "btn_deepblue_normal", CGRectGetMaxY(searchButton->frame()) + 5);
    addSubview(recommendButton);
    // The figure starts 52.5 above the search button and is 55 high, so its feet overlap the
    // button by 2.5. It is added last to be drawn in front.
    figureView = make<UIImageView>(CGRectMake(70, searchButton->frame().origin.y - 52.5, 40, 55));
    figureView->setImage(UIImage::imageNamed("ic_character_teacher"));
    addSubview(figureView);
}

void NonOrderView::setSearchAction(UITargetAction action) {
    searchButton->addAction(std::move(action), UIControlEventTouchUpInside);
}

void NonOrderView::setRecommandAction(UITargetAction action) {
    recommendButton->addAction(std::move(action), UIControlEventTouchUpInside);
}

void NonOrderView::showWithY(CGFloat y, const Ref<UIView>& inView) {
    if (!inView) return;
    // Centred for the parent's width at this moment; a parent that changes width later needs
    // another call.
    setFrame(CGRectMake((inView->bounds().size.width - kWidth) / 2, y, kWidth, kHeight));
    inView->addSubview(self<UIView>());
}

// Message and actions stay with the view, so a caller that still holds it can show it again.
void NonOrderView::dissmiss() { removeFromSuperview(); }

void NonOrderView::setMessage(const std::string& message) { messageLabel->setText(message); }
