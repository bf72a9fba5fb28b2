/*
 * Lays out three equal buttons with two thin lines between them, and passes taps on to a weakly
 * held delegate. A constant table gives each button its title, picture, tag and handler, and one
 * loop turns the table into views. The frames are worked out from the width at the time of
 * building, so the view needs its final width before didInit runs. The number set from outside is
 * kept here and forwarded to the first button.
 */
#include "me/tab/MyProfileHeaderItemView.h"

#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
struct HeaderShortcut {
    const char* title;
    const char* icon;
    // 0 means that the button's tag is left as it was created.
    long tag;
    void (MyProfileHeaderItemView::*action)();
};
// Left to right. The wallet takes the picture named for coupons and the coupon shortcut the one
// named for money: the names are crossed in the client's resources.
constexpr HeaderShortcut kHeaderShortcuts[] = {
    {"订单", "ic_my_order_n.png", 1332, &MyProfileHeaderItemView::pushOrderClass},
    {"钱包", "ic_my_coupon_n.png", 1333, &MyProfileHeaderItemView::pushMoney},
    {"优惠券", "ic_my_money_n.png", 0, &MyProfileHeaderItemView::pushConpon},
};
constexpr CGFloat kShortcutHeight = 55;
}  // namespace

void MyProfileHeaderItemView::didInit() {
    BaseView::didInit();
    setUpView();
}

void MyProfileHeaderItemView::setUpView() {
    setBackgroundColor(UIColor::whiteColor());
    const CGFloat third = bounds().size.width / 3;
    // Must stand in the same order as kHeaderShortcuts, because the loop pairs the two by index; a
    // swap would put a button in the wrong field, and setNumber would then badge the wrong
    // shortcut.
    Ref<TapBtn>* buttons[] = {&orderButton, &moneyButton, &couponButton};
    for (size_t i = 0; i < 3; ++i) {
        const HeaderShortcut& item = kHeaderShortcuts[i];
        auto button = make<TapBtn>(CGRect{third * CGFloat(i), 0, third, kShortcutHeight});
        button->nameLabel->setText(item.title);
        button->iconImageView->setImage(UIImage::imageNamed(item.icon));
        if (item.tag) button->tag = item.tag;
        auto pressed = UIImage_utils::imageWithColor(vx_grey_300());
        button->setBackgroundImage(pressed, UIControlStateHighlighted);
        button->setBackgroundImage(pressed, UIControlStateSelected);
        if (i == 0) button->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
        button->addTarget(self<MyProfileHeaderItemView>(), item.action, UIControlEventTouchUpInside);
        addSubview(button);
        *buttons[i] = button;
    }
    Ref<UILabel>* lines[] = {&firstVerticalLabel, &secondVerticalLabel};
    for (int i = 0; i < 2; ++i) {
        // Each line ends exactly on the border between two buttons: a width of 300 gives lines at
        // 99.5 and 199.5. Running from 10 to 45, they leave 10 free above and below within the
        // button height of 55.
        auto line = make<UILabel>(CGRect{third * CGFloat(i + 1) - 0.5, 10, 0.5, 35});
        line->setBackgroundColor(vx_grey_200());
        addSubview(line);
        *lines[i] = line;
    }
}

void MyProfileHeaderItemView::setNumber(long number) {
    // The value is kept even while there is no order button, so number() returns the last one set
    // either way.
    number_ = number;
    if (orderButton) orderButton->setNumber(number);
}

// Like the two handlers below, does nothing once the delegate is gone, and passes this view along
// so that the delegate can tell who is asking.
void MyProfileHeaderItemView::pushOrderClass() {
    if (auto delegate = itemHeaderDelegate.lock()) delegate->pushToMyOrderVC(self<MyProfileHeaderItemView>());
}
void MyProfileHeaderItemView::pushMoney() {
    if (auto delegate = itemHeaderDelegate.lock()) delegate->pushToMoneyClass(self<MyProfileHeaderItemView>());
}
void MyProfileHeaderItemView::pushConpon() {
    if (auto delegate = itemHeaderDelegate.lock()) delegate->pushToConponClass(self<MyProfileHeaderItemView>());
}
