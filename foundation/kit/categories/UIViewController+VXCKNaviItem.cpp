#include "foundation/kit/categories/UIViewController+VXCKNaviItem.h"

#include "foundation/kit/categories/UIButton+VXCKEdgeInsets.h"
#include "foundation/kit/categories/UIView+VXCKKey.h"
#include "foundation/kit/VXCKUIApperance.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"

namespace UIViewController_VXCKNaviItem {
namespace {
// Left and right bar buttons: direction 2 moves content left, 3 right.
constexpr long kLeft = 2, kRight = 3;

Ref<UIBarButtonItem> barItem(const Ref<UIViewController>& vc, const Ref<VXCKNaviButtonItem>& item, bool right) {
    return make<UIBarButtonItem>(std::static_pointer_cast<UIView>(VXCK_naviButtonWithNaviItem(vc, item, right)));
}
}  // namespace

void VXCK_setNaviTitle(const Ref<UIViewController>& vc, const std::string& title) {
    VXCK_setNaviAttributedTitle(vc, make<NSAttributedString>(title, VXCKUIApperance::sharedInstance()->naviTitleAttributes));
}

void VXCK_setNaviAttributedTitle(const Ref<UIViewController>& vc, const Ref<NSAttributedString>& title) {
    if (!vc) return;
    auto navItem = vc->navigationItem();
    auto label = std::dynamic_pointer_cast<UILabel>(navItem->titleView);
    if (!label) {
        label = make<UILabel>(CGRectZero);
        label->textAlignment = NSTextAlignmentCenter;
        label->setBackgroundColor(UIColor::clearColor());
        navItem->titleView = label;
    }
    label->setAttributedText(title);
    label->sizeToFit();
}

void VXCK_setNaviBackArrow(const Ref<UIViewController>& vc) {
    if (!vc) return;
    Weak<UIViewController> weak = vc;
    auto item = VXCKNaviButtonItem::naviItemWithImage(VXCKUIApperance::sharedInstance()->naviBackImage,
                                                      [weak](const Ref<VXCKNaviButtonItem>&) {
                                                          if (auto screen = weak.lock()) VXCK_onBack(screen);
                                                      });
    vc->navigationItem()->setLeftBarButtonItem(barItem(vc, item, false));
}

void VXCK_setNaviDismissWithTitle(const Ref<UIViewController>& vc, const std::string& title) {
    if (!vc) return;
    Weak<UIViewController> weak = vc;
    auto item = VXCKNaviButtonItem::naviItemWithTitle(title, [weak](const Ref<VXCKNaviButtonItem>&) {
        if (auto screen = weak.lock()) VXCK_onDismiss(screen);
    });
    vc->navigationItem()->setLeftBarButtonItem(barItem(vc, item, false));
}

void VXCK_onBack(const Ref<UIViewController>& vc) {
    if (auto nav = vc ? vc->navigationController() : nullptr) nav->popViewControllerAnimated(true);
}

void VXCK_onDismiss(const Ref<UIViewController>& vc) {
    if (auto nav = vc ? vc->navigationController() : nullptr) nav->dismissViewControllerAnimated(true, nullptr);
}

void VXCK_setNaviLeftWithNaviItem(const Ref<UIViewController>& vc, const Ref<VXCKNaviButtonItem>& item) {
    if (vc) vc->navigationItem()->setLeftBarButtonItem(barItem(vc, item, false));
}
void VXCK_setNaviRightWithNaviItem(const Ref<UIViewController>& vc, const Ref<VXCKNaviButtonItem>& item) {
    if (vc) vc->navigationItem()->setRightBarButtonItem(barItem(vc, item, true));
}
void VXCK_setNaviLeftWithNaviItems(const Ref<UIViewController>& vc, const std::vector<Ref<VXCKNaviButtonItem>>& items) {
    if (!vc) return;
    std::vector<Ref<UIBarButtonItem>> bar;
    for (const auto& item : items) bar.push_back(barItem(vc, item, false));
    vc->navigationItem()->setLeftBarButtonItems(std::move(bar));
}
void VXCK_setNaviRightWithNaviItems(const Ref<UIViewController>& vc, const std::vector<Ref<VXCKNaviButtonItem>>& items) {
    if (!vc) return;
    std::vector<Ref<UIBarButtonItem>> bar;
    for (const auto& item : items) bar.push_back(barItem(vc, item, true));
    vc->navigationItem()->setRightBarButtonItems(std::move(bar));
}

Ref<UIButton> VXCK_naviButtonWithNaviItem(const Ref<UIViewController>& vc, const Ref<VXCKNaviButtonItem>& item, bool right) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setBackgroundColor(UIColor::clearColor());
    if (!item) return button;
    auto look = VXCKUIApperance::sharedInstance();
    TextAttributes normal =
        item->titleAttributes().value_or(right ? look->naviRightTitleAttributes : look->naviLeftTitleAttributes);
    TextAttributes pressed =
        item->titlePressAttributes.value_or(right ? look->naviRightTitlePressAttributes : look->naviLeftTitlePressAttributes);
    if (item->title) {
        button->setAttributedTitle(make<NSAttributedString>(*item->title, normal), UIControlStateNormal);
        button->setAttributedTitle(make<NSAttributedString>(*item->title, pressed), UIControlStateHighlighted);
    }
    if (item->image) button->setImage(item->image, UIControlStateNormal);
    button->sizeToFit();
    CGRect frame = button->frame();
    if (frame.size.width < kMinButtonWidth) {
        CGFloat shift = (kMinButtonWidth - frame.size.width) / 2;
        frame.size.width = kMinButtonWidth;
        button->setFrame(frame);
        long direction = right ? kRight : kLeft;
        UIButton_VXCKEdgeInsets::VXCK_setImageEdgeWithOffset(button, shift, direction);
        UIButton_VXCKEdgeInsets::VXCK_setTitleEdgeWithOffset(button, shift, direction);
    }
    if (item->selBlock) {
        UIView_VXCKKey::setVxck_key(button, item);
        Weak<UIViewController> weak = vc;
        Weak<UIButton> weakButton = button;
        button->addBlock(
            [weak, weakButton](NSObject*) {
                auto screen = weak.lock();
                auto sender = weakButton.lock();
                if (screen && sender) VXCK_naviButtonItemAction(screen, sender);
            },
            UIControlEventTouchUpInside);
    }
    return button;
}

void VXCK_naviButtonItemAction(const Ref<UIViewController>& vc, const Ref<NSObject>& sender) {
    (void)vc;
    auto view = std::dynamic_pointer_cast<UIView>(sender);
    auto item = view ? std::dynamic_pointer_cast<VXCKNaviButtonItem>(UIView_VXCKKey::vxck_key(view)) : nullptr;
    if (item && item->selBlock) item->selBlock(item);
}
}  // namespace UIViewController_VXCKNaviItem
