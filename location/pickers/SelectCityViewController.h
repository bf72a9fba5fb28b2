#pragma once
// The city picker ("切换城市"): the located city, the stored city, the hot cities and every city
// under its index letter. A pick stores the city, tells the home screen to reload and returns.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/CityModel.h"
#include "location/pickers/CityIndexView.h"
#include "location/pickers/CityPickerParent.h"
#include "location/pickers/CurrentCityTableViewCell.h"
#include "location/pickers/HotCityTableViewCell.h"
#include "location/service/LocationServer.h"
#include "network/api/APIClient.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

inline constexpr const char* kCityLocateFailedText = "定位失败，请点击重试";
inline constexpr const char* kHotCitySection = "热门";

class SelectCityViewController : public BaseViewController,
                                 public UITableViewDataSource,
                                 public UITableViewDelegate,
                                 public CurrentCityDelegate,
                                 public HotCityCellDelgate,
                                 public UIAlertViewDelegate {
public:
    ~SelectCityViewController() override;

    // Shows "切换中..." after a pick and is marked stale when it is a `CityPickerParent`.
    Weak<UIViewController> parent;
    void setParent(const Ref<UIViewController>& page) { parent = page; }

    Json resultDic;
    std::vector<Ref<CityModel>> hotCityArray;
    Json cityDic;
    std::vector<std::string> sectionArray;
    std::string currentCity;
    Json currentCityDic;
    Ref<CityModel> cityModel;
    int64_t cityType = 0;        // 0 known, 1 no city in the reply, 2 request failed, 3 locating failed
    int64_t closedLocation = 1;  // 2: location use denied
    Ref<LocationServer> server();

    Ref<UITableView> tableView;
    Ref<CityIndexView> indexView;

    // "热门" then the letters of a city list, sorted without regard to case.
    static std::vector<std::string> sectionsOfCityList(const Json& cityList);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void clickedBtn(const Ref<CurrentCityTableViewCell>& cell) override;
    void hotCityTableViewCell_didSelectData(const Ref<HotCityTableViewCell>& cell, const Ref<CityModel>& city) override;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void requestCityList();
    void requestCurrentCity();
    void locateSucceeded();
    void locationClosed();
    void locateFailed();
    void pick(const Ref<CityModel>& city);
    void reloadLocatedRow();
    Ref<CityModel> cityAt(const NSIndexPath& indexPath) const;

    Ref<LocationServer> server_;
};
