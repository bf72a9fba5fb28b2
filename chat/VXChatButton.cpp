#include "chat/VXChatButton.h"

#include "app/Base/AppNotifications.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "ui/widgets/UIColor+VXCommon.h"

#include <algorithm>


std::function<long()>& VXChatButton::unreadCountSource() {
    static std::function<long()> source;
    return source;
}

std::string VXChatButton::badgeText(long count) {
    if (count <= 0) return "";
    return count >= 100 ? "99+" : std::to_string(count);
}

VXChatButton::~VXChatButton() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXChatButton::didInit() {
    UIButton::didInit();
    badge_ = make<UILabel>(CGRect{0, 0, 16, 16});
    badge_->setFont(UIFont::systemFontOfSize(10));
    badge_->textColor = UIColor::whiteColor();
    badge_->textAlignment = NSTextAlignmentCenter;
    badge_->setBackgroundColor(UIColor_VXCommon::vx_red());
    badge_->layer()->cornerRadius = 8;
    badge_->setClipsToBounds(true);
    badge_->userInteractionEnabled = false;
    addSubview(badge_);
    setButtonStyle(0);
    NSNotificationCenter::defaultCenter()->addObserver(
        self(), [this](const NSNotification&) { refreshBadge(); }, kDidUpdateChatUnReadNumberNotification);
    refreshBadge();
}

void VXChatButton::setButtonStyle(long style) {
    style_ = style;
    if (style == 1) {
        setImage(UIImage::imageNamed("ic_nav_msg_orange_n"), UIControlStateNormal);
        setTitle(std::nullopt, UIControlStateNormal);
    } else {
        setImage(UIImage::imageNamed("ic_nav_msg_n"), UIControlStateNormal);
        setTitle(std::string("消息"), UIControlStateNormal);
        setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        titleLabel()->setFont(UIFont::systemFontOfSize(9));
    }
    setNeedsLayout();
}

void VXChatButton::refreshBadge() {
    const auto& source = unreadCountSource();
    std::string text = badgeText(source ? source() : 0);
    badge_->setText(text);
    badge_->setHidden(text.empty());
    setNeedsLayout();
}

void VXChatButton::layoutSubviews() {
    UIButton::layoutSubviews();
    // Icon above the title in style 0, both centred.
    CGRect b = bounds();
    if (style_ == 0 && imageView() && titleLabel()) {
        auto image = imageForState(UIControlStateNormal);
        CGSize is = image ? image->size() : CGSize{0, 0};
        CGFloat th = 11, top = (b.size.height - is.height - th - 2) / 2;
        imageView()->setFrame({(b.size.width - is.width) / 2, top, is.width, is.height});
        titleLabel()->setFrame({0, top + is.height + 2, b.size.width, th});
        titleLabel()->textAlignment = NSTextAlignmentCenter;
    }
    CGFloat w = std::max<CGFloat>(16, static_cast<CGFloat>(badge_->text().size()) * 6 + 6);
    badge_->setFrame({b.size.width / 2 + 4, 0, w, 16});
    bringSubviewToFront(badge_);
}
