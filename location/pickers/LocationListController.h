#pragma once
// The area list picker ("所在地"): province, city and district walked down in one list. A level
// opens, and the choice that opens it is kept, only once its list has arrived.

#include <functional>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

inline constexpr const char* kAreaListEmptyToast = "暂时没有更精确的地址,请返回手动输入";

class LocationListController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    long maxLevel = 3;
    std::function<void(const Json& info, bool finished)> callback;
    std::vector<Json> selectedLocationList;
    int currentLocationListIndex = 0;
    std::vector<Json> hLocationList;  // one array of records per level, first level first
    Json result = Json::object();
    Ref<UITableView> tableView;

    // The row text: the name, two spaces in front per level below the first.
    static std::string areaNameFromCurrentArea(const Json& area);

    void viewDidLoad() override;
    void getAreaListWithPid(long pid, long level);
    void getNextLevelList(const Json& area);
    void removeLastSelLocation();
    void finishedSelected();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    // The record whose level is asked for; it is chosen when the level's list arrives.
    void requestLevel(long pid, long level, const Json& opening);
    void dismiss();
};
