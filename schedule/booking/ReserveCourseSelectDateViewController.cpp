/*
 * Builds a scrolling page with an hours strip above the week grid, loads the purchase shortly
 * afterwards, and turns a tap on the grid into booking details. The details sit in one shared Json
 * object that is overwritten in place, so every holder of dateDic sees the same content. A tap on
 * a day part with lessons goes through an alert, any other tap through a check of the hours; both
 * routes lead to nextBtnAction, which refuses to go on while the details are empty.
 */
#include "schedule/booking/ReserveCourseSelectDateViewController.h"

#include <cstdlib>

#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/views/UIView+FrameObserving.h"
#include "schedule/booking/BookingBars.h"
#include "schedule/booking/ReserveCourseSelectTimeViewController.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Missing text and text that does not start with a number both come out as 0, which the callers
// treat as no hours left.
double hoursIn(const std::optional<std::string>& text) { return text ? std::strtod(text->c_str(), nullptr) : 0; }
}  // namespace

void ReserveCourseSelectDateViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("选择日期");
    const CGSize s = view()->bounds().size;
    scrollView = make<UIScrollView>(CGRectMake(0, 64, s.width, s.height - 64 - 44));
    scrollView->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(scrollView);
    auto strip = make<UIView>(CGRectMake(0, 0, s.width, 44));
    strip->setBackgroundColor(UIColor::whiteColor());
    hoursLabel = make<UILabel>(CGRectMake(10, 0, s.width - 20, 44));
    strip->addSubview(hoursLabel);
    scrollView->addSubview(strip);
    scheduleView = make<ScheduleView>(CGRectMake(0, 44, s.width, 240), -1);
    scheduleView->setBackgroundColor(UIColor::clearColor());
    scheduleView->delegate = std::static_pointer_cast<ScheduleViewDelegate>(self<ReserveCourseSelectDateViewController>());
    scrollView->addSubview(scheduleView);
    scrollView->setContentSize({s.width, CGRectGetMaxY(scheduleView->frame())});
    // The grid grows to show a day part's lessons: the page scrolls to 60 points below it.
    Weak<ReserveCourseSelectDateViewController> page = self<ReserveCourseSelectDateViewController>();
    // The callback holds the page weakly, since the page itself owns the grid. A grid at y = 44
    // that grows to a height of 400 gives a content height of 44 + 400 + 60 = 504.
    UIView_FrameObserving::observeFrame(scheduleView, self<NSObject>(), [page](CGRect frame) {
        auto me = page.lock();
        if (!me || !me->scrollView) return;
        me->scrollView->setContentSize({me->scrollView->bounds().size.width, CGRectGetMaxY(frame) + 60});
    });
    // A page at the root of a presented stack has nothing to pop, so it asks for the back button
    // itself; backAction then dismisses the stack.
    if (state == 2) setEnableBackButton(true);
    Weak<ReserveCourseSelectDateViewController> weak = self<ReserveCourseSelectDateViewController>();
    // The page may be gone when the delay ends, hence the weak reference.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 10), dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->requestServer();
    });
}

// A model that is not there yet counts as 0 hours, so a tap in state 1 while orderModel is still
// null ends in the "可用课时为0" message.
double ReserveCourseSelectDateViewController::availableHours() const {
    if (state == 2) return scheduleModel ? hoursIn(scheduleModel->max_hours) : 0;
    return orderModel ? hoursIn(orderModel->available_hours) : 0;
}

// The index counts day parts through the week, three to a day: index 7 gives start_day plus 2 days
// and timeslice "1". An unreadable start_day returns an empty object, which nextBtnAction takes as
// no date chosen.
Json ReserveCourseSelectDateViewController::bookingDetails(const Json& dayPart, const Json& weekInfo) {
    auto start = ScheduleDates::parse(jsonString(weekInfo, "start_day") + " 00:00:00");
    const long index = jsonLong(dayPart, "index");
    Json details = Json::object();
    if (!start) return details;
    auto d = ScheduleDates::dayOf(*start);
    details["date"] = ScheduleDates::dayText(ScheduleDates::date(d.year, d.month, d.day + index / 3));
    details["timeslice"] = std::to_string(index % 3);
    return details;
}

// State 2 needs this reply too: its hours come from scheduleModel, but the teacher for the grid
// comes from the order. A reply with a code other than 1 leaves the page as it was.
void ReserveCourseSelectDateViewController::requestServer() {
    Weak<ReserveCourseSelectDateViewController> weak = self<ReserveCourseSelectDateViewController>();
    APIClient::networkOrderDetailWithPurchase_id(
        purchase_id.value_or(""), 1,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || response->code != 1) return;
            me->orderModel = OrderModel::initWithDic(jsonValue(response->result, "purchase_detail"));
            if (!me->orderModel) return;
            if (me->orderModel->user) me->scheduleView->setTeacher_id(LessonStatus::integerValue(me->orderModel->user->number));
            // Read only after orderModel is replaced, because in state 1 availableHours takes its
            // number from that model.
            const double hours = me->availableHours();
            me->hoursLabel->setAttributedText(BookingBars::hoursText("当前可用总时长", hours, 14));
            if (hours <= 0) HUDView::showMessage("可用课时为0", nullptr);
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

// The details are stored before any question is asked: the alert answers later with nothing but a
// button index, and nextBtnAction then reads the choice from dateDic.
void ReserveCourseSelectDateViewController::scheduleView_didSelected_weekInfo(const Ref<ScheduleView>&, const Json& dayPart,
                                                                              const Json& weekInfo) {
    *dateDic = bookingDetails(dayPart, weekInfo);
    const Json lessons = jsonArray(dayPart, "reserve_info");
    if (lessons.is_array() && !lessons.empty()) {
        auto alert =
            make<UIAlertView>("温馨提醒", "该老师在当前时间段有课",
                              std::static_pointer_cast<UIAlertViewDelegate>(self<ReserveCourseSelectDateViewController>()),
                              std::string("取消"), std::vector<std::string>{"继续"});
        alert->show();
        return;
    }
    // Any state other than 1 or 2 falls through to the message below, whatever the hours are.
    if ((state == 1 || state == 2) && availableHours() > 0) {
        nextBtnAction();
        return;
    }
    HUDView::showMessage("可用课时为0", nullptr);
}

// Cancelling only closes the alert; the details written by the tap stay in dateDic until the next
// selection or deselection.
void ReserveCourseSelectDateViewController::alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) {
    // "继续" goes on without checking the hours.
    if (index != alert->cancelButtonIndex) nextBtnAction();
}

// Empties the shared object instead of replacing the pointer, so other holders see the cleared
// choice as well.
void ReserveCourseSelectDateViewController::scheduleView_didDeselected_weekInfo(const Ref<ScheduleView>&, const Json&,
                                                                                const Json&) {
    *dateDic = Json::object();
}

void ReserveCourseSelectDateViewController::scheduleViewDidSelectNextButton(const Ref<ScheduleView>&) {
    *dateDic = Json::object();
}

// The next page gets the same dateDic pointer, so the times picked there land in this object.
// Choosing another day part later replaces the whole content, old times included.
void ReserveCourseSelectDateViewController::nextBtnAction() {
    if (dateDic->empty()) {
        HUDView::showMessage("请选择日期", nullptr);
        return;
    }
    auto next = make<ReserveCourseSelectTimeViewController>();
    next->setOrderModel(orderModel);
    next->dateDic = dateDic;
    next->state = state;
    if (state == 2) next->scheduleModel = scheduleModel;
    if (auto nav = navigationController()) nav->pushViewController(next, true);
}

void ReserveCourseSelectDateViewController::backAction(const Ref<NSObject>& sender) {
    if (state == 2) {
        dismissViewControllerAnimated(true, nullptr);
        return;
    }
    BaseViewController::backAction(sender);
}
