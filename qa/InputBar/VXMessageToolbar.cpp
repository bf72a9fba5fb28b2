/*
 * Runs a one-row chat input bar that sits on the keyboard. The text view and photo button are
 * created when the bar first joins a superview, so nothing may use them earlier. Each keyboard
 * change passes through willShowKeyboardFromFrame, which works out the space needed below the row,
 * to willShowBottomHeight, which moves the bar and tells the delegate. The delegate is held weakly
 * and decides what happens to text and pictures.
 */
#include "qa/InputBar/VXMessageToolbar.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "qa/QaColors.h"

VXMessageToolbar::VXMessageToolbar(CGRect frame) : QaInputBarBase(frame) {}

VXMessageToolbar::~VXMessageToolbar() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXMessageToolbar::didInit() {
    UIView::didInit();
    setFrame(frame());
    buildBackground("bg_im");
    NSNotificationCenter::defaultCenter()->addObserver(self<VXMessageToolbar>(), &VXMessageToolbar::keyboardWillChangeFrame,
                                                       UIKeyboardWillChangeFrameNotification);
}

// UIKit also calls this with null on removal and again on each later move, so built_ keeps the
// text view and button from being created twice.
void VXMessageToolbar::willMoveToSuperview(const Ref<UIView>& newSuperview) {
    UIView::willMoveToSuperview(newSuperview);
    if (!newSuperview || built_) return;
    built_ = true;
    CGFloat W = bounds().size.width;
    inputTextView = make<XHMessageTextView>(CGRect{{45, 5}, {W - 51, kTextHeight}});
    inputTextView->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    inputTextView->scrollEnabled = true;
    inputTextView->returnKeyType = UIReturnKeySend;
    inputTextView->enablesReturnKeyAutomatically = true;
    inputTextView->setPlaceHolder(std::string("点击添加问题描述"));
    inputTextView->setBackgroundColor(qaColor(0xF7F7F7));
    inputTextView->layer()->borderColor = qaColor(0xE1E1E1);
    inputTextView->layer()->borderWidth = 0.65;
    inputTextView->layer()->cornerRadius = 4;
    inputTextView->setDelegate(self<VXMessageToolbar>());
    rememberTextHeight();
    toolbarView->addSubview(inputTextView);
    photoButton = UIButton::buttonWithType(UIButtonTypeCustom);
    photoButton->setFrame({{0, 0}, {45, kRowHeight}});
    photoButton->autoresizingMask = UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
    photoButton->setImage(UIImage::imageNamed("ic_nor_photo.png"), UIControlStateNormal);
    photoButton->setImage(UIImage::imageNamed("ic_per_photo.png"), UIControlStateHighlighted);
    photoButton->addTarget(self<VXMessageToolbar>(), &VXMessageToolbar::photoBtnPressed, UIControlEventTouchUpInside);
    toolbarView->addSubview(photoButton);
}

void VXMessageToolbar::keyboardWillChangeFrame(const NSNotification& notification) {
    CGRect begin = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameBeginUserInfoKey);
    CGRect end = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    double duration = jsonDouble(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    long curve = jsonLong(notification.userInfo, UIKeyboardAnimationCurveUserInfoKey);
    Weak<VXMessageToolbar> weak = self<VXMessageToolbar>();
    // UIKit keeps the animation curve in the option bits from 16 up, hence the shift. Beginning
    // from the current state lets a second keyboard change take over mid-move without a jump.
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptions(curve << 16) | UIViewAnimationOptionBeginFromCurrentState,
        [weak, begin, end] {
            if (auto me = weak.lock()) me->willShowKeyboardFromFrame(begin, end);
        },
        nullptr);
}

// On a 667-high screen a 258-high keyboard opens with begin y 667 and end y 409, giving 258. When
// it closes, end y is 667 but the end frame can still be 258 high, so 0 is passed instead.
void VXMessageToolbar::willShowKeyboardFromFrame(CGRect beginFrame, CGRect toFrame) {
    CGFloat screenHeight = UIScreen::mainScreen()->bounds().size.height;
    if (beginFrame.origin.y == screenHeight) willShowBottomHeight(toFrame.size.height, nullptr);
    else if (toFrame.origin.y == screenHeight) willShowBottomHeight(0, nullptr);
    else willShowBottomHeight(toFrame.size.height, nullptr);
}

// The bottom edge stays put and the top moves: a 50-high bar at y 617 given 258 below becomes 308
// high at y 359, still ending at 667.
void VXMessageToolbar::willShowBottomHeight(CGFloat bottomHeight, std::function<void(bool)> completion) {
    CGFloat rowHeight = toolbarView->frame().size.height;
    // A bar that is already collapsed stops here, so neither the delegate nor completion is
    // called.
    if (bottomHeight == 0 && frame().size.height == rowHeight) return;
    isShowButtomView = bottomHeight != 0;
    CGRect old = frame();
    CGFloat H = rowHeight + bottomHeight;
    CGRect next{{old.origin.x, old.origin.y + old.size.height - H}, {old.size.width, H}};
    Weak<VXMessageToolbar> weak = self<VXMessageToolbar>();
    UIView::animateWithDuration(
        0.25, 0, 0,
        [weak, next] {
            if (auto me = weak.lock()) me->setFrame(next);
        },
        [completion](bool finished) {
            if (completion) completion(finished);
        });
    // The delegate gets the final height at once, without waiting for the animation to end.
    if (auto d = delegate.lock()) d->didChangeFrameToHeight(H);
}

void VXMessageToolbar::photoBtnPressed() {
    // The typed text goes first: the picture is sent on its own.
    emptyTextAndShrink();
    inputTextView->resignFirstResponder();
    if (auto d = delegate.lock()) d->didSendImage();
}

// The field is cleared only if the delegate took the text; with no delegate, or one that answers
// false, the typed text stays.
void VXMessageToolbar::sendEmjFace(const std::string& text) {
    if (!text.empty() && sendText(text)) emptyTextAndShrink();
}

bool VXMessageToolbar::sendText(const std::string& text) {
    auto d = delegate.lock();
    return d && d->didSendText(text);
}

void VXMessageToolbar::heightChanged(CGFloat height) {
    if (auto d = delegate.lock()) d->didChangeFrameToHeight(height);
}

// The delegate's answer is ignored, so it is told about editing but cannot prevent it.
bool VXMessageToolbar::textViewShouldBeginEditing(const Ref<UITextView>&) {
    if (auto d = delegate.lock()) d->inputTextViewWillBeginEditing(inputTextView);
    return true;
}

void VXMessageToolbar::editingBegan() {
    if (auto d = delegate.lock()) d->inputTextViewDidBeginEditing(inputTextView);
}
