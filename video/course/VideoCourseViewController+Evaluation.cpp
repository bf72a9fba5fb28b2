// The course page's evaluation: the form that slides up under the player when the summary's
// "发表评价" is tapped, the one-line editor above the keyboard that writes its text, and the
// hand-over to the send.
#include "video/course/VideoCourseViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITouch.h"
#include "ui/base/popups/EditingTextPopView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/cache/VXMyVideoCacheMoreContentView.h"

namespace {
// Both are in seconds: the time the form takes to slide up, and the wait between building the
// editor and calling up the keyboard.
constexpr double kSlide = 0.5, kFocusDelay = 0.25;
constexpr CGFloat kEditorHeight = 60;
constexpr long kEditorLimit = 200;

// The shorter screen side is the portrait width whichever way the device is held, so the editor
// gets the same width in both orientations.
CGFloat shortSide() {
    auto b = UIScreen::mainScreen()->bounds();
    return std::min(b.size.width, b.size.height);
}

// Moves a view in step with the keyboard by taking duration and curve from the notification. UIKit
// keeps the curve of the animation options from bit 16 upwards, hence the shift: the linear curve,
// 3, becomes 196608.
void animateAsKeyboard(const Json& userInfo, UIView::Animations animations, UIView::Completion completion = nullptr) {
    const double duration = jsonDouble(userInfo, UIKeyboardAnimationDurationUserInfoKey);
    const long curve = jsonLong(userInfo, UIKeyboardAnimationCurveUserInfoKey);
    UIView::animateWithDuration(duration, 0, static_cast<UIViewAnimationOptions>(curve) << 16, std::move(animations),
                                std::move(completion));
}

// A new form replaces an earlier one: it starts below the page and slides up to the player's bottom.
void openEvaluationForm(const Ref<VideoCourseViewController>& page, long stars) {
    // Dropping the old form first keeps a second tap, or a tap repeated after a login, from
    // leaving two forms on the page.
    if (page->evaluateView) page->evaluateView->removeFromSuperview();
    const CGFloat w = page->view()->bounds().size.width, h = page->view()->bounds().size.height;
    const CGFloat top = CGRectGetMaxY(page->playerVC->view()->frame());
    auto form = make<VideoAddEvaluationView>(CGRectMake(0, h, w, h - top));
    form->setBackgroundColor(UIColor::whiteColor());
    form->setDelegate(page->weakSelf<videoAddEvaluationViewDelegate>());
    form->setStartNumber(stars);
    page->view()->addSubview(form);
    page->evaluateView = form;
    Weak<VideoAddEvaluationView> weak = form;
    UIView::animateWithDuration(kSlide, [weak, w, h, top] {
        if (auto f = weak.lock()) f->setFrame(CGRectMake(0, top, w, h - top));
    });
}
}  // namespace

// An anonymous user has to log in first, and the chosen number of stars travels through the login,
// so the form opens with it afterwards.
void VideoCourseViewController::gotoEvaluateVideoClassWith(const Ref<VideoEvaluateStatusView>&, long startNumber) {
    auto weak = weakSelf<VideoCourseViewController>();
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        return logAction([weak, startNumber] {
            if (auto me = weak.lock()) openEvaluationForm(me, startNumber);
        });
    }
    openEvaluationForm(self<VideoCourseViewController>(), startNumber);
}

// Builds the one-line editor in a hidden state and registers for the keyboard. The rest runs by
// notification: the delayed focus raises the keyboard, keyboardWillShow reveals and places the
// editor, and finishEditingBtnPressed hands the text to the form. Any earlier editor and backdrop
// are removed first.
void VideoCourseViewController::tapEvaluateTextWith(const Ref<VideoAddEvaluationView>&, const std::string& text) {
    auto me = self<VideoCourseViewController>();
    if (editinView) editinView->removeFromSuperview();
    if (editinBackdrop) editinBackdrop->removeFromSuperview();
    editinBackdrop = make<UIView>(view()->bounds());
    editinBackdrop->setBackgroundColor(UIColor_VXCommon::vx_bg_mask());
    editinBackdrop->setHidden(true);
    view()->addSubview(editinBackdrop);
    const CGFloat h = editinBackdrop->bounds().size.height;
    editinView = make<EditingTextPopView>(CGRectMake(0, h - kEditorHeight, shortSide(), kEditorHeight));
    editinView->setLimitCount(kEditorLimit);
    editinView->sendButton->setTitle(std::string("完成"), UIControlStateNormal);
    editinView->sendButton->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    editinView->sendButton->setSelected(true);
    editinView->sendButton->addTarget(me, &VideoCourseViewController::finishEditingBtnPressed, UIControlEventTouchUpInside);
    editinView->setHidden(true);
    editinView->setAlpha(0);
    editinBackdrop->addSubview(editinView);
    editinView->setText(text);

    auto center = NSNotificationCenter::defaultCenter();
    // The editor is built again on each tap on the text. Without removing the old registrations
    // the keyboard handlers would be registered once more every time.
    center->removeObserver(this, UIKeyboardWillShowNotification);
    center->removeObserver(this, UIKeyboardWillHideNotification);
    center->addObserver(me, &VideoCourseViewController::keyboardWillShow, UIKeyboardWillShowNotification, nullptr);
    center->addObserver(me, &VideoCourseViewController::keyboardWillHide, UIKeyboardWillHideNotification, nullptr);

    // The text goes in again once the editor is laid out, and the keyboard comes up.
    Weak<EditingTextPopView> editor = editinView;
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kFocusDelay * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [me, editor, text] {
                       auto e = editor.lock();
                       // Within the quarter second the editor may have been finished, removed by a
                       // rotation or replaced by a newer one. The comparison keeps the keyboard
                       // from coming up for an editor that is no longer current.
                       if (!e || e != me->editinView) return;
                       e->setText(text);
                       e->layoutIfNeeded();
                       e->textView->textView()->becomeFirstResponder();
                   });
}

void VideoCourseViewController::keyboardWillShow(const NSNotification& note) {
    // Keyboard notifications are sent for any text field, so the editor reacts just when its own
    // field has the focus.
    if (!editinView || !editinView->textView->textView()->isFirstResponder()) return;
    const CGRect keyboard = UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameEndUserInfoKey);
    const CGFloat pageHeight = view()->bounds().size.height;
    // With a page 568 high and a keyboard of 216, the editor's top lands at 568 - 60 - 216 = 292.
    // The keyboard is measured from the bottom of the screen, so in portrait the gap below the
    // page is added: if the page ends 49 above the screen's edge, the result is 341.
    CGFloat y = pageHeight - kEditorHeight - keyboard.size.height;
    auto screen = UIScreen::mainScreen()->bounds();
    if (screen.size.height > screen.size.width)
        y += screen.size.height - CGRectGetMaxY(view()->convertRect(view()->bounds(), nullptr));
    editinView->setHidden(false);
    editinView->setAlpha(1);
    editinBackdrop->setHidden(false);
    Weak<EditingTextPopView> editor = editinView;
    animateAsKeyboard(note.userInfo, [editor, y] {
        if (auto e = editor.lock()) {
            CGRect f = e->frame();
            f.origin.y = y;
            e->setFrame(f);
        }
    });
}

// The backdrop disappears at once, while the editor slides down and fades with the keyboard. It is
// hidden only when the animation has ended, since hiding it earlier would cut the movement short.
void VideoCourseViewController::keyboardWillHide(const NSNotification& note) {
    if (!editinView) return;
    const CGFloat bottom = view()->bounds().size.height;
    Weak<EditingTextPopView> editor = editinView;
    if (editinBackdrop) editinBackdrop->setHidden(true);
    animateAsKeyboard(
        note.userInfo,
        [editor, bottom] {
            if (auto e = editor.lock()) {
                CGRect f = e->frame();
                f.origin.y = bottom;
                e->setFrame(f);
                e->setAlpha(0);
            }
        },
        [editor](bool) {
            if (auto e = editor.lock()) e->setHidden(true);
        });
}

void VideoCourseViewController::finishEditingBtnPressed(const Ref<NSObject>&) {
    if (!editinView) return;
    // The text is copied to the form before anything is taken down, because the editor that holds
    // it is dropped just below.
    if (evaluateView) evaluateView->updateViewWithText(editinView->text());
    // Giving up the focus while the member is still set lets keyboardWillHide find the editor if
    // the notification arrives during this call.
    editinView->textView->textView()->resignFirstResponder();
    editinView->removeFromSuperview();
    editinView.reset();
    if (editinBackdrop) editinBackdrop->removeFromSuperview();
    editinBackdrop.reset();
}

// Called from viewDidLoad and again from each viewWillAppear. Removing first keeps a single
// registration, so one rotation is handled once.
void VideoCourseViewController::observeOrientation() {
    auto center = NSNotificationCenter::defaultCenter();
    center->removeObserver(this, UIDeviceOrientationDidChangeNotification);
    center->addObserver(self<VideoCourseViewController>(), &VideoCourseViewController::orientationChanged,
                        UIDeviceOrientationDidChangeNotification, nullptr);
}

void VideoCourseViewController::orientationChanged(const NSNotification&) {
    const auto o = UIDevice::currentDevice()->orientation();
    // In UIKit's order the values above landscape right are face up and face down, which say
    // nothing about rotation. A locked player also ignores the change.
    if (o > UIDeviceOrientationLandscapeRight || playerVC->isLocked()) return;
    auto nav = navigationController();
    if (o == UIDeviceOrientationPortrait) {
        if (backBtn) backBtn->setHidden(false);
        if (nav) nav->interactivePopGestureRecognizer()->enabled = true;
        return;
    }
    if (o != UIDeviceOrientationLandscapeLeft && o != UIDeviceOrientationLandscapeRight) return;
    if (backBtn) backBtn->setHidden(true);
    // Landscape belongs to the player, so the keyboard, the editor, the evaluation form and the
    // cache panel all go. They are removed and not hidden, so turning back to portrait does not
    // bring them back; it restores just the back button and the swipe.
    view()->endEditing(true);
    if (editinView) editinView->removeFromSuperview();
    editinView.reset();
    if (editinBackdrop) editinBackdrop->removeFromSuperview();
    editinBackdrop.reset();
    if (evaluateView) evaluateView->removeFromSuperview();
    evaluateView.reset();
    if (cacheView) cacheView->removeFromSuperview();
    cacheView.reset();
    if (nav) nav->interactivePopGestureRecognizer()->enabled = false;
}

bool VideoCourseViewController::shouldAutorotate() const { return !playerVC->isLocked(); }

// Portrait is the sole choice while the page is not on screen. A locked player holds the page in
// landscape, matching shouldAutorotate, and otherwise both are open.
UIInterfaceOrientationMask VideoCourseViewController::supportedInterfaceOrientations() const {
    if (!isAppear_) return UIInterfaceOrientationMaskPortrait;
    if (playerVC->isLocked()) return UIInterfaceOrientationMaskLandscape;
    return UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscape;
}

// A touch outside the editor lowers the keyboard. Touches on a control are left out, so a button
// gets its tap without the keyboard closing first.
void VideoCourseViewController::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    BaseViewController::touchesBegan(touches, event);
    if (!editinView || touches.empty()) return;
    auto touch = *touches.begin();
    const CGPoint at = touch->locationInView(editinView);
    if (!CGRectContainsPoint(editinView->bounds(), at) && !cast<UIControl>(touch->view.lock()))
        editinView->textView->textView()->resignFirstResponder();
}

// The form's delegate call. It drops the sender and passes the rest to the overload that checks
// and sends the evaluation.
void VideoCourseViewController::sendEvaluateInfoWith(const Ref<VideoAddEvaluationView>&, const std::string& text,
                                                     long startNumber, bool isAnonymity) {
    sendEvaluateInfoWith(text, startNumber, isAnonymity);
}
