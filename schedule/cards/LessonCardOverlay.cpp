/*
 * Carries lesson cards over a dimmed backdrop and acts on their buttons. showWithView builds the
 * content through setUpView, fades the backdrop in and then calls didShow; dissmiss fades it out
 * and tears down the overlay's window. Confirming a lesson happens with the overlay still up,
 * while actions that lead to another screen go through closeThen, which closes first and then
 * opens the screen from parentViewController. That reference is weak, so the openers do nothing
 * when the parent is gone.
 */
#include "schedule/cards/LessonCardOverlay.h"

#include "app/Base/AppNotifications.h"
#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "schedule/ScheduleNotifications.h"
#include "schedule/booking/ReserveCourseSelectDateViewController.h"
#include "schedule/cards/CancelClassViewController.h"
#include "schedule/models/LessonStatus.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"
#include "ui/base/popups/VXViewRotateController.h"

namespace {
constexpr double kOverlayFade = 0.2, kOverlayOpenDelay = 0.25;

// Does nothing without a navigation controller or a screen. hidesBottomBarWhenPushed has to be set
// before the push, as UIKit reads it when the screen is pushed.
void pushOn(const Ref<UIViewController>& parent, const Ref<UIViewController>& screen) {
    auto nav = parent ? parent->navigationController() : nullptr;
    if (!nav || !screen) return;
    screen->hidesBottomBarWhenPushed = true;
    nav->pushViewController(screen, true);
}
}  // namespace

LessonCardOverlay::~LessonCardOverlay() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// Besides its normal set-up, makes the overlay close itself on kAppLoginOutNotification. The block
// holds a weak reference, so it does not itself keep the overlay alive; the destructor takes the
// registration away.
void LessonCardOverlay::didInit() {
    UIView::didInit();
    Weak<LessonCardOverlay> weak = self<LessonCardOverlay>();
    NSNotificationCenter::defaultCenter()->addObserver(
        self<LessonCardOverlay>(),
        [weak](const NSNotification&) {
            if (auto me = weak.lock()) me->dissmiss();
        },
        kAppLoginOutNotification);
}

// Makes the window on the first call, shows it at once and hands out the same one afterwards. Its
// level lies just below that of alerts, so they still appear on top. Once hideWithAnimation has
// cleared window_, a further call makes and shows a new one.
Ref<UIWindow> LessonCardOverlay::ownWindow() {
    if (window_) return window_;
    window_ = make<UIWindow>(UIScreen::mainScreen()->bounds());
    window_->setRootViewController(make<VXViewRotateController>(false));
    window_->windowLevel = UIWindowLevelAlert - 2;
    window_->setHidden(false);
    return window_;
}

void LessonCardOverlay::showWithView(const Ref<UIView>& view) {
    Ref<UIView> host = view ? view : std::static_pointer_cast<UIView>(ownWindow());
    // The frame comes from the overlay's window even if a host view was given, so that window
    // exists in both cases; confirm later puts its HUD there.
    setFrame(ownWindow()->bounds());
    setUpView();
    host->addSubview(self<LessonCardOverlay>());
    showWithAnimation(true);
}

void LessonCardOverlay::setUpView() {
    // Starts fully transparent, so that showWithAnimation has something to fade from.
    setBackgroundColor(UIColor::colorWithWhite(0, 0));
    closeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    closeButton->setFrame(CGRectMake(closeButtonX(), LessonStatus::smallScreen() ? 20 : 40, 34, 34));
    closeButton->setBackgroundImage(UIImage::imageNamed("ic_close"), UIControlStateNormal);
    closeButton->addTarget(self<LessonCardOverlay>(), &LessonCardOverlay::closeButtonAction, UIControlEventTouchUpInside);
    addSubview(closeButton);
}

// The flag is ignored and the fade is run in any case. didShow comes after the 0.2 s, which gives
// the caller of a show function time to set fields that a subclass reads there.
void LessonCardOverlay::showWithAnimation(bool) {
    auto me = self<LessonCardOverlay>();
    UIView::animateWithDuration(
        kOverlayFade, 0, UIViewAnimationOptionBeginFromCurrentState,
        [me] { me->setBackgroundColor(UIColor::colorWithWhite(0, 0.3)); }, [me](bool) { me->didShow(); });
}

// Only the backdrop's colour is animated; the content stays until the end and then goes with the
// view. The strong reference keeps the overlay alive through the teardown, even if its superview
// held the last other one.
void LessonCardOverlay::hideWithAnimation(bool) {
    auto me = self<LessonCardOverlay>();
    UIView::animateWithDuration(
        kOverlayFade, 0, UIViewAnimationOptionBeginFromCurrentState,
        [me] { me->setBackgroundColor(UIColor::colorWithWhite(0, 0)); },
        [me](bool) {
            me->removeFromSuperview();
            // A second hide, such as a logout during the fade, finds window_ already cleared and
            // skips this part.
            if (me->window_) {
                me->window_->setRootViewController(nullptr);
                me->window_->setHidden(true);
                me->window_ = nullptr;
            }
        });
}

void LessonCardOverlay::dissmiss() { hideWithAnimation(true); }

// The fade takes 0.2 s and open runs after 0.25 s, so the next screen comes about 0.05 s after the
// overlay has gone. The parent is looked up only then and may be null, which open has to handle.
void LessonCardOverlay::closeThen(std::function<void(const Ref<UIViewController>&)> open) {
    dissmiss();
    auto me = self<LessonCardOverlay>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kOverlayOpenDelay * NSEC_PER_SEC)),
                   dispatch_get_main_queue(), [me, open] { open(me->parentViewController.lock()); });
}

void LessonCardOverlay::toMyTeacherVC(const std::string& number) {
    pushOn(parentViewController.lock(), kMyTeacherDetailViewController.make(number));
}

std::string LessonCardOverlay::confirmDoneQuestion(const MyScheduleModel& lesson) const {
    // A missing value and "0" both count as not ensured and lead to the question whether the
    // lesson took place; another value, such as "1", leads to the one about payment.
    const bool ensured = lesson.use_plat_ensure && *lesson.use_plat_ensure != "0";
    return ensured ? "是否确认支付本次课程?" : "您确认这节课已经上了吗?";
}

// Sends one of two confirmations and keeps the overlay open. The reply block owns the card and the
// lesson, so both can be updated even if the overlay has closed meanwhile. A refusal returns
// before either is touched.
void LessonCardOverlay::confirm(bool payLesson, const Ref<ScheduleContentCell>& card, const Ref<MyScheduleModel>& lesson) {
    auto hud = HUDView::showHUDAddedTo(ownWindow(), true);
    auto done = [hud, card, lesson](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
        if (response->code != 1) {
            hud->showError(response->message);
            return;
        }
        hud->showSuccess(response->message);
        const Json order = jsonValue(response->result, "order_lesson");
        // Text is taken as it is and another type as its JSON text, so the number 3 becomes "3".
        // Without a status in the reply the lesson's own is cleared.
        lesson->status = order.is_object() && order.contains("status")
                             ? std::optional<std::string>(order["status"].is_string() ? order["status"].get<std::string>()
                                                                                      : order["status"].dump())
                             : std::nullopt;
        // Comes after the new status is stored, because the card is to be redrawn from the updated
        // lesson; the notification then tells the timetable.
        card->reloadView();
        NSNotificationCenter::defaultCenter()->postNotificationName(kAppScheduleVCRefreshNotification);
    };
    auto failed = [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); };
    if (payLesson) APIClient::networkConfirmLessonWithSerial_num(lesson->serial_number.value_or(""), done, failed);
    else APIClient::networkStudentConfirmLessonWithLesson_id(lesson->serial_number.value_or(""), done, failed);
}

void LessonCardOverlay::scheduleContentCell_confirmClassAction(const Ref<ScheduleContentCell>& card,
                                                               const Ref<MyScheduleModel>& lesson) {
    // Unlike the paying variant, this one sends its request without asking first.
    confirm(false, card, lesson);
}

void LessonCardOverlay::scheduleContentCell_confirmDoneClassAction(const Ref<ScheduleContentCell>& card,
                                                                   const Ref<MyScheduleModel>& lesson) {
    // The question stays before the lesson is paid.
    auto pop = make<SuccessAndErrorPopView>();
    Weak<LessonCardOverlay> weak = self<LessonCardOverlay>();
    // The overlay is held weakly, so an answer given after it has been freed sends nothing.
    pop->showResultWithMessage(confirmDoneQuestion(*lesson), "确定", [weak, card, lesson](long) {
        if (auto me = weak.lock()) me->confirm(true, card, lesson);
    });
}

void LessonCardOverlay::scheduleContentCell_avataPressedAction(const Ref<ScheduleContentCell>&,
                                                               const Ref<MyScheduleModel>& lesson) {
    // A lesson without a user, or a user without a number, gives an empty string.
    const std::string number = lesson->user ? lesson->user->number.value_or("") : "";
    auto me = self<LessonCardOverlay>();
    closeThen([me, number](const Ref<UIViewController>&) { me->toMyTeacherVC(number); });
}

namespace {
// Types follow CancelClassViewController: 0 cancels, any other value appeals. The serial number is
// set before the screen is presented, since its request is sent with it.
void presentCancel(const Ref<UIViewController>& parent, unsigned long type, const Ref<MyScheduleModel>& lesson) {
    if (!parent) return;
    auto screen = make<CancelClassViewController>(type);
    screen->setNumber(lesson->serial_number.value_or(""));
    parent->presentViewController(screen, true, [] {});
}
}  // namespace

void LessonCardOverlay::scheduleContentCell_appealClassAction(const Ref<ScheduleContentCell>&,
                                                              const Ref<MyScheduleModel>& lesson) {
    closeThen([lesson](const Ref<UIViewController>& parent) { presentCancel(parent, 1, lesson); });
}

void LessonCardOverlay::scheduleContentCell_cancelClassAction(const Ref<ScheduleContentCell>&,
                                                              const Ref<MyScheduleModel>& lesson) {
    closeThen([lesson](const Ref<UIViewController>& parent) { presentCancel(parent, 0, lesson); });
}

void LessonCardOverlay::scheduleContentCell_modifyTimeBtnAction(const Ref<ScheduleContentCell>&,
                                                                const Ref<MyScheduleModel>& lesson) {
    closeThen([lesson](const Ref<UIViewController>& parent) {
        auto nav = parent ? parent->navigationController() : nullptr;
        if (!nav) return;
        auto booking = make<ReserveCourseSelectDateViewController>();
        booking->purchase_id = lesson->purchase_id;
        booking->state = 2;
        booking->scheduleModel = lesson;
        // The booking screen gets a navigation stack of its own, so it can push further screens
        // without touching the parent's. Its fields are filled in before it is presented.
        auto stack = make<BaseNavigationController>(booking);
        stack->setNavigationBarHidden(true);
        nav->presentViewController(stack, true, nullptr);
    });
}

void LessonCardOverlay::scheduleContentCell_browseAddressBtnAction(const Ref<ScheduleContentCell>&, const Ref<MyScheduleModel>&) {
    // Only closes the overlay; the lesson is not used and no screen follows.
    dissmiss();
}

void LessonCardOverlay::scheduleContentCell_onlineMoblieClassAction(const Ref<ScheduleContentCell>&,
                                                                    const Ref<MyScheduleModel>& lesson) {
    auto url = lesson->live_url;
    closeThen([url](const Ref<UIViewController>& parent) { pushOn(parent, kOnlineWebViewController.make(url)); });
}

void LessonCardOverlay::scheduleContentCell_contactTeacherAction(const Ref<ScheduleContentCell>&,
                                                                 const Ref<MyScheduleModel>& lesson) {
    // Without a user the chat is opened with number 0.
    const int64_t number = lesson->user ? LessonStatus::integerValue(lesson->user->number) : 0;
    closeThen([number](const Ref<UIViewController>& parent) { pushOn(parent, kChatViewController.make(number, 0, 0)); });
}
