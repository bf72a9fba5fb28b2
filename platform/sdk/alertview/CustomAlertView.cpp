/*
 * Shows a box over the key window and takes it down again. Buttons are gathered first; the first
 * show builds the box from them, the title and the content, and later shows use the same box.
 * Layout alone places everything, from the style, the content's first size and the keyboard
 * height, so the keyboard handlers only store a height and ask for a new layout. A button press
 * goes through the delegate's question, the dismissal and then the handler, while code and outside
 * taps enter at the dismissal. The visible flag makes a second show or dismissal do nothing.
 */
#include "platform/sdk/alertview/CustomAlertView.h"

#include "platform/uikit/animation/CAAnimation.h"

#include <algorithm>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/sdk/alertview/AlertViewAppearance.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIWindow.h"

namespace {
constexpr CGFloat kTitleHeight = 44;
constexpr CGFloat kKeyboardGap = 10;

Ref<UIColor> colorOfRGB(unsigned rgb) {
    // For 0xff9100 the three parts are 255, 145 and 0, each scaled to the range 0 to 1.
    return UIColor::colorWithRed(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1);
}

Ref<UIColor> colorOfKind(long kind) {
    // Looked up when a button is added, so a colour set later does not reach buttons that already
    // exist. Without an entry, destructive is red and the other two kinds share blue.
    auto colors = AlertViewAppearance::appearance()->buttonTitleColors;
    auto found = colors.find(kind);
    if (found != colors.end()) return colorOfRGB(found->second);
    return colorOfRGB(kind == CustomAlertButtonKindDestructive ? 0xff3b30 : 0x007aff);
}
}  // namespace

CustomAlertView::CustomAlertView(std::string title, const Ref<UIView>& contentView)
    : title(std::move(title)),
      content_(contentView) {}

void CustomAlertView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
}

long CustomAlertView::addButtonWithTitle(const std::string& buttonTitle, CustomAlertButtonKind kind,
                                         std::function<void(const Ref<CustomAlertView>&)> handler) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle(buttonTitle, UIControlStateNormal);
    button->setTitleColor(colorOfKind(kind), UIControlStateNormal);
    button->titleLabel()->setFont(kind == CustomAlertButtonKindCancel ? UIFont::systemFontOfSize(17)
                                                                      : UIFont::boldSystemFontOfSize(17));
    button->addTarget(self<CustomAlertView>(), &CustomAlertView::buttonTapped, UIControlEventTouchUpInside);
    buttons_.push_back({button, kind, std::move(handler)});
    setNeedsLayout();
    return numberOfButtons() - 1;
}

Ref<UIButton> CustomAlertView::buttonAtIndex(long index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[index].button : nullptr;
}

void CustomAlertView::buildBox() {
    // Built once and kept over dismissals, so the title, box colour and content size are read at
    // the first show only.
    if (box_) return;
    box_ = make<UIView>(CGRectZero);
    box_->setBackgroundColor(boxBackgroundColor);
    box_->layer()->cornerRadius = 8;
    box_->setClipsToBounds(true);
    addSubview(box_);
    if (!title.empty()) {
        titleLabel_ = make<UILabel>(CGRectZero);
        titleLabel_->setText(title);
        titleLabel_->setFont(UIFont::boldSystemFontOfSize(17));
        titleLabel_->textAlignment = NSTextAlignmentCenter;
        box_->addSubview(titleLabel_);
    }
    // The content keeps the size it came with, however the box grows around it.
    if (content_) contentSize_ = content_->frame().size;
    if (content_) box_->addSubview(content_);
    for (auto& b : buttons_) box_->addSubview(b.button);
}

void CustomAlertView::show() {
    if (visible_) return;
    auto window = UIApplication::sharedApplication()->keyWindow();
    // Without a key window the alert stays hidden, and nothing has been built or registered yet.
    if (!window) return;
    buildBox();
    setFrame(window->bounds());
    window->addSubview(self<CustomAlertView>());
    visible_ = true;
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(self<CustomAlertView>(), &CustomAlertView::keyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(self<CustomAlertView>(), &CustomAlertView::keyboardWillHide, UIKeyboardWillHideNotification);
    setNeedsLayout();
    // Lays out at once, so the box has its real frame when show returns and an entrance can start
    // from it.
    layoutIfNeeded();
}

void CustomAlertView::showWithAnimationType(long type) {
    if (visible_) return;
    show();
    // show may have found no window, so visibility is checked again before the box is animated.
    if (!visible_ || type != kAnimationPop || !box_) return;
    auto grow = CAKeyframeAnimation::animationWithKeyPath("transform.scale");
    // With the key times below and 0.3 seconds in all, the box passes its full size, at 1.05,
    // after 0.21 seconds and then settles at 1.
    grow->values = {CAValue(0.5), CAValue(1.05), CAValue(1.0)};
    grow->keyTimes = {0, 0.7, 1};
    grow->duration = kPopDuration;
    box_->layer()->addAnimation(grow, "entrance");
    auto fade = CABasicAnimation::animationWithKeyPath("opacity");
    fade->fromValue = 0.0;
    fade->toValue = 1.0;
    fade->duration = kPopDuration;
    box_->layer()->addAnimation(fade, "entranceFade");
}

void CustomAlertView::buttonTapped(const Ref<UIButton>& sender) {
    for (long i = 0; i < numberOfButtons(); ++i)
        if (buttons_[i].button == sender) return pressButtonAtIndex(i);
}

void CustomAlertView::pressButtonAtIndex(long index) {
    if (!visible_ || index < 0 || index >= numberOfButtons()) return;
    // Keeps the alert alive through the callbacks, since leaving the window may drop the last
    // other reference.
    auto me = self<CustomAlertView>();
    if (auto d = delegate.lock(); d && !d->alertView_shouldDismissWithButtonIndex(me, index)) return;
    // Copied before the dismissal, whose delegate call may change the buttons. The handler runs
    // last, when the alert is already hidden, so it may show it again.
    auto handler = buttons_[index].handler;
    dismissWithClickedButtonIndex(index, true);
    if (handler) handler(me);
}

void CustomAlertView::dismissWithClickedButtonIndex(long index, bool animated, std::function<void()> completion) {
    if (!visible_) return;
    auto me = self<CustomAlertView>();
    // Cleared before the delegate is told, so a dismissal made from that call returns at once
    // instead of telling it twice.
    visible_ = false;
    // The observers go next, so the hide notification would not reach this alert; a height left
    // here would shift the box at the next show.
    keyboardHeight_ = 0;
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    // The view leaves the window at once in both cases; animated only delays the completion, by
    // 0.25 seconds.
    removeFromSuperview();
    if (auto d = delegate.lock()) d->alertView_didDismissWithButtonIndex(me, index);
    if (!completion) return;
    if (!animated) return completion();
    // The block holds the alert, so it lives until the completion has run.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kDismissDuration * NSEC_PER_SEC)),
                   dispatch_get_main_queue(), [me, completion] { completion(); });
}

void CustomAlertView::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIView::touchesEnded(touches, event);
    if (!dismissedByTapOutside || touches.empty()) return;
    // Touches on the box reach this view too; only the cover around it counts.
    if (box_ && CGRectContainsPoint(box_->frame(), touches.front()->locationInView(self<UIView>()))) return;
    // Copied first because the delegate, told during the dismissal, may replace or clear the
    // member. Index -1 tells it that no button was pressed.
    auto handler = dismissedByTapOutside;
    dismissWithClickedButtonIndex(-1, true);
    handler();
}

void CustomAlertView::keyboardWillShow(const NSNotification& note) {
    keyboardHeight_ = UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameEndUserInfoKey).size.height;
    setNeedsLayout();
    layoutIfNeeded();
}

void CustomAlertView::keyboardWillHide(const NSNotification&) {
    keyboardHeight_ = 0;
    setNeedsLayout();
    layoutIfNeeded();
}

void CustomAlertView::layoutSubviews() {
    UIView::layoutSubviews();
    if (!box_) return;
    CGRect area = bounds();
    bool sheet = style == CustomAlertStyleSheet;
    CGSize contentSize = content_ ? contentSize_ : CGSizeMake(kDefaultContentWidth, 0);
    // The sheet spans the window. The alert is as wide as its content but at least 270, so narrow
    // content gets margins at both sides.
    CGFloat width = sheet ? area.size.width : std::max<CGFloat>(contentSize.width, kDefaultContentWidth);
    CGFloat top = titleLabel_ ? kTitleHeight : 0;
    CGFloat buttonsTop = top + contentSize.height;
    long count = numberOfButtons();
    // Two buttons take one row of 44, while one, three or more take a row each. Content 138 high
    // with two buttons and no title gives 0 + 138 + 44 = 182; with three buttons it gives 270.
    CGFloat height = buttonsTop + (count == 2 ? kButtonHeight : count * kButtonHeight);
    // The box first: the content placed afterwards keeps its size whatever it resizes with.
    if (sheet) {
        box_->layer()->cornerRadius = 0;
        box_->setFrame(CGRectMake(0, area.size.height - height, width, height));
    } else {
        CGFloat y = (area.size.height - height) / 2;
        // Takes the higher of the centred place and the one that ends 10 above the keyboard. For a
        // box of 182 in an area of 667 with a keyboard of 258, the centre gives 242.5 and the
        // keyboard 217, so the box moves to 217.
        if (keyboardHeight_ > 0) y = std::min(y, area.size.height - keyboardHeight_ - kKeyboardGap - height);
        // The top never goes above 20, even when a tall box then reaches below the keyboard's
        // edge.
        box_->setFrame(CGRectMake((area.size.width - width) / 2, std::max<CGFloat>(y, 20), width, height));
    }
    if (titleLabel_) titleLabel_->setFrame(CGRectMake(0, 0, width, kTitleHeight));
    if (content_) {
        // Only a sheet stretches the content, and only in width. The height comes from the size
        // stored at the first show, so repeated layouts do not add up.
        CGFloat contentWidth = sheet ? width : contentSize.width;
        content_->setFrame(CGRectMake((width - contentWidth) / 2, top, contentWidth, contentSize.height));
    }
    // Two buttons share one row; more stack one per row, as the package lays them out.
    for (long i = 0; i < count; ++i) {
        CGRect frame = count == 2 ? CGRectMake(i * width / 2, buttonsTop, width / 2, kButtonHeight)
                                  : CGRectMake(0, buttonsTop + i * kButtonHeight, width, kButtonHeight);
        buttons_[i].button->setFrame(frame);
    }
}
