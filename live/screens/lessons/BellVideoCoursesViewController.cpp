/*
 * Shows a student's courses in a table and opens the screens that its rows and buttons lead to.
 * Each appearance, pull to refresh or retry goes through requestServer, which replaces any request
 * still held in op; a good reply passes to handleDataToUpdateView, which swaps the data and
 * reloads the table. Row taps open the order, and button taps arrive through the cell's delegate
 * call and are sorted by button type. Screens are opened through push, which drops the request
 * when there is nothing to push or nowhere to push it.
 */
#include "live/screens/lessons/BellVideoCoursesViewController.h"

#include <cstdlib>

#include "network/api/APIClient+Account.h"
#include "network/core/Response.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "schedule/courses/ButtonAddress.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NonResultView.h"
#include "ui/base/refresh/PullToRefreshView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr CGFloat kBellFailedTop = 36;
}

BellVideoCoursesViewController::~BellVideoCoursesViewController() {
    // A request still running has no page left to update. op is null if nothing was ever
    // requested.
    if (op) op->cancel();
}

void BellVideoCoursesViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    setTitle(name.value_or(""));
    dataSource.clear();
    const CGFloat width = tableView->bounds().size.width;
    tableView->setTableHeaderView(make<UIView>(CGRectMake(0, 0, width, 5)));
    tableView->setTableFooterView(make<UIView>(CGRectMake(0, 0, width, 5)));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    // Hosts the notice for an empty list, so it has to exist before the first reply is handled.
    tableView->backgroundView = make<UIView>(tableView->bounds());
    tableView->registerClass<CoursesTableViewCell>(CoursesTableViewCell::kIdentifier);
    Weak<BellVideoCoursesViewController> weak = self<BellVideoCoursesViewController>();
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        auto me = weak.lock();
        if (!me) return;
        // The empty notice goes away as soon as a pull starts; handleDataToUpdateView shows it
        // again if the new list is empty too.
        NonResultView::dissmissInView(me->tableView->backgroundView);
        me->requestServer();
    });
    setShowsPullToRefresh(true);
}

void BellVideoCoursesViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    // Runs on every appearance, so coming back from a pushed screen refreshes the list as well.
    requestServer();
}

void BellVideoCoursesViewController::requestServer() {
    // At most one request stays current: the earlier one is cancelled before op is overwritten and
    // the handle to it is lost.
    if (op && !op->isCancelled()) op->cancel();
    // Both handlers hold the page weakly, so a pending request doesn't keep it alive, and a reply
    // after its end does nothing.
    Weak<BellVideoCoursesViewController> weak = self<BellVideoCoursesViewController>();
    op = APIClient::networkStudentCenterCoursesListwithSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            LoadFailedView::hideFailedViewForView(me->view());
            UIScrollView_PullToRefresh::pullToRefreshView(me->tableView)->stopAnimating();
            CustomProgressHUD::hideViewAboveView(me->tableView);
            // Any other code still clears the failure view and the progress signs but leaves the
            // present rows in place.
            if (response->code == 1) me->handleDataToUpdateView(response->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewAboveView(me->tableView);
            const CGSize size = me->view()->bounds().size;
            if (auto failed =
                    LoadFailedView::showFailedViewAddedTo(me->view(), CGRectMake(0, kBellFailedTop, size.width, size.height))) {
                // The failure view sits inside this page and keeps the block, so a strong
                // reference here would form a cycle.
                Weak<BellVideoCoursesViewController> again = me;
                failed->reloadBlock = [again] {
                    if (auto page = again.lock()) page->requestServer();
                };
            }
            UIScrollView_PullToRefresh::pullToRefreshView(me->tableView)->stopAnimating();
        });
}

void BellVideoCoursesViewController::handleDataToUpdateView(const Json& result) {
    // The old list is replaced, not extended. Rows are looked up by index in dataSource, so
    // reloadData must follow in the same call.
    dataSource = StudentCourseModel::initWithNSArrayDic(jsonValue(result, "course_list"));
    if (dataSource.empty())
        NonResultView::showWithImage(UIImage::imageNamed("ic_emotion_faint_n"), "您还没有该类课程", tableView->backgroundView);
    else NonResultView::dissmissInView(tableView->backgroundView);
    tableView->reloadData();
}

long BellVideoCoursesViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(dataSource.size());
}

Ref<UITableViewCell> BellVideoCoursesViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                     const NSIndexPath& indexPath) {
    // The cast result is used directly, so the identifier must stay registered for
    // CoursesTableViewCell, as viewDidLoad does.
    auto cell = std::dynamic_pointer_cast<CoursesTableViewCell>(
        table->dequeueReusableCellWithIdentifier(CoursesTableViewCell::kIdentifier));
    cell->setBackgroundView(make<UIView>());
    cell->setBackgroundColor(UIColor::clearColor());
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setDelegate(self<BellVideoCoursesViewController>());
    cell->setData(dataSource[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> BellVideoCoursesViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                         const NSIndexPath&) {
    return CoursesTableViewCell::kRowHeight;
}

void BellVideoCoursesViewController::push(const Ref<UIViewController>& screen) {
    if (!screen || !navigationController()) return;
    // Has to be set before the push, since the navigation controller reads it while pushing.
    screen->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(screen, true);
}

void BellVideoCoursesViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                       const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    const auto& course = dataSource[static_cast<size_t>(indexPath.row)];
    // The type arrives as text: "4" parses to 4 and passes true below, while a missing or
    // non-numeric value gives 0 and passes false.
    const long type = course->course_type ? std::strtol(course->course_type->c_str(), nullptr, 10) : 0;
    push(
        kOrderDetailsWebViewController.make(course->order_url, type == 2 || type == 4, course->teacher_user_number.value_or("")));
}

// Sorts a cell's button by type: 1 is the online classroom, 2 the map, 3 a comment, 4 the
// teacher's details, 5 and 6 a web page; other types do nothing. Types 3 and 4 also need the
// course, which is read from the cell, and are ignored without it.
void BellVideoCoursesViewController::coursesTableViewCell_actionWithdata(const Ref<CoursesTableViewCell>& cell,
                                                                         const Ref<ButtonModel>& button) {
    if (!button) return;
    const auto course = cell ? cell->data() : nullptr;
    switch (button->type) {
        case 1:
            // Just the texts "0" and "false" hold the student back; a button without entry_class
            // goes straight to the classroom.
            if (button->entry_class && (*button->entry_class == "0" || *button->entry_class == "false")) {
                showNotYetAlert();
                return;
            }
            gotoOnlineWebView(button);
            return;
        case 2: gotoMap(button); return;
        case 3:
            if (course) gotoCommentVC(course);
            return;
        case 4:
            if (course) gototeacherDetailVC(course);
            return;
        case 5:
        case 6: gotoWebView(button); return;
        default: return;
    }
}

// The classroom is not open yet: grey text in a box of the alert's own width, and one orange
// button that only closes it; a tap outside closes it too.
void BellVideoCoursesViewController::showNotYetAlert() {
    constexpr CGFloat kWidth = CustomAlertView::kDefaultContentWidth, kFontSize = 14;
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(kFontSize));
    label->setText("未到上课时间，无法进入在线课堂");
    label->textColor = UIColor_VXCommon::vx_grey_600();
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentCenter;
    label->lineBreakMode = NSLineBreakByCharWrapping;
    label->setNumberOfLines(0);
    // The unlimited height lets the text wrap at the box's width and report the full height it
    // needs.
    CGFloat height = label->sizeThatFits(CGSizeMake(kWidth, CGFLOAT_MAX)).height;
    // A low result is doubled to give a short text more room: 17 becomes 34, while 20 or more
    // stays as measured.
    if (height < 20) height *= 2;
    label->setFrame(CGRectMake(0, 0, kWidth, height));
    auto alert = make<CustomAlertView>("", label);
    alert->addButtonWithTitle("知道了", CustomAlertButtonKindCancel);
    // Index 0 is the button added just above, so the order of these two lines matters.
    alert->buttonAtIndex(0)->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    alert->dismissedByTapOutside = [] {};
    alert->show();
}

void BellVideoCoursesViewController::gotoOnlineWebView(const Ref<ButtonModel>& button) {
    push(kOnlineWebViewController.make(button->entry_url));
}

void BellVideoCoursesViewController::gotoMap(const Ref<ButtonModel>& button) {
    // An address that yields a coordinate is sent with an empty text. Otherwise the coordinate is
    // 0, 0 and the button's location text goes along instead, or an empty one if that is missing
    // too.
    const auto at = buttonAddressCoordinate(button->address);
    const CLLocationCoordinate2D coordinate{at ? at->first : 0, at ? at->second : 0};
    push(kVXMapViewController.make(coordinate, at ? std::string() : button->location.value_or(""), false));
}

void BellVideoCoursesViewController::gotoCommentVC(const Ref<StudentCourseModel>& course) {
    ScreenArgs::NewCommentProperties properties;
    // The comment is tied to the purchase, not to the course's row, so the screen needs nothing
    // else from the model.
    properties.purchase_id = course->purchase_id;
    properties.isCloseWebView = false;
    push(kNewCommentViewController.make(properties));
}

void BellVideoCoursesViewController::gototeacherDetailVC(const Ref<StudentCourseModel>& course) {
    push(kTeacherDetailsAViewController.make(course->teacher_user_number, 0));
}

void BellVideoCoursesViewController::gotoWebView(const Ref<ButtonModel>& button) {
    push(kBaseWebViewController.make(button->entry_url, std::nullopt, false));
}
