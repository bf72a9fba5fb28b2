#pragma once
// The course page of the search screen: the course search with a strip of course types over
// the list. The server's course type of a first page decides the list's shape: for one-to-one
// the answer is teachers, laid out as on the teacher page; for the other types one row per
// course. Option lists are asked only once the course type is known; live and video courses
// have no nearby list and no map.

#include "search/results/SearchMapResultViews.h"
#include "search/results/SearchResultViewController.h"

class SearchCourseFilterViewController;
class SearchCourseFilterMainView;
class SearchCourseFilter;

class SearchCourseViewController : public SearchResultViewController,
                                   public SearchTeacherInfoViewDelegate,
                                   public SearchTeacherListViewDelegate,
                                   public SearchCourseInfoViewDelegate,
                                   public SearchCourseListViewDelegate {
public:
    static constexpr CGFloat kStripHeight = 40;

    // The course type of the current search's first page.
    long course_type = 0;

    void didInit() override;
    void viewDidLoad() override;
    const char* listKey() const override { return "class_course_list"; }
    const char* groupKey() const override { return "group_class_course_list"; }
    const char* statLabel() const override { return "course"; }
    const char* stype() const override { return "course"; }
    PinImages pinImages() const override;
    APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat, NetToolSuccess success,
                            VXCNFailureHandler failure) override;
    APIOperation sendSubjectOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                    VXCNFailureHandler failure) override;
    APIOperation sendNearbyOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                   VXCNFailureHandler failure) override;
    Json clickTid(const Json& item) const override;

    Ref<SearchCourseFilterViewController> courseBar() const;
    Ref<SearchCourseFilter> courseFilter() const;
    // The strip, made on first use.
    Ref<SearchCourseFilterMainView> filterCourseTypeView();
    // A strip tab was picked: everything but the course type, the map item and the subject is
    // reset, every request cancelled, and the search starts again.
    void courseTypeChanged();

    void reset() override;
    void switchToListView() override;

    long numberOfSectionsInTableView(const Ref<UITableView>& table) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& table, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& table, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& table, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    // A course row of the types 2 to 4.
    void courseRowTapped(long row);

    Ref<UIView> infoViewForPin(const Ref<SearchAnnotation>& pin, CGFloat width) override;
    Ref<UIView> listViewForGroup(const Ref<SearchAnnotation>& pin, CGFloat width) override;
    void searchTeacherInfoViewDidSelectTeacher(const Ref<SearchTeacherModel>& teacher) override;
    void searchTeacherListView_didSelectTeacher(const Ref<SearchTeacherListView>& list,
                                                const Ref<SearchTeacherModel>& teacher) override;
    void searchCourseInfoViewDidSelectCourse(const Ref<ClassCourseListModel>& course) override;
    void searchCourseListView_didSelectCourse(const Ref<SearchCourseListView>& list,
                                              const Ref<ClassCourseListModel>& course) override;

protected:
    CGFloat listTopInset() const override { return topInset() + kStripHeight; }
    void beforeSend(const Json& city, double lng, double lat) override;
    void afterReply(bool sentFirstPage) override;
    bool optionRequestAllowed(bool nearby) const override;
    bool offersNearby() const override;
    void handleDataToUpdateListView() override;
    void handleDataToUpdateMapView() override;
    Ref<NSObject> modelForItem(const Json& item) const override;
    TeacherStypes teacherStypes() const override { return {"course", "teacher", "course", "course"}; }
    long teacherCourseRowType() const override { return 1; }

private:
    bool listsTeachers() const { return course_type == 1; }
    long courseTypeValue() const;
    void askOptions();
    Ref<SearchCourseFilterMainView> strip_;
};
