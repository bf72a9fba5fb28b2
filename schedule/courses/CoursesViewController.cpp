/*
 * Lists the student's courses, filtered by kind (ctype) and by state (group), and opens the
 * screens behind rows and buttons. Filter choices, pull-to-refresh and each appearance of the
 * screen lead to a request for the current filter and cursor, whose reply replaces or extends
 * dataSource and may raise a banner above the table. isRefresh is a one-time mark that keeps the
 * next request from showing the progress HUD. Only one request is current: a new one cancels the
 * one before.
 */
#include "schedule/courses/CoursesViewController.h"

#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "network/api/APIClient+Course.h"
#include "network/core/AppConfig.h"
#include "network/core/NetTool.h"
#include "network/core/Response.h"
#include "schedule/courses/ButtonAddress.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"
#include "routing/OnlineRecordWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NonResultView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

constexpr CGFloat kFilterHeight = 36;
// Indexed by menu row: row 1 is ctype 2, row 2 is ctype 1, row 3 is ctype 4. rowForCtype is the
// inverse, and the first section's titles follow the same order, so the three must change
// together.
constexpr unsigned long kCtypeOfRow[] = {0, 2, 1, 4};

// An address the router lets the client open; others are not opened.
std::optional<std::string> allowed(const std::optional<std::string>& url) {
    // Callers still open their screen when this gives none; the screen just receives no address.
    if (!url || url->empty() || !BaseWebViewController::isWhitelistDomain(url)) return std::nullopt;
    return url;
}

}  // namespace

CoursesViewController::~CoursesViewController() {
    if (op) op->cancel();
}

// A ctype without a row of its own, such as 3, selects row 0, the one for all courses.
long CoursesViewController::rowForCtype(unsigned long ctype) {
    switch (ctype) {
        case 1: return 2;
        case 2: return 1;
        case 4: return 3;
        default: return 0;
    }
}

unsigned long CoursesViewController::ctypeForRow(long row) { return row >= 0 && row < 4 ? kCtypeOfRow[row] : 0; }

std::optional<std::pair<double, double>> CoursesViewController::coordinateOf(const std::optional<std::string>& address) {
    return buttonAddressCoordinate(address);
}

// Section 0 is translated to a ctype by kCtypeOfRow, while a row index in section 1 is used
// directly as the group, so reordering those titles changes what is requested.
Ref<VXDropDownListView> CoursesViewController::filtPullDownMenu() {
    if (filter_) return filter_;
    filter_ = make<VXDropDownListView>(
        CGRectMake(0, 0, view()->bounds().size.width, kFilterHeight),
        VXDropDownListView::Sections{{"全部", "班课", "一对一", "试听课"}, {"学习中", "待评价", "已结束", "已申诉"}});
    filter_->setBackgroundColor(UIColor::whiteColor());
    filter_->setMSuperView(view());
    filter_->setDelegate(std::static_pointer_cast<VXDropDownChooseDelegate>(self<CoursesViewController>()));
    return filter_;
}

// Sits right below the filter, over the top of the table; showBarView insets the table by the
// bar's height so the first row is not covered.
Ref<BarAnimatonControl> CoursesViewController::barAnimationControl() {
    if (bar_) return bar_;
    bar_ = make<BarAnimatonControl>(CGRectMake(0, kFilterHeight, view()->bounds().size.width, kFilterHeight));
    bar_->setVxSuperView(view());
    bar_->addTarget(self<CoursesViewController>(), &CoursesViewController::barAnimatonControlAction, UIControlEventTouchUpInside);
    return bar_;
}

// Starts no request of its own. Before the view is loaded there is no menu yet and viewDidLoad
// applies the stored values; afterwards the menu is moved here.
void CoursesViewController::setInitTypeIndex_groupIndex(unsigned long typeIndex, unsigned long groupIndex) {
    ctype = typeIndex;
    group = groupIndex;
    if (filter_) {
        filter_->setSelect(rowForCtype(ctype), 0);
        filter_->setSelect(static_cast<long>(group), 1);
    }
}

void CoursesViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    dataSource.clear();
    isRefresh = false;
    // This call creates the menu, so it has to precede the uses of filter_ below.
    view()->addSubview(filtPullDownMenu());
    filter_->setSelect(rowForCtype(ctype), 0);
    // A group outside the four rows selects nothing in the menu but is still sent with the
    // request.
    if (group < 4) filter_->setSelect(static_cast<long>(group), 1);
    if (customNavBar) customNavBar->setHidden(true);
    const CGSize s = view()->bounds().size;
    tableView->setFrame(CGRectMake(0, kFilterHeight, s.width, s.height - kFilterHeight));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setTableHeaderView(make<UIView>(CGRectMake(0, 0, s.width, 5)));
    tableView->setTableFooterView(make<UIView>(CGRectMake(0, 0, s.width, 5)));
    tableView->backgroundView = make<UIView>(tableView->bounds());
    tableView->registerClass<CoursesTableViewCell>(CoursesTableViewCell::kIdentifier);
    attachRefreshControls(tableView);
}

// The mark is set before the base handling, so a request started from there shows no second
// progress display beside the refresh control.
void CoursesViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) {
    isRefresh = true;
    showLoadMore(false);
    NonResultView::dissmissInView(tableView->backgroundView);
    ListLoader::refreshViewDidStartRefreshing(view);
}

void CoursesViewController::refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) {
    isRefresh = true;
    ListLoader::refreshViewViewDidStartLoading(view);
}

// Each appearance starts again from the first page, so changes made on a pushed screen show up on
// return. The first time shows the HUD; later ones load quietly while the old rows stay visible.
void CoursesViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    resetPaging();
    if (appeared_) isRefresh = true;
    appeared_ = true;
    requestServer();
}

void CoursesViewController::requestServer() {
    if (!isRefresh) CustomProgressHUD::showAboveView(tableView);
    // Used up here, so a later request shows the HUD unless its caller sets the mark again.
    isRefresh = false;
    if (op && !op->isCancelled()) op->cancel();
    // op belongs to this controller, so strong references in its callbacks could keep both alive;
    // the weak one lets the controller go and its destructor cancel the request.
    Weak<CoursesViewController> weak = self<CoursesViewController>();
    op = APIClient::networkOrderStudentCourseWithCtype(
        ctype, group, cursor(),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            LoadFailedView::hideFailedViewForView(me->view());
            me->endRefreshing();
            CustomProgressHUD::hideViewAboveView(me->tableView);
            // Any other code leaves the rows as they are.
            if (response->code == 1) me->handleDataToUpdateView(response->result);
        },
        [weak](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewAboveView(me->tableView);
            // With rows on screen the error is only reported and the list stays; an empty list
            // gets the failure panel, placed below the filter so that another choice remains
            // possible.
            if (!me->dataSource.empty()) {
                NetTool::handleAFHttpNetworkError(error);
            } else {
                const CGSize s = me->view()->bounds().size;
                me->showFailedPanel(me->view(), CGRectMake(0, kFilterHeight, s.width, s.height), false);
            }
            me->endRefreshing();
        });
}

// Old rows are dropped only when takeCursorPage returns true; otherwise the new courses are
// appended. The empty notice is decided after that, from the combined list.
void CoursesViewController::handleDataToUpdateView(const Json& result) {
    // The cursor stays where it was when the reply names none.
    if (takeCursorPage(result, static_cast<long>(cursor()))) dataSource.clear();
    for (auto& course : StudentCourseModel::initWithNSArrayDic(jsonValue(result, "course_list"))) dataSource.push_back(course);
    if (dataSource.empty())
        NonResultView::showWithImage(UIImage::imageNamed("ic_emotion_faint_n"), "您还没有该类课程", tableView->backgroundView);
    else NonResultView::dissmissInView(tableView->backgroundView);
    showLoadMore();
    showBarView(jsonValue(result, "top_banner"));
    tableView->reloadData();
}

void CoursesViewController::showBarView(const Json& banner) {
    // A reply without a banner object leaves the bar as it is.
    if (!banner.is_object()) return;
    const Json has = jsonValue(banner, "has_comment");
    // Accepts true or a non-zero number; anything else, including the string "1", counts as no.
    const bool hasComment = has.is_boolean() ? has.get<bool>() : has.is_number() && has.get<double>() != 0;
    auto table = tableView;
    if (!hasComment) {
        UIView::animateWithDuration(0.25, [table] {
            auto inset = table->contentInset();
            inset.top = 0;
            table->setContentInset(inset);
        });
        return;
    }
    auto bar = barAnimationControl();
    const std::string text = jsonString(banner, "text");
    // The table was already inset when the bar came up, so only the text changes.
    if (bar->isShow()) {
        bar->contentLabel()->setText(text);
        return;
    }
    // Near the start of the list the table also moves to offset -height, which puts the first row
    // just under the bar: 36 for a bar 36 high. Further down only the inset changes, so the
    // reading position is kept.
    const bool scroll = cursor() <= 2;
    const CGFloat height = bar->frame().size.height;
    bar->showContent(
        text,
        [table, height, scroll] {
            auto inset = table->contentInset();
            inset.top = height;
            table->setContentInset(inset);
            if (scroll) table->setContentOffset({0, -height});
        },
        nullptr);
}

// Jumps to the courses waiting for a review: row 1 of section 1 is group 1, and row 0 of section 0
// is every kind. The fields are set here as well, so the reload does not depend on the menu
// reporting the selection.
void CoursesViewController::barAnimatonControlAction() {
    filtPullDownMenu()->setSelect(1, 1);
    filtPullDownMenu()->setSelect(0, 0);
    isRefresh = false;
    ctype = 0;
    group = 1;
    filterReload();
}

// Row 1 in section 0 becomes ctype 2, whereas row 1 in section 1 is simply group 1.
bool CoursesViewController::vxDropDownListView_chooseAtSection_index(const Ref<VXDropDownListView>&, long section, long index) {
    isRefresh = false;
    if (section == 1) group = static_cast<unsigned long>(index);
    else ctype = ctypeForRow(index);
    filterReload();
    return true;
}

// Paging is reset before the request, which reads the cursor. The rows are cleared before
// reloadData so the table empties at once, and a failure then shows the full panel. The inset goes
// back to 0 along with the bar.
void CoursesViewController::filterReload() {
    resetPaging();
    showLoadMore(false);
    auto inset = tableView->contentInset();
    inset.top = 0;
    tableView->setContentInset(inset);
    if (bar_) bar_->dismiss(nullptr);
    dataSource.clear();
    tableView->reloadData();
    NonResultView::dissmissInView(tableView->backgroundView);
    requestServer();
}

long CoursesViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(dataSource.size());
}

Ref<UITableViewCell> CoursesViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                            const NSIndexPath& indexPath) {
    // viewDidLoad registers the class under this identifier, which is why the result is used
    // without a null test.
    auto cell = std::dynamic_pointer_cast<CoursesTableViewCell>(
        table->dequeueReusableCellWithIdentifier(CoursesTableViewCell::kIdentifier));
    cell->setBackgroundView(make<UIView>());
    cell->setBackgroundColor(UIColor::clearColor());
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setDelegate(self<CoursesViewController>());
    cell->setData(dataSource[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> CoursesViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return CoursesTableViewCell::kRowHeight;
}

// Falls back to the parent's navigation controller for when this screen is embedded in another
// one. Without a screen or a navigation controller nothing happens.
void CoursesViewController::push(const Ref<UIViewController>& screen) {
    auto nav = navigationController() ? navigationController()
                                      : (parentViewController() ? parentViewController()->navigationController() : nullptr);
    if (!screen || !nav) return;
    screen->hidesBottomBarWhenPushed = true;
    nav->pushViewController(screen, true);
}

void CoursesViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    const auto& course = dataSource[static_cast<size_t>(indexPath.row)];
    // A missing or non-numeric type becomes 0 and takes the order page, like every type but 3.
    const long type = course->course_type ? std::strtol(course->course_type->c_str(), nullptr, 10) : 0;
    if (type == 3) {
        push(kVideoCourseViewController.make(course->course_number));
        return;
    }
    push(kOrderDetailsWebViewController.make(allowed(course->order_url), type == 2 || type == 4,
                                             course->teacher_user_number.value_or("")));
}

// Types without a case, among them 7 and 99, do nothing. The course comes from the cell and the
// action from the button.
void CoursesViewController::coursesTableViewCell_actionWithdata(const Ref<CoursesTableViewCell>& cell,
                                                                const Ref<ButtonModel>& b) {
    if (!b || !cell->data()) return;
    const auto& course = *cell->data();
    auto target = std::static_pointer_cast<NSObject>(self<CoursesViewController>());
    switch (b->type) {
        case 1:
            // The same test as in CoursesButton::lookFor, which paints the button grey; keep the
            // two in step, or an orange button could be refused.
            if (b->entry_class && (*b->entry_class == "0" || *b->entry_class == "false")) {
                auto alert = make<UIAlertView>("", "未到上课时间，无法进入在线课堂", nullptr, std::string("知道了"));
                alert->show();
                return;
            }
            push(kOnlineWebViewController.make(allowed(b->entry_url)));
            return;
        case 2: {
            // The address has longitude first and the pair latitude first: "120.2,30.3" gives
            // 30.3, 120.2. Without a usable address the map gets 0, 0 and the location text
            // instead.
            auto at = coordinateOf(b->address);
            CLLocationCoordinate2D coordinate{at ? at->first : 0, at ? at->second : 0};
            push(kVXMapViewController.make(coordinate, at ? std::string() : b->location.value_or(""), false));
            return;
        }
        case 3: {
            AnalyticsSDK::shared()->event("commentClick", std::string("课程"));
            ScreenArgs::NewCommentProperties properties;
            properties.purchase_id = course.purchase_id;
            properties.isCloseWebView = false;
            properties.isShowSuccessShareView = true;
            push(kNewCommentViewController.make(properties));
            return;
        }
        case 4: {
            auto base = UIApplication_AppConfig::appConfig()->mobileUrl();
            if (base) VXSURLScheme::sendTotarget_handleWithUrl(target, *base + "/" + course.teacher_user_number.value_or(""));
            return;
        }
        case 5:
        case 6:
            if (b->entry_url) VXSURLScheme::sendTotarget_handleWithUrl(target, *b->entry_url);
            return;
        case 8:
            // With an address of its own the recording opens as a web page; otherwise playback is
            // looked up by course number.
            if (b->entry_url && !b->entry_url->empty()) {
                auto page = make<OnlineRecordWebViewController>();
                page->setUrl(allowed(b->entry_url));
                push(page);
            } else {
                push(kLivePlayBackViewController.make(course.course_number));
            }
            return;
        default: return;
    }
}
