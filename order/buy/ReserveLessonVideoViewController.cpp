/*
 * Builds a list from the teacher record's video courses and turns a tap into a pushed web page.
 * viewDidLoad makes the container first and then the table, which takes its size from that
 * container. The table asks this object, as its data source and delegate, for rows and cells; a
 * row tap and the cell's own callback both end in pushWebPage. Set teacherModel and isTwoType
 * before the view loads, because the table is sized once and nothing here reloads it.
 */
#include "order/buy/ReserveLessonVideoViewController.h"

#include "order/OrderColors.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"

namespace {
constexpr CGFloat kVideoNavigationBar = 64, kVideoSegmentBar = 48, kVideoRowHeight = 140;
constexpr const char* kCell = "VideoCourseCell";
}  // namespace

void ReserveLessonVideoViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    contentView = make<UIView>(CGRect{0, 0, view()->frame().size.width, view()->frame().size.height});
    contentView->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(contentView);
    contentView->addSubview(tableView());
    if (customNavBar) customNavBar->setHidden(true);
    setTitle("购买课时");
}

Ref<UITableView> ReserveLessonVideoViewController::tableView() {
    // Built on the first call and kept, so later callers get the same table. It falls back to the
    // whole view's frame when asked for before contentView exists.
    if (tableView_) return tableView_;
    const CGRect box = contentView ? contentView->frame() : view()->frame();
    // A container 667 points high gives 667 - 64 - 48 = 555 with a segment bar and 603 without.
    // Changing isTwoType afterwards does not resize the table.
    tableView_ = make<UITableView>(
        CGRect{0, 0, box.size.width, box.size.height - kVideoNavigationBar - (isTwoType ? kVideoSegmentBar : 0)},
        UITableViewStyleGrouped);
    tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView_->backgroundView = nullptr;
    tableView_->setDelegate(self<ReserveLessonVideoViewController>());
    tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<ReserveLessonVideoViewController>()));
    tableView_->showsVerticalScrollIndicator = false;
    tableView_->allowsMultipleSelection = false;
    tableView_->setBackgroundColor(orderRGB(235, 235, 237));
    tableView_->bounces = false;
    return tableView_;
}

long ReserveLessonVideoViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    // A missing teacher record counts as zero rows, which is what lets the cell method read
    // teacherModel without a check.
    return teacherModel ? static_cast<long>(teacherModel->video_course.size()) : 0;
}

Ref<UITableViewCell> ReserveLessonVideoViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<TeacherDetailsAllVideoCourseTableViewCell>(table->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) {
        cell = make<TeacherDetailsAllVideoCourseTableViewCell>(UITableViewCellStyleDefault, std::string(kCell));
        cell->setBackgroundColor(orderRGB(230, 230, 230));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    cell->delegate = self<ReserveLessonVideoViewController>();
    cell->setData(teacherModel->video_course[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> ReserveLessonVideoViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath&) {
    return kVideoRowHeight;
}

std::optional<CGFloat> ReserveLessonVideoViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    // A grouped table in UIKit uses its own, larger header height when given none; one point keeps
    // the gap above the rows thin.
    return 1;
}

std::optional<CGFloat> ReserveLessonVideoViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 10;
}

void ReserveLessonVideoViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // The record and the range are checked before indexing, and an entry that is null is then
    // ignored.
    if (!teacherModel || indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= teacherModel->video_course.size()) return;
    const auto& course = teacherModel->video_course[static_cast<size_t>(indexPath.row)];
    if (course) pushWebPage(course->url, course->title);
}

// Joins the same path as a row tap, with the cell's name as the page title; the cell and the type
// play no part.
void ReserveLessonVideoViewController::pushNext(const Ref<TeacherDetailsAllVideoCourseTableViewCell>&,
                                                const std::optional<std::string>& url, const std::optional<std::string>&,
                                                const std::optional<std::string>& name) {
    pushWebPage(url, name);
}

void ReserveLessonVideoViewController::pushWebPage(const std::optional<std::string>& url,
                                                   const std::optional<std::string>& title) {
    auto nav = navigationController();
    if (!nav) return;
    auto web = make<BaseWebViewController>();
    // The address and title are handed over before the push, so the web page has them by the time
    // it is shown.
    web->setUrl(url);
    web->setName(title);
    web->setHideBackgroundTitle(true);
    nav->pushViewController(web, true);
}
