#include "course/CourseDetailAViewController.h"

#include <algorithm>

#include "course/CourseDetailViewModel.h"
#include "course/CourseDetailsViewController.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableViewCell.h"
#include "ui/widgets/UIColor+VXCommon.h"

namespace {
constexpr const char* kCommentFooterFormat = "全部评价(";
std::string text(const std::optional<std::string>& t) { return t.value_or(""); }
}  // namespace

std::vector<CourseDetailAViewController::Row> CourseDetailAViewController::rowsFor(
    const Ref<CourseDetailViewModel>& model) {
    std::vector<Row> rows;
    if (!model) return rows;
    if (const auto& info = model->course_info) {
        rows.push_back({text(info->name), info->statusName()});
        std::string price = info->showChaban() && info->chaban_price ? *info->chaban_price : text(info->price);
        rows.push_back({info->isPaid() ? "￥" + price : "免费", text(info->lesson_way)});
        if (info->intro) rows.push_back({*info->intro, ""});
    }
    if (model->course_plan && model->course_plan->arrangement)
        rows.push_back({"课程安排", *model->course_plan->arrangement});
    if (model->lesson_way && model->lesson_way->tag)
        rows.push_back({*model->lesson_way->tag, text(model->lesson_way->way_detail)});
    if (model->organization && model->organization->name) rows.push_back({"所属机构", *model->organization->name});
    for (const auto& teacher : model->teachers_info)
        if (teacher) rows.push_back({text(teacher->name), text(teacher->short_introduce)});
    if (model->course_dec.is_array())
        for (const auto& entry : model->course_dec)
            rows.push_back({jsonText(entry, "tag"), jsonText(entry, "content")});
    if (model->commentCount() > 0)
        rows.push_back({kCommentFooterFormat + (model->comments ? text(model->comments->total_number) : "") + ")", ""});
    if (model->course_info && model->course_info->number) rows.push_back({"课程ID:" + *model->course_info->number, ""});
    return rows;
}

void CourseDetailAViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    tableView = make<UITableView>(view()->bounds(), UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<CourseDetailAViewController>()));
    tableView->setDelegate(self<CourseDetailAViewController>());
    view()->addSubview(tableView);
}

Ref<UIScrollView> CourseDetailAViewController::getScrollView() {
    (void)view();
    return tableView;
}

void CourseDetailAViewController::setCourseDetailModel(const Ref<CourseDetailViewModel>& model) {
    model_ = model;
    rows_ = rowsFor(model);
    if (tableView) tableView->reloadData();
}

long CourseDetailAViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(rows_.size());
}

Ref<UITableViewCell> CourseDetailAViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                  const NSIndexPath& indexPath) {
    auto cell = make<UITableViewCell>(UITableViewCellStyleValue1, std::string("CourseDetailARow"));
    size_t row = static_cast<size_t>(indexPath.row);
    if (row >= rows_.size()) return cell;
    cell->textLabel()->setText(rows_[row].title);
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->textLabel()->textColor = UIColor_VXCommon::vx_grey_600();
    cell->detailTextLabel()->setText(rows_[row].detail);
    cell->detailTextLabel()->setFont(UIFont::systemFontOfSize(13));
    cell->detailTextLabel()->textColor = UIColor_VXCommon::vx_grey_400();
    return cell;
}

void CourseDetailAViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                    const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    size_t row = static_cast<size_t>(indexPath.row);
    if (row >= rows_.size() || rows_[row].title.rfind(kCommentFooterFormat, 0) != 0) return;
    // The evaluations footer asks the page for its third tab.
    if (auto page = std::dynamic_pointer_cast<CourseDetailsViewController>(parentViewController()))
        page->selectedIndex(2, false);
}

void CourseDetailAViewController::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool) {
    double end = std::max(scrollView->contentSize().height, scrollView->bounds().size.height);
    if (scrollView->contentOffset().y + scrollView->bounds().size.height < end + kPullDistance) return;
    if (auto d = delegate.lock()) d->courseDetailAVC_didPull(self<CourseDetailAViewController>(), scrollView);
}
