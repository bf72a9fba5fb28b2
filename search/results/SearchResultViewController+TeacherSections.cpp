// Teachers as table sections: the teacher page's list, and the course page's one-to-one answer.
#include "routing/VXSURLScheme.h"
#include "search/results/SearchResultModels.h"
#include "search/results/SearchResultViewController.h"
#include "search/cards/SearchTeacherBContentCell.h"
#include "search/cards/SearchTeacherFootView.h"
#include "search/cards/SearchTeacherHeadView.h"

// A missing or malformed "courses" counts as no courses, so the row count, the fold test and the
// footer agree on such a teacher.
size_t SearchResultViewController::courseCount(const Json& teacher) {
    const Json& courses = jsonArray(teacher, "courses");
    return courses.is_array() ? courses.size() : 0;
}

// Returns the footer's label and what a tap does: false unfolds the courses, true opens the
// teacher's page. The label counts the hidden courses with an unsigned subtraction, so kFoldFrom
// must not be less than kCollapsedCourses. A teacher that is not expanded and has fewer than
// kFoldFrom courses gets no footer action, even when has_more is "1".
std::optional<std::pair<std::string, bool>> SearchResultViewController::footerState(const Json& teacher) {
    const size_t count = courseCount(teacher);
    const bool expanded = jsonBool(teacher, "isSelect");
    if (!expanded && count >= kFoldFrom)
        return std::make_pair("查看其它" + std::to_string(count - kCollapsedCourses) + "门课程", false);
    if (expanded && jsonText(teacher, "has_more") == "1") return std::make_pair(std::string("查看老师更多课程"), true);
    return std::nullopt;
}

// The pointer leads into resultItems, so it must not be kept across an append or a clear.
const Json* SearchResultViewController::teacherAt(long section) const {
    if (section < 0 || section >= static_cast<long>(resultItems.size())) return nullptr;
    return &resultItems[static_cast<size_t>(section)];
}

Ref<SearchTeacherModel> SearchResultViewController::teacherModelAt(long section) const {
    if (section < 0 || section >= static_cast<long>(itemModels.size())) return nullptr;
    return std::dynamic_pointer_cast<SearchTeacherModel>(itemModels[static_cast<size_t>(section)]);
}

// Folded courses are counted too. They stay in the table as rows of height 0, so unfolding changes
// heights and not the number of rows.
long SearchResultViewController::teacherSectionRows(long section) const {
    const Json* teacher = teacherAt(section);
    return teacher ? static_cast<long>(courseCount(*teacher)) : 0;
}

Ref<UITableViewCell> SearchResultViewController::teacherCourseCell(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<SearchTeacherBContentCell>(
        table->dequeueReusableCellWithIdentifier(SearchTeacherBContentCell::kReuseIdentifier));
    if (!cell) {
        cell = make<SearchTeacherBContentCell>(UITableViewCellStyleDefault,
                                               std::string(SearchTeacherBContentCell::kReuseIdentifier));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundView(make<UIView>(CGRect{}));
        // Folded rows have height 0; without clipping their content would be drawn over the
        // neighbouring rows.
        cell->setClipsToBounds(true);
    }
    // Set on each pass and not just on creation, because a reused cell may come from another kind
    // of row.
    cell->setType(teacherCourseRowType());
    const Json* teacher = teacherAt(indexPath.section);
    // The conditional yields a Json value of its own, and binding it to the reference keeps it
    // alive to the end of the method.
    const Json& courses = teacher ? jsonArray(*teacher, "courses") : Json();
    const auto row = static_cast<size_t>(indexPath.row);
    cell->setDic(courses.is_array() && row < courses.size() ? courses[row] : Json());
    return cell;
}

CGFloat SearchResultViewController::teacherCourseRowHeight(const NSIndexPath& indexPath) const {
    const Json* teacher = teacherAt(indexPath.section);
    if (!teacher) return 0;
    const bool folded = !jsonBool(*teacher, "isSelect") && courseCount(*teacher) >= kFoldFrom;
    // While folded, the rows below index kCollapsedCourses keep their height and the later ones
    // collapse to 0. The test has to match the one in footerState, or rows would be hidden with no
    // footer to unfold them.
    return folded && indexPath.row >= kCollapsedCourses ? 0 : kCourseRowHeight;
}

Ref<UIView> SearchResultViewController::teacherHeaderView(const Ref<UITableView>& table, long section) {
    auto model = teacherModelAt(section);
    if (!model) return nullptr;
    auto header = std::dynamic_pointer_cast<SearchTeacherHeadView>(
        table->dequeueReusableHeaderFooterViewWithIdentifier(SearchTeacherHeadView::kReuseIdentifier));
    if (!header) header = make<SearchTeacherHeadView>(std::string(SearchTeacherHeadView::kReuseIdentifier));
    // The dereference relies on resultItems and itemModels having the same length: a model at this
    // section means there is an item as well.
    header->setFrame(CGRect{0, 0, table->bounds().size.width, headerHeight(*teacherAt(section))});
    header->setData(model);
    // The table holds the header and the page holds the table, so a strong capture would keep the
    // page alive in a cycle. The block is set again on each use because a reused header carries
    // the section of its last place.
    Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
    header->setTeacherDetailBlock([weak, section](const Ref<SearchTeacherModel>&) {
        if (auto me = weak.lock()) me->teacherTapped(section, "teacher");
    });
    return header;
}

Ref<UIView> SearchResultViewController::teacherFooterView(const Ref<UITableView>& table, long section) {
    auto model = teacherModelAt(section);
    if (!model) return nullptr;
    auto footer = std::dynamic_pointer_cast<SearchTeacherFootView>(
        table->dequeueReusableHeaderFooterViewWithIdentifier(SearchTeacherFootView::kReuseIdentifier));
    if (!footer) footer = make<SearchTeacherFootView>(std::string(SearchTeacherFootView::kReuseIdentifier));
    footer->setFrame(CGRect{0, 0, table->bounds().size.width, SearchTeacherFootView::heightWithData(model)});
    footer->setData(model);
    Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
    footer->setTeacherDetailBlock([weak, section](long) {
        if (auto me = weak.lock()) me->footerTapped(section);
    });
    return footer;
}

// The location also picks the logged type: "course_more" takes the footer's, other values the
// header's. Without a link nothing is counted or logged.
void SearchResultViewController::teacherTapped(long section, const std::string& location) {
    const Json* teacher = teacherAt(section);
    if (!teacher) return;
    const std::string detail = jsonText(*teacher, "detail_url");
    if (detail.empty()) return;
    const TeacherStypes types = teacherStypes();
    const char* type = location == "course_more" ? types.moreFooter : types.header;
    countResultClick();
    openWithRouter(detail);
    logClick(*teacher, rankOf(static_cast<size_t>(section)), std::nullopt, jsonText(*teacher, "number"), location, type);
    requestPromotedURL(*teacher);
}

void SearchResultViewController::footerTapped(long section) {
    const Json* teacher = teacherAt(section);
    if (!teacher) return;
    // The state is worked out from the current item and not from what the footer last displayed,
    // so a second tap after unfolding is judged anew.
    auto state = footerState(*teacher);
    if (!state) return;
    if (state->second) return teacherTapped(section, "course_more");
    // Both copies need the flag: row heights and footerState read the JSON, the footer view reads
    // the model.
    resultItems[static_cast<size_t>(section)]["isSelect"] = true;
    if (auto model = teacherModelAt(section)) model->isSelect = true;
    if (tableView) {
        if (auto footer = std::dynamic_pointer_cast<SearchTeacherFootView>(tableView->footerViewForSection(section)))
            footer->setData(teacherModelAt(section));
        // An empty update block makes the table ask for its row heights again, which is enough to
        // unfold since the rows already exist.
        tableView->beginUpdates();
        tableView->endUpdates();
        tableView->reloadData();
    }
    const Json& expanded = resultItems[static_cast<size_t>(section)];
    // Unfolding opens no page, so there is no click count and no promoted URL, and the log entry
    // goes out without a rank.
    logClick(expanded, std::nullopt, std::nullopt, jsonText(expanded, "number"), std::string("show_course"),
             teacherStypes().showFooter);
}

// A course without a link is still logged. The logged position starts at 1, so row 0 is sent as
// "1", while the rank is that of the teacher's section.
void SearchResultViewController::courseTapped(long section, long row) {
    const Json* teacher = teacherAt(section);
    if (!teacher) return;
    const Json& courses = jsonArray(*teacher, "courses");
    if (!courses.is_array() || row < 0 || row >= static_cast<long>(courses.size())) return;
    const Json& course = courses[static_cast<size_t>(row)];
    const std::string detail = jsonText(course, "detail_url");
    if (!detail.empty()) openWithRouter(detail);
    // Mirrors the fold rule: a row that was visible before unfolding is logged as "course", one
    // that the footer had to reveal as "course_other".
    const bool shownAtOnce = row < kCollapsedCourses || courses.size() < kFoldFrom;
    logClick(*teacher, rankOf(static_cast<size_t>(section)), std::to_string(row + 1), jsonText(course, "number"),
             std::string(shownAtOnce ? "course" : "course_other"), teacherStypes().courseRow);
}
