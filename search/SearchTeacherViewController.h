#pragma once
// The teacher page of the search screen: the teacher search, one table section per teacher —
// a header with the teacher, one row per matching course (from the third on hidden while the
// teacher has 4 or more and is not expanded), a footer that expands the courses or opens the
// teacher — and the teacher's click-log values.

#include "search/SearchResultViewController.h"

class SearchTeacherViewController : public SearchResultViewController {
public:
    static constexpr CGFloat kCourseRowHeight = 55;
    static constexpr long kCollapsedCourses = 2;
    static constexpr size_t kFoldFrom = 4;

    void didInit() override;
    const char* listKey() const override { return "teacher_list"; }
    const char* statLabel() const override { return "teacher"; }
    const char* stype() const override { return "teacher"; }
    APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat, NetToolSuccess success,
                            VXCNFailureHandler failure) override;
    APIOperation sendSubjectOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                    VXCNFailureHandler failure) override;
    APIOperation sendNearbyOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                   VXCNFailureHandler failure) override;
    Json clickTid(const Json& item) const override { return jsonValue(item, "number"); }

    // The footer of a teacher: its title, and whether a tap opens the teacher (true) or expands
    // the courses (false); no title when the footer has no button.
    static std::optional<std::pair<std::string, bool>> footerState(const Json& teacher);
    static CGFloat headerHeight(const Json& teacher) { return jsonBool(teacher, "isFirstLocal") ? 160 : 110; }
    static CGFloat footerHeight(const Json& teacher) { return footerState(teacher) ? 40 : 0.1; }

    // The taps of a section.
    void teacherTapped(long section, const std::string& location);
    void footerTapped(long section);
    void courseTapped(long section, long row);

    long numberOfSectionsInTableView(const Ref<UITableView>& table) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& table, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& table, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& table, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;

private:
    const Json* teacherAt(long section) const;
    static size_t courseCount(const Json& teacher);
};
