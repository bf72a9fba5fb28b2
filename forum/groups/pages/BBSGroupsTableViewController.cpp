/*
 * Loads numbered pages of groups and banners into a table, with the banners as an auto-playing
 * header above the rows. viewDidLoad wires pull-to-refresh and load-more to doLoadDataWithPage,
 * whose reply handler stores the new lists and reloads the table. currentRequestOperation marks a
 * load as running: a refresh cancels it, while load-more gives way to it. loadEnded has to run
 * after success and failure alike, or load-more stays blocked. A tapped row is kept in
 * selectedIndexPath, so that a join reported later can be written to that group and its row
 * redrawn.
 */
#include "forum/groups/pages/BBSGroupsTableViewController.h"

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSURLScheme.h"
#include "forum/groups/BBSGroupsAPI.h"
#include "forum/thread/details/ShowImageView.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "foundation/common/VXAction.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
constexpr const char* kGroupCell = "GroupCell";
}

// The request's callbacks hold weak references, so they don't keep this object alive; cancelling
// here stops a load whose result nobody would show.
BBSGroupsTableViewController::~BBSGroupsTableViewController() {
    if (currentRequestOperation) currentRequestOperation->cancel();
}

void BBSGroupsTableViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    needRefresh = false;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->registerClass<BBSGroupTableViewCell>(kGroupCell);
    // The handlers are stored on the table, which this controller holds. A strong capture would
    // let the controller keep itself alive through its own table.
    Weak<BBSGroupsTableViewController> weak = self<BBSGroupsTableViewController>();
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        auto me = weak.lock();
        if (!me) return;
        // A refresh replaces whatever load is running, so a page requested earlier isn't appended
        // to the list the refresh is about to renew.
        if (me->currentRequestOperation) {
            me->currentRequestOperation->cancel();
            me->currentRequestOperation = nullptr;
        }
        me->doReloadData();
    });
    tableView->scrollUpToLoadMoreCallback = [weak] {
        auto me = weak.lock();
        if (!me) return;
        // With a load already running, only the load-more indicator is stopped. Otherwise the next
        // page is asked for; currentPage moves on success alone, so after a failed page 3 it is
        // still 2 and the next pull asks for 3 again.
        if (me->currentRequestOperation) me->stopLoadingMore();
        else me->doLoadDataWithPage(me->currentPage + 1);
    };
    doReloadData();
    showListLoadingIndicator();
}

void BBSGroupsTableViewController::viewWillAppear(bool animated) {
    BBSTableViewController::viewWillAppear(animated);
    // The row is checked against the current size because a load may have replaced the list with a
    // shorter one since the row was tapped. Only this one row is redrawn, which leaves the rest of
    // the table as it is.
    if (needRefresh && selectedIndexPath && selectedIndexPath->row < static_cast<long>(groups.size()))
        tableView->reloadRowsAtIndexPaths({*selectedIndexPath}, UITableViewRowAnimationFade);
    needRefresh = false;
}

// Load-more is switched on again first, since the last reply may have switched it off through
// has_more.
void BBSGroupsTableViewController::doReloadData() {
    setScrollUpToLoadMoreEnabled(true);
    doLoadDataWithPage(1);
}

// Shared end of successful and failed loads. Clearing the operation is what lets load-more run
// again; the three stop calls cover the first load, a pull to refresh and a load-more, whichever
// of them started the request.
void BBSGroupsTableViewController::loadEnded() {
    currentRequestOperation = nullptr;
    hideListLoadingIndicator();
    stopReloading();
    stopLoadingMore();
}

void BBSGroupsTableViewController::doLoadDataWithPage(long page) {
    BBSErrorView::removeErrorViewFromView(view());
    if (page < 1) page = 1;
    Weak<BBSGroupsTableViewController> weak = self<BBSGroupsTableViewController>();
    // Used for a network error as well as for a reply with nothing in it. Neither path touches
    // groups, banners or currentPage.
    auto failed = [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->loadEnded();
        // Content already on screen stays there after a failed refresh or a failed later page; the
        // error view is for an empty list only, and its handler starts again from page 1.
        if (!me->banners.empty() || !me->groups.empty()) return;
        BBSErrorView::showErrorViewInViewController(me, BBSErrorView::kEmptyData, [weak](const Ref<BBSErrorView>&) {
            if (auto again = weak.lock()) {
                again->doReloadData();
                again->showListLoadingIndicator();
            }
        });
    };
    currentRequestOperation = BBSGroupsAPI::requestHomeGroupsWithPage(
        page,
        [weak, page, failed](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            const Json& result = jsonObject(reply, "result");
            const Json& bannerList = jsonArray(result, "banner_list");
            auto mapped = BBSGroup::arrayOfModelsFromDictionaries(jsonArray(result, "group_list"), nullptr);
            // A group list that can't be mapped is treated as an empty one.
            std::vector<Ref<BBSGroup>> fresh = mapped.value_or(std::vector<Ref<BBSGroup>>{});
            // Both lists have to be empty for the reply to count as a failure. Banners without
            // groups are still a valid page, and so are groups without banners.
            if ((!bannerList.is_array() || bannerList.empty()) && fresh.empty()) return failed();
            me->banners = bannerList.is_array() ? bannerList : Json::array();
            // Page 1 replaces the list and later pages are appended: 20 groups followed by a
            // second page of 15 make 35. An empty list takes the reply as its content whatever the
            // page number.
            if (page == 1 || me->groups.empty()) me->groups = fresh;
            else me->groups.insert(me->groups.end(), fresh.begin(), fresh.end());
            me->currentPage = page;
            me->setScrollUpToLoadMoreEnabled(jsonBool(result, "has_more"));
            me->loadEnded();
            if (page == 1) me->updateSlideView();
            me->tableView->reloadData();
        },
        [failed](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { failed(); });
}

// Rebuilds the header from banners. The slide view is created once and then given new pages, while
// an empty banner list removes the header from the table.
void BBSGroupsTableViewController::updateSlideView() {
    if (banners.empty()) {
        tableView->setTableHeaderView(nullptr);
        return;
    }
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    // The height keeps the ratio 120 to 320 against the shorter screen side, so turning the screen
    // doesn't change it. A screen 375 by 667 gives 120 * 375 / 320 = 140.625.
    const double width = screen.width, height = 120 * std::min(screen.width, screen.height) / 320;
    if (!slideView) slideView = make<BBSSlideView>(CGRect{0, 0, width, height});
    std::vector<Ref<UIView>> pages;
    auto me = self<BBSGroupsTableViewController>();
    Weak<BBSGroupsTableViewController> weak = me;
    for (const auto& banner : banners) {
        if (!banner.is_object()) continue;
        auto image = make<AsynImageView>(CGRect{0, 0, width, height});
        // The placeholder sits in the middle; the picture, once in, fills the page.
        image->defaultImageView->contentMode = UIViewContentModeCenter;
        image->setContentMode(UIViewContentModeScaleAspectFill);
        image->setClipsToBounds(true);
        image->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
        // The size before push_back is the position this image will get. Entries that were skipped
        // leave no gap, so the number fits the pages rather than the banners array.
        const long index = static_cast<long>(pages.size());
        // The wrap-around copies are snapshots: they are taken again once the picture is in.
        image->animations = [weak, index](const Ref<AsynImageView>&) {
            if (auto list = weak.lock(); list && list->slideView) list->slideView->updateSlideViewAtIndex(index);
        };
        Ref<NSURL> url;
        if (const std::string img = jsonText(banner, "img"); !img.empty())
            url = NSURL::URLWithString(ShowImageView::sizedImageURL(img, 1, width, height));
        image->setImageWithURL(url, UIImage::imageNamed("ic_emotion_default_n.png"));
        image->userInteractionEnabled = true;
        image->addGestureRecognizer(
            make<UITapGestureRecognizer>(me, &BBSGroupsTableViewController::tappedBannerWithGestureRecognizer));
        pages.push_back(image);
    }
    slideView->setupSlideViews(pages);
    slideView->setupPageControlWithDotSize(4, 3, UIImage_utils::imageWithColor(UIColor::colorWithWhite(1, 0.3), CGSize{4, 4}),
                                           UIImage_utils::imageWithColor(UIColor_VXCommon::bbs_orange(), CGSize{4, 4}));
    slideView->enableAutoPlayingWithTimeInterval(5);
    tableView->setTableHeaderView(slideView);
}

// Finds the banner from the tapped view by its position among the pages, then follows its link.
void BBSGroupsTableViewController::tappedBannerWithGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer) {
    Json banner;
    if (slideView && recognizer) {
        const auto& pages = slideView->slideViews;
        auto found = std::find(pages.begin(), pages.end(), recognizer->view());
        // -1 stands for a view that isn't among the pages. The countdown below then starts under
        // zero and never meets 0, so no banner is picked.
        long index = found == pages.end() ? -1 : static_cast<long>(found - pages.begin());
        // Pages are the dictionary entries only, in order.
        for (const auto& entry : banners) {
            // This has to skip the same entries as updateSlideView. With an object, a null and an
            // object in banners there are two pages, and page 1 must lead to the third entry.
            if (!entry.is_object()) continue;
            if (index-- == 0) banner = entry;
        }
    }
    const std::string action = jsonText(banner, "action_url"), url = jsonText(banner, "url");
    // The action link wins over the plain address when a banner has both. The click is logged
    // below even if neither is present.
    if (!action.empty()) {
        if (auto router = BBSURLScheme::shareInstance()->action)
            router->sendTotarget(self<BBSGroupsTableViewController>(), NSURL::URLWithString(action));
    } else if (!url.empty()) {
        BBSFramework::sharedInstance()->bbsOpenURLString(url, self<BBSGroupsTableViewController>());
    }
    VXLogStat::event("BBS_UmengClickBanner", std::nullopt, std::nullopt);
}

Ref<UITableViewCell> BBSGroupsTableViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& path) {
    auto cell = std::dynamic_pointer_cast<BBSGroupTableViewCell>(table->dequeueReusableCellWithIdentifier(kGroupCell, path));
    if (!cell) cell = make<BBSGroupTableViewCell>(UITableViewCellStyleDefault, std::string(kGroupCell));
    // A path beyond the list still gets a cell, only without a group's data, because the table
    // needs a cell back.
    if (path.row >= 0 && path.row < static_cast<long>(groups.size())) cell->updateWithGroup(groups[path.row], path);
    return cell;
}

void BBSGroupsTableViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    table->deselectRowAtIndexPath(path, true);
    if (path.row < 0 || path.row >= static_cast<long>(groups.size())) return;
    // Kept for the group page's report: groupViewController_isJoined gets no row of its own and
    // relies on this path.
    selectedIndexPath = path;
    auto page = make<BBSGroupTabsViewController>(groups[path.row]->ID, 0);
    page->delegate = std::static_pointer_cast<BBSGroupTabsViewControllerDelegate>(self<BBSGroupsTableViewController>());
    if (auto navigation = navigationController()) navigation->pushViewController(page, true);
}

// The model is changed at once, but the redraw waits for viewWillAppear, as the group page is
// still covering this list.
void BBSGroupsTableViewController::groupViewController_isJoined(const Ref<BBSGroupTabsViewController>&, bool isJoined) {
    if (selectedIndexPath && selectedIndexPath->row >= 0 && selectedIndexPath->row < static_cast<long>(groups.size()))
        groups[selectedIndexPath->row]->setJoined(isJoined);
    needRefresh = true;
}
