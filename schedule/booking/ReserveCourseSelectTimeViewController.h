#pragma once
// The second booking step: the start and length within the chosen day part. A new booking goes
// on to the repeat-and-note step; a change of time sends the new time for the lesson, and sends
// it again with force = 1 when the server asks for a confirmation (2000) and the student agrees.

#include <memory>

#include "order/OrderModel.h"
#include "schedule/booking/TimePickerView.h"
#include "schedule/models/MyScheduleModel.h"
#include "ui/base/screens/BaseViewController.h"

class ReserveCourseSelectTimeViewController : public BaseViewController, public TimePickerViewDelegate {
public:
    void viewDidLoad() override;

    const Ref<OrderModel>& orderModel() const { return orderModel_; }
    // Copied on set.
    void setOrderModel(const Ref<OrderModel>& model);
    std::shared_ptr<Json> dateDic;
    long state = 1;
    Ref<MyScheduleModel> scheduleModel;
    Ref<TimePickerView> picker;

    void nextBtnAction();
    void sureBtnAction();
    void timePickerView_selectData(const Ref<TimePickerView>& picker, const Json& data) override { (void)picker, (void)data; }

private:
    // A start in the past or none at all stops the step.
    bool startIsUsable();
    void sendReserveTime(bool force);
    Ref<OrderModel> orderModel_;
};
