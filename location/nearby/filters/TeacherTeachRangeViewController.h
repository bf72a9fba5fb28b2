#pragma once
// "授课范围": one district or one subway line of the current city, loaded from the server,
// written into the element (value the area's id as text, display value its name) as soon as it
// is chosen. "地铁沿线" folds the subway lines in and out above the districts.

#include <vector>

#include "app/Base/Model/AreaModel.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "search/filters/FilterItem.h"
#include "ui/base/screens/BaseViewController.h"

class TeacherTeachRangeViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    TeacherTeachRangeViewController();

    Ref<FilterItem> filterItem;
    Json resultDic = Json::object();
    std::vector<Ref<AreaModel>> areaArray;
    std::vector<Ref<AreaModel>> subwayArray;
    std::vector<Ref<AreaModel>> dataArr;  // the subway lines (while unfolded) and the districts
    bool isShowSubway = false;
    Ref<UITableView> tableView;

    void setFilterItem(const Ref<FilterItem>& item) { filterItem = item; }
    void requestServer() override;
    void handleDataToUpdateView() override;
    void updateFailedTableView();

    void viewDidLoad() override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    long firstDataRow() const { return subwayArray.empty() ? 1 : 2; }
    void toggleSubway();
};
