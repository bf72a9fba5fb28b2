/*
 * Lists the courses held by teacherModel in a grouped table and passes row taps and button presses
 * on to ClassCourseActions. It makes no list request of its own: the count, cells and heights are
 * read from the model through courses() whenever the table asks. A row tap and a cell's detail
 * callback share one path, and applying can call itself again through a retry closure.
 */
#include "course/classes/ReserveClassCourseViewController.h"

#include "course/classes/ClassCourseActions.h"
#include "course/classes/ClassCourseTableViewCell.h"
#include "foundation/common/UIColor+Util.h"

namespace {
// Lives as long as the program, so courses() can return a reference even when there is no teacher.
const std::vector<Ref<ClassCourseModel>> kNoCourses;
}  // namespace

// Returns the model's own vector without a copy, so don't hold the reference across a change of
// teacherModel.
const std::vector<Ref<ClassCourseModel>>& ReserveClassCourseViewController::courses() const {
    return teacherModel ? teacherModel->class_course : kNoCourses;
}

double ReserveClassCourseViewController::getCellHeight(const Ref<ClassCourseModel>& course) {
    return ClassCourseTableViewCell::getCellHeight(course);
}

void ReserveClassCourseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("购买课时");
    // The container shows its own bar.
    if (customNavBar) customNavBar->setHidden(true);
    // Has to exist before tableView() is first called, since the table takes its size from it and
    // falls back to the controller's view otherwise.
    contentView_ = make<UIView>(view()->bounds());
    contentView_->setBackgroundColor(UIColor::clearColor());
    contentView_->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    view()->addSubview(contentView_);
    contentView_->addSubview(tableView());
}

// Built on first use and then reused. isTwoType must be set before that, because the height, less
// the segment bar when there are two types, is worked out only once.
Ref<UITableView> ReserveClassCourseViewController::tableView() {
    if (!tableView_) {
        auto b = contentView_ ? contentView_->bounds() : view()->bounds();
        double h = b.size.height - kNavBarHeight - (isTwoType ? kSegmentBarHeight : 0);
        tableView_ = make<UITableView>(CGRect{0, 0, b.size.width, h}, UITableViewStyleGrouped);
        tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
        tableView_->showsVerticalScrollIndicator = false;
        tableView_->bounces = false;
        tableView_->setBackgroundColor(UIColor_Util::colorWithHexString("ebebed"));
        auto me = self<ReserveClassCourseViewController>();
        tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
        tableView_->setDelegate(me);
    }
    return tableView_;
}

long ReserveClassCourseViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(courses().size());
}

Ref<UITableViewCell> ReserveClassCourseViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath& indexPath) {
    auto cell = make<ClassCourseTableViewCell>(UITableViewCellStyleDefault, std::string("UsableClassTableViewCell"));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setBackgroundView(make<UIView>());
    auto row = static_cast<size_t>(indexPath.row);
    // The row is checked against the current list, so a stale index leaves the cell without data.
    if (row < courses().size()) cell->setData(courses()[row]);
    cell->setBackgroundColor(UIColor_Util::colorWithHexString("ebebed"));
    cell->delegate = std::static_pointer_cast<ClassCourseTableCellProtocol>(self<ReserveClassCourseViewController>());
    return cell;
}

std::optional<CGFloat> ReserveClassCourseViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath& indexPath) {
    auto row = static_cast<size_t>(indexPath.row);
    // Uses the same bounds check as the cell method and passes a null course for a row outside the
    // list.
    return getCellHeight(row < courses().size() ? courses()[row] : nullptr);
}

std::optional<CGFloat> ReserveClassCourseViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return 10.0;
}

// A grouped UIKit table treats a zero height as a request for its default footer, so a small
// positive value keeps the gap thin.
std::optional<CGFloat> ReserveClassCourseViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 1.0;
}

void ReserveClassCourseViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                         const NSIndexPath& indexPath) {
    // Goes through the cell to reach the course. UIKit returns no cell for a row that is off
    // screen, and the cast then yields a null course.
    classTableViewCellDetailBtnAction(table->cellForRowAtIndexPath(indexPath));
    table->deselectRowAtIndexPath(indexPath, true);
}

void ReserveClassCourseViewController::classTableViewCellDetailBtnAction(const Ref<UITableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<ClassCourseTableViewCell>(cell);
    ClassCourseActions::openDetailButton(self<UIViewController>(), row ? row->data() : nullptr);
}

void ReserveClassCourseViewController::classTableViewCellApplyBtnAction(const Ref<UITableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<ClassCourseTableViewCell>(cell);
    applyCourse(row ? row->data() : nullptr);
}

void ReserveClassCourseViewController::applyCourse(const Ref<ClassCourseModel>& course) {
    // The chat is with the teacher of the record, whoever the course names.
    auto weak = weakSelf<ReserveClassCourseViewController>();
    // Without a teacherModel no number is passed. The closure keeps the course but holds the page
    // weakly, so the retry applies to the same course and is dropped if the page has gone.
    ClassCourseActions::apply(self<BaseViewController>(), course, teacherModel ? teacherModel->number : std::nullopt,
                              [weak, course] {
                                  if (auto page = weak.lock()) page->applyCourse(course);
                              });
}
