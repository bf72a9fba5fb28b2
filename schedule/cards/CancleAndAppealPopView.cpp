/*
 * Asks for a cancel or appeal reason on a small card and sends the choice to the server. didInit
 * fills items_ from the type and stacks the title, hint, table and buttons; selecting a row stores
 * its index and enables the confirm button, and donePressed turns that index into a reason code. A
 * server reply, accepted or refused, dismisses the card after a delay, while a failed request
 * leaves it open. Type 1 means cancel here, whereas CancelClassViewController takes 0 for cancel,
 * so a type must not be handed from one to the other unchanged.
 */
#include "schedule/cards/CancleAndAppealPopView.h"

#include "network/api/APIClient+Course.h"
#include "network/core/NetTool.h"
#include "network/core/Response.h"
#include "order/detail/CancleAndAppealTableViewCell.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIWindow.h"
#include "schedule/ScheduleNotifications.h"
#include "schedule/models/LessonStatus.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {

constexpr CGSize kPopCard{270, 320};
constexpr CGFloat kPopRow = 44;
constexpr double kPopCloseDelay = 1.4;

}  // namespace

// Rows 0, 1 and 2 give 1, 2 and 3. The fixed 3 fits because both lists in didInit have four
// entries with "其他" last; a longer or shorter list needs this test changed too.
long CancleAndAppealPopView::reasonForRow(int64_t row) { return row == 3 ? 100 : static_cast<long>(row) + 1; }

void CancleAndAppealPopView::didInit() {
    CustomPopView::didInit();
    const bool cancel = type_ == 1;
    items_ = cancel ? std::vector<std::string>{"老师时间不合适", "我的时间不合适", "对老师不满意", "其他"}
                    : std::vector<std::string>{"联系不上老师,无法取消课", "老师私自取消课程", "对老师授课过程不满意", "其他"};
    setContentViewSize(kPopCard);
    contentView_->setBackgroundColor(UIColor::whiteColor());
    titleLabel = make<UILabel>(CGRectMake(0, 20, kPopCard.width, 17));
    titleLabel->setText(cancel ? "取消约课" : "申诉");
    titleLabel->setFont(UIFont::systemFontOfSize(16));
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->textColor = LessonStatus::text();
    contentView_->addSubview(titleLabel);
    tipLabel = make<UILabel>(CGRectMake(20, 57, kPopCard.width, 14));
    tipLabel->setText(cancel ? "请选择取消原因" : "请选择申诉原因");
    tipLabel->setFont(UIFont::systemFontOfSize(13));
    tipLabel->textColor = LessonStatus::grey();
    contentView_->addSubview(tipLabel);
    // Four rows of 44 make the table 176 high, so it ends at 252 and the buttons run from 262 to
    // 296 inside the 320 high card. A fifth reason would bring them down to 340, past the card's
    // edge.
    tableView = make<UITableView>(CGRectMake(20, 76, 230, kPopRow * static_cast<CGFloat>(items_.size())));
    tableView->layer()->borderWidth = 0.5;
    tableView->layer()->borderColor = LessonStatus::grey();
    tableView->layer()->cornerRadius = 4;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->scrollEnabled = false;
    tableView->registerClass<CancleAndAppealTableViewCell>("TableViewCell");
    auto me = self<CancleAndAppealPopView>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    contentView_->addSubview(tableView);
    const CGFloat y = CGRectGetMaxY(tableView->frame()) + 10;
    // Captures by reference, y included, so it may only be called inside didInit. The frame is set
    // before the background because the image is made from it.
    auto button = [&](CGFloat x, const char* title, int r, int g, int b) {
        auto btn = UIButton::buttonWithType(UIButtonTypeCustom);
        btn->setFrame(CGRectMake(x, y, 107, 34));
        btn->setBackgroundImage(UIImage_utils::buttonImageFromColor(LessonStatus::rgb(r, g, b), btn->frame()),
                                UIControlStateNormal);
        btn->layer()->cornerRadius = 4;
        btn->setClipsToBounds(true);
        btn->setTitle(title, UIControlStateNormal);
        btn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        contentView_->addSubview(btn);
        return btn;
    };
    cancleBtn = button(20, "关闭", 67, 124, 190);
    cancleBtn->addTarget(me, &CancleAndAppealPopView::cancleBtnPressed, UIControlEventTouchUpInside);
    // 270 − 20 − 107 gives x 143, so the right edge lands on 250, level with the table's.
    doneBtn = button(kPopCard.width - 20 - 107, "确定", 156, 156, 156);
    doneBtn->setEnabled(false);
    doneBtn->addTarget(me, &CancleAndAppealPopView::donePressed, UIControlEventTouchUpInside);
}

void CancleAndAppealPopView::show() {
    // The base comes in over a window of its own; this pop-up lives on the application window,
    // so it moves there at once and the base's window stays hidden.
    CustomPopView::show();
    auto own = customPopViewWindow();
    // Adding a view that already has a superview moves it, so it needs no removal from the base's
    // window first. That window is hidden only after the move.
    if (auto window = WidgetKit::applicationWindow()) window->addSubview(self<UIView>());
    own->setHidden(true);
}

// Leaves without sending a request, even when a reason is selected.
void CancleAndAppealPopView::cancleBtnPressed() { dismiss(); }

long CancleAndAppealPopView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(items_.size());
}

Ref<UITableViewCell> CancleAndAppealPopView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                             const NSIndexPath& indexPath) {
    // The cast gives null unless didInit registered this class under the same identifier.
    auto cell =
        std::dynamic_pointer_cast<CancleAndAppealTableViewCell>(table->dequeueReusableCellWithIdentifier("TableViewCell"));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setContent(items_[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> CancleAndAppealPopView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return kPopRow;
}

// Only records the row; nothing is sent until the confirm button is pressed, so the choice can
// still be changed.
void CancleAndAppealPopView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    doneBtn->setEnabled(true);
    selectedIndex_ = indexPath.row;
}

void CancleAndAppealPopView::donePressed() {
    // −1 is the starting value and stands for no choice, which is why the index is signed.
    if (selectedIndex_ < 0) return;
    const long reason = reasonForRow(selectedIndex_);
    auto hud = HUDView::showHUDAddedTo(self<CancleAndAppealPopView>(), true);
    Weak<CancleAndAppealPopView> weak = self<CancleAndAppealPopView>();
    const int32_t index = indexPath;
    // The HUD is held strongly so that it can show the reply, the pop-up only weakly so that the
    // request does not keep it alive.
    auto done = [hud, weak, index](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
        if (response->code == 1) {
            hud->showSuccess(response->message);
            LessonStatus::postRefreshAfterReply(static_cast<long>(index), response->result);
        } else {
            hud->showError(response->message);
        }
        // Scheduled for a success and a refusal alike. The 1.4 s leave the message on screen,
        // since the HUD sits inside this view and goes with it. A pop-up freed in the meantime is
        // skipped.
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kPopCloseDelay * NSEC_PER_SEC)),
                       dispatch_get_main_queue(), [weak] {
                           if (auto me = weak.lock()) me->dismiss();
                       });
    };
    // The appeal's request shows no failure toast of its own; the student hears of it as for a cancel.
    const bool appeal = type_ != 1;
    // Takes the HUD away but does not dismiss, so the selected reason is kept and can be sent
    // again.
    auto failed = [hud, appeal](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
        hud->hide(true);
        if (appeal) NetTool::handleAFHttpNetworkError(error);
    };
    // No text goes with the pop-up's reasons.
    if (type_ == 1) APIClient::networkCancelLessonWithLesson_id(number, reason, Json(), done, failed);
    else APIClient::networkAppealScheduleWithSerial_number(number, reason, Json(), done, failed);
}
