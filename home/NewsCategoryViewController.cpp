#include "home/NewsCategoryViewController.h"

#include <cctype>

#include "app/Base/CoreDataManager.h"
#include "app/Base/NSString+utils.h"
#include "ui/widgets/TutorialView.h"
#include "foundation/common/VXAction.h"
#include "foundation/kit/categories/UIView+Basic.h"
#include "home/Model/ModelJson.h"
#include "home/View/home/HomeMetrics.h"
#include "home/View/discover/ImageNewsTableViewCell.h"
#include "home/View/discover/NewsTableViewCell.h"
#include "network/api/APIClient+Map.h"
#include "network/api/APIClient+Statistics.h"
#include "network/core/Response.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/KeyValueCache.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIWindow.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/controls/FlowButton.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr const char* kBannerCell = "banner";
constexpr const char* kImageCell = "ImageCell";
constexpr const char* kTextCell = "Cell";
constexpr size_t kImageRowCovers = 3;

std::string channelEntry(const std::string& id) { return "NewsCache_Channel_" + id; }
std::string bannerEntry(const std::string& id) { return "NewsCache_Banner_" + id; }

// Reads the dictionary under the top key, puts the channel's entry and stores it back.
void putEntry(const char* topKey, const std::string& entry, Json value) {
    auto cache = KeyValueCache::sharedCache();
    Json all = cache->objectForKey(topKey);
    if (!all.is_object()) all = Json::object();
    all[entry] = std::move(value);
    cache->setObject(all, topKey);
}

std::optional<Json> getEntry(const char* topKey, const std::string& entry) {
    Json all = KeyValueCache::sharedCache()->objectForKey(topKey);
    if (!all.is_object() || !all.contains(entry)) return std::nullopt;
    return all[entry];
}

}  // namespace

NewsCategoryViewController::~NewsCategoryViewController() {
    if (requestObj) requestObj->cancel();
}

// --- cache

void NewsCategoryViewController::setChannelCache(const std::vector<Ref<NewsModel>>& list, const std::string& id) {
    putEntry(kChannelCacheKey, channelEntry(id), dictionariesOf(list));
}
std::optional<std::vector<Ref<NewsModel>>> NewsCategoryViewController::getChannelCache(const std::string& id) {
    auto entry = getEntry(kChannelCacheKey, channelEntry(id));
    if (!entry) return std::nullopt;
    return NewsModel::initWithNSArrayDic(*entry);
}
void NewsCategoryViewController::setBannerCache(const std::vector<Ref<BannerModel>>& list, const std::string& id) {
    putEntry(kBannerCacheKey, bannerEntry(id), dictionariesOf(list));
}
std::optional<std::vector<Ref<BannerModel>>> NewsCategoryViewController::getBannerCache(const std::string& id) {
    auto entry = getEntry(kBannerCacheKey, bannerEntry(id));
    if (!entry) return std::nullopt;
    return BannerModel::initWithNSArrayDic(*entry);
}

// --- views

CGFloat NewsCategoryViewController::bannerHeight() { return view()->bounds().size.width * 240 / 640 + 30; }

void NewsCategoryViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    newsList.clear();
    banners.clear();
    resetPaging();
    if (auto cached = getChannelCache(categoryID)) newsList = *cached;
    if (auto cached = getBannerCache(categoryID)) banners = *cached;

    const CGRect b = view()->bounds();
    tableView = make<UIRefreshTableView>(CGRect{0, 0, b.size.width, b.size.height}, UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    auto me = self<NewsCategoryViewController>();
    tableView->setDataSource(Weak<UITableViewDataSource>(me));
    tableView->setDelegate(Weak<UITableViewDelegate>(me));
    tableView->setRefreshDelegate(Weak<RefreshDelegate>(me));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setCanEnableLoadMore(false);
    tableView->setCanEnableRefresh(true);
    tableView->backgroundView = nullptr;
    tableView->scrollsToTop = false;
    view()->addSubview(tableView);
    attachList(tableView);
    setUpBannerView();
}

void NewsCategoryViewController::setUpBannerView() {
    bannerView = make<BannerView>(CGRect{0, 0, view()->bounds().size.width, bannerHeight()});
    bannerView->delegate = std::static_pointer_cast<BannerViewDelegate>(self<NewsCategoryViewController>());
    bannerView->setIsNeedTitle(true);
    auto dots = bannerView->pageControl();
    dots->setHidden(false);
    dots->pageIndicatorTintColor = UIColor::grayColor();
    dots->currentPageIndicatorTintColor = UIColor_VXCommon::vx_orange();
}

void NewsCategoryViewController::setUpFootView() {
    const CGFloat w = view()->bounds().size.width;
    auto foot = make<UIView>(CGRect{0, 0, w, 46});
    foot->setBackgroundColor(UIColor::clearColor());
    auto slogan = make<UIImageView>(CGRect{0, 9, w, 37});
    slogan->setImage(UIImage::imageNamed("ic_index_slogan_n"));
    slogan->contentMode = UIViewContentModeCenter;
    slogan->setBackgroundColor(UIColor::clearColor());
    foot->addSubview(slogan);
    tableView->setTableFooterView(foot);
}

void NewsCategoryViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (firstAppearance_) {
        firstAppearance_ = false;
        bannerView->setData(banners);
    }
    if (banners.size() > 1) bannerView->awake();
}

void NewsCategoryViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    bannerView->pause();
}

// --- loading

void NewsCategoryViewController::reloadData() {
    if (!isViewLoaded()) (void)view();
    if (refreshDate && NSDate::date().timeIntervalSinceDate(*refreshDate) < kReloadAfterSeconds) return;
    resetPaging();
    if (!newsList.empty()) {
        UIScrollView_VXRefresh::headerBeginRefreshing(tableView);
        return;
    }
    CustomProgressHUD::showInView(view());
    requestServer();
}

void NewsCategoryViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) {
    ListLoader::refreshViewDidStartRefreshing(view);
    NSNotificationCenter::defaultCenter()->postNotificationName(kNewsPullRefreshBeginNotification);
}

void NewsCategoryViewController::requestServer() {
    refreshDate = NSDate::date();
    LoadFailedView::hideFailedViewForView(view());
    auto me = self<NewsCategoryViewController>();  // the reply holds the list until it runs
    requestObj = APIClient::networkNewsIndexWithChannelId(
        categoryID, cursor(),
        [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) { me->handleReply(response); },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            me->requestObj = nullptr;
            NSNotificationCenter::defaultCenter()->postNotificationName(kNewsPullRefreshEndNotification);
            me->endLoading();
            if (me->newsList.empty()) me->showFailedPanel(me->view(), me->view()->bounds(), false);
        });
}

void NewsCategoryViewController::cancelServer() {
    APIClient::cancelWithObject(requestObj);
    requestObj = nullptr;
}

void NewsCategoryViewController::endLoading() {
    CustomProgressHUD::hideViewForView(view());
    UIScrollView_VXRefresh::headerEndRefreshing(tableView);
    UIScrollView_VXRefresh::footerEndRefreshing(tableView);
}

void NewsCategoryViewController::handleReply(const Ref<Response>& response) {
    requestObj = nullptr;
    endLoading();
    auto center = NSNotificationCenter::defaultCenter();
    center->postNotificationName(kNewsPullRefreshEndNotification);
    if (!response || response->code != ResponseCodeSuccess) {
        // The end was told above: the page's tab strip needs only the one notice.
        HUDView::showMessage(response ? response->message : std::string(),
                             std::static_pointer_cast<UIView>(UIApplication::sharedApplication()->keyWindow()), 2.0);
        return;
    }
    const Json& result = response->result;
    const bool firstPage = takeCursorPage(static_cast<long>(jsonAsDouble(jsonValue(result, "next_cursor")).value_or(0)),
                                          jsonAsBool(jsonValue(result, "has_more")).value_or(false));
    if (firstPage) {
        newsList.clear();
        banners.clear();
    }
    for (auto& article : NewsModel::initWithNSArrayDic(jsonValue(result, "article_list"))) newsList.push_back(article);
    // A later page without banners keeps the banner row: only a first page, or a page that
    // brings banners, replaces them.
    auto replyBanners = BannerModel::initWithNSArrayDic(jsonValue(result, "banner_list"));
    if (firstPage || !replyBanners.empty()) banners = std::move(replyBanners);
    bannerView->setData(banners);
    setChannelCache(newsList, categoryID);
    setBannerCache(banners, categoryID);
    showLoadMore();
    tableView->reloadData();
    showTutorialIfNeeded();
    if (!hasMore()) setUpFootView();
}

// The first-run guide points at the add button of the pager until the user has tapped it away.
void NewsCategoryViewController::showTutorialIfNeeded() {
    auto defaults = NSUserDefaults::standardUserDefaults();
    if (defaults->boolForKey(kNewsTutorialKey)) return;
    auto picture = UIImage::imageNamed("help_six.png");
    const CGSize size = picture->size();
    auto guide = make<UIImageView>(picture);
    guide->setFrame(CGRect{view()->bounds().size.width - size.width, 67, size.width, size.height});
    guide->accessibilityIdentifier = "news.guide";
    auto overlay = TutorialView::showTutorialViewAddedTo(nullptr, guide);
    if (!overlay) return;
    overlay->dismissBlock = [] {
        TutorialView::hideRecordViewForView(nullptr);
        NSUserDefaults::standardUserDefaults()->setBool(true, kNewsTutorialKey);
    };
}

// --- rows

long NewsCategoryViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(newsList.size()) + bannerOffset();
}

Ref<UITableViewCell> NewsCategoryViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    const long offset = bannerOffset();
    if (offset && indexPath.row == 0) {
        auto cell = table->dequeueReusableCellWithIdentifier(kBannerCell);
        if (!cell) cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string(kBannerCell));
        UIView_Basic::vxck_removeAllSubviews(cell->contentView());
        cell->contentView()->addSubview(bannerView);
        return cell;
    }
    const size_t index = static_cast<size_t>(indexPath.row - offset);
    auto article = index < newsList.size() ? newsList[index] : nullptr;
    const bool last = index + 1 == newsList.size() && !hasMore();
    if (article && article->coverCount() >= kImageRowCovers) {
        auto cell = std::dynamic_pointer_cast<ImageNewsTableViewCell>(table->dequeueReusableCellWithIdentifier(kImageCell));
        if (!cell) cell = make<ImageNewsTableViewCell>(UITableViewCellStyleDefault, std::string(kImageCell));
        cell->isLastCell = last;
        cell->setNewsModel(article);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<NewsTableViewCell>(table->dequeueReusableCellWithIdentifier(kTextCell));
    if (!cell) cell = make<NewsTableViewCell>(UITableViewCellStyleDefault, std::string(kTextCell));
    cell->isLastCell = last;
    cell->setNewsModel(article);
    return cell;
}

std::optional<CGFloat> NewsCategoryViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath& indexPath) {
    const long offset = bannerOffset();
    if (offset && indexPath.row == 0) return bannerHeight();
    const size_t index = static_cast<size_t>(indexPath.row - offset);
    if (index >= newsList.size()) return 0;
    const auto& article = newsList[index];
    if (article->coverCount() >= kImageRowCovers) return ImageNewsTableViewCell::hegihtForObject(article);
    return NewsTableViewCell::hegihtForObject(article);
}

void NewsCategoryViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    const long offset = bannerOffset();
    Ref<NewsModel> article;
    long rank = 1;
    if (!(offset && indexPath.row == 0)) {
        const size_t index = static_cast<size_t>(indexPath.row - offset);
        if (index >= newsList.size()) return;
        article = newsList[index];
        rank = static_cast<long>(index) + 1;
        if (article->url && !article->url->empty()) {
            CoreDataManager::addReadedArticleWithId(article->article_number.value_or(""), article->headline, article->url,
                                                    article->cover);
            gotoNewsDetailWith(*article->url);
        }
    }
    APIClient::networkArticleAnalyzeWithQid(
        article ? textOrNull(article->qid) : Json(), article ? textOrNull(article->article_number) : Json(), categoryID,
        std::to_string(rank), article ? textOrNull(article->search_form) : Json(), "article", nullptr, nullptr);
    table->deselectRowAtIndexPath(indexPath, false);
}

void NewsCategoryViewController::gotoNewsDetailWith(const std::string& url) {
    auto page = kNewsDetailViewController.make(url);
    if (page && navigationController()) navigationController()->pushViewController(page, true);
}

// --- banner

bool NewsCategoryViewController::isNewsSiteURL(const std::string& url) {
    auto parsed = NSURL::URLWithString(url);
    if (!parsed) return false;
    std::string host = parsed->host();
    for (auto& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host.empty()) return false;
    for (const char* key : kNewsHostSettings) {
        const std::string site = Settings::shared()->string(key);
        if (site.empty()) continue;
        if (host == site) return true;
        if (host.size() > site.size() && host.ends_with(site) && host[host.size() - site.size() - 1] == '.') return true;
    }
    return false;
}

void NewsCategoryViewController::bannerView_selectData(const Ref<BannerView>& view, const Ref<BannerModel>& data) {
    if (!data || !data->webUrl || data->webUrl->empty() || !NSString_utils::isUrl(*data->webUrl)) return;
    const std::string url = *data->webUrl;
    long position = 0;
    const auto& shown = view ? view->data() : banners;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == data) position = static_cast<long>(i);
    if (!VXAction::shareInstance()->sendTotarget(self(), NSURL::URLWithString(url))) {
        auto page =
            isNewsSiteURL(url) ? kNewsDetailViewController.make(url) : kBaseWebViewController.make(url, std::nullopt, false);
        if (page && navigationController()) navigationController()->pushViewController(page, true);
    }
    APIClient::networkArticleAnalyzeWithQid(Json(), Json(), categoryID, Json(static_cast<double>(position) / 10), Json(), Json(),
                                            nullptr, nullptr);
}

// --- back to top

Ref<FlowButton> NewsCategoryViewController::popButton() {
    if (popButton_) return popButton_;
    const CGRect b = view()->bounds();
    popButton_ = make<FlowButton>(CGRect{b.size.width - 59, b.size.height, 44, 44});
    popButton_->setBackgroundImage(UIImage::imageNamed("ic_top_black_n.png"), UIControlStateNormal);
    popButton_->addTarget(self<NewsCategoryViewController>(), &NewsCategoryViewController::popButtonAction,
                          UIControlEventTouchUpInside);
    view()->addSubview(popButton_);
    return popButton_;
}

void NewsCategoryViewController::popButtonAction() {
    tableView->setContentOffset({0, -tableView->contentInset().top}, true);
    tableView->bounces = true;
}

void NewsCategoryViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    const CGFloat y = scrollView->contentOffset().y;
    if (y > scrollView->frame().size.height) popButton()->showFlowButton();
    else if (y > 0 && y < 40 && popButton_) popButton_->hideFlowButton();
}
