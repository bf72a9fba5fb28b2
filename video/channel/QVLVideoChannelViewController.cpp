/*
 * Shows a channel of video content as one table whose sections, rows and header texts come from a
 * view model. bindViewModel subscribes to the model's content and error values before the first
 * load, and each new value reloads the table or brings up the matching error view. Cells are
 * chosen by data section, filled just before display, and report taps through callbacks that hold
 * the page weakly. Most tap handlers turn the cell back into its index path, fetch that row's
 * record from the model and follow its link. Free functions decide how far the back button pops
 * and which rank a click reports.
 */
#include "video/channel/QVLVideoChannelViewController.h"

#include <fmt/format.h>

#include "foundation/statistics/VXLogStat.h"
#include "network/api/APIClient+Statistics.h"
#include "network/core/NetTool.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/categories/UINavigationBar+Appearance.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/UIViewController+ListPage.h"
#include "ui/base/screens/ListLoader.h"
#include "ui/base/refresh/PullToRefreshView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/cache/VXMyVideoClassViewController.h"
#include "video/channel/NSIndexPath+CommonChannel.h"
#include "video/channel/cells/QVLMoreCategoryView.h"
#include "video/channel/cells/QVLTodayLiveCell.h"
#include "video/channel/cells/QVLVideoChannelCells.h"

namespace {
using namespace NSIndexPath_CommonChannel;
using namespace UIColor_VXCommon;
using Section = QVLVideoChannelViewModel::DataSection;

// Seconds from 1970 to 2001-01-01 00:00 UTC, the reference date of the refresh time.
constexpr double kChannelReferenceOffset = 978307200.0;

// Both the analytics event and the statistics logger's click.
void recordChannelEvent(const std::string& event, const std::optional<std::string>& label = std::nullopt) {
    // The SDK has separate calls with and without a label, while the logger takes one form, in
    // which a missing label becomes an empty string.
    if (label) AnalyticsSDK::shared()->event(event, *label);
    else AnalyticsSDK::shared()->event(event);
    VXLogStat::event(event, label.value_or(""), std::nullopt);
}

// Row data is a variant, and this returns null both when it holds another alternative and when the
// object is not a T. Callers therefore need a single null test. The returned reference shares
// ownership, so the record stays valid after a temporary passed in as data is gone.
template <class T> Ref<T> recordAs(const QVLChannelRowData& data) {
    auto* held = std::get_if<Ref<NSObject>>(&data);
    return held ? std::dynamic_pointer_cast<T>(*held) : nullptr;
}

Ref<UIBarButtonItem> barButton(const char* image, const char* label, const Ref<QVLVideoChannelViewController>& page,
                               void (QVLVideoChannelViewController::*action)()) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setImage(UIImage::imageNamed(image), UIControlStateNormal);
    // The size is taken from the image, so the image has to be set before this call.
    button->sizeToFit();
    button->exclusiveTouch = true;
    // The button shows a picture and no text, so this label is what a screen reader can announce.
    button->accessibilityLabel = label;
    button->addTarget(page, action, UIControlEventTouchUpInside);
    return make<UIBarButtonItem>(std::static_pointer_cast<UIView>(button));
}
}  // namespace

// Walks down from the top of the stack through the unbroken run of video pages and remembers the
// lowest one. If the page under the run is an Other page and the lowest video page is of the
// returning kind, the target moves down to that Other page. With returning = Channel, [Other,
// Channel, MyVideos] gives 0, while [Other, MyVideos, Channel] gives 1. A run that reaches the
// bottom of the stack keeps its lowest page: [Channel, MyVideos] gives 0.
std::optional<size_t> videoStackBackTarget(const std::vector<VideoStackPage>& stack, VideoStackPage returning) {
    std::optional<size_t> target;
    size_t count = 0;
    // The test reads i before the decrement, so the body sees size - 1 down to 0 and the unsigned
    // index never wraps inside it. An empty stack skips the loop.
    for (size_t i = stack.size(); i-- > 0;) {
        if (stack[i] != VideoStackPage::Other) {
            target = i;
            ++count;
            continue;
        }
        // The target is still empty when the topmost page is an Other page; the check keeps that
        // case from being dereferenced.
        if (target && stack[*target] == returning) target = i;
        break;
    }
    // A single video page needs no special target: [Other, Channel] counts 1 and returns nothing,
    // which makes the caller do an ordinary pop of one page.
    return target && count >= 2 ? target : std::nullopt;
}

void videoStackGoBack(const Ref<UINavigationController>& nav, VideoStackPage returning) {
    // One kind is pushed for each controller, in the same order, so an index found in this list is
    // also valid in viewControllers().
    std::vector<VideoStackPage> kinds;
    for (auto& page : nav->viewControllers())
        kinds.push_back(std::dynamic_pointer_cast<QVLVideoChannelViewController>(page)  ? VideoStackPage::Channel
                        : std::dynamic_pointer_cast<VXMyVideoClassViewController>(page) ? VideoStackPage::MyVideos
                                                                                        : VideoStackPage::Other);
    if (auto target = videoStackBackTarget(kinds, returning)) nav->popToViewController(nav->viewControllers()[*target], true);
    else nav->popViewControllerAnimated(true);
}

// Ranks start at 1 and begin again after fifteen rows: row 0 gives "1", row 14 gives "15", row 15
// gives "1" again.
std::string channelClickRank(long row) { return std::to_string(row % 15 + 1); }

QVLVideoChannelViewController::~QVLVideoChannelViewController() {
    // Undoes both registrations made in didInit, so that no notification is delivered to a page
    // that is being destroyed.
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    // The model may not have been set yet. If there is one, its running load is cancelled, since
    // the page that would show the result is going away.
    if (viewModel) viewModel->cancelLoadData();
}

void QVLVideoChannelViewController::didInit() {
    BaseViewController::didInit();
    // UIKit reads this flag at the moment of the push, so it has to be set before the page goes
    // onto a navigation stack.
    hidesBottomBarWhenPushed = true;
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<QVLVideoChannelViewController>();
    // The registration happens before the view exists, which is why both handlers start by testing
    // isViewLoaded.
    center->addObserver(me, &QVLVideoChannelViewController::applicationDidBecomeActive, UIApplicationDidBecomeActiveNotification);
    center->addObserver(me, &QVLVideoChannelViewController::networkReachableDidChanged,
                        QVLNetworkingReachabilityDidChangeNotification);
}

// Built on first use and kept, so the frame is computed once from the sizes valid at that time.
// The table fills the space below the custom bar: a view 800 high with a bar of 64 gives y = 64
// and height 736. The page is both data source and delegate, and the callbacks use viewModel
// unchecked, so the model has to be in place before the table asks for rows.
Ref<UITableView> QVLVideoChannelViewController::tableView() {
    if (!tableView_) {
        const CGFloat top = customNavBar ? customNavBar->frame().size.height : 64;
        const CGRect b = view()->bounds();
        tableView_ = make<UITableView>(CGRectMake(0, top, b.size.width, b.size.height - top), UITableViewStylePlain);
        tableView_->setBackgroundColor(UIColor::clearColor());
        tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
        tableView_->separatorColor = UIColor::clearColor();
        auto me = self<QVLVideoChannelViewController>();
        tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
        tableView_->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    }
    return tableView_;
}

Ref<UIBarButtonItem> QVLVideoChannelViewController::searchButtonItem() {
    if (!searchButtonItem_)
        searchButtonItem_ = barButton("ic_search_orange_n", "搜索", self<QVLVideoChannelViewController>(),
                                      &QVLVideoChannelViewController::searchAction);
    return searchButtonItem_;
}

Ref<UIBarButtonItem> QVLVideoChannelViewController::playHistoryItem() {
    if (!playHistoryItem_) {
        playHistoryItem_ = barButton("ic_nav_history_orange_n", "历史记录", self<QVLVideoChannelViewController>(),
                                     &QVLVideoChannelViewController::playHistoryAction);
        // The identifier goes onto the button, which barButton stored as the item's custom view.
        playHistoryItem_->customView->accessibilityIdentifier = "video.history";
    }
    return playHistoryItem_;
}

void QVLVideoChannelViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The page draws its own bar in customNavBar, so the navigation controller's bar is hidden to
    // avoid showing two.
    if (navigationController()) navigationController()->setNavigationBarHidden(true, false);
    if (customNavBar)
        if (auto line = UINavigationBar_Appearance::bottomLineImageViewInView(customNavBar))
            line->setBackgroundColor(vx_grey_300());
    setTitle("视频课");
    auto space = make<UIBarButtonItem>(UIBarButtonSystemItemFixedSpace);
    // Keeps the two buttons 30 points apart.
    space->width = 30;
    addRightBarButtonItems({searchButtonItem(), space, playHistoryItem()});
    view()->addSubview(tableView());
    // The table keeps the refresh handler and the page keeps the table, so a strong reference here
    // would form a cycle and the page would never be released.
    Weak<QVLVideoChannelViewController> weak = self<QVLVideoChannelViewController>();
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        // An error view left from an earlier failure is removed before the new attempt. No
        // progress HUD is shown, because the pull view already indicates the load.
        UIViewController_ListPage::hideNoDataViewFromView(me, me->view());
        me->viewModel->reloadData(false);
    });
    // Binding comes before the progress HUD because it replays the model's current values at once,
    // and content among them would hide the HUD again. The load comes last, so that a result
    // delivered immediately from the cache finds the HUD already up and can take it down.
    bindViewModel();
    showLoadingView();
    viewModel->loadDataWithCache();
}

void QVLVideoChannelViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
}

// Routes the model's two observables to the page. The content handler clears any error view and
// reloads the table; the error handler ends the loading indicators and puts up a view with a retry
// action. Both lock a weak reference first and do nothing once the page is gone.
void QVLVideoChannelViewController::bindViewModel() {
    Weak<QVLVideoChannelViewController> weak = self<QVLVideoChannelViewController>();
    auto onContent = [weak](const Ref<QVLVideoChannelItem>& item) {
        auto me = weak.lock();
        if (!me) return;
        // A null item means that there is no content yet. The loading indicators then keep
        // running, although the table is still reloaded and shows what the model reports.
        if (item) me->hideLoadingAndRefreshView();
        UIViewController_ListPage::hideNoDataViewFromView(me, me->view());
        me->tableView()->reloadData();
        me->tableView()->flashScrollIndicators();
    };
    auto onError = [weak](unsigned long error) {
        auto me = weak.lock();
        // Values other than these two are ignored, so replaying an initial value that is not an
        // error shows nothing.
        if (!me || (error != ListLoadErrorNoData && error != ListLoadErrorFailed)) return;
        me->hideLoadingAndRefreshView();
        // The retry goes through the page's reloadData, which removes this error view again before
        // it asks the model.
        showListLoadError(me, ListLoadError(error), "暂时没有视频课哦~", "去其他地方逛逛吧~:)", [weak] {
            if (auto page = weak.lock()) page->reloadData();
        });
    };
    // The current value at once, then every assignment; the page is held weakly.
    auto owner = std::static_pointer_cast<NSObject>(self<QVLVideoChannelViewController>());
    viewModel->channelData.observe(owner, [onContent](auto&, const Ref<QVLVideoChannelItem>& now) { onContent(now); });
    viewModel->loadingError.observe(owner, [onError](auto&, unsigned long now) { onError(now); });
    // Content is replayed before the error. In the reverse order onContent would remove the error
    // view that onError had just put up.
    onContent(viewModel->channelData.get());
    onError(viewModel->loadingError.get());
}

// Used for retries, for returning to the app and for network changes. The progress HUD appears
// when the model has nothing valid to show; otherwise the old content stays visible and usable
// while the refresh runs.
void QVLVideoChannelViewController::reloadData() {
    UIViewController_ListPage::hideNoDataViewFromView(self<UIViewController>(), view());
    if (!viewModel->channelDataIsValid()) showLoadingView();
    viewModel->reloadData(false);
}

void QVLVideoChannelViewController::showLoadingView() {
    // Several triggers can ask for the HUD while an earlier load is still running. Removing the
    // old one first keeps them from piling up, since hideLoadingView makes one hide call.
    CustomProgressHUD::hideViewForView(view());
    CustomProgressHUD::showInView(view());
}

void QVLVideoChannelViewController::hideLoadingView() { CustomProgressHUD::hideViewForView(view()); }

// Ends both indicators together, because the handlers that receive a result do not know whether a
// pull or another trigger started the load. The pull view can be null, so it is tested first.
void QVLVideoChannelViewController::hideLoadingAndRefreshView() {
    if (auto pull = UIScrollView_PullToRefresh::pullToRefreshView(tableView())) pull->stopAnimating();
    hideLoadingView();
}

void QVLVideoChannelViewController::applicationDidBecomeActive(const NSNotification&) {
    // Before the view is loaded there is nothing to refresh, and reloadData would force it into
    // being through view(). viewDidLoad starts the first load itself.
    if (!isViewLoaded()) return;
    // The current time is moved to the 2001 reference so that it can be compared with the model's
    // refresh time. For example, 978307260 seconds since 1970 become 60. If the model reported 0,
    // the age would be the whole time since 2001 and the content would count as stale.
    const double now = NSDate::date().timeIntervalSince1970() - kChannelReferenceOffset;
    if (now - viewModel->lastRefreshTime() > kStaleAfter) reloadData();
}

void QVLVideoChannelViewController::networkReachableDidChanged(const NSNotification& note) {
    if (!isViewLoaded()) return;
    // A notification without the status key is ignored instead of being taken as a change.
    if (!note.userInfo.is_object() || !note.userInfo.contains(QVLNetworkingReachabilityNotificationKeyStatus)) return;
    // A nonzero status triggers the reload whether or not the current content is still fresh;
    // status 0 leaves the page as it is.
    if (jsonLong(note.userInfo, QVLNetworkingReachabilityNotificationKeyStatus, 0) != 0) reloadData();
}

// Leaves a run of video pages in one step instead of going back through each. Passing Channel
// means that a run starting with a channel page above some other page is left completely, while
// one starting with the my-videos page returns to that page. Without a navigation controller the
// base class decides.
void QVLVideoChannelViewController::backAction(const Ref<NSObject>& sender) {
    auto nav = navigationController();
    if (!nav) return BaseViewController::backAction(sender);
    videoStackGoBack(nav, VideoStackPage::Channel);
}

// --- table -----------------------------------------------------------------------------------

long QVLVideoChannelViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return viewModel->numberOfSections(); }

long QVLVideoChannelViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    // Rows exist in content sections alone. The other sections report 0 here, and the cell and
    // height callbacks repeat the test before they use a section as content.
    return isContentSection(section) ? viewModel->numberOfRowsInSection(section) : 0;
}

// Creates the cell for a data section and connects its taps to this page. The callbacks carry no
// row: the handlers receive the cell and look up its position when tapped. That is why they can be
// set once here and remain right when the table reuses the cell for another row.
Ref<UITableViewCell> QVLVideoChannelViewController::makeCell(long data, const std::string& identifier) {
    Weak<QVLVideoChannelViewController> weak = self<QVLVideoChannelViewController>();
    // Turns a member function into a callback that holds the page weakly. The arguments are
    // generic, so the same wrapper serves handlers that take just a cell and handlers that also
    // take an index.
    auto call = [weak](auto action) {
        return [weak, action](auto&&... args) {
            if (auto me = weak.lock()) ((*me).*action)(args...);
        };
    };
    switch (data) {
        case Section::kCategorySection: {
            auto cell = make<QVLVideoChannelCategoryCell>(identifier);
            cell->callBack = call(&QVLVideoChannelViewController::categoryTapped);
            // Written out by hand because moreCategories takes no cell, so the first argument has
            // to be dropped.
            cell->moreCallBack = [weak](const Ref<UITableViewCell>&,
                                        const std::vector<Ref<QVLChannelCategoryViewModel>>& models) {
                if (auto me = weak.lock()) me->moreCategories(models);
            };
            return cell;
        }
        case Section::kBannerSection: {
            auto cell = make<QVLBannerFocusCell>(identifier);
            cell->selectedCallBack = call(&QVLVideoChannelViewController::bannerTapped);
            return cell;
        }
        case Section::kTodayLiveSection: {
            auto cell = make<QVLTodayLiveCell>(identifier);
            cell->setCallBack(call(&QVLVideoChannelViewController::todayLiveTapped));
            return cell;
        }
        case Section::kPopularSection: {
            auto cell = make<QVLPopularCourceCell>(identifier);
            cell->selectedCallBack = call(&QVLVideoChannelViewController::popularTapped);
            return cell;
        }
        case Section::kRankSection: {
            auto cell = make<QVLVideoBoardCell>(identifier);
            cell->selectedCallBack = call(&QVLVideoChannelViewController::boardTapped);
            return cell;
        }
        case Section::kRecommendSection: {
            auto cell = make<QVLVideoChannelCommonCell>(identifier);
            cell->selectedCallBack = call(&QVLVideoChannelViewController::recommendTapped);
            return cell;
        }
        // An unknown section yields null, which the caller replaces with a blank cell.
        default: return nullptr;
    }
}

Ref<UITableViewCell> QVLVideoChannelViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    if (!isContentSection(indexPath.section)) return make<UITableViewCell>();
    // Reuse is keyed by the section's identifier. Sections with different cell classes therefore
    // need different identifiers, or a dequeued cell would be of the wrong kind.
    const std::string identifier = viewModel->cellReuseIdentifierForSection(indexPath.section);
    auto cell = table->dequeueReusableCellWithIdentifier(identifier);
    if (!cell) cell = makeCell(dataSection(indexPath), identifier);
    // The table requires a cell for every row it asks about, so null is never passed on.
    return cell ? cell : make<UITableViewCell>();
}

// Content is filled in here and not when the cell is made, so new and reused cells take the same
// path. Until this runs, a reused cell may still carry the previous row's content. A blank
// fallback cell fails the cast and is left alone.
void QVLVideoChannelViewController::tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                const Ref<UITableViewCell>& cell,
                                                                                const NSIndexPath& indexPath) {
    if (!isContentSection(indexPath.section)) return;
    auto model = viewModel->cellViewModelForRowAtIndexPath(indexPath);
    if (auto custom = std::dynamic_pointer_cast<QVLVideoChannelCustomCell>(cell)) {
        custom->updateWithViewModel(model);
    }
}

std::optional<CGFloat> QVLVideoChannelViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                        const NSIndexPath& indexPath) {
    if (!isContentSection(indexPath.section)) return 0;
    // Heights depend on the kind of section and not on the row's data. The cases have to match
    // those in makeCell: a section missing here would get height 0, and one missing there a blank
    // cell.
    switch (dataSection(indexPath)) {
        case Section::kCategorySection: return QVLVideoChannelCategoryCell::cellHeightWithViewModel();
        case Section::kBannerSection: return QVLBannerFocusCell::cellHeightWithViewModel();
        case Section::kTodayLiveSection: return QVLTodayLiveCell::cellHeightWithViewModel();
        case Section::kPopularSection: return QVLPopularCourceCell::cellHeightWithViewModel();
        case Section::kRankSection: return QVLVideoBoardCell::cellHeightWithViewModel();
        case Section::kRecommendSection: return QVLVideoChannelCommonCell::cellHeightWithViewModel();
        default: return 0;
    }
}

std::optional<CGFloat> QVLVideoChannelViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    return isHeaderSection(section) ? viewModel->heightForHeaderInSection(section) : 0;
}

std::optional<CGFloat> QVLVideoChannelViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    return isFooterSection(section) ? viewModel->heightForFooterInSection(section) : 0;
}

// Builds a header with an optional title, an optional subtitle to its right and a thin line at the
// bottom. The category section gets a bare view with no background, text or line. Sections that
// are not header sections return null, in step with the height of 0 they report.
Ref<UIView> QVLVideoChannelViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    if (!isHeaderSection(section)) return nullptr;
    const CGFloat h = viewModel->heightForHeaderInSection(section), w = table->bounds().size.width;
    auto header = make<UIView>(CGRectMake(0, 0, w, h));
    if (dataSection(section) == Section::kCategorySection) return header;
    header->setBackgroundColor(UIColor::whiteColor());
    // Adds one label as wide as its text and as high as the header, and returns it so that the
    // caller can place the next one after it.
    auto styled = [&](const std::string& text, const Ref<UIColor>& color, CGFloat x) {
        auto label = make<UILabel>(CGRectZero);
        label->setBackgroundColor(UIColor::clearColor());
        label->textAlignment = NSTextAlignmentLeft;
        label->setFont(UIFont::boldSystemFontOfSize(13));
        label->textColor = color;
        label->setText(text);
        // Measured with unlimited width so that the text stays on one line. Font and text must be
        // set before this, because the result depends on both.
        CGSize size = label->sizeThatFits(CGSizeMake(CGFLOAT_MAX, h));
        label->setFrame(CGRectMake(x, 0, size.width, h));
        header->addSubview(label);
        return label;
    };
    CGFloat x = 10;
    auto title = viewModel->titleForHeaderInSection(section);
    // The subtitle starts 10 points after the title: a title 52 wide spans 10 to 62 and puts the
    // subtitle at 72. Without a title the subtitle takes the title's place at 10.
    if (title && !title->empty()) x = CGRectGetMaxX(styled(*title, vx_grey_600(), 10)->frame()) + 10;
    auto subtitle = viewModel->subTitleForHeaderInSection(section);
    if (subtitle && !subtitle->empty()) styled(*subtitle, vx_grey_400(), x);
    // Added after the labels so that the button lies above them and receives taps anywhere on the
    // header.
    if (dataSection(section) == Section::kPopularSection) addCatalogueEntry(header);
    // Half a point is one pixel on a screen of scale 2. On a scale 1 screen a whole point is
    // needed for a full pixel.
    const CGFloat line = UIScreen::mainScreen()->scale() < 2 ? 1 : 0.5;
    // The line is inset on the left and runs to the right edge: a table 375 wide gives x = 10 and
    // width 365.
    auto bottom = make<UIView>(CGRectMake(10, h - line, w - 10, line));
    bottom->setBackgroundColor(vx_grey_300());
    header->addSubview(bottom);
    return header;
}

Ref<UIView> QVLVideoChannelViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    if (!isFooterSection(section)) return nullptr;
    return make<UIView>(CGRectMake(0, 0, table->bounds().size.width, viewModel->heightForFooterInSection(section)));
}

// --- taps ------------------------------------------------------------------------------------

std::optional<NSIndexPath> QVLVideoChannelViewController::rowOf(const Ref<UITableViewCell>& cell) {
    // The position is looked up at the time of the tap, because rows may have moved since the cell
    // was filled. A missing cell, or one the table no longer shows, gives no path.
    return cell ? tableView()->indexPathForCell(cell) : std::nullopt;
}

void QVLVideoChannelViewController::route(const std::optional<std::string>& url) {
    // Records may lack a link, so callers pass theirs unchecked and an absent or empty one does
    // nothing.
    if (url && !url->empty()) VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), *url);
}

void QVLVideoChannelViewController::searchAction() {
    // The click is recorded before the page is made, so it counts even when no search page can be
    // opened.
    recordChannelEvent("PageIndexVideoLesson_SearchClick");
    auto nav = navigationController();
    // Course search (style 1).
    auto entry = kSearchTipViewController.make(nav, 1UL);
    if (entry && nav) nav->pushViewController(entry, false);
}

void QVLVideoChannelViewController::playHistoryAction() {
    recordChannelEvent("PageIndexVideoLesson_VideoRecord");
    auto page = make<VXMyVideoClassViewController>();
    page->setShowHistory(true);
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}

void QVLVideoChannelViewController::categoryTapped(const Ref<UITableViewCell>& cell, long index) {
    auto path = rowOf(cell);
    if (!path) return;
    // The row data needs a named variable, because the pointer taken from it below points into the
    // variant and would dangle with a temporary.
    auto data = viewModel->cellDataForRowAtIndexPath(*path);
    auto* categories = std::get_if<std::vector<Ref<QVLCategoryItem>>>(&data);
    // The index comes from the cell and is checked against the model's present list. The sign is
    // tested first, since a negative value converted to size_t would become huge.
    if (!categories || index < 0 || size_t(index) >= categories->size()) return;
    auto& category = (*categories)[size_t(index)];
    recordChannelEvent("PageIndexVideoLesson_ClassifyClick", category->categoryName.value_or(""));
    route(category->categoryUrl);
}

// The popular courses' header leads to the catalogue of all video courses: the whole header is
// the button, with an arrow at its right end.
void QVLVideoChannelViewController::addCatalogueEntry(const Ref<UIView>& header) {
    auto entry = UIButton::buttonWithType(UIButtonTypeCustom);
    // The button is a child of the header, so it takes the header's bounds, which start at 0, and
    // not its frame.
    entry->setFrame(header->bounds());
    entry->accessibilityIdentifier = "video.catalogue";
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n"));
    // If the image cannot be loaded, 8 by 13 stands in so that the layout still has a size to work
    // with.
    const CGSize size = arrow->image() ? arrow->image()->size() : CGSizeMake(8, 13);
    // The arrow ends 10 points from the right edge and is centred vertically. In a header of 375
    // by 40 an 8 by 13 arrow gets x = 357 and y = 13.5.
    arrow->setFrame(CGRectMake(header->bounds().size.width - 10 - size.width, (header->bounds().size.height - size.height) / 2,
                               size.width, size.height));
    entry->addSubview(arrow);
    entry->addTarget(self<QVLVideoChannelViewController>(), &QVLVideoChannelViewController::catalogueAction,
                     UIControlEventTouchUpInside);
    header->addSubview(entry);
}

void QVLVideoChannelViewController::catalogueAction() {
    auto nav = navigationController();
    auto catalogue = kVideoCourseBViewController.make();
    // Both a navigation controller and a page are needed; if either is missing, the tap has no
    // effect.
    if (!nav || !catalogue) return;
    catalogue->hidesBottomBarWhenPushed = true;
    nav->pushViewController(catalogue, true);
}

void QVLVideoChannelViewController::moreCategories(const std::vector<Ref<QVLChannelCategoryViewModel>>& models) {
    // A new panel for every showing; it removes itself when closed.
    auto panel = make<QVLMoreCategoryView>(view()->bounds());
    Weak<QVLVideoChannelViewController> weak = self<QVLVideoChannelViewController>();
    panel->showWithData(
        models, view(),
        [weak](const Ref<QVLMoreCategoryView>&, long index) {
            auto me = weak.lock();
            if (!me) return;
            // The categories are read again when an entry is tapped, not captured when the panel
            // opens, so the index and the entry are checked against the list as it is then.
            const auto categories = me->viewModel->categoryItems();
            if (index < 0 || size_t(index) >= categories.size() || !categories[size_t(index)]) return;
            const auto& category = categories[size_t(index)];
            recordChannelEvent("PageIndexVideoLesson_ClassifyClick", category->categoryName.value_or(""));
            me->route(category->categoryUrl);
        },
        nullptr);
}

void QVLVideoChannelViewController::bannerTapped(const Ref<UITableViewCell>& cell, unsigned long index) {
    // Counted before the lookup, so a tap is recorded even if the row or the banner can no longer
    // be found. The label starts at 1: index 0 is sent as "1".
    AnalyticsSDK::shared()->event("VideoTab_Banner", std::to_string(index + 1));
    auto path = rowOf(cell);
    if (!path) return;
    // Looked up in the list the banner row shows: the banners with a picture.
    std::vector<Ref<QVLBannerItem>> shown;
    // The index counts banners with a picture, so the list is filtered in the same way before it
    // is used. If the second of three banners has no image URL, index 1 means the third banner.
    auto data = viewModel->cellDataForRowAtIndexPath(*path);
    if (auto* banners = std::get_if<std::vector<Ref<QVLBannerItem>>>(&data))
        for (auto& b : *banners)
            if (b->imageUrl && !b->imageUrl->empty()) shown.push_back(b);
    if (index >= shown.size()) return;
    auto& banner = shown[index];
    // Type 2 opens a teacher page and type 1 follows the web link; other types do nothing beyond
    // the event already sent.
    if (banner->bannerType == 2) {
        std::optional<std::string> teacher;
        if (banner->moreData.is_object()) {
            // The number may arrive as JSON text or as a JSON number. A string is taken without
            // its quotes, and a number is written out, so 42 becomes "42". If it is missing or of
            // another kind, the teacher stays empty and the page is still requested.
            auto it = banner->moreData.find("teacher_number");
            if (it != banner->moreData.end() && (it->is_string() || it->is_number()))
                teacher = it->is_string() ? it->get<std::string>() : it->dump();
        }
        auto page = kTeacherDetailsAViewController.make(teacher, 0L);
        if (page && navigationController()) {
            page->hidesBottomBarWhenPushed = true;
            navigationController()->pushViewController(page, true);
        }
    } else if (banner->bannerType == 1) {
        route(banner->webUrl);
    }
}

void QVLVideoChannelViewController::todayLiveTapped(const Ref<UITableViewCell>& cell) {
    auto path = rowOf(cell);
    if (!path) return;
    // The row holds a whole column, and the tap follows the column's own link and not that of a
    // single course. The event after it is sent even when the record or its link is missing, but
    // not when the row is not found.
    if (auto column = recordAs<QVLCourceColumnItem>(viewModel->cellDataForRowAtIndexPath(*path))) route(column->moreUrl);
    AnalyticsSDK::shared()->event("VideoTab_Today");
}

void QVLVideoChannelViewController::popularTapped(const Ref<UITableViewCell>& cell, long index) {
    auto path = rowOf(cell);
    // Following the link depends on the row, the record and the index all being valid. The click
    // is recorded in any case, with a position that starts at 1.
    if (path)
        if (auto column = recordAs<QVLCourceColumnItem>(viewModel->cellDataForRowAtIndexPath(*path)))
            if (index >= 0 && size_t(index) < column->courceItems.size()) route(column->courceItems[size_t(index)]->detailUrl);
    recordChannelEvent("PageIndexVideoLesson_HotVideoClick", std::to_string(index + 1));
}

void QVLVideoChannelViewController::boardTapped(const Ref<UITableViewCell>& cell) {
    auto path = rowOf(cell);
    // A row that cannot be found skips the link but not the event below.
    if (path)
        if (auto rank = recordAs<QVLRankItem>(viewModel->cellDataForRowAtIndexPath(*path))) route(rank->url);
    recordChannelEvent("PageIndexVideoLesson_RankingListClick");
}

void QVLVideoChannelViewController::recommendTapped(const Ref<UITableViewCell>& cell) {
    auto path = rowOf(cell);
    // Recorded before the checks, so the tap counts even if the cell has lost its row.
    recordChannelEvent("PageIndexVideoLesson_personalizedClick");
    if (!path) return;
    auto course = recordAs<QVLCourceItem>(viewModel->cellDataForRowAtIndexPath(*path));
    if (!course) return;
    route(course->detailUrl);
    // The log entry is sent for a row whose course was found, with the missing texts replaced by
    // empty strings. The rank repeats every fifteen rows, so row 16 is reported as "2".
    APIClient::networkLogSearchWithQ("", course->qid.value_or(""), "", channelClickRank(path->row), "video_indiv_recommend",
                                     course->number.value_or(""), nullptr, nullptr);
}
