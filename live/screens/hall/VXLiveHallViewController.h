#pragma once
// The live hall ("直播课"): today's and the next four days' live courses, one swipeable list per
// day under a header of day titles. The page holds the server's day, from which every list takes
// its date, and carries out what the lists ask for: login, course detail, statistics.

#include <cstdint>
#include <string>
#include <vector>

#include "live/screens/hall/VXLiveHallHeaderView.h"
#include "live/screens/hall/VXLiveHallListViewController.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"

class VXLiveHallViewController : public BaseViewController,
                                 public UIScrollViewDelegate,
                                 public VXLiveHallHeaderViewDelegate,
                                 public VXLiveHallListViewControllerDataSource,
                                 public VXLiveHallListViewControllerDelegate {
public:
    static constexpr int64_t kDays = 5;
    static constexpr CGFloat kHeaderHeight = 45;

    Ref<VXLiveHallHeaderView> headerView();
    Ref<UIScrollView> scrollView();
    std::vector<Ref<VXLiveHallListViewController>> viewControllers;
    double currentTimeStamp() const { return currentTimeStamp_; }
    void setCurrentTimeStamp(double seconds);

    void viewDidLoad() override;
    void setupViews();
    void setupViewControllers();
    void setupNavigationItems();
    void loadCurrentChildViewControllerData();
    // "" while the day is unset; else the day plus `offset` days as "yyyy-MM-dd".
    std::string formatterDateOffset(int64_t offset) const;
    void statisticsWithKey(const std::string& key);
    void logAction(std::function<void()> block);
    void backAction(const Ref<NSObject>& sender) override;
    void searchAction();

    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    void VXLiveHallHeaderView_selectIndexChange(const Ref<VXLiveHallHeaderView>& header, int64_t index) override;
    std::string VXLiveHallListViewControllerRequestDateStr(const Ref<VXLiveHallListViewController>& list) override;
    void VXLiveHallListViewController_beginTimeChange(const Ref<VXLiveHallListViewController>& list, int64_t ms) override;
    void VXLiveHallListViewControllerShouldLogin_gotoSchemeUrl(const Ref<VXLiveHallListViewController>& list,
                                                               const std::string& url) override;
    void VXLiveHallListViewControllerJumpToCourseDetail_withModel(const Ref<VXLiveHallListViewController>& list,
                                                                  const Ref<VXLiveHallModel>& model) override;
    void VXLiveHallListViewController_withStatisticsKey(const Ref<VXLiveHallListViewController>& list,
                                                        const std::string& key) override;

private:
    long indexOf(const Ref<VXLiveHallListViewController>& list) const;
    void backTapped();
    Ref<VXLiveHallHeaderView> headerView_;
    Ref<UIScrollView> scrollView_;
    double currentTimeStamp_ = 0;
};
