#pragma once
// The first booking step: the purchase's bookable hours over the teacher's week grid. A tap on a
// bookable day part writes the day and the day part into the booking details and goes on to the
// time step. State 1 books new lessons (pushed); state 2 moves one lesson (the root of a
// presented stack, with the lesson's max_hours as the hours).

#include <optional>
#include <string>

#include "findteacher/Schedule/ScheduleView.h"
#include "order/OrderModel.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "schedule/models/MyScheduleModel.h"
#include "ui/base/screens/BaseViewController.h"

class ReserveCourseSelectDateViewController : public BaseViewController, public ScheduleViewDelegate, public UIAlertViewDelegate {
public:
    void viewDidLoad() override;

    std::optional<std::string> purchase_id;
    long state = 1;
    Ref<MyScheduleModel> scheduleModel;
    // The booking details, shared with the next steps.
    std::shared_ptr<Json> dateDic = std::make_shared<Json>(Json::object());
    Ref<OrderModel> orderModel;
    Ref<ScheduleView> scheduleView;
    Ref<UIScrollView> scrollView;
    Ref<UILabel> hoursLabel;

    // The hours the mode books against: available_hours (1) or the lesson's max_hours (2).
    double availableHours() const;
    // "date" = start_day + index / 3 days, "timeslice" = index % 3.
    static Json bookingDetails(const Json& dayPart, const Json& weekInfo);

    void requestServer() override;
    void nextBtnAction();
    void backAction(const Ref<NSObject>& sender) override;

    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;
    void scheduleView_didSelected_weekInfo(const Ref<ScheduleView>& view, const Json& dayPart, const Json& weekInfo) override;
    void scheduleView_didDeselected_weekInfo(const Ref<ScheduleView>& view, const Json& dayPart, const Json& weekInfo) override;
    void scheduleViewDidSelectNextButton(const Ref<ScheduleView>& view) override;
};
