/*
 * Shows a card of reasons for cancelling or appealing an order and sends the chosen one. type_
 * picks the wording, the spacing and the request, and didInit reads it, so it must be set by then.
 * A row tap stores selectedIndex_ and enables the confirm button; donePressed turns that row into
 * a reason code, and answered closes the card, shows the outcome and reloads the web page behind
 * it on success.
 */
#include "order/detail/CancelOrderPopView.h"

#include "network/api/APIClient+Course.h"
#include "order/detail/CancleAndAppealTableViewCell.h"
#include "order/OrderColors.h"
#include "platform/foundation/coding/Json.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {

constexpr CGFloat kCardWidth = 270, kCardHeight = 320, kCancelRowHeight = 44;

// The wording, spacing and reasons that differ between the two uses. Keep the catch-all reason
// last, because reasonCodeAt gives the last row a code of its own.
struct Look {
    const char* title;
    const char* tip;
    CGFloat titleY, tipGap;
    std::vector<std::string> reasons;
};
const Look& lookOf(unsigned long type) {
    static const Look cancel{"取消订单", "请选择取消原因", 20, 20, {"下错订单了", "无法与老师达成一致", "课程终止", "其他"}};
    static const Look appeal{"订单申诉",
                             "请选择申诉原因",
                             5,
                             10,
                             {"无法与老师联系", "老师无故取消课程", "对老师教授态度不满意", "已自动支付未上课", "其他"}};
    // A type other than appeal gets the cancel wording. The reference stays valid because both
    // looks are static.
    return type == CancelOrderPopView::kTypeAppeal ? appeal : cancel;
}

Ref<UIButton> cardButton(const char* title, CGFloat x, CGFloat y, const Ref<UIColor>& colour) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(x, y, 107, 34));
    button->layer()->cornerRadius = 4;
    // Clipping is needed for the background image to follow the rounded corners.
    button->setClipsToBounds(true);
    button->setBackgroundImage(UIImage_utils::imageWithColor(colour), UIControlStateNormal);
    button->setTitle(std::string(title), UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    return button;
}

}  // namespace

void CancelOrderPopView::didInit() {
    CustomPopView::didInit();
    const Look& look = lookOf(type_);
    items_ = look.reasons;
    setContentViewSize({kCardWidth, kCardHeight});
    contentView_->setBackgroundColor(UIColor::whiteColor());

    titleLabel = make<UILabel>(CGRectMake(0, look.titleY, kCardWidth, 17));
    titleLabel->setText(look.title);
    titleLabel->setFont(UIFont::systemFontOfSize(16));
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->textColor = orderRGB(51, 51, 51);
    contentView_->addSubview(titleLabel);
    // The appeal card's tighter spacing makes room for its fifth reason. Its table runs from 51 to
    // 271 and its buttons end at 315, inside the 320-point card; with the cancel card's spacing
    // they would end at 340.
    tipLabel = make<UILabel>(CGRectMake(20, CGRectGetMaxY(titleLabel->frame()) + look.tipGap, kCardWidth, 14));
    tipLabel->setText(look.tip);
    tipLabel->setFont(UIFont::systemFontOfSize(13));
    tipLabel->textColor = orderRGB(156, 156, 156);
    contentView_->addSubview(tipLabel);

    reasonTable = make<UITableView>(CGRectMake(20, CGRectGetMaxY(tipLabel->frame()) + 5, kCardWidth - 40,
                                               kCancelRowHeight * static_cast<CGFloat>(items_.size())),
                                    UITableViewStylePlain);
    reasonTable->layer()->borderWidth = 0.5;
    reasonTable->layer()->borderColor = orderRGB(156, 156, 156);
    reasonTable->layer()->cornerRadius = 4;
    reasonTable->separatorStyle = UITableViewCellSeparatorStyleNone;
    // The table is as tall as its rows, so it has nothing to scroll. One more reason adds 44
    // points and needs a taller card.
    reasonTable->scrollEnabled = false;
    reasonTable->registerClass<CancleAndAppealTableViewCell>(CancleAndAppealTableViewCell::kIdentifier);
    reasonTable->setDataSource(weakSelf<CancelOrderPopView>());
    reasonTable->setDelegate(self<CancelOrderPopView>());
    contentView_->addSubview(reasonTable);

    const CGFloat buttonsY = CGRectGetMaxY(reasonTable->frame()) + 10;
    closeButton = cardButton("关闭", 20, buttonsY, orderRGB(67, 124, 190));
    closeButton->addTarget(self<CancelOrderPopView>(), &CancelOrderPopView::cancleBtnPressed, UIControlEventTouchUpInside);
    contentView_->addSubview(closeButton);
    doneButton = cardButton("确定", kCardWidth - 127, buttonsY, orderRGB(156, 156, 156));
    // Stays disabled until a row is chosen, so the first tap on the card cannot send a request
    // without a reason.
    doneButton->setEnabled(false);
    doneButton->addTarget(self<CancelOrderPopView>(), &CancelOrderPopView::donePressed, UIControlEventTouchUpInside);
    contentView_->addSubview(doneButton);
}

// Rows count from 1 and the last one is 100. The four cancel reasons give 1, 2, 3 and 100, the
// five appeal reasons 1 to 4 and 100. A row outside the list gives 0, which donePressed takes as
// no choice.
long CancelOrderPopView::reasonCodeAt(long row) const {
    const long count = static_cast<long>(items_.size());
    if (row < 0 || row >= count) return 0;
    return row == count - 1 ? 100 : row + 1;
}

void CancelOrderPopView::showWithVC(const Ref<UIViewController>& vc) {
    // Held weakly, so the pop-up does not keep the page alive; it is stored before showing because
    // answered needs it later.
    vc_ = vc;
    show();
}

void CancelOrderPopView::cancleBtnPressed(const Ref<UIButton>&) { dismiss(); }

void CancelOrderPopView::donePressed(const Ref<UIButton>&) {
    const long reason = reasonCodeAt(selectedIndex_);
    if (reason == 0) return;
    // The reply holds a strong reference, so the pop-up lives until the answer is handled, even if
    // it was closed in the meantime.
    auto me = self<CancelOrderPopView>();
    auto replied = [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
        me->answered(response->code, response->message);
    };
    // A failure leaves the pop-up open with its reason, so it can be sent again.
    auto failed = [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {};
    // An appeal sends the reason code alone, while a cancellation adds one fixed text whichever
    // reason was chosen.
    if (type_ == kTypeAppeal) APIClient::networkAppealOrderWithPurchase_id(purchase_id, reason, replied, failed);
    else APIClient::networkOrderCancelWithPurchase_id(purchase_id, reason, kCancelReasonText, replied, failed);
}

// Handles every reply from the server, refusals included, so a refusal closes the card too and its
// message appears in a new pop-up.
void CancelOrderPopView::answered(long code, const std::string& message) {
    dismiss();
    auto result = make<SuccessAndErrorPopView>();
    if (code != ResponseCodeSuccess) return result->showErrorWithMessage(message, "确定", nullptr);
    if (type_ == kTypeAppeal) result->showResultWithMessage(message, "确定", nullptr);
    else result->showSuccessWithMessage(message, kRefundDescription, "确定", nullptr);
    // Reached only on success. The reload is skipped when the page has gone or is not a web page.
    if (auto page = std::dynamic_pointer_cast<BaseWebViewController>(vc_.lock())) page->reloadWebView();
}

long CancelOrderPopView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(items_.size());
}

Ref<UITableViewCell> CancelOrderPopView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                         const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CancleAndAppealTableViewCell>(
        table->dequeueReusableCellWithIdentifier(CancleAndAppealTableViewCell::kIdentifier, indexPath));
    if (cell && indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < items_.size()) {
        cell->setContent(items_[static_cast<size_t>(indexPath.row)]);
        // Set on each cell handed out, so a reused cell does not keep the mark of another row.
        cell->setSelected(indexPath.row == selectedIndex_, false);
    }
    return cell;
}

std::optional<CGFloat> CancelOrderPopView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return kCancelRowHeight;
}

void CancelOrderPopView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= items_.size()) return;
    selectedIndex_ = indexPath.row;
    closeButton->setEnabled(true);
    doneButton->setEnabled(true);
    // Redraws the rows from selectedIndex_, which moves the mark off the row chosen before.
    reasonTable->reloadData();
}
