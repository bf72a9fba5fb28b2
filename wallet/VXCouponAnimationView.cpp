/*
 * Shows a popup with a title, a line of text and two buttons over a host view, at most one at a
 * time. The static methods go through addTo, which creates the popup, marks it with kTag and fills
 * in the texts; they then set where the detail button leads and start the animation. didInit has
 * built the views by then, hidden until showAnimation. Closing removes the popup from its host,
 * and with it the tag, so that the next one can be shown.
 */
#include "wallet/VXCouponAnimationView.h"

#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/UIWindow.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/screens/BaseNavigationController.h"

namespace {
constexpr CGFloat kPictureWidth = 269, kPictureHeight = 242;
constexpr CGSize kTitleSize{200, 25}, kTextSize{210, 20}, kButtonSize{105, 40};
// These heights are measured inside the picture of 269 by 242, not on the screen. Title and text
// are given by their centre, the buttons by their top.
constexpr CGFloat kTitleCentreY = 128, kTextCentreY = 175, kButtonTop = 200;

Ref<UIColor> grey(CGFloat alpha) { return UIColor::colorWithRed(0x42 / 255.0, 0x42 / 255.0, 0x42 / 255.0, alpha); }
Ref<UIButton> textButton(CGRect frame, const char* title, const char* colour) {
    auto button = make<UIButton>(frame);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor_Util::colorWithHexString(colour), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    button->setBackgroundColor(UIColor::clearColor());
    return button;
}

// The visible screen of the root tab controller's selected tab.
Ref<UIViewController> visibleTabScreen() {
    auto window = UIApplication::sharedApplication()->keyWindow();
    Ref<UIViewController> root = window ? window->rootViewController() : nullptr;
    // A navigation controller at the root may wrap the tab controller, so its first screen is
    // looked at; an empty one stands for itself.
    if (auto nav = std::dynamic_pointer_cast<UINavigationController>(root))
        root = nav->viewControllers().empty() ? root : nav->viewControllers().front();
    Ref<UIViewController> selected = root;
    if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(root)) selected = tabs->selectedViewController();
    // visibleViewController also finds a screen presented over the stack, which is the one that
    // can present another. Without a key window the answer is null.
    if (auto nav = std::dynamic_pointer_cast<UINavigationController>(selected)) return nav->visibleViewController();
    return selected;
}
}  // namespace

void VXCouponAnimationView::didInit() {
    UIView::didInit();
    // The layout is worked out once from these bounds, so the popup must be created with its final
    // frame, as addTo does with the host's bounds.
    CGSize size = bounds().size;
    animationView = make<UIView>(CGRect{{0, 0}, size});
    animationView->setHidden(true);
    animationView->setBackgroundColor(grey(0));
    addSubview(animationView);

    // Centred in the popup: on a host of 320 by 568 the picture starts at 25.5 across and 163
    // down.
    animationImageView = make<UIImageView>(
        CGRect{(size.width - kPictureWidth) / 2, (size.height - kPictureHeight) / 2, kPictureWidth, kPictureHeight});
    animationImageView->setImage(UIImage::imageNamed("ic_dc_red.png"));
    // Image views ignore touches by default; both buttons are children of this one and would be
    // dead without it.
    animationImageView->userInteractionEnabled = true;
    animationView->addSubview(animationImageView);

    // The top is the centre less half the height, 128 - 12.5 = 115.5, and the left edge is (269 -
    // 200) / 2 = 34.5.
    tipLabel = make<UILabel>(CGRect{(kPictureWidth - kTitleSize.width) / 2, kTitleCentreY - kTitleSize.height / 2,
                                    kTitleSize.width, kTitleSize.height});
    tipLabel->textColor = UIColor::whiteColor();
    tipLabel->setFont(UIFont::fontWithName("Helvetica-Bold", 20));
    tipLabel->textAlignment = NSTextAlignmentCenter;
    // Stays when the caller passes no title, since addTo then leaves the label alone.
    tipLabel->setText(kDefaultTitle);
    animationImageView->addSubview(tipLabel);

    chickenLabel = make<UILabel>(
        CGRect{(kPictureWidth - kTextSize.width) / 2, kTextCentreY - kTextSize.height / 2, kTextSize.width, kTextSize.height});
    chickenLabel->textColor = UIColor_Util::colorWithHexString("#333333");
    chickenLabel->setFont(UIFont::systemFontOfSize(15));
    chickenLabel->textAlignment = NSTextAlignmentCenter;
    animationImageView->addSubview(chickenLabel);

    // The buttons meet at the picture's middle, 134.5: 知道啦 runs from 29.5 to there and 查看详情 from
    // there to 239.5.
    CGFloat middle = kPictureWidth / 2;
    cancelBtn =
        textButton(CGRect{middle - kButtonSize.width, kButtonTop, kButtonSize.width, kButtonSize.height}, "知道啦", "#333333");
    cancelBtn->addTarget(self<VXCouponAnimationView>(), &VXCouponAnimationView::hideTheView, UIControlEventTouchUpInside);
    animationImageView->addSubview(cancelBtn);
    detailBtn = textButton(CGRect{middle, kButtonTop, kButtonSize.width, kButtonSize.height}, "查看详情", "#FF7F00");
    detailBtn->addTarget(self<VXCouponAnimationView>(), &VXCouponAnimationView::toDetail, UIControlEventTouchUpInside);
    animationImageView->addSubview(detailBtn);
}

// Answers null when there is no host or when a view with kTag is already in it. The callers then
// do nothing, so a popup on screen keeps its texts and a second request is dropped.
Ref<VXCouponAnimationView> VXCouponAnimationView::addTo(const Ref<UIView>& host, const std::optional<std::string>& title,
                                                        const std::string& prompt) {
    if (!host || host->viewWithTag(kTag)) return nullptr;
    auto popup = make<VXCouponAnimationView>(host->bounds());
    popup->tag = kTag;
    host->addSubview(popup);
    popup->handleDataToUpdateAnimationViewWithPromptStr(prompt);
    if (title) popup->handleDataToUpdateAnimationViewWithTitleStr(*title);
    return popup;
}

void VXCouponAnimationView::showAnimationViewToTarget(const Ref<UIViewController>& target, const Ref<UIView>& host,
                                                      const std::optional<std::string>& title, const std::string& prompt,
                                                      const std::string& detailUrl) {
    if (auto popup = addTo(host, title, prompt)) {
        popup->target = target;
        popup->detailUrl = detailUrl;
        popup->showAnimation();
    }
}

void VXCouponAnimationView::showAnimationViewToTarget(const Ref<UIViewController>& target,
                                                      const std::optional<std::string>& title, const std::string& prompt,
                                                      const std::string& detailUrl) {
    // A null target gives a null host, which addTo turns away, so nothing is shown.
    showAnimationViewToTarget(target, target ? target->view() : nullptr, title, prompt, detailUrl);
}

void VXCouponAnimationView::showAnimationViewToView(const Ref<UIView>& host, const std::optional<std::string>& title,
                                                    const std::string& prompt, const Ref<VXCouponAnimationDelegate>& delegate) {
    if (auto popup = addTo(host, title, prompt)) {
        // Held weakly, so the caller must keep the delegate alive for toDetail to reach it.
        popup->delegate = delegate;
        popup->showAnimation();
    }
}

void VXCouponAnimationView::handleDataToUpdateAnimationViewWithPromptStr(const std::string& prompt) {
    chickenLabel->setText(prompt);
}

void VXCouponAnimationView::handleDataToUpdateAnimationViewWithTitleStr(const std::string& title) { tipLabel->setText(title); }

// Sets the starting state at once, picture at half size and background clear, and animates from
// there. The blocks hold the popup strongly, so it lives until they are done even if it is closed
// meanwhile.
void VXCouponAnimationView::showAnimation() {
    auto me = self<VXCouponAnimationView>();
    animationView->setHidden(false);
    animationView->setAlpha(1);
    animationImageView->setTransform(CGAffineTransformMakeScale(0.5, 0.5));
    animationView->setBackgroundColor(grey(0));
    UIView::animateWithDuration(
        0.25, 0, UIViewAnimationOptionBeginFromCurrentState,
        [me] {
            me->animationImageView->setTransform(CGAffineTransformMakeScale(1, 1));
            me->animationView->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.7));
        },
        nullptr);
    // Begins at 0.2 s, just before the picture is full size at 0.25 s. The text grows to 1.2 until
    // 0.4 s and is back to 1 at 0.6 s. It has its own transform, so the overlap does not disturb
    // the picture.
    UIView::animateWithDuration(
        0.2, 0.2, UIViewAnimationOptionBeginFromCurrentState,
        [me] { me->chickenLabel->setTransform(CGAffineTransformMakeScale(1.2, 1.2)); },
        [me](bool) {
            UIView::animateWithDuration(
                0.2, 0, UIViewAnimationOptionBeginFromCurrentState,
                [me] { me->chickenLabel->setTransform(CGAffineTransformMakeScale(1, 1)); }, nullptr);
        });
}

void VXCouponAnimationView::hideAnimation() {
    animationView->setHidden(true);
    animationView->setAlpha(0);
    animationView->removeFromSuperview();
    // Takes the tagged view itself off the host; hiding animationView alone would leave the tag
    // there and block later popups.
    removeFromSuperview();
}

void VXCouponAnimationView::toDetail() {
    // Keeps the popup alive through the method, since hideAnimation may drop the host's reference,
    // the last one left.
    auto me = self<VXCouponAnimationView>();
    // A delegate takes over completely: no web page is opened and the popup is not closed here, so
    // closing it is left to the delegate.
    if (auto d = delegate.lock()) return d->pushToDetail(me);
    auto page = make<BaseWebViewController>();
    page->setUrl(detailUrl);
    auto wrapper = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(page));
    wrapper->setNavigationBarHidden(true);
    hideAnimation();
    // The page is presented from the screen now visible, after the popup has gone. If no such
    // screen is found, the popup is closed and nothing opens.
    if (auto from = visibleTabScreen()) from->presentViewController(wrapper, true, nullptr);
}
