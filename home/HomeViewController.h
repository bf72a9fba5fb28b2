#pragma once
// The first tab: the home reply as a banner header and five sections (categories, consultant,
// tabs, theme blocks, personalised courses) under the orange bar with the search bar. It starts
// from the cached (or shipped) reply, reloads on first appearance, on pull-down, when marked
// stale and hourly while shown, offers a city switch when located elsewhere, and turns every
// tap into an in-app link plus statistics events.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/Base/Model/BannerModel.h"
#include "app/Base/Model/CityModel.h"
#include "home/Model/HomeCategoryModel.h"
#include "home/Model/HomeTabModel.h"
#include "home/Model/HomeThemeModel.h"
#include "home/Model/PreferCourseModel.h"
#include "home/View/home/BannerView.h"
#include "home/View/home/HomeCategoryCell.h"
#include "home/View/home/HomeCustomizeHeadCell.h"
#include "home/View/home/HomeInterestSubjectCell.h"
#include "home/View/home/HomeLocalGoodTeacherCell.h"
#include "home/View/home/HomeSearchBar.h"
#include "home/View/home/HomeSecTabsViewCell.h"
#include "home/View/home/HomeVideoClassCell.h"
#include "home/View/home/WonderfulActivityCell.h"
#include "location/pickers/CityPickerParent.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "ui/base/screens/BaseTableViewController.h"
#include "home/HomeNotifications.h"

class FlowButton;
class LocationServer;
class VXCNNetRequestOperation;

class HomeViewController : public BaseTableViewController,
                           public HomeSearchBarDelegate,
                           public BannerViewDelegate,
                           public HomeCategoryCellDelegate,
                           public HomeSecTabsViewCellDelegate,
                           public HomeVideoClassCellDelegate,
                           public HomeInterestSubjectCellDelegate,
                           public LocalGoodTeacherCellDelegate,
                           public WonderfulActivityCellDelegate,
                           public HomeCustomizeHeadCellDelegate,
                           public CityPickerParent,
                           public UIAlertViewDelegate {
public:
    static constexpr double kHourlyRefreshSeconds = 3600;
    ~HomeViewController() override;

    // Services of the shell the page calls; unset, they do nothing. The shell sets them at
    // start-up: re-tagging the push channel, the visitor's customer-service chat, and the
    // customer-service contact a logged-in user chats with.
    static std::function<void()>& setBPushTagsHook();
    static std::function<void(const Ref<UIViewController>&, std::function<void()>)>& anonymousAdvisoryServiceHook();
    // The customer-service contact (none when the IM service has none yet).
    struct Contact {
        int64_t userId = 0;
        int64_t userRole = 0;
    };
    static std::function<std::optional<Contact>()>& customWaiterHook();

    void setNeedRefresh(bool needRefresh) override { needRefresh_ = needRefresh; }
    bool needRefresh() const { return needRefresh_; }
    // Called by the shell after launch; nothing to add.
    void addIntroView() {}

    void requestServer() override;
    void refreshHome();
    void requestTheCurrentCity();
    using BaseTableViewController::handleDataToUpdateView;
    void handleDataToUpdateView(bool inBackground);
    void updateUIForDisplay();
    void handleDataForCity(const Ref<CityModel>& city);
    void enterBackground();
    void popButtonAction();

    // --- state
    Json resultDic = Json::object();
    std::vector<Ref<BannerModel>> banners;
    std::vector<Ref<HomeCategoryModel>> subjects;
    Json consultModel;
    std::vector<Ref<HomeTabModel>> tabs;
    std::vector<Ref<HomeThemeModel>> themes;
    Ref<HomeThemeModel> customize;
    std::vector<Ref<PreferCourseModel>> customizeCells;
    bool isOpenLocation = false;
    double timeIntervalSinceLastRefresh = 0;  // seconds since 1970 of the last reply with code 1; 0 before
    // The pending home request. Held strongly: the network layer keeps no handle of its own, so
    // a weak one would be gone at once and a reload could not cancel it.
    Ref<VXCNNetRequestOperation> op;
    Ref<UIAlertView> alertView;
    Ref<HomeSearchBar> searchBar;
    Ref<BannerView> bannerView;
    Ref<FlowButton> popButton();
    static bool hideDeniedTip();
    static void setHideDeniedTip(bool hide);
    // The page's own location service, made on first use; a denied fix shows the location-off
    // alert until the user answers "忽略".
    Ref<LocationServer> server();
    // The first-use guide over the tab bar controller's view, shown once per install.
    void showHelpGuideIfNeeded();
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;

    // --- platform answers
    void viewDidLoad() override;
    void setUpView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidAppealedFistHangdle() override;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                     const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

    // --- delegate calls of the bar and cells
    void homeSearchBarShouldBeginEditing(const Ref<HomeSearchBar>& bar) override;
    void homeSearchBarScanButtonClicked(const Ref<HomeSearchBar>& bar) override;
    void homeSearchBarChatButtonClicked(const Ref<HomeSearchBar>& bar) override;
    void homeSearchBarLocateButtonClicked(const Ref<HomeSearchBar>& bar) override;
    void bannerView_selectData(const Ref<BannerView>& view, const Ref<BannerModel>& data) override;
    void homeCategoryCell_didSelectBtnIndex(const Ref<HomeCategoryCell>& cell, long index) override;
    void homeSecTabsViewCell_didSelectWithModel(const Ref<HomeSecTabsViewCell>& cell, const Ref<HomeTabModel>& tab) override;
    void homeVideoClassCell_didSelectWithModel(const Ref<HomeVideoClassCell>& cell, const Ref<VideoClassModel>& model) override;
    void homeVideoClassCellClickMoreButton(const Ref<HomeVideoClassCell>& cell) override;
    void homeInterestSubjectCell_didSelectWithModel(const Ref<HomeInterestSubjectCell>& cell,
                                                    const Ref<InterestSubjectModel>& model) override;
    void homeLocalGoodTeacherCell_didSelectBtnIndex(const Ref<HomeLocalGoodTeacherCell>& cell, long index) override;
    void homeLocalGoodTeacherCellClickMoreButton(const Ref<HomeLocalGoodTeacherCell>& cell) override;
    void wonderfulActivityCell_didSelectWithModel(const Ref<WonderfulActivityCell>& cell,
                                                  const Ref<HomeActivityModel>& model) override;
    void homeCustomizeHeadCellClickMoreButton(const Ref<HomeCustomizeHeadCell>& cell) override;

private:
    Ref<LocationServer> server_;
    Ref<UIAlertView> locationOffAlert_;
    struct Models;
    void applyModels(const Models& models);
    void route(const std::optional<std::string>& url);
    void pushScreen(const Ref<UIViewController>& screen);
    void stopRefreshing();
    bool isVisibleScreen();
    void observeNotifications();
    bool needRefresh_ = false;
    Ref<FlowButton> popButton_;
};
