/*
 * Declares the result page for teachers as a set of answers to its base class: short constant
 * strings and images that tell the teacher page from its siblings, the requests to send, and the
 * table's contents. It also takes the delegate roles of the two map views, so that it can hand
 * itself to the views it builds. The base class drives the overrides and keeps the results, so
 * this class adds no fields of its own.
 */
#pragma once
// The teacher page of the search screen: the teacher search, one table section per teacher —
// a header with the teacher, one row per matching course, a footer that expands the courses or
// opens the teacher — and the teacher's click-log values; teacher pins on the map.

#include "search/results/SearchMapResultViews.h"
#include "search/results/SearchResultViewController.h"

class SearchTeacherFilterViewController;

class SearchTeacherViewController : public SearchResultViewController,
                                    public SearchTeacherInfoViewDelegate,
                                    public SearchTeacherListViewDelegate {
public:
    // Gives the base its filter bar and filter set; an override further down must call this one or
    // both stay unset.
    void didInit() override;
    const char* listKey() const override { return "teacher_list"; }
    const char* groupKey() const override { return "group_teacher_list"; }
    const char* statLabel() const override { return "teacher"; }
    // The same word is passed to openMapResult in the .cpp when a teacher is opened from the map,
    // so the two have to change together.
    const char* stype() const override { return "teacher"; }
    // The three names fill PinImages by position, so their order must follow the order of its
    // fields.
    PinImages pinImages() const override { return {"ic_lbs_teacher_nor_n", "ic_lbs_teacher_pre_n", "ic_lbs_teacher_n"}; }
    // Returns the operation of the request it starts, which lets the caller keep hold of it. The
    // place comes in as arguments, while keyword, cursor and source are read from the page at the
    // moment of the call.
    APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat, NetToolSuccess success,
                            VXCNFailureHandler failure) override;
    APIOperation sendSubjectOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                    VXCNFailureHandler failure) override;
    APIOperation sendNearbyOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                   VXCNFailureHandler failure) override;
    // Uses the result's "number" as its id in the click log, matching the id that a teacher chosen
    // on the map is opened with.
    Json clickTid(const Json& item) const override { return jsonValue(item, "number"); }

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

    // The teacher's bubble and a group's list on the map.
    Ref<UIView> infoViewForPin(const Ref<SearchAnnotation>& pin, CGFloat width) override;
    Ref<UIView> listViewForGroup(const Ref<SearchAnnotation>& pin, CGFloat width) override;
    void searchTeacherInfoViewDidSelectTeacher(const Ref<SearchTeacherModel>& teacher) override;
    // Forwards to the method above, so a change to how a map teacher opens belongs there.
    void searchTeacherListView_didSelectTeacher(const Ref<SearchTeacherListView>& list,
                                                const Ref<SearchTeacherModel>& teacher) override;
};
