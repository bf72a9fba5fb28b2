/*
 * Shows the last details of a lesson booking and sends it: the chosen time, a repeat cycle, a
 * repeat count and a note to the teacher. The order model and dateDic feed both the labels and the
 * limits, so they must be in place before the view loads. Choosing a cycle rebuilds the list of
 * counts, which the picker then offers and the send button's request uses. A successful reply
 * leads to successGoBack, reached by the popup's button or by a timer, whichever comes first.
 */
#include "schedule/booking/ReserveCourseExtraInfoViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Base/AppNotifications.h"
#include "app/Base/NSDate+CategoryExt.h"
#include "me/MeNotifications.h"
#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/UIWindow.h"
#include "schedule/ScheduleNotifications.h"
#include "schedule/booking/BookingBars.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/ScheduleDates.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"

namespace {

constexpr CGFloat kExtraRow = 60;
// The three cycle arrays are read by the same position, so they must keep equal length and order.
// The tags must also run on without gaps, because repeatCycleAction turns a tag into a position by
// subtracting the first one.
constexpr long kCycleTags[] = {10, 11, 12};
constexpr long kCycleIntervals[] = {0, 1, 7};
constexpr const char* kCycleTitles[] = {"不重复", "每天", "每周"};

// A missing image gives null, leaving the button without that background.
Ref<UIImage> capped(const char* name) {
    auto image = UIImage::imageNamed(name);
    return image ? image->stretchableImageWithLeftCapWidth(4, 4) : nullptr;
}

// The personal centre's root, known by its class name: the personal centre stands above the
// schedule, which goes to it only through its notification.
constexpr const char* kPersonalTabRootClassName = "NewMyprofileViewController";

// The personal tab, when its first screen is the personal centre's root.
bool hasPersonalTab() {
    auto window = WidgetKit::applicationWindow();
    std::vector<Ref<UIViewController>> pending{window ? window->rootViewController() : nullptr};
    while (!pending.empty()) {
        auto vc = pending.back();
        pending.pop_back();
        if (!vc) continue;
        if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(vc)) {
            for (auto& tab : tabs->viewControllers()) {
                auto nav = std::dynamic_pointer_cast<UINavigationController>(tab);
                if (nav && !nav->viewControllers().empty() && nav->viewControllers().front() &&
                    nav->viewControllers().front()->className() == kPersonalTabRootClassName)
                    return true;
            }
        }
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(vc))
            for (auto& child : nav->viewControllers()) pending.push_back(child);
    }
    return false;
}

}  // namespace

// Gives the counts 1 to n, where n is how many whole lessons fit into the unused hours. With 10
// hours, 3 used and a length of 2, 7 / 2 = 3.5 is floored to 3, giving 1, 2, 3. A length of zero
// or less returns early, before the division, and overused hours give an empty list.
std::vector<long> ReserveCourseExtraInfoViewController::countsFor(double hours, double usedHours, double length) {
    std::vector<long> out;
    if (length <= 0) return out;
    const double n = (hours - usedHours) / length;
    for (long i = 1; i <= static_cast<long>(std::floor(n)); ++i) out.push_back(i);
    return out;
}

// The model is rebuilt through its dictionary, so the screen holds an object of its own and not
// the caller's.
void ReserveCourseExtraInfoViewController::setOrderModel(const Ref<OrderModel>& model) {
    orderModel_ = model ? OrderModel::initWithDic(model->toDictionary()) : nullptr;
}

// Absent text and text that does not start with a number both count as 0 hours.
double ReserveCourseExtraInfoViewController::hoursOf(const std::optional<std::string>& text) const {
    return text ? std::strtod(text->c_str(), nullptr) : 0;
}

void ReserveCourseExtraInfoViewController::viewDidLoad() {
    ScrollableBaseViewController::viewDidLoad();
    setTitle("发起约课");
    view()->setBackgroundColor(LessonStatus::light());
    const CGSize s = view()->bounds().size;
    const CGFloat w = s.width;
    // Leaves 64 points at the top and 44 at the bottom for the button bar; a view 568 high gives a
    // scroll area of 460.
    scrollView = make<UIScrollView>(CGRectMake(0, 64, w, s.height - 64 - 44));
    scrollInnerView = make<UIView>(CGRectMake(0, 0, w, s.height));
    scrollView->addSubview(scrollInnerView);
    view()->addSubview(scrollView);
    // With no order or no date entry both values fall back to 0, and the repeating cycles then
    // stay disabled, since 0 is not greater than 0.
    const double available = orderModel_ ? hoursOf(orderModel_->available_hours) : 0;
    const double length = dateDic ? dateDic->value("length", 0.0) : 0;

    auto head = make<UIView>(CGRectMake(0, 0, w, 44));
    head->setBackgroundColor(UIColor::whiteColor());
    auto left = make<UILabel>(CGRectMake(10, 0, w / 2 - 10, 44));
    left->adjustsFontSizeToFitWidth = true;
    left->setAttributedText(BookingBars::hoursText("当前可用总时长", available, 14));
    head->addSubview(left);
    auto right = make<UILabel>(CGRectMake(w / 2, 0, w / 2 - 10, 44));
    right->adjustsFontSizeToFitWidth = true;
    right->textAlignment = NSTextAlignmentRight;
    right->setFont(UIFont::systemFontOfSize(14));
    right->textColor = LessonStatus::blue();
    auto start = ScheduleDates::parse(dateDic ? dateDic->value("startTime", std::string()) : std::string());
    auto end = ScheduleDates::parse(dateDic ? dateDic->value("endTime", std::string()) : std::string());
    // Both times must parse, otherwise the label stays blank and no half range is shown.
    if (start && end)
        right->setText(dateDic->value("date", std::string()) + " " + NSDate_CategoryExt::strFromDate(*start, "HH:mm") + "~" +
                       NSDate_CategoryExt::strFromDate(*end, "HH:mm"));
    head->addSubview(right);
    scrollInnerView->addSubview(head);

    auto me = self<ReserveCourseExtraInfoViewController>();
    // Adds one titled row with a thin rule at its lower edge and returns it, so the caller can put
    // the row's controls to the right of the title.
    auto row = [&](CGFloat y, const char* title) {
        auto r = make<UIView>(CGRectMake(0, y, w, kExtraRow));
        auto label = make<UILabel>(CGRectMake(10, 0, 70, kExtraRow));
        label->setText(title);
        label->setFont(UIFont::systemFontOfSize(14));
        label->textColor = LessonStatus::text();
        label->textAlignment = NSTextAlignmentCenter;
        r->addSubview(label);
        auto rule = make<UIView>(CGRectMake(10, kExtraRow - 0.5, w - 20, 0.5));
        rule->setBackgroundColor(LessonStatus::line());
        r->addSubview(rule);
        scrollInnerView->addSubview(r);
        return r;
    };
    auto cycleRow = row(44, "重复周期:");
    // Three equal buttons share what remains after the title, a right margin of 10 and two gaps of
    // 10. At a width of 320 each is 205 / 3, about 68.3, and the last one ends at 310.
    const CGFloat bx = 85, bw = (w - bx - 10 - 20) / 3;
    for (size_t i = 0; i < 3; ++i) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setFrame(CGRectMake(bx + (bw + 10) * static_cast<CGFloat>(i), (kExtraRow - 38) / 2, bw, 38));
        b->setTitle(kCycleTitles[i], UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        b->setTitleColor(UIColor::blackColor(), UIControlStateNormal);
        b->setTitleColor(UIColor::whiteColor(), UIControlStateSelected);
        b->setBackgroundImage(capped("btn_whitestroke_label"), UIControlStateNormal);
        b->setBackgroundImage(capped("btn_deepblue_normal"), UIControlStateSelected);
        b->tag = kCycleTags[i];
        b->addTarget(me, &ReserveCourseExtraInfoViewController::repeatCycleAction, UIControlEventTouchUpInside);
        // Repeating needs more hours than a single lesson takes; with exactly one lesson's hours
        // left only the first button, no repeat, can be pressed.
        if (i > 0) b->setEnabled(available > length);
        cycleRow->addSubview(b);
        cycleButtons.push_back(b);
    }
    cycleButtons[0]->setSelected(true);
    // The cycle sent is the one shown.
    interval_ = 0;

    auto countRow = row(44 + kExtraRow, "重复次数:");
    countField = make<UITextField>(CGRectMake(bx, (kExtraRow - 35) / 2, w - bx - 10, 35));
    countField->placeholder = std::string("请选择重复次数");
    countField->font = UIFont::systemFontOfSize(14);
    countField->textAlignment = NSTextAlignmentCenter;
    countField->layer()->borderWidth = 0.5;
    countField->layer()->borderColor = LessonStatus::line();
    countField->layer()->cornerRadius = 4;
    // The count means nothing without a cycle, so the field ignores touches until
    // repeatCycleAction turns them on.
    countField->userInteractionEnabled = false;
    countField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    countRow->addSubview(countField);

    noteView = make<UIPlaceHolderTextView>(CGRectMake(10, 44 + 2 * kExtraRow + 20, w - 20, 130));
    noteView->setBackgroundColor(UIColor::whiteColor());
    noteView->setPlaceholder(std::string("给老师留言..."));
    noteView->layer()->borderWidth = 0.5;
    noteView->layer()->borderColor = LessonStatus::line();
    noteView->layer()->cornerRadius = 4;
    noteView->textView()->returnKeyType = UIReturnKeyGo;
    scrollInnerView->addSubview(noteView);
    // The note begins at 44 + 120 + 20 = 184 and is 130 high, so the content ends at 324 with its
    // margin of 10.
    scrollView->setContentSize({w, CGRectGetMaxY(noteView->frame()) + 10});

    sendButton = BookingBars::addBottomBar(view(), "确认发起", "btn_orange_normal", me,
                                           &ReserveCourseExtraInfoViewController::nextBtnAction);
}

// Selects the pressed button alone, sets the interval to send and brings the count field into line
// with it. Going back to no repeat empties the list and the count and locks the field again.
void ReserveCourseExtraInfoViewController::repeatCycleAction(const Ref<UIButton>& sender) {
    for (auto& b : cycleButtons) b->setSelected(b == sender);
    // Tag 12 gives position 2 and so an interval of 7. The lower and upper limits keep an
    // unexpected tag inside the array.
    const size_t index = static_cast<size_t>(std::max(0L, sender->tag - kCycleTags[0]));
    interval_ = kCycleIntervals[std::min<size_t>(index, 2)];
    if (interval_ == 0) {
        countList_.clear();
        repeatTimes_ = 0;
        countField->setText(std::string());
        countField->userInteractionEnabled = false;
        return;
    }
    // A new cycle offers its own counts; a chosen count it no longer holds is cleared.
    countList_ =
        countsFor(hoursOf(orderModel_ ? orderModel_->hours : std::nullopt),
                  hoursOf(orderModel_ ? orderModel_->use_hours : std::nullopt), dateDic ? dateDic->value("length", 0.0) : 0);
    // A count of 3 chosen earlier survives if the new list still reaches 3; with a list of 1, 2 it
    // falls back to 0.
    if (std::find(countList_.begin(), countList_.end(), repeatTimes_) == countList_.end()) repeatTimes_ = 0;
    countField->setText(repeatTimes_ ? std::to_string(repeatTimes_) : std::string("1"));
    countField->userInteractionEnabled = true;
}

// The field serves only as a button for the picker. Returning false keeps the keyboard from
// opening on it, and endEditing first closes the one the note may have open.
bool ReserveCourseExtraInfoViewController::textFieldShouldBeginEditing(const Ref<UITextField>&) {
    view()->endEditing(true);
    repeatTimesAction();
    return false;
}

void ReserveCourseExtraInfoViewController::repeatTimesAction() {
    // An empty list offers nothing.
    if (countList_.empty()) return;
    auto picker = make<CustomPickerView>(self<ReserveCourseExtraInfoViewController>());
    picker->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(self<ReserveCourseExtraInfoViewController>()));
    picker->show();
    // Counts start at 1 and rows at 0, so a shown "3" opens the picker on row 2. Text without a
    // number reads as 0 and is raised to row 0. The upper limit relies on the empty list having
    // been turned away above.
    const long shown = std::strtol(countField->text().c_str(), nullptr, 10);
    const long row = std::clamp(shown - 1, 0L, static_cast<long>(countList_.size()) - 1);
    // The rows are loaded before one is selected, so the selection applies to the current list.
    picker->pickerView()->reloadAllComponents();
    picker->pickerView()->selectRow(row, 0, false);
}

long ReserveCourseExtraInfoViewController::numberOfComponentsInPickerView(const Ref<UIPickerView>&) { return 1; }

long ReserveCourseExtraInfoViewController::pickerView_numberOfRowsInComponent(const Ref<UIPickerView>&, long) {
    return static_cast<long>(countList_.size());
}

std::optional<std::string> ReserveCourseExtraInfoViewController::pickerView_titleForRow_forComponent(const Ref<UIPickerView>&,
                                                                                                     long row, long) {
    // A row outside the list has no title, which also guards the index conversion against negative
    // values.
    if (row < 0 || row >= static_cast<long>(countList_.size())) return std::nullopt;
    return std::to_string(countList_[static_cast<size_t>(row)]);
}

// Takes over the picked count as both the value to send and the text shown. If no valid row is
// selected, the former choice stays.
void ReserveCourseExtraInfoViewController::custonPickerViewDoneBtnpressed(const Ref<CustomPickerView>& picker) {
    const long row = picker->pickerView()->selectedRowInComponent(0);
    if (row < 0 || row >= static_cast<long>(countList_.size())) return;
    repeatTimes_ = countList_[static_cast<size_t>(row)];
    countField->setText(std::to_string(repeatTimes_));
}

void ReserveCourseExtraInfoViewController::nextBtnAction() {
    CustomProgressHUD::showInView(view());
    // The reply may come after the screen has gone, so the callbacks hold it weakly and do nothing
    // when it no longer exists.
    Weak<ReserveCourseExtraInfoViewController> weak = self<ReserveCourseExtraInfoViewController>();
    const std::string note = noteView->textView()->text();
    APIClient::networkLessonSetStudentReserveLessonPurchase_id(
        orderModel_ ? orderModel_->purchase_id.value_or("") : "", dateDic->value("startTime", std::string()),
        dateDic->value("endTime", std::string()), std::to_string(interval_), std::to_string(repeatTimes_),
        note.empty() ? Json() : Json(note),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // Stored before the code is checked, so the result is kept for a refused booking as
            // well.
            me->resultDic = response->result;
            auto pop = make<SuccessAndErrorPopView>();
            // Only code 1 counts as success. Any other code shows the server's message and leaves
            // the screen open with its entries, so the user can change them and send again.
            if (response->code != 1) {
                pop->showErrorWithMessage(response->message, "确定", nullptr);
                return;
            }
            // Kept so that successGoBack can close the popup when the timer, and not its button,
            // ends the screen.
            me->successPop_ = pop;
            pop->showSuccessWithMessage(response->message, "确定", [weak](long) {
                if (auto page = weak.lock()) page->successGoBack();
            });
            // Leaves after three seconds if the user does not press the button; if it was pressed,
            // the later call returns at once.
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, 3 * NSEC_PER_SEC), dispatch_get_main_queue(), [weak] {
                if (auto page = weak.lock()) page->successGoBack();
            });
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppRefreashTheView);
}

void ReserveCourseExtraInfoViewController::successGoBack() {
    // The timed leave and the button's leave happen once.
    if (left_) return;
    left_ = true;
    if (successPop_) successPop_->dismiss();
    // The navigation controller is taken now and held weakly, so the delayed pop depends on
    // neither this screen being alive nor its still being in the stack.
    Weak<UINavigationController> nav = navigationController();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 4), dispatch_get_main_queue(), [nav] {
        if (auto stack = nav.lock()) stack->popToRootViewControllerAnimated(true);
    });
    // The notification waits a full second while the pop waits a quarter, so the return to the
    // root starts first. It is posted only when a personal tab was found.
    if (hasPersonalTab())
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC), dispatch_get_main_queue(), [] {
            NSNotificationCenter::defaultCenter()->postNotificationName(kDidNewMyProfileGotoMyScheduleVCNotification);
        });
}
