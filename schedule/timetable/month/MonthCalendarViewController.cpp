#include "schedule/timetable/month/MonthCalendarViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "schedule/cards/CalenderContentView.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/MyScheduleModel.h"
#include "schedule/models/ScheduleDates.h"
#include "schedule/timetable/FirstUsePopups.h"
#include "ui/base/detail/WidgetKit.h"

MonthCalendarViewController::~MonthCalendarViewController() {
    if (timer_) timer_->invalidate();
    if (op_) op_->cancel();
}

Ref<MonthCalendarView> MonthCalendarViewController::monthCalendarView() {
    if (month_) return month_;
    month_ = make<MonthCalendarView>(view()->bounds());
    month_->delegate = std::static_pointer_cast<CalendarDelegate>(self<MonthCalendarViewController>());
    month_->setBackgroundColor(LessonStatus::rgb(237, 240, 240));
    month_->refreshView();
    return month_;
}

Ref<UIScrollView> MonthCalendarViewController::monthCalendarConstainView() {
    if (scroll_) return scroll_;
    scroll_ = make<UIScrollView>(view()->bounds());
    scroll_->setBackgroundColor(LessonStatus::rgb(237, 240, 240));
    return scroll_;
}

void MonthCalendarViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    view()->addSubview(monthCalendarConstainView());
    monthCalendarConstainView()->addSubview(monthCalendarView());
}

void MonthCalendarViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    monthCalendarConstainView()->setFrame(view()->bounds());
    auto frame = monthCalendarView()->frame();
    frame.size.width = view()->bounds().size.width;
    monthCalendarView()->setFrame(frame);
}

void MonthCalendarViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    requestServer(monthCalendarView()->calendarDate);
}

std::pair<NSDate, NSDate> MonthCalendarViewController::monthWindow(const NSDate& date) {
    auto d = ScheduleDates::dayOf(date);
    return {ScheduleDates::date(d.year, d.month, 1), ScheduleDates::date(d.year, d.month, ScheduleDates::daysInMonth(date))};
}

void MonthCalendarViewController::requestServer(const NSDate& date) {
    auto [start, end] = monthWindow(date);
    // A newer month replaces the request still running.
    if (op_ && !op_->isCancelled()) op_->cancel();
    Weak<MonthCalendarViewController> weak = self<MonthCalendarViewController>();
    const std::string asked = ScheduleDates::dayText(start);
    op_ = APIClient::networkGetMyScheduleWithStartTime(
        start, end,
        [weak, asked](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || response->code != 1) return;
            // A reply for a month no longer shown is dropped.
            if (ScheduleDates::dayText(monthWindow(me->monthCalendarView()->calendarDate).first) != asked) return;
            const Json t = jsonValue(response->result, "sys_time");
            me->sysTime = t.is_number() ? t.get<double>() : 0;
            me->startTime();
            const Json list = jsonValue(response->result, "schedule_list");
            me->monthCalendarView()->setDataArray(list.is_array() ? list : Json::array());
            FirstUsePopups::isUsedCheck(response->result, me->parentViewController());
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void MonthCalendarViewController::startTime() {
    if (timer_) timer_->invalidate();
    Weak<MonthCalendarViewController> weak = self<MonthCalendarViewController>();
    timer_ = NSTimer::scheduledTimerWithTimeInterval(1, true, [weak](const Ref<NSTimer>& t) {
        if (auto me = weak.lock()) me->sysTime += 1;
        else t->invalidate();
    });
}

void MonthCalendarViewController::tapDateActionWithCell(const Ref<MonthCell>& cell) { monthCellSelectedAction(cell->data()); }

void MonthCalendarViewController::monthCellSelectedAction(const Json& day) {
    std::vector<Ref<MyScheduleModel>> lessons;
    if (day.is_object())
        for (const char* key : {"morning", "afternoon", "night"})
            for (auto& l : MyScheduleModel::initWithNSArrayDic(jsonArray(day, key))) lessons.push_back(l);
    if (lessons.empty()) return;
    auto browser = CalenderContentView::showInView(nullptr);
    browser->sysTime = sysTime;
    browser->setParentViewController(self<MonthCalendarViewController>());
    browser->contentArray = lessons;
    if (lessons.size() < 2 || UserDefaultTool::shareInstance()->isUsedSchoolTimetable()) return;
    auto screen = UIScreen::mainScreen();
    const CGSize s = screen->bounds().size;
    tip_ = UIButton::buttonWithType(UIButtonTypeCustom);
    tip_->setFrame(CGRectMake(0, 0, s.width, s.height));
    tip_->adjustsImageWhenHighlighted = false;
    tip_->setBackgroundImage(FirstUsePopups::curriculumTipImage(), UIControlStateNormal);
    tip_->addTarget(self<MonthCalendarViewController>(), &MonthCalendarViewController::tipBtnPressed,
                    UIControlEventTouchUpInside);
    if (auto key = WidgetKit::keyWindow()) key->addSubview(tip_);
}

void MonthCalendarViewController::tipBtnPressed() {
    UserDefaultTool::shareInstance()->setIsUsedSchoolTimetable(true);
    if (tip_) tip_->removeFromSuperview();
    tip_ = nullptr;
}

void MonthCalendarViewController::preOrNextMonthBtnAction(const NSDate& date) { requestServer(date); }

void MonthCalendarViewController::contentHeightChanged(CGFloat height) {
    auto frame = monthCalendarView()->frame();
    frame.size.height = height;
    monthCalendarView()->setFrame(frame);
    monthCalendarConstainView()->setContentSize({view()->bounds().size.width, height});
}
