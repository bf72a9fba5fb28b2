/*
 * Builds the alert card in code, lays it out by hand and moves alerts on and off a window at the
 * alert level through the stack. show() makes the first alert the window's root and pushes it;
 * later alerts are only pushed, which shows the new one and hides the rest. A tap on a button or
 * on the close button leads to dismiss(), which fades the card and then pops it, so the alert
 * beneath comes back. When the last one goes, its window is taken down and the main window becomes
 * key again.
 */
#include <algorithm>

#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "foundation/kit/categories/UIView+VXCKBorders.h"
#include "pay/sdk/alert/VXPAlertViewController.h"
#include "pay/sdk/alert/VXPAlertViewStack.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"

namespace {
// The card's measures (points).
constexpr CGFloat kAlertCardWidth = 280;
constexpr CGFloat kAlertInset = 10;
constexpr CGFloat kAlertTitleHeight = 30;
constexpr CGFloat kAlertTitleSideInset = 30;
constexpr CGFloat kAlertButtonHeight = 35;
// Narrower than the 260 points left between the insets (280 - 2 * 10).
constexpr CGFloat kAlertMessageWidth = 250;
constexpr CGFloat kAlertBottomGap = 10;

// The key times are fixed at 0, 0.5 and 1, so it needs exactly three scales, one for each. With
// {1.2, 1.05, 1} over 0.3 s the card is at 1.05 after 0.15 s.
Ref<CAKeyframeAnimation> scaleAnimation(std::initializer_list<CGFloat> scales, double duration) {
    auto animation = CAKeyframeAnimation::animationWithKeyPath("transform");
    for (CGFloat scale : scales) animation->values.push_back(CATransform3DMakeScale(scale, scale, 1));
    animation->keyTimes = {0, 0.5, 1};
    animation->duration = duration;
    return animation;
}
}  // namespace

// --- the stack

Ref<VXPAlertViewStack> VXPAlertViewStack::sharedInstance() { return Singletons::shared<VXPAlertViewStack>(); }

void VXPAlertViewStack::push(const Ref<VXPAlertViewController>& alert) {
    alertViews.push_back(alert);
    // The others are hidden on every push, including those hidden before; hide() can be repeated
    // because it signals only children that have appeared.
    alert->showInternal();
    for (const auto& other : alertViews)
        if (other != alert) other->hide();
}

void VXPAlertViewStack::pop(const Ref<VXPAlertViewController>& alert) {
    alert->hide();
    // An alert that is not in the list erases nothing, yet the top one would be shown and animated
    // again, so dismiss() checks for membership before it calls this.
    alertViews.erase(std::remove(alertViews.begin(), alertViews.end(), alert), alertViews.end());
    if (!alertViews.empty()) alertViews.back()->showInternal();
}

Ref<VXPAlertViewController> VXPAlertViewStack::popAll() {
    if (alertViews.empty()) return nullptr;
    auto top = alertViews.back();
    // The dropped alerts are off the window already, since push and pop leave only the top one
    // showing.
    alertViews = {top};
    return top;
}

// --- the alert

VXPAlertViewController::VXPAlertViewController(std::string title, std::optional<std::string> message, Ref<UIView> content,
                                               std::vector<std::string> titles, Completion)
    : contentView(std::move(content)),
      title_(std::move(title)),
      message_(std::move(message)),
      titles_(std::move(titles)) {}

VXPAlertViewController::~VXPAlertViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXPAlertViewController::didInit() {
    UIViewController::didInit();
    auto look = VXPUIApperance::shareInstance();
    mainWindow = windowWithLevel(UIWindowLevelNormal);
    alertWindow = windowWithLevel(UIWindowLevelAlert);
    // An existing window at the alert level is shared, so stacked alerts sit in the same one;
    // otherwise this alert makes its own.
    if (!alertWindow) {
        alertWindow = make<UIWindow>(UIScreen::mainScreen()->bounds());
        alertWindow->windowLevel = UIWindowLevelAlert;
        alertWindow->setBackgroundColor(UIColor::clearColor());
    }
    titleColor_ = look->mainColor;

    backgroundView = make<UIView>();
    backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    // Starts transparent, so that showBackgroundView() can fade it in.
    backgroundView->setAlpha(0);
    view()->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(backgroundView);

    alertView = make<UIView>();
    alertView->setBackgroundColor(UIColor::whiteColor());
    alertView->layer()->cornerRadius = 8;
    alertView->layer()->opacity = 0.95f;
    alertView->setClipsToBounds(true);
    backgroundView->addSubview(alertView);

    closeBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    closeBtn->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_close_gray"), UIControlStateNormal);
    closeBtn->addTarget(self<VXPAlertViewController>(), &VXPAlertViewController::closeTapped, UIControlEventTouchUpInside);
    alertView->addSubview(closeBtn);

    titleLabel = make<UILabel>();
    titleLabel->setFont(UIFont::boldSystemFontOfSize(17));
    titleLabel->textColor = titleColor_;
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->setNumberOfLines(0);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->setText(title_);
    alertView->addSubview(titleLabel);

    // Content comes before a message: when both are given, no message label is made.
    if (contentView) {
        // The card sets the content's frame itself, at the content's own height: a screen's root
        // view would otherwise grow with the card as the card is laid out.
        contentView->autoresizingMask = UIViewAutoresizingNone;
        alertView->addSubview(contentView);
    } else if (message_) {
        msgLabel = make<UILabel>();
        msgLabel->setFont(look->midFont);
        msgLabel->textColor = look->heavyTextColor;
        msgLabel->textAlignment = NSTextAlignmentLeft;
        msgLabel->setNumberOfLines(0);
        msgLabel->setText(*message_);
        alertView->addSubview(msgLabel);
    }
    for (const auto& title : titles_) addButtonWithTitle(title);
    // Layout needs the views made above. The keyboard observers are added after it because their
    // handlers run the same layout.
    resizeAllViews();

    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<VXPAlertViewController>();
    center->addObserver(me, &VXPAlertViewController::keyboardShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &VXPAlertViewController::keyboardHide, UIKeyboardWillHideNotification);
}

Ref<VXPAlertViewController> VXPAlertViewController::showAlertWithTitle(const std::string& title, const Ref<UIView>& content,
                                                                       Completion completion) {
    auto alert = make<VXPAlertViewController>(title, std::nullopt, content, std::vector<std::string>{}, completion);
    auto stack = VXPAlertViewStack::sharedInstance();
    // show() pushes as well, but first makes the alert the window's root. With alerts already on
    // the stack that would replace the root of the window they share, so a later one is only
    // pushed.
    if (stack->alertViews.empty()) alert->show();
    else stack->push(alert);
    return alert;
}

Ref<VXPAlertViewController> VXPAlertViewController::showAlertWithTitle(const std::string& title, const std::string& message,
                                                                       const std::vector<std::string>& titles,
                                                                       Completion completion) {
    auto alert = make<VXPAlertViewController>(title, message, nullptr, titles, completion);
    auto stack = VXPAlertViewStack::sharedInstance();
    if (stack->alertViews.empty()) alert->show();
    else stack->push(alert);
    return alert;
}

void VXPAlertViewController::dismissAll() {
    // popAll() leaves the top alert on the stack on purpose: dismiss() takes the window down only
    // when its alert is the sole entry.
    if (auto top = VXPAlertViewStack::sharedInstance()->popAll()) top->dismiss(false);
}

void VXPAlertViewController::setTitleColor(const Ref<UIColor>& color) {
    titleColor_ = color;
    // The label exists only after didInit().
    if (titleLabel) titleLabel->textColor = color;
    if (titleLabel) titleLabel->setNeedsDisplay();
}

void VXPAlertViewController::show() {
    alertWindow->setRootViewController(self<UIViewController>());
    VXPAlertViewStack::sharedInstance()->push(self<VXPAlertViewController>());
}

void VXPAlertViewController::showInternal() {
    // An alert that has taken its window down cannot be shown again; a new one has to be made.
    if (!alertWindow) return;
    if (view()->superview() != alertWindow) alertWindow->addSubview(view());
    // Laid out on every show, because the screen orientation may have changed while the alert
    // waited under another.
    resizeAllViews();
    alertWindow->makeKeyAndVisible();
    visible_ = true;
    showBackgroundView();
    showAlertAnimation();
    // Its content's controllers appear with it (the panel rebuilds for the card chosen meanwhile).
    for (const auto& child : childViewControllers())
        if (child->appearanceState() != UIViewController::Appeared) {
            // The view is moved by hand, so the children are told by hand too. Begin and end must
            // come as a pair, and the state check keeps a child that has already appeared from
            // being told twice.
            child->beginAppearanceTransition(true, false);
            child->endAppearanceTransition();
        }
}

// Takes the view off the window but leaves the alert on the stack and its window set, so
// showInternal() can bring it back.
void VXPAlertViewController::hide() {
    view()->removeFromSuperview();
    for (const auto& child : childViewControllers())
        if (child->appearanceState() == UIViewController::Appeared) {
            child->beginAppearanceTransition(false, false);
            child->endAppearanceTransition();
        }
}

void VXPAlertViewController::dismiss(bool animated) {
    visible_ = false;
    auto stack = VXPAlertViewStack::sharedInstance();
    auto me = self<VXPAlertViewController>();
    // Only the sole alert fades the background and takes the window down; with others on the stack
    // the window must stay for the next one to show in.
    const bool onlyOne = stack->alertViews.size() == 1 && stack->alertViews.front() == me;
    const double duration = animated ? 0.2 : 0;
    if (onlyOne) {
        if (animated) dismissAlertAnimation();
        if (mainWindow) {
            mainWindow->tintAdjustmentMode = UIViewTintAdjustmentModeAutomatic;
            mainWindow->tintColorDidChange();
        }
        UIView::animateWithDuration(
            duration, [me] { me->backgroundView->setAlpha(0); }, [me](bool) { me->takeDownWindow(); });
    }
    // The closures hold the alert strongly: pop() can drop the stack's reference, and the view is
    // still used after it.
    UIView::animateWithDuration(
        duration, [me] { me->alertView->setAlpha(0); },
        [me](bool) {
            auto stack = VXPAlertViewStack::sharedInstance();
            // Two quick taps start two dismissals; the second finds the alert gone and must not
            // pop again. Popping an alert shows the one beneath it.
            if (std::find(stack->alertViews.begin(), stack->alertViews.end(), me) != stack->alertViews.end()) stack->pop(me);
            me->view()->removeFromSuperview();
        });
}

void VXPAlertViewController::takeDownWindow() {
    if (!alertWindow) return;
    alertWindow->removeFromSuperview();
    // The alert holds the window and the window holds its root controller; clearing both
    // references breaks that cycle.
    alertWindow->setRootViewController(nullptr);
    alertWindow->setHidden(true);
    // Makes a second call return at the top and stops showInternal() from bringing the alert back.
    alertWindow = nullptr;
    if (mainWindow) mainWindow->makeKeyAndVisible();
}

// Gives the button no frame: resizeAllViews() has to run afterwards, as it does in didInit(), and
// it places buttons only on a card without content.
void VXPAlertViewController::addButtonWithTitle(const std::string& title) {
    auto button = genericButton();
    button->setTitle(title, UIControlStateNormal);
    // The line is drawn on the previous button once another follows, so it appears between buttons
    // and not after the last one.
    if (!buttons.empty())
        UIView_VXCKBorders::vxck_addRightBorderWithWidth(buttons.back(), 0.5, VXPUIApperance::shareInstance()->lightLineColor);
    buttons.push_back(button);
    alertView->addSubview(button);
}

Ref<UIButton> VXPAlertViewController::genericButton() {
    auto look = VXPUIApperance::shareInstance();
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setBackgroundColor(UIColor::clearColor());
    button->titleLabel()->setFont(look->midFont);
    button->setTitleColor(look->mainColor, UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
    auto me = self<VXPAlertViewController>();
    // The grey of a pressed button is set on touch down and has to be cleared on both ways out: a
    // release outside only clears it, a release inside clears it and closes the alert.
    button->addTarget(me, &VXPAlertViewController::setBackgroundColorForButton, UIControlEventTouchDown);
    button->addTarget(me, &VXPAlertViewController::clearBackgroundColorForButton, UIControlEventTouchUpOutside);
    button->addTarget(me, &VXPAlertViewController::buttonTapped, UIControlEventTouchUpInside);
    return button;
}

void VXPAlertViewController::setBackgroundColorForButton(const Ref<UIButton>& button) {
    button->setBackgroundColor(UIColor_VXCKUtil::vxck_colorWithHexString("9D9E9E"));
}

void VXPAlertViewController::clearBackgroundColorForButton(const Ref<UIButton>& button) {
    button->setBackgroundColor(UIColor::clearColor());
}

// Every button closes the alert in the same way; which one was tapped is not passed on.
void VXPAlertViewController::buttonTapped(const Ref<UIButton>& button) {
    clearBackgroundColorForButton(button);
    dismiss(true);
}

void VXPAlertViewController::closeTapped() { dismiss(true); }

// Gives the first window whose level is exactly equal, or null. didInit() then makes an alert
// window, while a missing main window is tolerated wherever it is used.
Ref<UIWindow> VXPAlertViewController::windowWithLevel(UIWindowLevel level) {
    for (const auto& window : UIApplication::sharedApplication()->windows())
        if (window->windowLevel == level) return window;
    return nullptr;
}

// The swap gives a landscape frame only if the screen reports its bounds in portrait: 320 by 568
// becomes 568 by 320.
CGRect VXPAlertViewController::frameForOrientation(UIInterfaceOrientation orientation) {
    CGRect frame = UIScreen::mainScreen()->bounds();
    if (orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight)
        std::swap(frame.size.width, frame.size.height);
    return frame;
}

// Works from top to bottom, with y as the lower edge of what has been placed so far: it starts at
// 40, below the title, and ends as the card's height. The card is placed last because its centring
// needs that height.
void VXPAlertViewController::resizeAllViews() {
    CGRect screen = frameForOrientation(UIApplication::sharedApplication()->statusBarOrientation());
    view()->setFrame(screen);
    backgroundView->setFrame({{0, 0}, {screen.size.width, screen.size.height - backgroundViewBottomConstraint}});
    closeBtn->setFrame({{kAlertInset, kAlertInset}, {30, 30}});
    titleLabel->setFrame({{kAlertTitleSideInset, kAlertInset}, {kAlertCardWidth - 2 * kAlertTitleSideInset, kAlertTitleHeight}});
    CGFloat y = kAlertInset + kAlertTitleHeight;
    if (contentView) {
        // The content keeps its own height and gets the card's inner width. Content 100 high
        // starts at y 50 and makes the card 40 + 10 + 100 + 10 = 160 high.
        CGFloat height = contentView->frame().size.height;
        contentView->setFrame({{kAlertInset, y + kAlertInset}, {kAlertCardWidth - 2 * kAlertInset, height}});
        y += kAlertInset + height + kAlertInset;
    } else {
        if (msgLabel) {
            // The height is left open, so a long text wraps at 250 points and the card grows with
            // it.
            CGSize size = msgLabel->sizeThatFits({kAlertMessageWidth, CGFLOAT_MAX});
            msgLabel->setFrame({{kAlertInset, y}, {std::min(kAlertMessageWidth, size.width), size.height}});
            y += size.height;
        }
        if (!buttons.empty()) {
            // The buttons share the 260 inner points equally: two are 130 wide, at x 10 and 140.
            // Below a message 20 high they start at y 70, and the card becomes 115 high.
            CGFloat width = (kAlertCardWidth - 2 * kAlertInset) / CGFloat(buttons.size());
            for (size_t i = 0; i < buttons.size(); ++i)
                buttons[i]->setFrame({{kAlertInset + width * CGFloat(i), y + kAlertInset}, {width, kAlertButtonHeight}});
            y += kAlertInset + kAlertButtonHeight;
        }
        y += kAlertInset;
    }
    // Centred in the background, not the screen, so the card moves up when the keyboard shortens
    // the background. On a 320 by 568 screen with a keyboard 216 high, the area is 352 high and a
    // card of 160 sits at x 20, y 96.
    CGRect area = backgroundView->bounds();
    alertView->setFrame({{(area.size.width - kAlertCardWidth) / 2, (area.size.height - y) / 2}, {kAlertCardWidth, y}});
}

void VXPAlertViewController::showBackgroundView() {
    if (mainWindow) {
        // Stays dimmed until dismiss() of the last alert sets it back to automatic.
        mainWindow->tintAdjustmentMode = UIViewTintAdjustmentModeDimmed;
        mainWindow->tintColorDidChange();
    }
    // Set at once, without a fade: the entry is shown by the scaling, and dismiss() fades this
    // same value to 0.
    alertView->setAlpha(1);
    auto background = backgroundView;
    UIView::animateWithDuration(0.3, [background] { background->setAlpha(1); });
}

void VXPAlertViewController::showAlertAnimation() {
    auto animation = scaleAnimation({1.2, 1.05, 1}, 0.3);
    // Keeps the last scale, 1, in force after the 0.3 s. Another show reuses the key "showAlert"
    // and so replaces the animation instead of adding a second.
    animation->fillMode = kCAFillModeForwards;
    animation->removedOnCompletion = false;
    alertView->layer()->addAnimation(animation, "showAlert");
}

void VXPAlertViewController::dismissAlertAnimation() {
    // Lasts 0.2 s like the fade in dismiss(), so the card shrinks to 0.8 while it disappears.
    auto animation = scaleAnimation({1, 0.95, 0.8}, 0.2);
    animation->removedOnCompletion = true;
    alertView->layer()->addAnimation(animation, "dismissAlert");
}

void VXPAlertViewController::keyboardShow(const NSNotification& notification) {
    // The end frame is the keyboard's final position, so one layout inside the animation carries
    // the card there.
    backgroundViewBottomConstraint =
        UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey).size.height;
    auto me = self<VXPAlertViewController>();
    UIView::animateWithDuration(0.3, [me] { me->resizeAllViews(); });
}

void VXPAlertViewController::keyboardHide(const NSNotification&) {
    backgroundViewBottomConstraint = 0;
    auto me = self<VXPAlertViewController>();
    UIView::animateWithDuration(0.3, [me] { me->resizeAllViews(); });
}

void VXPAlertViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    // Ends text editing in the card, so the keyboard does not stay up after the alert has gone.
    view()->endEditing(true);
}
