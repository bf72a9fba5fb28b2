/*
 * Lets the student pick one fixed reason and sends it as a cancel request or an appeal, depending
 * on the type given to the constructor. That type chooses the texts and the reason list, and
 * didInit lays the screen out from the length of that list. The confirm button stays disabled
 * until a row is selected; the selection then decides the reason code and whether the text box
 * shows. The serial number has to be set before confirming. A server reply, accepted or refused,
 * closes the screen after a delay, while a failed request leaves it open for another try.
 */
#include "schedule/cards/CancelClassViewController.h"

#include "network/api/APIClient+Course.h"
#include "network/core/NetTool.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/editing/UITextView.h"
#include "schedule/ScheduleNotifications.h"
#include "schedule/cards/CancleClassTableViewCell.h"
#include "schedule/models/LessonStatus.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {

// Used both for the table's frame and for the height of its rows. The two must agree, because the
// table does not scroll and taller rows would put the last reason out of reach.
constexpr CGFloat kReasonRow = 44;
constexpr double kCancelCloseDelay = 1.4;

// The wording of one variant of the screen. Codes follow the position in reasons, so reordering
// entries changes what is sent. The last entry is special: reasonForRow gives it 100 and choosing
// it opens the text box.
struct TypeTexts {
    const char* title;
    const char* placeholder;
    const char* done;
    std::vector<std::string> reasons;
};
// Both variants are function statics, built on first use and kept until the program ends, so the
// returned reference stays valid after the call.
const TypeTexts& textsFor(unsigned long type) {
    static const TypeTexts cancel{
        "取消约课", "填写取消约课原因（选填）", "确定取消", {"下错订单了", "无法与老师达成一致", "终止", "其他"}};
    static const TypeTexts appeal{"申诉",
                                  "填写申诉详情（选填）",
                                  "确定申诉",
                                  {"无法与老师联系", "老师无故取消课程", "对老师教授态度不满意", "已自动支付未上课", "其他"}};
    return type == 0 ? cancel : appeal;
}

}  // namespace

CancelClassViewController::CancelClassViewController(unsigned long type) : type_(type), items_(textsFor(type).reasons) {}

// The four cancel reasons give 1, 2, 3 and 100; the five appeal reasons give 1 to 4 and 100.
// Adding 1 to the row, instead of taking 1 from the unsigned size, avoids a wrap-around for an
// empty list.
long CancelClassViewController::reasonForRow(unsigned long row) const {
    return row + 1 == items_.size() ? 100 : static_cast<long>(row) + 1;
}

void CancelClassViewController::didInit() {
    ScrollableBaseViewController::didInit();
    const auto& t = textsFor(type_);
    const CGRect screen = UIScreen::mainScreen()->bounds();
    const CGFloat w = screen.size.width, y0 = 20;
    view()->setFrame(screen);
    view()->setBackgroundColor(UIColor::clearColor());
    scrollView = make<UIScrollView>(CGRectMake(0, 0, w, screen.size.height));
    scrollView->setContentSize(screen.size);
    scrollInnerView = make<UIView>(scrollView->bounds());
    scrollInnerView->setBackgroundColor(UIColor::whiteColor());
    scrollView->addSubview(scrollInnerView);
    view()->addSubview(scrollView);
    auto bar = make<UIView>(CGRectMake(0, 0, w, 64));
    bar->setBackgroundColor(UIColor::whiteColor());
    auto title = make<UILabel>(CGRectMake(0, y0, w, 44));
    title->setText(t.title);
    title->setFont(UIFont::systemFontOfSize(18));
    title->textAlignment = NSTextAlignmentCenter;
    title->textColor = LessonStatus::text();
    bar->addSubview(title);
    auto me = self<CancelClassViewController>();
    cancleBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    cancleBtn->setFrame(CGRectMake(w - 60, y0, 50, 44));
    cancleBtn->setTitle("取消", UIControlStateNormal);
    cancleBtn->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    cancleBtn->setTitleColor(LessonStatus::text(), UIControlStateNormal);
    cancleBtn->addTarget(me, &CancelClassViewController::cancleBtnPressed, UIControlEventTouchUpInside);
    bar->addSubview(cancleBtn);
    auto rule = make<UIView>(CGRectMake(0, 63.5, w, 0.5));
    rule->setBackgroundColor(LessonStatus::line());
    bar->addSubview(rule);
    // Added after the scroll view, so the bar lies over its top 64 points; the table starts at y
    // 64 to stay clear of it.
    view()->addSubview(bar);

    // Four reasons make the table 176 high, ending at y 240; five make it 220 high, ending at 284.
    tablesView = make<UITableView>(CGRectMake(10, 64, w - 20, kReasonRow * static_cast<CGFloat>(items_.size())));
    tablesView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tablesView->scrollEnabled = false;
    tablesView->registerClass<CancleClassTableViewCell>("TableViewCell");
    tablesView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tablesView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    scrollInnerView->addSubview(tablesView);

    const CGFloat tableBottom = CGRectGetMaxY(tablesView->frame());
    textView = make<UIPlaceHolderTextView>(CGRectMake(10, tableBottom + 20, w - 20, 89));
    textView->setPlaceholder(std::string(t.placeholder));
    textView->showCharacterLimit = true;
    textView->limitNumber = 200;
    textView->layer()->cornerRadius = 4;
    textView->layer()->borderWidth = 0.5;
    textView->layer()->borderColor = LessonStatus::line();
    // Hidden until the last reason is chosen, which lets the button start in the same space, 10
    // below the table.
    textView->setHidden(true);
    textView->delegate = std::static_pointer_cast<UITextViewDelegate>(me);
    scrollInnerView->addSubview(textView);

    doneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    doneBtn->setFrame(CGRectMake((w - 200) / 2, tableBottom + 10, 200, 34));
    doneBtn->layer()->cornerRadius = 4;
    doneBtn->setClipsToBounds(true);
    // The image is made from the button's frame, so setFrame has to come first.
    doneBtn->setBackgroundImage(UIImage_utils::buttonImageFromColor(LessonStatus::rgb(51, 100, 171), doneBtn->frame()),
                                UIControlStateNormal);
    doneBtn->setTitle(t.done, UIControlStateNormal);
    doneBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    doneBtn->setEnabled(false);
    doneBtn->addTarget(me, &CancelClassViewController::donePressed, UIControlEventTouchUpInside);
    scrollInnerView->addSubview(doneBtn);
}

long CancelClassViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(items_.size());
}

Ref<UITableViewCell> CancelClassViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                const NSIndexPath& indexPath) {
    // Relies on didInit having registered this cell class under the same identifier; for another
    // class the cast would give null and the next line would dereference it.
    auto cell = std::dynamic_pointer_cast<CancleClassTableViewCell>(table->dequeueReusableCellWithIdentifier("TableViewCell"));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->content = items_[static_cast<size_t>(indexPath.row)];
    // The cell copies content into its label only in layoutSubviews, so without this request a
    // reused cell could keep showing its former text.
    cell->setNeedsLayout();
    return cell;
}

std::optional<CGFloat> CancelClassViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return kReasonRow;
}

// The button's place is worked out anew on each selection, so going back from the last reason to
// another hides the box and moves the button up again. For a cancel the table ends at 240 and the
// box at 349, which puts the button at 250 or 359.
void CancelClassViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    doneBtn->setEnabled(true);
    selectedIndex_ = static_cast<unsigned long>(indexPath.row);
    const CGFloat w = view()->bounds().size.width;
    const bool other = selectedIndex_ + 1 == items_.size();
    textView->setHidden(!other);
    const CGFloat below = other ? CGRectGetMaxY(textView->frame()) : CGRectGetMaxY(tablesView->frame());
    doneBtn->setFrame(CGRectMake((w - 200) / 2, below + 10, 200, 34));
}

void CancelClassViewController::donePressed() {
    // selectedIndex_ starts as the largest unsigned long, so this one comparison also covers the
    // case that no row has been chosen.
    if (selectedIndex_ >= items_.size()) return;
    const long reason = reasonForRow(selectedIndex_);
    auto hud = HUDView::showHUDAddedTo(view(), true);
    Weak<CancelClassViewController> weak = self<CancelClassViewController>();
    const unsigned long index = indexPath;
    // Runs when the server has answered. The HUD is held strongly so that it can show the message,
    // the screen only weakly so that a pending request does not keep it alive.
    auto done = [hud, weak, index](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
        if (response->code == 1) {
            hud->showSuccess(response->message);
            LessonStatus::postRefreshAfterReply(static_cast<long>(index), response->result);
        } else {
            hud->showError(response->message);
        }
        // Outside the branches on purpose of both outcomes: a refusal shows its message and then
        // closes the screen just as a success does.
        if (auto me = weak.lock()) me->dismissLater();
    };
    // The appeal's request shows no failure toast of its own; the student hears of it as for a cancel.
    const bool appeal = type_ != 0;
    auto failed = [hud, appeal](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
        hud->hide(true);
        if (appeal) NetTool::handleAFHttpNetworkError(error);
    };
    const std::string text = textView->textView()->text();
    if (type_ == 0) APIClient::networkCancelLessonWithLesson_id(number, reason, text, done, failed);
    else APIClient::networkAppealScheduleWithSerial_number(number, reason, text, done, failed);
}

// Closing at once would take the message away together with the view the HUD sits in. The delay is
// 1.4 × NSEC_PER_SEC, or 1,400,000,000 ns; if the screen has been freed by then, the block does
// nothing.
void CancelClassViewController::dismissLater() {
    Weak<CancelClassViewController> weak = self<CancelClassViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kCancelCloseDelay * NSEC_PER_SEC)),
                   dispatch_get_main_queue(), [weak] {
                       if (auto me = weak.lock()) me->dismissViewControllerAnimated(true, [] {});
                   });
}

bool CancelClassViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& view, NSRange,
                                                                                 const std::string& text) {
    // Compares the whole replacement, so pasted text with a line break among other characters does
    // not match and is let through here.
    if (text == "\n") {
        view->resignFirstResponder();
        return false;
    }
    firstResponse = doneBtn;
    viewMoveTo(doneBtn, true);
    return true;
}

void CancelClassViewController::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    ScrollableBaseViewController::touchesBegan(touches, event);
    textView->textView()->resignFirstResponder();
}

// Closes at once and sends nothing, whatever row is selected.
void CancelClassViewController::cancleBtnPressed() {
    dismissViewControllerAnimated(true, [] {});
}
