/*
 * Presents the booking sheet in a window of its own above the app and submits the booking. show
 * keeps the controller alive through a reference to itself, opens the window and slides the sheet
 * in; hidden slides it out, tears the window down, hands key status back and drops that reference.
 * The sheet's blocks lead to hidden and submit, and a successful booking closes the sheet after a
 * delay. Keyboard notifications move the sheet in between. The mode and the course model must be
 * set before the view loads, because the sheet is built from them then.
 */
#include "course/trial/PreListeningViewController.h"

#include "course/detail/CourseDetailViewModel.h"
#include "course/trial/PreListeningActionView.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/api/APIClient+Course.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/VXScreenFactor.h"

// After show this cannot run until hidden has finished, since keepAlive_ holds the controller. A
// request still pending at that point is cancelled; op is a weak handle, so a request already gone
// is skipped.
PreListeningViewController::~PreListeningViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    if (auto pending = op.lock()) APIClient::cancelWithObject(pending);
}

double PreListeningViewController::sheetHeight() { return 250 * VXScreenFactor::widthFactor(); }

void PreListeningViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto b = view()->bounds();
    backgroundView = make<UIView>(b);
    backgroundView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    auto me = self<PreListeningViewController>();
    backgroundView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &PreListeningViewController::backgroundTapped));
    view()->addSubview(backgroundView);
    double H = sheetHeight();
    std::string name =
        courseDetailViewModel && courseDetailViewModel->course_info ? courseDetailViewModel->course_info->name.value_or("") : "";
    actionView = make<PreListeningActionView>(CGRect{0, b.size.height - H, b.size.width, H}, mode, name);
    // Set after the sheet has been created, so it takes effect when the sheet's next layout pass
    // reloads its texts.
    if (courseDetailViewModel && courseDetailViewModel->hasTrialButton())
        actionView->actionBtnTitle = jsonAsText(jsonValue(courseDetailViewModel->trial_button, "button_name"));
    // The controller owns the sheet and the sheet owns these blocks; a strong capture would close
    // a cycle that outlives hidden.
    auto weak = weakSelf<PreListeningViewController>();
    actionView->tapBlock = [weak] {
        if (auto p = weak.lock()) p->hidden();
    };
    actionView->actionBlock = [weak](const std::string& words) {
        if (auto p = weak.lock()) p->submit(words);
    };
    view()->addSubview(actionView);
    auto center = NSNotificationCenter::defaultCenter();
    // Registered after the sheet exists, because both handlers dereference actionView.
    center->addObserver(me, &PreListeningViewController::keyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &PreListeningViewController::keyboardWillHide, UIKeyboardWillHideNotification);
}

void PreListeningViewController::show() {
    // Lets the caller drop its reference as soon as show returns. The self-reference is a
    // deliberate cycle, and the completion in hidden is what breaks it.
    keepAlive_ = self<PreListeningViewController>();
    auto key = UIApplication::sharedApplication()->keyWindow();
    // On a repeated show the key window may already be the sheet's own; remembering that one would
    // lose the window to return to.
    if (key != customWindow) previousKeyWindow_ = key;
    if (!customWindow) {
        customWindow = make<UIWindow>(key ? key->bounds() : CGRect{0, 0, 320, 480});
        customWindow->windowLevel = UIWindowLevelNormal + 10;
        customWindow->setRootViewController(self<PreListeningViewController>());
    }
    (void)view();
    customWindow->setHidden(false);
    // The frame set in viewDidLoad is the resting place. The sheet is first pushed down by its own
    // height, then animated back: with a 667-point view and a 250-point sheet, from y = 667 to
    // 417.
    auto target = actionView->frame();
    auto start = target;
    start.origin.y += target.size.height;
    actionView->setFrame(start);
    auto sheet = actionView;
    Weak<UIWindow> window = customWindow;
    UIView::animateWithDuration(
        0.25, [sheet, target] { sheet->setFrame(target); },
        [window](bool) {
            if (auto w = window.lock()) w->makeKeyWindow();
        });
}

// Head tap, background tap and the delayed close after a booking all end here. While the message
// is being edited, the call only puts the keyboard away and the sheet stays; it takes another call
// to close it.
void PreListeningViewController::hidden() {
    if (actionView && actionView->isEditing()) {
        actionView->endEditing(true);
        return;
    }
    auto weak = weakSelf<PreListeningViewController>();
    auto sheet = actionView;
    auto backdrop = backgroundView;
    auto down = sheet->frame();
    down.origin.y += down.size.height;
    UIView::animateWithDuration(
        0.25,
        [sheet, backdrop, down] {
            sheet->setFrame(down);
            backdrop->setBackgroundColor(UIColor::clearColor());
        },
        [weak](bool) {
            // This local reference carries the controller to the end of the block, although the
            // steps below release both the window's hold on it and keepAlive_.
            auto p = weak.lock();
            if (!p) return;
            p->view()->removeFromSuperview();
            if (p->customWindow) {
                // The window holds the controller as its root and the controller holds the window,
                // so both links are cut here.
                p->customWindow->setRootViewController(nullptr);
                p->customWindow->setHidden(true);
                p->customWindow.reset();
            }
            // The app delegate's window is preferred; the window remembered by show is used only
            // when the delegate has none.
            auto app = UIApplication::sharedApplication();
            auto d = app->delegate.lock();
            auto main = d ? d->window() : nullptr;
            if (!main) main = p->previousKeyWindow_.lock();
            if (main) main->makeKeyWindow();
            // Last on purpose: once the block returns, this may let the controller be destroyed.
            p->keepAlive_.reset();
        });
}

void PreListeningViewController::submit(const std::string& words) {
    // A new tap replaces the request in flight, so its predecessor is cancelled first. This
    // happens even when there is no course model and nothing new is sent.
    if (auto pending = op.lock()) APIClient::cancelWithObject(pending);
    const auto& model = courseDetailViewModel;
    if (!model) return;
    long way = model->lessonWay();
    bool paid = model->isPaid();
    // Only lesson ways 2 and 4 are counted. The two services get the same text except for a paid
    // course with way 2: there the first gets "收费直播课" and the log gets "收费直播课发起预约次数". A free one
    // sends "免费直播课发起预约次数" to both.
    if (way == 2 || way == 4) {
        std::string tag = std::string(paid ? "收费" : "免费") + (way == 2 ? "直播课" : "线下课") + "发起预约次数";
        std::string label = way == 2 && paid ? "收费直播课" : tag;
        AnalyticsSDK::shared()->event("CoursePage_UseTest", label);
        VXLogStat::event("CoursePage_UseTest", tag, std::string("PreListeningViewController"), std::nullopt);
    }
    auto hud = HUDView::showMessag("", view());
    Weak<HUDView> weakHud = hud;
    auto weak = weakSelf<PreListeningViewController>();
    // A missing course number and an empty message are passed as a default Json value, not as an
    // empty string.
    Json number = model->course_info && model->course_info->number ? Json(*model->course_info->number) : Json();
    op = APIClient::networkTrialCourseCreateWithCourse_id(
        number, model->courseType(), words.empty() ? Json() : Json(words),
        [weak, weakHud](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto h = weakHud.lock()) h->hide(true);
            auto p = weak.lock();
            if (!p) return;
            // Only code 1 counts as booked. Otherwise the server's message is shown and the sheet
            // stays open with the typed text, so the user can try again.
            if (!reply || reply->code != 1) return HUDView::showMessage(reply ? reply->message : "", p->view());
            HUDView::showMessage(p->mode ? "预约试听成功，请确保电话畅通并耐心等待" : "留言提交成功，请确保电话畅通并耐心等待",
                                 p->view(), 3.0);
            // The delay leaves time to read the message. The controller is captured weakly, so if
            // the user has closed the sheet meanwhile and the controller is gone, nothing happens.
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(2 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                           [weak] {
                               if (auto again = weak.lock()) again->hidden();
                           });
        },
        [weakHud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto h = weakHud.lock()) h->hide(true);
        });
}

void PreListeningViewController::backgroundTapped(const Ref<NSObject>&) { hidden(); }

void PreListeningViewController::keyboardWillShow(const NSNotification& notification) {
    CGRect end = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    auto frame = actionView->frame();
    // Computed from the view's height, not from the sheet's current position, so repeated
    // notifications with a changed keyboard height do not add up. With a 667-point view, a
    // 250-point sheet and a 216-point keyboard, y = 201.
    frame.origin.y = view()->bounds().size.height - frame.size.height - end.size.height;
    actionView->setFrame(frame);
}

void PreListeningViewController::keyboardWillHide(const NSNotification&) {
    auto frame = actionView->frame();
    // Back to the resting place that viewDidLoad gave the sheet, whatever the keyboard's height
    // was.
    frame.origin.y = view()->bounds().size.height - frame.size.height;
    actionView->setFrame(frame);
}
