#pragma once
// The "课程" page: the bought courses filtered by kind and learning state, paged by the server's
// cursor, with a notice bar inviting evaluations; each row's buttons open what their type names.

#include <vector>

#include "network/api/APIClient.h"
#include "schedule/courses/CoursesTableViewCell.h"
#include "ui/base/screens/BaseTableViewController.h"
#include "ui/base/screens/ListLoader.h"
#include "ui/base/popups/BarAnimatonControl.h"
#include "ui/widgets/controls/VXDropDownListView.h"

class CoursesViewController : public BaseTableViewController,
                              public ListLoader,
                              public VXDropDownChooseDelegate,
                              public CoursesTableViewCellDelegate {
public:
    ~CoursesViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    Ref<VXDropDownListView> filtPullDownMenu();
    Ref<BarAnimatonControl> barAnimationControl();
    unsigned long ctype = 0, group = 0;
    bool isRefresh = false;
    std::vector<Ref<StudentCourseModel>> dataSource;
    APIOperation op;

    void setInitTypeIndex_groupIndex(unsigned long typeIndex, unsigned long groupIndex);
    // The filter row of a kind value and the value of a row.
    static long rowForCtype(unsigned long ctype);
    static unsigned long ctypeForRow(long row);
    // A button's "lng,lat" as a (latitude, longitude), none unless both parts are numbers above 0.
    static std::optional<std::pair<double, double>> coordinateOf(const std::optional<std::string>& address);

    void requestServer() override;
    // A pull or the footer's load; neither shows the loading HUD.
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) override;
    using BaseTableViewController::handleDataToUpdateView;
    void handleDataToUpdateView(const Json& result);
    void showBarView(const Json& banner);
    void barAnimatonControlAction();

    bool vxDropDownListView_chooseAtSection_index(const Ref<VXDropDownListView>& view, long section, long index) override;
    void coursesTableViewCell_actionWithdata(const Ref<CoursesTableViewCell>& cell, const Ref<ButtonModel>& data) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void filterReload();
    void push(const Ref<UIViewController>& screen);
    Ref<VXDropDownListView> filter_;
    Ref<BarAnimatonControl> bar_;
    bool appeared_ = false;
};
