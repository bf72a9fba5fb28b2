/*
 * Shows a short list of report reasons with a submit button below it and sends the chosen one to
 * the server. Choosing a row stores its number in reportReasonType and enables the button, which
 * starts disabled so that nothing is sent without a reason. pushReportInfoToserver then sends that
 * number with the thread's id and type. Messages go to the navigation controller's view, so they
 * don't depend on the form staying on screen.
 */
#include "forum/groups/pages/BBSGroupsUserReportViewController.h"

#include "forum/ui/screen/UIViewController+BBS.h"
#include <limits>

#include "forum/groups/BBSGroupsAPI.h"
#include "forum/groups/cells/BBSGroupsReasonCell.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"

void BBSGroupsUserReportViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    // The order matters, because the number sent is the row + 1: the first reason goes out as "1"
    // and the last as "4". Moving or inserting an entry changes what the server is told.
    bbsDataArray = {"广告", "色情", "反动", "欺诈"};
    auto me = self<BBSGroupsUserReportViewController>();
    // A left button that is already there, for instance from the base class, is kept.
    if (!navigationItem()->leftBarButtonItem())
        navigationItem()->setLeftBarButtonItem(
            UIViewController_BBS::bbsCustomBackBarButtonItem(me, &BBSGroupsUserReportViewController::backFrontPage));
    setTitle("举报");
    tableView->showsVerticalScrollIndicator = false;
    tableView->showsHorizontalScrollIndicator = false;
    tableView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    footerView = make<UIView>(CGRect{0, 0, tableView->bounds().size.width, 120});
    pushButton = UIButton::buttonWithType(UIButtonTypeCustom);
    pushButton->setTitle("提交", UIControlStateNormal);
    pushButton->setTitleColor(UIColor_VXCommon::bbs_orange_50(), UIControlStateNormal);
    pushButton->setBackgroundColor(UIColor_VXCommon::bbs_orange_300());
    pushButton->layer()->cornerRadius = 2;
    // Stays disabled until tableView_didSelectRowAtIndexPath has stored a reason; 0 is the value
    // for no choice and shouldn't be sent.
    pushButton->setEnabled(false);
    pushButton->addTarget(me, &BBSGroupsUserReportViewController::pushReportInfoToserver, UIControlEventTouchUpInside);
    footerView->addSubview(pushButton);
    tableView->setTableFooterView(footerView);
}

// The table's width can change after viewDidLoad, so the footer and the button get their frames
// here. The button has no frame before this runs.
void BBSGroupsUserReportViewController::viewWillLayoutSubviews() {
    BBSTableViewController::viewWillLayoutSubviews();
    // Layout may be asked for before viewDidLoad has built the footer and its button.
    if (!footerView) return;
    const double width = tableView->bounds().size.width;
    footerView->setFrame({0, footerView->frame().origin.y, width, 120});
    // A margin of 20 on either side: a table 375 wide gives a button of 335. It ends at 60 in a
    // footer of 120.
    pushButton->setFrame({20, 20, width - 40, 40});
}

// For a double, min() is the smallest positive normal value, not a negative one. UIKit's grouped
// tables read a height of 0 as a wish for the default spacing, so a value just above 0 makes the
// header vanish.
std::optional<CGFloat> BBSGroupsUserReportViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return std::numeric_limits<double>::min();
}

std::optional<CGFloat> BBSGroupsUserReportViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return std::numeric_limits<double>::min();
}

Ref<UITableViewCell> BBSGroupsUserReportViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                        const NSIndexPath& path) {
    auto cell = std::dynamic_pointer_cast<BBSGroupsReasonCell>(table->dequeueReusableCellWithIdentifier(kReasonItemAndContent));
    if (!cell) cell = make<BBSGroupsReasonCell>(UITableViewCellStyleDefault, std::string(kReasonItemAndContent));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    if (path.row >= 0 && static_cast<size_t>(path.row) < bbsDataArray.size())
        cell->bbsContentLabel->setText(bbsDataArray[static_cast<size_t>(path.row)]);
    // The mark comes from the stored choice and not from the cell, since a reused cell may still
    // show the mark of another row. Row 2 is marked when reportReasonType is 3.
    const bool chosen = reportReasonType == path.row + 1;
    cell->bbsSelectImageview->setImage(
        UIImage::imageNamed(chosen ? BBSGroupsReasonCell::kCheckOn : BBSGroupsReasonCell::kCheckOff));
    return cell;
}

void BBSGroupsUserReportViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                          const NSIndexPath& path) {
    if (path.row < 0 || static_cast<size_t>(path.row) >= bbsDataArray.size()) return;
    // The cell can be null when the row isn't on screen. The choice is stored all the same, and
    // the mark is drawn when the row's cell is next built.
    if (auto cell = std::dynamic_pointer_cast<BBSGroupsReasonCell>(table->cellForRowAtIndexPath(path)))
        cell->bbsSelectImageview->setImage(UIImage::imageNamed(BBSGroupsReasonCell::kCheckOn));
    reportReasonType = path.row + 1;
    pushButton->setEnabled(true);
    pushButton->setBackgroundColor(UIColor::orangeColor());
}

// Only the mark is taken away. reportReasonType keeps its value until another row is selected and
// overwrites it.
void BBSGroupsUserReportViewController::tableView_didDeselectRowAtIndexPath(const Ref<UITableView>& table,
                                                                            const NSIndexPath& path) {
    if (auto cell = std::dynamic_pointer_cast<BBSGroupsReasonCell>(table->cellForRowAtIndexPath(path)))
        cell->bbsSelectImageview->setImage(UIImage::imageNamed(BBSGroupsReasonCell::kCheckOff));
}

void BBSGroupsUserReportViewController::pushReportInfoToserver(const Ref<UIButton>&) {
    BBSViewKit::showProgress(view());
    // If the reader leaves before the answer arrives, the weak reference is empty and both
    // callbacks return without touching the form.
    Weak<BBSGroupsUserReportViewController> weak = self<BBSGroupsUserReportViewController>();
    BBSGroupsAPI::reportThreadWithThreadId(
        threadId, threadType, std::to_string(reportReasonType),
        [weak](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            BBSViewKit::hideProgress(me->view());
            // A reply that arrives can still be a refusal. The form then stays open with the
            // server's message, so the reader can try again.
            if (jsonLong(reply, "code") == BBSReplyCode::success) {
                // The message has to come before the pop, because showing it needs
                // navigationController(), which a popped controller may no longer have.
                me->showPromptViewWithContent("已举报");
                return me->backFrontPage();
            }
            me->showPromptViewWithContent(jsonText(reply, "message"));
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            BBSViewKit::hideProgress(me->view());
            me->showPromptViewWithContent("网络错误");
        });
}

void BBSGroupsUserReportViewController::backFrontPage() {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// Without a navigation controller, or before it has a view, the message is dropped silently.
void BBSGroupsUserReportViewController::showPromptViewWithContent(const std::string& text) {
    auto navigation = navigationController();
    if (navigation && navigation->view()) HUDView::showMessage(text, navigation->view());
}
