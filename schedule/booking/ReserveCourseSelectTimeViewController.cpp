/*
 * Shows the bookable hours above a TimePickerView, which writes the chosen times into the shared
 * dateDic, and offers one bottom button depending on the state. State 1 hands the details on to
 * the extra info page; state 2 sends them as the new time of the lesson in scheduleModel. Both
 * buttons pass through startIsUsable first. The order, dateDic, state and scheduleModel must be
 * set before the view loads, because viewDidLoad hands them to the picker and picks the button
 * from them.
 */
#include "schedule/booking/ReserveCourseSelectTimeViewController.h"

#include <cstdio>
#include <cstdlib>

#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "schedule/booking/BookingBars.h"
#include "schedule/booking/ReserveCourseExtraInfoViewController.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"

// The trip through a dictionary yields a separate model, so the change to available_hours in
// viewDidLoad does not reach the caller's order. Only what toDictionary carries survives the copy.
void ReserveCourseSelectTimeViewController::setOrderModel(const Ref<OrderModel>& model) {
    orderModel_ = model ? OrderModel::initWithDic(model->toDictionary()) : nullptr;
}

void ReserveCourseSelectTimeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("选择时间段");
    // Has to come before the labels and the picker are set up: both take their hours from this
    // model, and in state 2 the limit is the lesson's max_hours.
    if (state == 2 && orderModel_ && scheduleModel) orderModel_->available_hours = scheduleModel->max_hours;
    const CGSize s = view()->bounds().size;
    auto scroll = make<UIScrollView>(CGRectMake(0, 64, s.width, s.height - 64 - 44));
    scroll->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(scroll);
    const double hours =
        orderModel_ && orderModel_->available_hours ? std::strtod(orderModel_->available_hours->c_str(), nullptr) : 0;
    auto strip = make<UIView>(CGRectMake(0, 0, s.width, 44));
    strip->setBackgroundColor(UIColor::whiteColor());
    auto left = make<UILabel>(CGRectMake(10, 0, s.width / 2 - 10, 44));
    left->setAttributedText(BookingBars::hoursText("当前可用总时长", hours, 14));
    strip->addSubview(left);
    auto right = make<UILabel>(CGRectMake(s.width / 2, 0, s.width / 2 - 10, 44));
    right->textAlignment = NSTextAlignmentRight;
    right->setAttributedText(BookingBars::hoursText("剩余", hours, 14));
    strip->addSubview(right);
    scroll->addSubview(strip);
    // The picker puts off its first selection by a tenth of a second, so the model, dictionary and
    // delegate assigned below are in place when it reads them.
    picker = make<TimePickerView>(CGRectMake(0, 44, s.width, 330), self<ReserveCourseSelectTimeViewController>());
    picker->orderModel = orderModel_;
    picker->dataDic = dateDic;
    picker->delegate = std::static_pointer_cast<TimePickerViewDelegate>(self<ReserveCourseSelectTimeViewController>());
    scroll->addSubview(picker);
    scroll->setContentSize({s.width, CGRectGetMaxY(picker->frame())});
    auto me = self<ReserveCourseSelectTimeViewController>();
    // Any other state gets no bottom bar.
    if (state == 1)
        BookingBars::addBottomBar(view(), "下一步", "btn_deepblue_normal", me,
                                  &ReserveCourseSelectTimeViewController::nextBtnAction);
    else if (state == 2)
        BookingBars::addBottomBar(view(), "确认修改", "btn_orange_normal", me,
                                  &ReserveCourseSelectTimeViewController::sureBtnAction);
}

// The picker erases startTime when it has no length to offer, so that case stops here without a
// message. The clock is read at the moment of the tap, since time passes while the page is open; a
// start exactly equal to now still passes.
bool ReserveCourseSelectTimeViewController::startIsUsable() {
    auto start = dateDic && dateDic->contains("startTime") ? ScheduleDates::parse(dateDic->value("startTime", std::string()))
                                                           : std::nullopt;
    if (!start) return false;  // nothing was offered
    if (*start < NSDate::date()) {
        HUDView::showMessage("开始时间不能小于当前时间", nullptr);
        return false;
    }
    return true;
}

void ReserveCourseSelectTimeViewController::nextBtnAction() {
    if (!startIsUsable()) return;
    auto next = make<ReserveCourseExtraInfoViewController>();
    next->setOrderModel(orderModel_);
    next->dateDic = dateDic;
    navigationController()->pushViewController(next, true);
}

// The progress view shown here is taken down by both callbacks of sendReserveTime.
void ReserveCourseSelectTimeViewController::sureBtnAction() {
    if (!startIsUsable()) return;
    CustomProgressHUD::showInView(view());
    sendReserveTime(false);
}

// Needs scheduleModel and dateDic to be set, as both are dereferenced without a check. The first
// call passes false; true is passed only after the student has agreed to the server's question.
void ReserveCourseSelectTimeViewController::sendReserveTime(bool force) {
    Weak<ReserveCourseSelectTimeViewController> weak = self<ReserveCourseSelectTimeViewController>();
    const auto& lesson = *scheduleModel;
    APIClient::networkUpdateReserveTimeWithLessonid(
        lesson.serial_number.value_or(""), dateDic->value("startTime", std::string()), dateDic->value("endTime", std::string()),
        lesson.max_hours.value_or(""), force,
        [weak, force](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            auto pop = make<SuccessAndErrorPopView>();
            // Captures the page weakly, so a popup answered after the page is gone does nothing.
            auto leave = [weak](long) {
                if (auto page = weak.lock()) page->dismissViewControllerAnimated(true, nullptr);
            };
            if (response->code == 1) {
                pop->showSuccessWithMessage(response->message, "确定", leave);
            } else if (force) {
                // Tested before code 2000, so a forced request that is refused ends with a plain
                // message and the question is not put a second time.
                pop->showErrorWithMessage(response->message, "知道了", nullptr);
            } else if (response->code == 2000) {
                // Only index 2 sends again; any other answer leaves without a request.
                pop->showWithMessage(response->message, "取消", "修改", [weak](long index) {
                    if (index != 2) return;
                    if (auto page = weak.lock()) page->sendReserveTime(true);
                });
            } else if (response->code == 0) {
                pop->showErrorWithMessage(response->message, "确定", nullptr);
            }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // After a network failure the page and the picked times stay, so the button can be
            // tapped again.
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}
