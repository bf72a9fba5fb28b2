#include "search/SearchTeacherViewController.h"

#include "network/api/APIClient+Search.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "routing/VXSURLScheme.h"
#include "search/SearchTeacherFilter.h"
#include "ui/widgets/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

constexpr const char* kCourseRowId = "SearchTeacherBContentCell";
constexpr const char* kOtherCityNotice = "以下是其他城市可线上授课的老师";
constexpr CGFloat kNoticeHeight = 50;

Ref<UILabel> label(CGRect frame, const std::string& text, CGFloat size, const Ref<UIColor>& color) {
    auto l = make<UILabel>(frame);
    l->setText(text);
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = color;
    return l;
}

}  // namespace

void SearchTeacherViewController::didInit() {
    SearchResultViewController::didInit();
    filter = make<SearchTeacherFilter>();
}

APIOperation SearchTeacherViewController::sendSearch(const Json& filterFields, const Json& city, double lng, double lat,
                                                     NetToolSuccess success, VXCNFailureHandler failure) {
    return APIClient::networkSearchTeacherWithQ(Json(keyword), filterFields, Json(next_cursor), city, Json(lng),
                                                Json(lat), source ? Json(*source) : Json(), defaultFilterConditions,
                                                std::move(success), std::move(failure));
}

APIOperation SearchTeacherViewController::sendSubjectOptions(const Json& city, double lng, double lat,
                                                             NetToolSuccess success, VXCNFailureHandler failure) {
    return APIClient::networkSearchSubjectsWithType(0, Json(), Json(keyword), city, Json(lng), Json(lat),
                                                    std::move(success), std::move(failure));
}

APIOperation SearchTeacherViewController::sendNearbyOptions(const Json& city, double lng, double lat,
                                                            NetToolSuccess success, VXCNFailureHandler failure) {
    return APIClient::networkSearchNearByWithType(0, Json(), Json(keyword), city, Json(lng), Json(lat),
                                                  std::move(success), std::move(failure));
}

size_t SearchTeacherViewController::courseCount(const Json& teacher) {
    const Json& courses = jsonArray(teacher, "courses");
    return courses.is_array() ? courses.size() : 0;
}

std::optional<std::pair<std::string, bool>> SearchTeacherViewController::footerState(const Json& teacher) {
    const size_t count = courseCount(teacher);
    const bool expanded = jsonBool(teacher, "isSelect");
    if (!expanded && count >= kFoldFrom)
        return std::make_pair("查看其它" + std::to_string(count - kCollapsedCourses) + "门课程", false);
    if (expanded && jsonText(teacher, "has_more") == "1") return std::make_pair(std::string("查看老师更多课程"), true);
    return std::nullopt;
}

const Json* SearchTeacherViewController::teacherAt(long section) const {
    if (section < 0 || section >= static_cast<long>(resultItems.size())) return nullptr;
    return &resultItems[static_cast<size_t>(section)];
}

long SearchTeacherViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    return static_cast<long>(resultItems.size());
}

long SearchTeacherViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    const Json* teacher = teacherAt(section);
    return teacher ? static_cast<long>(courseCount(*teacher)) : 0;
}

Ref<UITableViewCell> SearchTeacherViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                  const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier(kCourseRowId);
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleValue1, std::string(kCourseRowId));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundView(make<UIView>(CGRect{}));
        cell->setClipsToBounds(true);
        cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
        cell->textLabel()->textColor = vx_grey_600();
        cell->detailTextLabel()->setFont(UIFont::systemFontOfSize(14));
        cell->detailTextLabel()->textColor = vx_orange();
    }
    const Json* teacher = teacherAt(indexPath.section);
    const Json& courses = teacher ? jsonArray(*teacher, "courses") : Json();
    const auto row = static_cast<size_t>(indexPath.row);
    if (courses.is_array() && row < courses.size()) {
        const Json& course = courses[row];
        cell->textLabel()->setText(jsonText(course, "name"));
        const std::string price = jsonText(course, "min_price");
        cell->detailTextLabel()->setText(price.empty() ? "" : "￥" + price);
    }
    return cell;
}

std::optional<CGFloat> SearchTeacherViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath& indexPath) {
    const Json* teacher = teacherAt(indexPath.section);
    if (!teacher) return 0;
    const bool folded = !jsonBool(*teacher, "isSelect") && courseCount(*teacher) >= kFoldFrom;
    return folded && indexPath.row >= kCollapsedCourses ? 0 : kCourseRowHeight;
}

std::optional<CGFloat> SearchTeacherViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&,
                                                                                       long section) {
    const Json* teacher = teacherAt(section);
    return teacher ? headerHeight(*teacher) : 0.1;
}

std::optional<CGFloat> SearchTeacherViewController::tableView_heightForFooterInSection(const Ref<UITableView>&,
                                                                                       long section) {
    const Json* teacher = teacherAt(section);
    return teacher ? footerHeight(*teacher) : 0.1;
}

Ref<UIView> SearchTeacherViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    const Json* teacher = teacherAt(section);
    if (!teacher) return nullptr;
    const CGFloat width = table->bounds().size.width, height = headerHeight(*teacher);
    auto header = make<UIView>(CGRect{0, 0, width, height});
    CGFloat top = 0;
    if (jsonBool(*teacher, "isFirstLocal")) {
        header->addSubview(label({15, 0, width - 30, kNoticeHeight}, kOtherCityNotice, 13, vx_grey_500()));
        top = kNoticeHeight;
    }
    auto card = UIButton::buttonWithType(UIButtonTypeCustom);
    card->setFrame({0, top + 10, width, height - top - 10});
    card->setBackgroundColor(UIColor::whiteColor());
    card->addSubview(label({15, 15, width - 30, 20}, jsonText(*teacher, "name"), 16, UIColor::colorWithRed(0.2, 0.2, 0.2, 1)));
    card->addSubview(label({15, 45, width - 30, 40}, jsonText(*teacher, "short_introduce"), 13, vx_grey_500()));
    Weak<SearchTeacherViewController> weak = weakSelf<SearchTeacherViewController>();
    card->addBlock(
        [weak, section](NSObject*) {
            if (auto me = weak.lock()) me->teacherTapped(section, "teacher");
        },
        UIControlEventTouchUpInside);
    header->addSubview(card);
    return header;
}

Ref<UIView> SearchTeacherViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    const Json* teacher = teacherAt(section);
    if (!teacher) return nullptr;
    auto state = footerState(*teacher);
    if (!state) return make<UIView>(CGRect{0, 0, table->bounds().size.width, 0.1});
    auto footer = UIButton::buttonWithType(UIButtonTypeCustom);
    footer->setFrame({0, 0, table->bounds().size.width, 40});
    footer->setBackgroundColor(UIColor::whiteColor());
    footer->setTitle(state->first, UIControlStateNormal);
    footer->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    footer->setTitleColor(vx_grey_500(), UIControlStateNormal);
    Weak<SearchTeacherViewController> weak = weakSelf<SearchTeacherViewController>();
    footer->addBlock(
        [weak, section](NSObject*) {
            if (auto me = weak.lock()) me->footerTapped(section);
        },
        UIControlEventTouchUpInside);
    return footer;
}

void SearchTeacherViewController::teacherTapped(long section, const std::string& location) {
    const Json* teacher = teacherAt(section);
    if (!teacher) return;
    openResult(*teacher, jsonText(*teacher, "number"), rankOf(static_cast<size_t>(section)), location);
}

void SearchTeacherViewController::footerTapped(long section) {
    const Json* teacher = teacherAt(section);
    if (!teacher) return;
    auto state = footerState(*teacher);
    if (!state) return;
    if (state->second) return teacherTapped(section, "course_more");
    resultItems[static_cast<size_t>(section)]["isSelect"] = true;
    if (tableView) {
        tableView->beginUpdates();
        tableView->endUpdates();
        tableView->reloadData();
    }
    const Json& expanded = resultItems[static_cast<size_t>(section)];
    logClick(expanded, std::nullopt, std::nullopt, jsonText(expanded, "number"), std::string("show_course"));
}

void SearchTeacherViewController::courseTapped(long section, long row) {
    const Json* teacher = teacherAt(section);
    if (!teacher) return;
    const Json& courses = jsonArray(*teacher, "courses");
    if (!courses.is_array() || row < 0 || row >= static_cast<long>(courses.size())) return;
    const Json& course = courses[static_cast<size_t>(row)];
    const std::string detail = jsonText(course, "detail_url");
    if (!detail.empty()) VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), detail);
    const bool shownAtOnce = row < kCollapsedCourses || courses.size() < kFoldFrom;
    logClick(*teacher, rankOf(static_cast<size_t>(section)), std::to_string(row + 1), jsonText(course, "number"),
             std::string(shownAtOnce ? "course" : "course_other"));
}

void SearchTeacherViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                    const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    courseTapped(indexPath.section, indexPath.row);
}
