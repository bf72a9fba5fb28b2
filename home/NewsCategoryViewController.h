#pragma once
// The article list of one headline channel: news/body paged by cursor, the channel's banners
// as row 0, the last content from the disk cache at once, a reload when its page is shown and
// the last load is 20 hours old, read marks, a tracking request per tap, and the article page.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/Base/Model/BannerModel.h"
#include "home/Model/NewsModel.h"
#include "home/View/home/BannerView.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/screens/ListLoader.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "home/HomeNotifications.h"

class FlowButton;
class Response;
class VXCNNetRequestOperation;

// User default set once the first-run guide of the headline lists has been tapped away.
inline constexpr const char* kNewsTutorialKey = "NEWSTUTORIAL";

class NewsCategoryViewController : public UIViewController,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate,
                                   public ListLoader,
                                   public BannerViewDelegate {
public:
    static constexpr double kReloadAfterSeconds = 72000;
    static constexpr const char* kChannelCacheKey = "NewsChannelCache";
    static constexpr const char* kBannerCacheKey = "NewsBannerCache";
    // The settings naming the news sites whose pages open in the article page.
    static constexpr const char* kNewsHostSettings[] = {"news.host.production", "news.host.mobile", "news.host.testMobile"};
    ~NewsCategoryViewController() override;

    std::string categoryID;
    std::vector<Ref<NewsModel>> newsList;
    std::vector<Ref<BannerModel>> banners;
    Ref<UIRefreshTableView> tableView;
    Ref<BannerView> bannerView;
    Ref<VXCNNetRequestOperation> requestObj;
    std::optional<NSDate> refreshDate;

    void reloadData();
    void requestServer() override;
    void cancelServer();
    void gotoNewsDetailWith(const std::string& url);
    static void setChannelCache(const std::vector<Ref<NewsModel>>& list, const std::string& channelID);
    static std::optional<std::vector<Ref<NewsModel>>> getChannelCache(const std::string& channelID);
    static void setBannerCache(const std::vector<Ref<BannerModel>>& list, const std::string& channelID);
    static std::optional<std::vector<Ref<BannerModel>>> getBannerCache(const std::string& channelID);
    // Whether the link's host is one of the news sites (exactly, or a subdomain of one).
    static bool isNewsSiteURL(const std::string& url);
    Ref<FlowButton> popButton();
    void popButtonAction();

    // --- platform answers
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    void bannerView_selectData(const Ref<BannerView>& view, const Ref<BannerModel>& data) override;

private:
    void setUpBannerView();
    void setUpFootView();
    void handleReply(const Ref<Response>& response);
    void endLoading();
    void showTutorialIfNeeded();
    long bannerOffset() const { return banners.empty() ? 0 : 1; }
    CGFloat bannerHeight();
    bool firstAppearance_ = true;
    Ref<FlowButton> popButton_;
};
