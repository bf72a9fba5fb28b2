/*
 * Runs the answer bar: a row with a text view or a hold-to-talk button, and below it either the
 * keyboard or a panel. The selected flags of styleChangeButton and moreButton hold the mode; while
 * one is set, keyboard notices are ignored and the bar sets its own height. Keyboard and panel
 * changes both pass through willShowBottomHeight(), which keeps the bottom edge fixed and tells
 * the delegate the new height. The subviews are made when the bar first gets a superview, so the
 * buttons and inputTextView are null before that.
 */
#include "qa/InputBar/VXAnswerMessageToolBar.h"

#include <algorithm>

#include "media/Voice/DXRecordView.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "qa/QaColors.h"

VXAnswerMessageToolBar::VXAnswerMessageToolBar(CGRect frame) : QaInputBarBase(frame) {}

VXAnswerMessageToolBar::~VXAnswerMessageToolBar() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXAnswerMessageToolBar::didInit() {
    UIView::didInit();
    // Looks like a no-op, but passes the initial frame through the override that enforces the
    // minimum row height, before the background is sized from bounds().
    setFrame(frame());
    buildBackground("bg_toolbar_gray");
}

void VXAnswerMessageToolBar::willMoveToSuperview(const Ref<UIView>& newSuperview) {
    UIView::willMoveToSuperview(newSuperview);
    // newSuperview is null when the bar is being removed. built_ keeps a later move to another
    // parent from creating a second set of controls.
    if (newSuperview && !built_) setUpSubviews();
}

void VXAnswerMessageToolBar::setUpSubviews() {
    built_ = true;
    CGFloat W = bounds().size.width;
    auto me = self<VXAnswerMessageToolBar>();
    styleChangeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    styleChangeButton->setFrame({{8, 5}, {36, 36}});
    styleChangeButton->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    styleChangeButton->setImage(UIImage::imageNamed("ic_speech_y"), UIControlStateNormal);
    styleChangeButton->setImage(UIImage::imageNamed("ic_keyboard_nor"), UIControlStateSelected);
    styleChangeButton->tag = kStyleChangeTag;
    styleChangeButton->accessibilityIdentifier = "voiceSwitch";
    styleChangeButton->addTarget(me, &VXAnswerMessageToolBar::buttonAction, UIControlEventTouchUpInside);

    // With W at 320 the row runs: style button 8 to 44, text view 50 to 270, more button 276 to
    // 312.
    inputTextView = make<XHMessageTextView>(CGRect{{50, 5}, {W - 100, kTextHeight}});
    inputTextView->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    inputTextView->scrollEnabled = true;
    inputTextView->returnKeyType = UIReturnKeySend;
    // Disables the Send key while the text view is empty.
    inputTextView->enablesReturnKeyAutomatically = true;
    inputTextView->setPlaceHolderTextAlignment(1);
    inputTextView->setPlaceHolder(std::string("点击增加问题描述"));
    inputTextView->setBackgroundColor(UIColor::whiteColor());
    inputTextView->layer()->cornerRadius = 4;
    inputTextView->setDelegate(me);

    recordButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // Same frame as the text view. The two take turns being visible, and buttonAction() swaps
    // them.
    recordButton->setFrame({{50, 5}, {W - 100, kTextHeight}});
    recordButton->setHidden(true);
    recordButton->setTitle(std::string("按住说话"), UIControlStateNormal);
    recordButton->setTitle(std::string("松开发送"), UIControlStateHighlighted);
    recordButton->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    recordButton->setTitleColor(UIColor::darkGrayColor(), UIControlStateNormal);
    recordButton->setImage(UIImage::imageNamed("ic_send_black"), UIControlStateNormal);
    if (auto bg = UIImage::imageNamed("bg_input_white"))
        recordButton->setBackgroundImage(bg->stretchableImageWithLeftCapWidth(10, 10), UIControlStateNormal);
    // Press, release and the finger crossing the button's edge are reported separately, so that
    // sliding out and letting go can cancel while letting go inside finishes.
    recordButton->addTarget(me, &VXAnswerMessageToolBar::recordButtonTouchDown, UIControlEventTouchDown);
    recordButton->addTarget(me, &VXAnswerMessageToolBar::recordButtonTouchUpOutside, UIControlEventTouchUpOutside);
    recordButton->addTarget(me, &VXAnswerMessageToolBar::recordButtonTouchUpInside, UIControlEventTouchUpInside);
    recordButton->addTarget(me, &VXAnswerMessageToolBar::recordDragOutside, UIControlEventTouchDragExit);
    recordButton->addTarget(me, &VXAnswerMessageToolBar::recordDragInside, UIControlEventTouchDragEnter);

    moreButton = UIButton::buttonWithType(UIButtonTypeCustom);
    moreButton->setFrame({{W - 44, 5}, {36, 36}});
    moreButton->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin;
    moreButton->setImage(UIImage::imageNamed("ic_add_nor"), UIControlStateNormal);
    moreButton->setImage(UIImage::imageNamed("ic_keyboard_nor"), UIControlStateSelected);
    moreButton->tag = kMoreTag;
    moreButton->accessibilityIdentifier = "moreButton";
    moreButton->addTarget(me, &VXAnswerMessageToolBar::buttonAction, UIControlEventTouchUpInside);

    // A panel or record view assigned before the bar is added to a parent is kept; defaults are
    // made only for empty fields.
    if (!moreView) {
        auto panel = make<DXChatBarMoreView>(CGRect{{0, kRowHeight}, {W, kPanelHeight}});
        panel->setBackgroundColor(qaColor(0xEEEEEE));
        // Keeps the panel at the bottom of the bar when the row above it grows with the text.
        panel->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
        panel->historyButton->setHidden(true);
        moreView = panel;
    }
    if (!recordView) {
        CGRect frame;
        if (auto parent = superview()) {
            frame = parent->bounds();
        } else {
            CGSize screen = UIScreen::mainScreen()->bounds().size;
            CGFloat top = 64;
            // Fills the screen from top down to the bar: on a 320 by 568 screen with a bar 46
            // high, it starts at 64 and is 458 high.
            frame = {{0, top}, {screen.width, screen.height - top - bounds().size.height}};
        }
        recordView = make<VXAnswerRecordView>(frame);
    }
    // Must follow the text view's setup, because the first height change is computed as a
    // difference from this measurement.
    rememberTextHeight();
    for (const Ref<UIView>& v :
         {Ref<UIView>(styleChangeButton), Ref<UIView>(moreButton), Ref<UIView>(inputTextView), Ref<UIView>(recordButton)})
        toolbarView->addSubview(v);
}

// --- keyboard

void VXAnswerMessageToolBar::regeditKeyboardNotification() {
    auto center = NSNotificationCenter::defaultCenter();
    // Removing first keeps one registration however often this is called, so a keyboard change is
    // not handled twice.
    center->removeObserver(this, UIKeyboardWillChangeFrameNotification);
    center->addObserver(self<VXAnswerMessageToolBar>(), &VXAnswerMessageToolBar::keyboardWillChangeFrame,
                        UIKeyboardWillChangeFrameNotification);
}

void VXAnswerMessageToolBar::unRegeditKeyboardNotification() {
    NSNotificationCenter::defaultCenter()->removeObserver(this, UIKeyboardWillChangeFrameNotification);
}

void VXAnswerMessageToolBar::keyboardWillChangeFrame(const NSNotification& notification) {
    // The panel (or the talk button) owns the space under the row while its button is selected.
    if ((moreButton && moreButton->isSelected()) || (styleChangeButton && styleChangeButton->isSelected())) return;
    CGRect begin = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameBeginUserInfoKey);
    CGRect end = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    double duration = jsonDouble(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    long curve = jsonLong(notification.userInfo, UIKeyboardAnimationCurveUserInfoKey);
    Weak<VXAnswerMessageToolBar> weak = self<VXAnswerMessageToolBar>();
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptions(curve << 16) | UIViewAnimationOptionBeginFromCurrentState,
        [weak, begin, end, duration, curve] {
            if (auto me = weak.lock()) me->willShowKeyboardFromFrame(begin, end, duration, curve);
        },
        nullptr);
}

// Tells the cases apart by the keyboard's top edge. Starting at the screen's bottom means it is
// appearing, so an open panel is dropped at once to free the space; ending there means it is
// leaving, and the space goes to 0. Otherwise it only changes size. On a 568-point screen, a
// 216-point keyboard rising from y 568 to 352 makes a 46-point bar 262 high.
void VXAnswerMessageToolBar::willShowKeyboardFromFrame(CGRect beginFrame, CGRect toFrame, double duration, long curve) {
    CGFloat screenHeight = UIScreen::mainScreen()->bounds().size.height;
    if (beginFrame.origin.y == screenHeight) {
        if (activityButtomView) {
            activityButtomView->removeFromSuperview();
            activityButtomView = nullptr;
        }
        willShowBottomHeight(toFrame.size.height, duration, curve, nullptr);
    } else if (toFrame.origin.y == screenHeight) {
        willShowBottomHeight(0, duration, curve, nullptr);
    } else {
        willShowBottomHeight(toFrame.size.height, duration, curve, nullptr);
    }
}

// Resizes the bar to the row plus bottomHeight without moving its bottom edge. A bar at y 458 and
// 46 high that gets an 80-point panel becomes 126 high at y 378, and both end at 504. If nothing
// is below the row and 0 is asked for, it returns early and completion is not called.
void VXAnswerMessageToolBar::willShowBottomHeight(CGFloat bottomHeight, double duration, long curve,
                                                  std::function<void(bool)> completion) {
    CGFloat rowHeight = toolbarView->frame().size.height;
    if (bottomHeight == 0) {
        if (frame().size.height == rowHeight) return;
        isShowButtomView = false;
    } else {
        isShowButtomView = true;
    }
    CGRect old = frame();
    CGFloat H = rowHeight + bottomHeight;
    CGRect next{{old.origin.x, old.origin.y + old.size.height - H}, {old.size.width, H}};
    Weak<VXAnswerMessageToolBar> weak = self<VXAnswerMessageToolBar>();
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptions(curve << 16) | UIViewAnimationOptionBeginFromCurrentState,
        [weak, next, H] {
            auto me = weak.lock();
            if (!me) return;
            me->setFrame(next);
            // Told inside the animation block, so layout changes the delegate makes here are
            // animated together with the bar.
            if (auto d = me->delegate.lock()) d->didChangeFrameToHeight(H);
        },
        [completion](bool finished) {
            if (completion) completion(finished);
        });
}

void VXAnswerMessageToolBar::willShowBottomView(const Ref<UIView>& view, double duration) {
    // Asking for the panel already shown does nothing. A null view goes on even with no panel
    // open, since the keyboard may be what holds the bar up.
    if (view == activityButtomView && view) return;
    if (view) {
        // The bar grows before the panel is placed and added; UIKit runs the animation block at
        // once, so the panel's flexible top margin does not shift it during that resize.
        willShowBottomHeight(view->frame().size.height, duration, 0, nullptr);
        CGRect f = view->frame();
        f.origin.y = toolbarView->frame().origin.y + toolbarView->frame().size.height;
        view->setFrame(f);
        addSubview(view);
    } else {
        willShowBottomHeight(0, duration, 0, nullptr);
    }
    // The former panel is removed right away, not at the end of the animation.
    if (activityButtomView && activityButtomView != view) activityButtomView->removeFromSuperview();
    activityButtomView = view;
}

// Closes the panel as well as the keyboard. styleChangeButton keeps its state, so a bar in talk
// mode stays in it.
bool VXAnswerMessageToolBar::endEditing(bool force) {
    bool result = UIView::endEditing(force);
    if (moreButton) moreButton->setSelected(false);
    willShowBottomView(nullptr, 0.25);
    return result;
}

// --- buttons

void VXAnswerMessageToolBar::buttonAction(const Ref<UIButton>& button) {
    if (!button) return;
    // Toggled before anything touches the first responder, because keyboardWillChangeFrame() reads
    // the flags: turning a mode on must silence the keyboard notice that follows, turning it off
    // must let it through.
    button->setSelected(!button->isSelected());
    Weak<VXAnswerMessageToolBar> weak = self<VXAnswerMessageToolBar>();
    // Shows either the talk button or the text view, never both.
    auto showTalk = [weak](bool talk) {
        UIView::animateWithDuration(0.25, [weak, talk] {
            if (auto me = weak.lock()) {
                me->recordButton->setHidden(!talk);
                me->inputTextView->setHidden(talk);
            }
        });
    };
    if (button->tag == kStyleChangeTag) {
        if (button->isSelected()) {
            moreButton->setSelected(false);
            // Lowers the bar itself, since the notice from the closing keyboard is ignored once
            // this button is selected.
            willShowBottomView(nullptr, 0.25);
            // Entering talk mode discards the typed text and brings the row back to one line.
            emptyTextAndShrink();
            inputTextView->resignFirstResponder();
            showTalk(true);
            if (auto d = delegate.lock()) d->didStyleChangeToRecord(true);
        } else {
            inputTextView->becomeFirstResponder();
            showTalk(false);
            if (auto d = delegate.lock()) d->didStyleChangeToRecord(false);
        }
    } else if (button->tag == kMoreTag) {
        if (button->isSelected()) {
            // In talk mode the keyboard is already down, so leaving that mode is enough; otherwise
            // the keyboard has to make room for the panel.
            if (styleChangeButton->isSelected()) styleChangeButton->setSelected(false);
            else inputTextView->resignFirstResponder();
            willShowBottomView(moreView, 0.25);
            showTalk(false);
        } else {
            styleChangeButton->setSelected(false);
            // The panel is not closed here. The keyboard's notice removes it in
            // willShowKeyboardFromFrame() and resizes the bar in the same step.
            inputTextView->becomeFirstResponder();
        }
    }
}

// --- holding to talk

void VXAnswerMessageToolBar::recordButtonTouchDown() {
    // The cast gives null for a record view of another class; then only the delegate reacts. The
    // delegate receives recordView in each of these callbacks.
    if (auto hud = cast<VXAnswerRecordView>(recordView)) hud->recordButtonTouchDown();
    if (auto d = delegate.lock()) d->didStartRecordingVoiceAction(recordView);
}

void VXAnswerMessageToolBar::recordButtonTouchUpOutside() {
    // Unlike on a normal release, the delegate hears of the cancel before the record view does.
    // Removal comes last, so both still find the view in place.
    if (auto d = delegate.lock()) d->didCancelRecordingVoiceAction(recordView);
    if (auto hud = cast<VXAnswerRecordView>(recordView)) hud->recordButtonTouchUpOutside();
    if (recordView) recordView->removeFromSuperview();
}

void VXAnswerMessageToolBar::recordButtonTouchUpInside() {
    // The record view ends its touch state first, then the delegate finishes the recording, and
    // only then is the view removed.
    if (auto hud = cast<VXAnswerRecordView>(recordView)) hud->recordButtonTouchUpInside();
    if (auto d = delegate.lock()) d->didFinishRecoingVoiceAction(recordView);
    if (recordView) recordView->removeFromSuperview();
}

void VXAnswerMessageToolBar::recordDragOutside() {
    if (auto hud = cast<VXAnswerRecordView>(recordView)) hud->recordButtonDragOutside();
    if (auto d = delegate.lock()) d->didDragOutsideAction(recordView);
}

void VXAnswerMessageToolBar::recordDragInside() {
    if (auto hud = cast<VXAnswerRecordView>(recordView)) hud->recordButtonDragInside();
    if (auto d = delegate.lock()) d->didDragInsideAction(recordView);
}

// Ends the talk display without a finger being lifted. The delegate is not called, so a caller
// that wants the recording stopped has to do that itself.
void VXAnswerMessageToolBar::cancelTouchRecord() {
    if (auto hud = cast<VXAnswerRecordView>(recordView)) hud->recordButtonTouchUpInside();
    if (recordView) recordView->removeFromSuperview();
}

// --- sending

void VXAnswerMessageToolBar::sendFace() { sendEmjFace(inputTextView->text()); }

void VXAnswerMessageToolBar::sendEmjFace(const std::string& text) {
    // Empty text is dropped here, and refused text stays in the field.
    if (!text.empty() && sendText(text)) emptyTextAndShrink();
}

// False with no delegate alive as well, so the callers keep the text rather than clear it.
bool VXAnswerMessageToolBar::sendText(const std::string& text) {
    auto d = delegate.lock();
    return d && d->didSendText(text);
}

// Receives the height of the whole bar, including a panel or keyboard space below the row.
void VXAnswerMessageToolBar::heightChanged(CGFloat height) {
    if (auto d = delegate.lock()) d->didChangeFrameToHeight(height);
}

// --- text view

bool VXAnswerMessageToolBar::textViewShouldBeginEditing(const Ref<UITextView>&) {
    if (auto d = delegate.lock()) d->inputTextViewWillBeginEditing(inputTextView);
    styleChangeButton->setSelected(false);
    moreButton->setSelected(false);
    return true;
}

// Called by the base class from textViewDidBeginEditing(), after the text view has been made first
// responder.
void VXAnswerMessageToolBar::editingBegan() {
    if (auto d = delegate.lock()) d->inputTextViewDidBeginEditing(inputTextView);
}
