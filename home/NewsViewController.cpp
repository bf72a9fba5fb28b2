/*
 * Shows a pager of article lists, one per channel, built from a channel header that comes from the
 * cache, the server or the channel editor. viewDidLoad reads the cached header and builds the
 * pages, viewWillAppear then creates the pager over them, and requestServer fetches a fresh
 * header. channelArrays supplies the tab titles and controllArrays the pages under the same index,
 * so the two have to be rebuilt together. The pager asks for both through the data source methods
 * and must be told with reloadData after they change.
 */
#include "home/NewsViewController.h"

#include <algorithm>

#include "home/Model/ModelJson.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/KeyValueCache.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
// Null, an array and {} all count as no header, so the empty object stored after a reply whose
// result is no object reads back as nothing cached.
bool isEmptyHeader(const Json& header) { return !header.is_object() || header.empty(); }
}  // namespace

// The two observer blocks added in viewDidLoad hold a plain this, so they have to be gone before
// the object is.
NewsViewController::~NewsViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// --- loading

void NewsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("学习头条");
    setTitleColor(UIColor::whiteColor());
    if (customNavBar) {
        customNavBar->barTintColor = vx_red();
        customNavBar->setBackgroundImage(UIImage_utils::imageWithColor(vx_red()), UIBarMetricsDefault);
    }
    hideNavgationLine();
    auto back = make<UIBarButtonItem>(UIImage::imageNamed("ic_arrow_headline_back_orange_n"), UIBarButtonItemStylePlain,
                                      self<BaseViewController>(), &BaseViewController::backAction);
    back->tintColor = UIColor::whiteColor();
    addLeftBarButtonItem(back);

    controllArrays.clear();
    auto cache = KeyValueCache::sharedCache();
    if (cache->containsObjectForKey(kOldHeaderCacheKey)) cache->removeObjectForKey(kOldHeaderCacheKey);
    // Has to come before setUpView, which builds the pages from resultDic. Nothing in this class
    // clears isHaveCache again, and that is what stops handleDataToUpdateView from replacing these
    // tabs later.
    Json cached = cache->objectForKey(kHeaderCacheKey);
    if (!isEmptyHeader(cached)) {
        resultDic = cached;
        isHaveCache = true;
    }
    setUpView();

    auto center = NSNotificationCenter::defaultCenter();
    auto me = self();
    center->addObserver(
        me, [this](const NSNotification&) { disEnableHeadScrollView(); }, kNewsPullRefreshBeginNotification);
    center->addObserver(
        me, [this](const NSNotification&) { enableHeadScrollView(); }, kNewsPullRefreshEndNotification);
}

void NewsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // A screen appears again when one that covered it closes; the flag keeps the pager made the
    // first time.
    if (pagerMade_) return;
    pagerMade_ = true;
    pageVC = make<VXPageViewController>();
    auto me = self<NewsViewController>();
    pageVC->dataSource = std::static_pointer_cast<VXPageViewControllerDataSource>(me);
    pageVC->delegate = std::static_pointer_cast<VXPageViewControllerDelegate>(me);
    pageVC->tabItemNormalColor = vx_grey_500();
    pageVC->tabItemSelectedColor = vx_red();
    pageVC->isNeedLine = false;
    // The order is that of view controller containment: the child first, then its view, and
    // didMoveToParentViewController last.
    addChildViewController(pageVC);
    const CGRect b = view()->bounds();
    pageVC->view()->setFrame(CGRect{0, 0, b.size.width, b.size.height});
    view()->addSubview(pageVC->view());
    pageVC->didMoveToParentViewController(self<UIViewController>());
    if (auto strip = pageVC->headScrollView) {
        CGRect f = strip->frame();
        // Makes room for the add button. In a pager 375 wide the strip becomes 341 wide and the
        // button starts at 336 and reaches the right edge. Its top lies 18 above the middle of the
        // strip, about half of its own height of 37, so it sits level with the tabs.
        f.size.width = pageVC->view()->bounds().size.width - 34;
        strip->setFrame(f);
        addButton =
            make<UIButton>(CGRect{pageVC->view()->bounds().size.width - 39, f.origin.y + f.size.height * 0.5 - 18, 39, 37});
        addButton->setImage(UIImage::imageNamed("ic_learnheadline_add_n"), UIControlStateNormal);
        addButton->accessibilityIdentifier = "news.add";
        addButton->addTarget(me, &NewsViewController::editChannel, UIControlEventTouchUpInside);
        pageVC->view()->addSubview(addButton);
    }
    // Without a cached header there are no tabs yet, so the pager stays hidden until requestServer
    // gets a reply.
    if (isEmptyHeader(resultDic)) pageVC->view()->setHidden(true);
}

void NewsViewController::viewDidAppealedFistHangdle() { requestServer(); }

void NewsViewController::requestServer() {
    // The spinner is for a screen with no channels; with a header in hand the refresh runs behind
    // the tabs.
    if (isEmptyHeader(resultDic)) CustomProgressHUD::showInView(view());
    LoadFailedView::hideFailedViewForView(view());
    // handleDataToUpdateView returns early when there was a cached header, so the current page is
    // brought up here, without waiting for the reply.
    if (isHaveCache && pageVC) pageVC->changeCurrentViewController();
    Weak<NewsViewController> weak = self<NewsViewController>();
    requestObj = APIClient::networkNewsHeaderSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->requestObj = nullptr;
            CustomProgressHUD::hideViewForView(me->view());
            if (me->pageVC) me->pageVC->view()->setHidden(false);
            if (!response || response->code != 1) {
                me->enableHeadScrollView();
                return;
            }
            // resultDic takes the new header even when the tabs on screen stay as they were. The
            // background block gets its own copy, since resultDic can change while the write runs,
            // and a screen opened later starts from what was stored.
            me->resultDic = response->result.is_object() ? response->result : Json::object();
            Json header = me->resultDic;
            dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0),
                           [header] { KeyValueCache::sharedCache()->setObject(header, kHeaderCacheKey); });
            me->handleDataToUpdateView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->requestObj = nullptr;
            me->enableHeadScrollView();
            CustomProgressHUD::hideViewForView(me->view());
            // A failed refresh shows no panel when a header is already there. The failure panel,
            // whose reload calls requestServer again, is for a screen without channels.
            if (!isEmptyHeader(me->resultDic)) return;
            if (auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->view()->bounds()))
                failed->reloadBlock = [weak] {
                    if (auto screen = weak.lock()) screen->requestServer();
                };
        });
}

void NewsViewController::buildPages() {
    // Both lists are replaced before makePages runs, because it walks channelArrays to create the
    // pages.
    channelArrays = ChannelModel::initWithNSArrayDic(jsonValue(resultDic, "channel_list"));
    otherChannelArrays = ChannelModel::initWithNSArrayDic(jsonValue(resultDic, "other_channels"));
    makePages();
}

// New list pages, one per channel, in tab order.
void NewsViewController::makePages() {
    controllArrays.clear();
    for (const auto& channel : channelArrays) {
        auto page = make<NewsCategoryViewController>();
        page->categoryID = channel->channel_id.value_or("");
        controllArrays.push_back(page);
    }
}

// Handles the cached header: viewDidLoad calls it before the pager exists, so there is nothing to
// reload.
void NewsViewController::setUpView() {
    if (isEmptyHeader(resultDic)) return;
    buildPages();
}

// Builds the tabs when the screen opened without a cached header. The arrays are filled before
// reloadData, which makes the pager ask the data source again.
void NewsViewController::handleDataToUpdateView() {
    if (isEmptyHeader(resultDic) || isHaveCache) return;
    buildPages();
    if (!pageVC) return;
    pageVC->reloadData();
    pageVC->changeCurrentViewController();
}

// Runs when a list begins its pull to refresh, so the tabs cannot be touched until the end
// notification. The failure paths of requestServer switch them on again as well.
void NewsViewController::disEnableHeadScrollView() {
    if (pageVC && pageVC->headScrollView) pageVC->headScrollView->userInteractionEnabled = false;
}

void NewsViewController::enableHeadScrollView() {
    if (pageVC && pageVC->headScrollView) pageVC->headScrollView->userInteractionEnabled = true;
}

// --- pager

long NewsViewController::numberOfPages(const Ref<VXPageViewController>&) { return static_cast<long>(channelArrays.size()); }

std::string NewsViewController::pageViewController_titleForPageIndex(const Ref<VXPageViewController>&, long index) {
    if (index < 0 || static_cast<size_t>(index) >= channelArrays.size()) return "";
    return channelArrays[static_cast<size_t>(index)]->name.value_or("");
}

Ref<UIViewController> NewsViewController::pageViewController_viewControllerForPageIndex(const Ref<VXPageViewController>&,
                                                                                        long index) {
    if (index < 0 || static_cast<size_t>(index) >= controllArrays.size()) return nullptr;
    return controllArrays[static_cast<size_t>(index)];
}

void NewsViewController::pageViewController_willDisplayController_forRowAtIndexPath(const Ref<VXPageViewController>&,
                                                                                    const Ref<UIViewController>& page,
                                                                                    long index) {
    auto list = std::dynamic_pointer_cast<NewsCategoryViewController>(page);
    if (!list || index < 0 || static_cast<size_t>(index) >= channelArrays.size()) return;
    // A tap on the status bar scrolls to the top only if a single scroll view on screen allows it,
    // so the list about to be shown gets the flag and the other loaded ones lose it.
    for (const auto& other : controllArrays)
        if (other->isViewLoaded() && other->tableView) other->tableView->scrollsToTop = other == list;
    list->reloadData();
    AnalyticsSDK::shared()->event("articleChannel", channelArrays[static_cast<size_t>(index)]->name.value_or(""));
}

// --- editor

void NewsViewController::editChannel() {
    auto editor = make<NewsEditChannelsViewController>(channelArrays, otherChannelArrays);
    editor->setSelectedIndex(pageVC ? pageVC->selectIndex() : 0);
    editor->delegate = std::static_pointer_cast<NewsEditChannelsViewControllerDelegate>(self<NewsViewController>());
    presentViewController(make<BaseNavigationController>(editor), true, nullptr);
}

void NewsViewController::newsEditChannelsViewController_didSelectWithChannel(const Ref<NewsEditChannelsViewController>&,
                                                                             const Ref<ChannelModel>& channel) {
    // Compares references, not ids, so the channel must be one of the objects the editor was given
    // from channelArrays; another object with the same id is not found and the tab stays.
    auto found = std::find(channelArrays.begin(), channelArrays.end(), channel);
    if (found != channelArrays.end() && pageVC) pageVC->setSelectIndex(static_cast<long>(found - channelArrays.begin()));
}

void NewsViewController::newsEditChannelsViewController_didUpdateChannelsWithAddedChannels_channelsToAdd_selectedIndex(
    const Ref<NewsEditChannelsViewController>&, const std::vector<Ref<ChannelModel>>& added,
    const std::vector<Ref<ChannelModel>>& toAdd, long selectedIndex) {
    // selectedIndex counts in the new order, so the arrays, the pages and the pager's reload all
    // have to come before it is applied.
    channelArrays = added;
    otherChannelArrays = toAdd;
    makePages();
    if (pageVC) {
        pageVC->reloadData();
        pageVC->setSelectIndex(selectedIndex);
    }
    // Uses the two keys that buildPages reads, so the next opening can build its tabs from the
    // edited order just as from a server header.
    Json header{{"channel_list", dictionariesOf(added)}, {"other_channels", dictionariesOf(toAdd)}};
    std::string ids;
    // Channels with the ids 3, 7 and 12 give "3,7,12": the comma is added once ids has text in it.
    for (const auto& channel : added) ids += (ids.empty() ? "" : ",") + channel->channel_id.value_or("");
    // The block captures copies of header and ids but not the screen, so the save goes on after
    // the screen is closed. That is also why the messages below go to the key window.
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [header, ids] {
        KeyValueCache::sharedCache()->setObject(header, kHeaderCacheKey);
        APIClient::networkNewsCustomChannel(
            ids,
            [](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                // A save the server did not take is said so, not passed over as done.
                if (response && response->code == 1) return;
                auto window = UIApplication::sharedApplication()->keyWindow();
                HUDView::showMessage(response && !response->message.empty() ? response->message : "频道保存失败",
                                     std::static_pointer_cast<UIView>(window), 1.0);
            },
            [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                auto window = UIApplication::sharedApplication()->keyWindow();
                HUDView::showMessage("频道保存失败", std::static_pointer_cast<UIView>(window), 1.0);
            });
    });
}
