/*
 * Runs the home page: a sectioned table under a search bar and a banner, filled from one JSON
 * reply. The cached reply is shown at load; later replies go from requestServer through
 * handleDataToUpdateView to Models::build, off the main thread, and applyModels swaps all lists in
 * on it and reloads. The table methods read only those lists, so counts, heights and cells agree
 * between reloads. Foreground and location events lead to refreshHome, which repeats an old
 * request or offers a change of city. Taps end in route for addresses or pushScreen for screens.
 */
#include "home/HomeViewController.h"

#include <cmath>

#include "app/Base/AppNotifications.h"
#include "app/Base/UserDefaultTool.h"
#include "ui/widgets/TutorialView.h"
#include "foundation/common/UIAlertView+Block.h"
#include "foundation/statistics/VXLogStat.h"
#include "home/Model/HomeCache.h"
#include "home/Model/ModelJson.h"
#include "home/View/home/HomeCourseConsultTableViewCell.h"
#include "home/View/home/HomeMetrics.h"
#include "home/View/prefer/PreferCourseCell.h"
#include "live/VXLiveCourseFloatView.h"
#include "location/service/LocationServer.h"
#include "network/api/APIClient+Account.h"
#include "network/api/APIClient+Statistics.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"
#include "ui/widgets/controls/FlowButton.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UIView+Borders.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kHideDeniedTipKey = "hideDeniedTip";

// The values are the table's section numbers, so they set the order on the page. A new section
// goes before kSectionCount and shifts its value, and each switch over sections below needs a case
// for it.
enum Section : long { kCategories = 0, kConsult = 1, kTabs = 2, kThemes = 3, kCustomize = 4, kSectionCount = 5 };

// A click event to the analytics SDK and to the statistics logger.
void logBoth(const std::string& event, const std::optional<std::string>& label = std::nullopt) {
    // Without a label the shorter calls are used, so an event that has none is not sent with an
    // empty text.
    if (label) {
        AnalyticsSDK::shared()->event(event, *label);
        VXLogStat::event(event, label, std::nullopt);
    } else {
        AnalyticsSDK::shared()->event(event);
        VXLogStat::event(event, std::nullopt);
    }
}

// Returns a reference into the given dictionary, so the dictionary must outlive its use. A missing
// key or a value that is not an object gives one shared null Json, which lets calls be nested
// without a test between them.
const Json& homeEntry(const Json& dictionary, const char* key) {
    static const Json none;
    return dictionary.is_object() && dictionary.contains(key) ? dictionary[key] : none;
}
}  // namespace

// The lists made from one reply, built off the main thread and swapped in on it.
struct HomeViewController::Models {
    // The reply with the time of its build added. It replaces resultDic, so the head row of the
    // last section can read the time from there.
    Json stamped;
    std::vector<Ref<BannerModel>> banners;
    std::vector<Ref<HomeCategoryModel>> subjects;
    Json consult;
    std::vector<Ref<HomeTabModel>> tabs;
    std::vector<Ref<HomeThemeModel>> themes;
    Ref<HomeThemeModel> customize;
    std::vector<Ref<PreferCourseModel>> customizeCells;

    // Takes the reply by value because it adds the time key to it. It touches no controller, which
    // lets it run on a background queue as well as directly from viewDidLoad's path.
    static Models build(Json result) {
        Models m;
        m.banners = BannerModel::initWithNSArrayDic(homeEntry(result, "banner_list"));
        m.subjects = HomeCategoryModel::initWithNSArrayDic(homeEntry(result, "category"));
        if (homeEntry(result, "focus").is_object()) m.consult = homeEntry(result, "focus");
        m.tabs = HomeTabModel::initWithNSArrayDic(homeEntry(result, "tabs"));
        m.themes = HomeThemeModel::initWithNSArrayDic(homeEntry(result, "block"));
        // Anything but an object is passed on as a null Json. The course rows are then made only
        // if a model came back, and an empty list hides the whole section.
        m.customize =
            HomeThemeModel::initWithDic(homeEntry(result, "recommend").is_object() ? homeEntry(result, "recommend") : Json());
        if (m.customize) m.customizeCells = PreferCourseModel::initWithNSArrayDic(m.customize->_list);
        // The time has to be set before the write and the move, so that the cached copy and the
        // one kept in memory carry the same value.
        result[HomeCache::kRequestTimeKey] = HomeCache::dateValue(NSDate::date());
        HomeCache::write(result);
        m.stamped = std::move(result);
        return m;
    }
};

// The three hooks share one pattern: a function-local static returned by reference, so that
// assigning to the result installs the hook for all later calls. A hook is empty until then, and
// the callers here test it before calling it.
std::function<void()>& HomeViewController::setBPushTagsHook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void(const Ref<UIViewController>&, std::function<void()>)>& HomeViewController::anonymousAdvisoryServiceHook() {
    static std::function<void(const Ref<UIViewController>&, std::function<void()>)> hook;
    return hook;
}
std::function<std::optional<HomeViewController::Contact>()>& HomeViewController::customWaiterHook() {
    static std::function<std::optional<Contact>()> hook;
    return hook;
}

// The observers' handlers capture a bare this, so they must be gone before the object is.
// Cancelling the request is only a saving, since its callbacks hold a weak reference.
HomeViewController::~HomeViewController() {
    if (op) op->cancel();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

// The choice is kept in the user defaults and therefore outlasts the run. A key that was never
// written reads as false, so the tip can appear until Cancel is pressed once.
bool HomeViewController::hideDeniedTip() { return NSUserDefaults::standardUserDefaults()->boolForKey(kHideDeniedTipKey); }
void HomeViewController::setHideDeniedTip(bool hide) { NSUserDefaults::standardUserDefaults()->setBool(hide, kHideDeniedTipKey); }

// --- loading

void HomeViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    // Has to come before handleDataToUpdateView, which uses searchBar and bannerView without
    // testing them.
    setUpView();
    Weak<HomeViewController> weak = self<HomeViewController>();
    // The table belongs to this controller, so a strong reference in its handler would make a
    // cycle and keep both alive.
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        if (auto me = weak.lock()) me->requestServer();
    });
    setShowsPullToRefresh(true);
    // The page is first filled from the cache, or from the fallback if the cache holds no object.
    // No request is sent here; the first one leaves from viewDidAppealedFistHangdle.
    Json cached = HomeCache::read();
    resultDic = cached.is_object() ? cached : HomeCache::fallback();
    // False builds and applies the models before the call returns, so the table has its rows when
    // viewDidLoad ends.
    handleDataToUpdateView(false);
    observeNotifications();
}

void HomeViewController::setUpView() {
    view()->setBackgroundColor(vx_grey_100());
    tableView->setContentInset({0, 0, 5, 0});
    tableView->setScrollIndicatorInsets({0, 0, 5, 0});

    // Outside a navigation stack there is no own bar; the search bar is made all the same.
    CGRect bar = customNavBar ? customNavBar->bounds() : CGRect{0, 0, view()->bounds().size.width, kNavBarHeight};
    // The top 20 points are left free for the status bar and the rest is the height: a bar of 64
    // points gives a search bar of 44.
    searchBar = make<HomeSearchBar>(CGRect{0, 20, bar.size.width, bar.size.height - 20});
    searchBar->setClipsToBounds(false);
    searchBar->setPlaceHolder(std::string("搜索学科或老师名字"));
    searchBar->delegate = std::static_pointer_cast<HomeSearchBarDelegate>(self<HomeViewController>());
    if (customNavBar) {
        customNavBar->barTintColor = vx_orange();
        customNavBar->setBackgroundImage(UIImage_utils::imageWithColor(vx_orange()), UIBarMetricsDefault);
        customNavBar->addSubview(searchBar);
    }

    CGFloat w = view()->bounds().size.width;
    // Keeps the proportions 640 to 240, rounded down to whole points: a width of 320 gives 120,
    // and 375 gives 140.625, so 140. The width is a CGFloat, so the division does not truncate by
    // itself.
    bannerView = make<BannerView>(CGRect{0, 0, w, std::floor(w * 240 / 640)});
    bannerView->delegate = std::static_pointer_cast<BannerViewDelegate>(self<HomeViewController>());

    auto footer = make<UIView>(CGRect{0, 0, w, 50});
    footer->setBackgroundColor(UIColor::clearColor());
    auto slogan = make<UIImageView>(CGRect{0, 9, w, 37});
    slogan->setImage(UIImage::imageNamed("ic_index_slogan_n"));
    slogan->contentMode = UIViewContentModeCenter;
    footer->addSubview(slogan);
    tableView->setTableFooterView(footer);
}

// These observers stay until the destructor removes them, so they also work while another screen
// covers this one. The one for a found location is separate: it is added and removed with each
// appearance.
void HomeViewController::observeNotifications() {
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self();
    center->addObserver(
        me, [this](const NSNotification&) { isOpenLocation = false; }, kAppLocationClosedNotification);
    // Signing in or out only marks the page. viewDidAppear sends the request, so nothing is loaded
    // for a page that is not being shown.
    center->addObserver(
        me, [this](const NSNotification&) { needRefresh_ = true; }, kAppLoginInNotification);
    center->addObserver(
        me, [this](const NSNotification&) { needRefresh_ = true; }, kAppLoginOutNotification);
    center->addObserver(
        me, [this](const NSNotification&) { enterBackground(); }, kAppEnterBackgroundNotification);
    center->addObserver(
        me, [this](const NSNotification&) { bannerView->pause(); }, UIApplicationWillResignActiveNotification);
    center->addObserver(
        me,
        [this](const NSNotification&) {
            // The banner may run only while the page is in a window. refreshHome is called in
            // either case because it makes its own test of visibility later.
            if (isViewLoaded() && view()->window()) bannerView->awake();
            refreshHome();
        },
        UIApplicationDidBecomeActiveNotification);
    center->addObserver(
        me, [this](const NSNotification&) { requestServer(); }, kAppHomeShouldRefreshNotification);
}

void HomeViewController::viewDidAppealedFistHangdle() {
    // Starts locating and then asks for the page at once. The request does not wait for a new
    // position; it uses the coordinates stored at that moment.
    server()->enterForegroundLocation();
    requestServer();
}

// Made at first use and then kept. The failure block holds the controller weakly, because the
// controller owns the server that holds the block.
Ref<LocationServer> HomeViewController::server() {
    if (server_) return server_;
    server_ = make<LocationServer>();
    Weak<HomeViewController> weak = weakSelf<HomeViewController>();
    // The server calls this only when access is denied.
    server_->setLocateFailBlock([weak](const Json&, const Ref<NSError>&) {
        auto me = weak.lock();
        if (!me || hideDeniedTip()) return;
        // Repeated failures must not stack alerts, so a new one is made only when the last is no
        // longer visible. The alert is also kept to recognise it in
        // alertView_clickedButtonAtIndex.
        if (me->locationOffAlert_ && me->locationOffAlert_->isVisible()) return;
        me->locationOffAlert_ = LocationServer::makeSettingsAlert(std::static_pointer_cast<UIAlertViewDelegate>(me));
        me->locationOffAlert_->show();
    });
    return server_;
}

void HomeViewController::alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) {
    // The comparison is by identity, so a click on another alert that has this object as its
    // delegate is ignored. The city prompt has no delegate and answers through its own block.
    if (alert != locationOffAlert_) return;
    // Cancel is remembered for good and stops later tips. The index is then passed on for either
    // button, and openSettingsForButton decides what it means.
    if (index == alert->cancelButtonIndex) setHideDeniedTip(true);
    LocationServer::openSettingsForButton(index);
}

// Shows the pictures of the first-use guide over the whole tab screen. It can be called at each
// appearance: once the stored flag is set it returns at once. Without a tab bar controller it
// returns before setting the flag, so a later appearance tries again.
void HomeViewController::showHelpGuideIfNeeded() {
    auto store = UserDefaultTool::shareInstance();
    if (store->isUsedHelpHomePage()) return;
    auto tabs = tabBarController();
    if (!tabs) return;
    // Set before the overlay is built, so a second call already waiting on the main queue finds it
    // and does not show the guide twice.
    store->setIsUsedHelpHomePage(true);
    const Ref<UIView> host = tabs->view();
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat scale = UIScreen::mainScreen()->scale();
    auto canvas = make<UIView>(CGRect{{0, 0}, screen});
    canvas->accessibilityIdentifier = "home.guide";

    auto recommendPicture = UIImage::imageNamed("help_recommend");
    const CGSize recommendSize = recommendPicture ? recommendPicture->size() : CGSize{};
    // The first section has no row when there are no subjects, and asking for the rectangle of row
    // 0 would then be invalid. The section's own rectangle stands in for it.
    const CGRect firstRowInTable = tableView->numberOfRowsInSection(0) > 0
                                       ? tableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))
                                       : tableView->rectForSection(0);
    // The canvas covers the tab controller's view, so the row must be measured in that view's
    // coordinates; this also accounts for the scroll offset.
    const CGRect firstRow = tableView->convertRectToView(firstRowInTable, host);
    auto recommend = make<UIImageView>(recommendPicture);
    // Puts the picture's right edge at three quarters of the width less 20, and 8 points further
    // left at scale 3. At width 320 and scale 2 the edge is at 300 * 0.75 = 225, so a picture 100
    // wide starts at 125.
    CGFloat recommendX = (screen.width - 20) * 0.75 - recommendSize.width - (scale >= 3 ? 8 : 0);
    recommend->setFrame({{recommendX, firstRow.origin.y - recommendSize.height + 60}, recommendSize});
    canvas->addSubview(recommend);

    auto threePicture = UIImage::imageNamed("help_three");
    const CGSize threeSize = threePicture ? threePicture->size() : CGSize{};
    // On these screens the gap grows with the width, where 320 is the base: 375 wide gives 95 *
    // 375 / 320, about 111. Other screens keep 95.
    const bool scaledGap = scale >= 3 || (scale == 2 && screen.height == 667);
    const CGFloat gap = scaledGap ? 95 * screen.width / 320 : 95;
    auto three = make<UIImageView>(threePicture);
    three->setFrame({{(screen.width - threeSize.width) / 2, CGRectGetMaxY(recommend->frame()) + gap}, threeSize});
    canvas->addSubview(three);

    auto movingPicture = UIImage::imageNamed("help_house_moving");
    const CGSize movingSize = movingPicture ? movingPicture->size() : CGSize{};
    // The right edge lies a little to the left of the third quarter line. At 375 by 667 a quarter
    // is rounded up to 94, so the edge is at 282 - 25 = 257; at 320 by 568 it is at 240 - 20 =
    // 220.
    const CGFloat quarter = std::ceil(screen.width / 4);
    const bool shortScreen = screen.height == 480 || screen.height == 568;
    auto moving = make<UIImageView>(movingPicture);
    moving->setFrame(
        {{3 * quarter - movingSize.width - (shortScreen ? 20 : 25), screen.height - movingSize.height - 10}, movingSize});
    canvas->addSubview(moving);

    auto overlay = TutorialView::showTutorialViewAddedTo(host, canvas);
    if (!overlay) return;
    // The overlay is shown on the host, so a strong reference to the host in its block could keep
    // both alive.
    Weak<UIView> weakHost = host;
    overlay->dismissBlock = [weakHost] {
        if (auto view = weakHost.lock()) TutorialView::hideRecordViewForView(view);
    };
}

// Asks for the whole page with the stored city and position; with no city stored the id is 0.
// Callers need not check for a running request, since the previous one is cancelled first. The
// stored position is read as latitude, longitude but passed as longitude, latitude, so the order
// of the arguments matters.
void HomeViewController::requestServer() {
    auto store = UserDefaultTool::shareInstance();
    auto city = store->getCity();
    const int64_t cityId = city ? city->city_id : 0;
    auto [lat, lng] = store->getLocate();
    if (op) op->cancel();
    Weak<HomeViewController> weak = self<HomeViewController>();
    op = APIClient::networkStudent_center_index4WithCity(
        cityId, lng, lat,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->op = nullptr;
            // A refused reply leaves the shown content, the refresh time and needRefresh_ as they
            // were. Only the pull indicator is stopped, and the next appearance asks again if the
            // page was marked.
            if (!response || response->code != 1) {
                me->stopRefreshing();
                return;
            }
            // Set on success only, so the age tested in refreshHome counts from the last good
            // reply.
            me->timeIntervalSinceLastRefresh = NSDate::date().timeIntervalSince1970();
            // Later steps add a key to this value, which needs an object. A result of another type
            // becomes an empty object, and the page then shows no sections.
            me->resultDic = response->result.is_object() ? response->result : Json::object();
            auto defaults = UserDefaultTool::shareInstance();
            defaults->setHfVideos(homeEntry(me->resultDic, "video_urls").is_object() ? homeEntry(me->resultDic, "video_urls")
                                                                                     : Json());
            // This refers into resultDic, so resultDic must not be replaced before the text has
            // been stored. A placeholder that is not a string clears the stored one.
            const Json& placeholder = homeEntry(homeEntry(me->resultDic, "search_bar"), "placeholder");
            defaults->setPlacehold(placeholder.is_string() ? std::optional<std::string>(placeholder.get<std::string>())
                                                           : std::nullopt);
            me->handleDataToUpdateView(true);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) {
                me->op = nullptr;
                me->stopRefreshing();
            }
        });
}

// Takes resultDic to the screen in two stages. Stored settings and the search bar are updated at
// once on the calling thread, which must be the main one as views are touched. The models are then
// built either in place or, with inBackground, on a global queue and handed back to the main
// queue.
void HomeViewController::handleDataToUpdateView(bool inBackground) {
    // Cleared when data arrives and not when the request is sent, so a request that fails leaves
    // the mark for the next appearance.
    needRefresh_ = false;
    LoadFailedView::hideFailedViewForView(view());
    // A null check-in flag is stored as no value rather than as a null object.
    const Json& checkin = homeEntry(resultDic, "has_checkin");
    auto defaults = NSUserDefaults::standardUserDefaults();
    if (checkin.is_null()) defaults->removeObjectForKey("has_checkin");
    else defaults->setObject(checkin, "has_checkin");
    auto store = UserDefaultTool::shareInstance();
    // The reply's city is taken only when none is stored, so it cannot replace the user's choice.
    // This comes before the search bar is set, so a first city shows up there at once.
    if (!store->getCity())
        if (auto city = CityModel::initWithDic(homeEntry(resultDic, "city"))) store->setCity(city);
    if (setBPushTagsHook()) setBPushTagsHook()();
    if (auto placeholder = store->getPlacehold()) searchBar->setPlaceHolder(*placeholder);
    auto current = store->getCity();
    searchBar->setLocateCity(current ? current->name.value_or("") : "");

    if (!inBackground) {
        applyModels(Models::build(resultDic));
        return;
    }
    Weak<HomeViewController> weak = self<HomeViewController>();
    // The block gets its own copy, because the member may be replaced on the main thread while the
    // models are being built.
    Json reply = resultDic;
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_HIGH, 0), [weak, reply] {
        // Held by a shared pointer so that passing the block to the main queue does not copy the
        // lists.
        auto models = std::make_shared<Models>(Models::build(reply));
        dispatch_async(dispatch_get_main_queue(), [weak, models] {
            if (auto me = weak.lock()) me->applyModels(*models);
        });
    });
}

// Must run on the main thread. All lists are replaced together and the table is reloaded straight
// after; a table still holding old row counts could otherwise ask for a theme past the end of the
// new list.
void HomeViewController::applyModels(const Models& models) {
    resultDic = models.stamped;
    banners = models.banners;
    subjects = models.subjects;
    consultModel = models.consult;
    tabs = models.tabs;
    themes = models.themes;
    customize = models.customize;
    customizeCells = models.customizeCells;
    updateUIForDisplay();
    stopRefreshing();
}

// Without banners the header is removed altogether, so no empty strip stays above the first
// section.
void HomeViewController::updateUIForDisplay() {
    if (!banners.empty()) {
        bannerView->setData(banners);
        tableView->setTableHeaderView(bannerView);
        // A reply can arrive while the app is inactive, after the pause sent on resigning. The
        // banner is paused again here, and the observer for becoming active wakes it.
        if (UIApplication::sharedApplication()->applicationState() != UIApplicationStateActive) bannerView->pause();
    } else {
        tableView->setTableHeaderView(nullptr);
    }
    tableView->reloadData();
}

void HomeViewController::stopRefreshing() {
    if (auto pull = UIScrollView_PullToRefresh::pullToRefreshView(tableView)) pull->stopAnimating();
}

// --- hourly refresh and city prompt

bool HomeViewController::isVisibleScreen() {
    // Visible means loaded and in a window, on top of the navigation stack, and with nothing
    // presented by the navigation controller. Without a navigation controller only the first test
    // counts.
    if (!isViewLoaded() || !view()->window()) return false;
    auto nav = navigationController();
    if (nav && nav->topViewController() != self<UIViewController>()) return false;
    if (nav && nav->presentedViewController()) return false;
    return true;
}

// Waits half a second and only then looks at the state, so a screen pushed or a tab changed in the
// meantime is taken into account. Nothing happens unless a location has been reported and not
// closed since. The reload and the city prompt have separate conditions, and one call may do both.
void HomeViewController::refreshHome() {
    Weak<HomeViewController> weak = self<HomeViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 2), dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me || !me->isOpenLocation) return;
        const double now = NSDate::date().timeIntervalSince1970();
        // timeIntervalSinceLastRefresh holds a moment in seconds since 1970, not a length of time.
        // It is 0 until a request has succeeded, and the difference would then look like decades,
        // hence the test against 0.
        if (me->isVisibleScreen() && me->timeIntervalSinceLastRefresh > 0 &&
            now - me->timeIntervalSinceLastRefresh > kHourlyRefreshSeconds)
            me->requestServer();
        auto defaults = NSUserDefaults::standardUserDefaults();
        if (defaults->integerForKey("SelectedTabBarIndex") != 0) return;
        auto version = jsonAsText(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString"));
        // The key ends in the app's version, so version 5.2 reads "springFirstLoginStr5.2". A new
        // version starts without the flag, and there is no city prompt until it has been set.
        if (defaults->boolForKey("springFirstLoginStr" + version.value_or("")) && me->isVisibleScreen())
            me->requestTheCurrentCity();
    });
}

void HomeViewController::requestTheCurrentCity() {
    auto [lat, lng] = UserDefaultTool::shareInstance()->getLocate();
    char latText[32], lngText[32];
    // The service takes text: %f writes six decimals, so 39.9 is sent as 39.900000. The size
    // passed keeps the write inside the buffer.
    std::snprintf(latText, sizeof latText, "%f", lat);
    std::snprintf(lngText, sizeof lngText, "%f", lng);
    Weak<HomeViewController> weak = self<HomeViewController>();
    APIClient::networkAreaGetCurrentCityWithLat(
        std::string(latText), std::string(lngText),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || !response || response->code != 1) return;
            me->handleDataForCity(CityModel::initWithDic(homeEntry(response->result, "current_city")));
        },
        nullptr);
}

// Offers to switch to the located city. Nothing is asked if it is the current city or the one last
// declined: with city 1 stored and 2 declined, locating 2 stays silent while 3 asks. Only one
// declined city is remembered, so declining 3 lets 2 be offered again.
void HomeViewController::handleDataForCity(const Ref<CityModel>& located) {
    if (!located) return;
    auto store = UserDefaultTool::shareInstance();
    auto current = store->getCity();
    auto declined = store->getCancleCity();
    if (current && located->city_id == current->city_id) return;
    if (declined && located->city_id == declined->city_id) return;
    // The alert is kept after it has been answered and is cleared only by enterBackground, so
    // there is at most one prompt between two visits to the background.
    if (alertView) return;
    const std::string name = located->name.value_or("");
    alertView = make<UIAlertView>("", "系统定位到您在" + name + "，需要切换至" + name + "吗？", nullptr,
                                  std::optional<std::string>("取消"), std::vector<std::string>{"确定"});
    Weak<HomeViewController> weak = self<HomeViewController>();
    UIAlertView_Block::showAlertViewWithCompleteBlock(alertView, [weak, located](long index) {
        auto me = weak.lock();
        // A negative index comes from enterBackground and means that the user gave no answer, so
        // neither city is stored.
        if (!me || index < 0) return;
        auto defaults = UserDefaultTool::shareInstance();
        if (index == 0) {
            defaults->setCancleCity(located);
        } else {
            // Stored before the request, because requestServer reads the city from the store.
            defaults->setCity(located);
            me->requestServer();
        }
    });
}

void HomeViewController::enterBackground() {
    // Dismissed with -1 so that the prompt's block can tell this from both buttons. Dropping the
    // reference afterwards allows a new prompt when the app returns.
    if (alertView && alertView->isVisible()) alertView->dismissWithClickedButtonIndex(-1, true);
    alertView = nullptr;
}

// --- life cycle

void HomeViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent);
    // Read again at each appearance, since the city may have been changed on another screen.
    auto city = UserDefaultTool::shareInstance()->getCity();
    searchBar->setLocateCity(city ? city->name.value_or("") : "");
    Weak<HomeViewController> weak = weakSelf<HomeViewController>();
    // Puts the guide off until this call has returned, as it measures table rows and needs the tab
    // bar controller.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->showHelpGuideIfNeeded();
    });
}

void HomeViewController::viewDidAppear(bool animated) {
    BaseTableViewController::viewDidAppear(animated);
    VXLiveCourseFloatView::shareInstance()->vxLiveHelpViewhandleViewDidAppear(self<UIViewController>());
    // Added at each appearance and removed by name in viewDidDisappear. The two must stay paired,
    // or a second appearance would leave two observers and run refreshHome twice for one location.
    NSNotificationCenter::defaultCenter()->addObserver(
        self(),
        [this](const NSNotification&) {
            isOpenLocation = true;
            refreshHome();
        },
        kAppLocateSuccessNotification);
    // The mark set by signing in or out while the page was covered is acted on here.
    if (needRefresh_) requestServer();
    bannerView->awake();
}

void HomeViewController::viewWillDisappear(bool animated) {
    BaseTableViewController::viewWillDisappear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault);
    VXLiveCourseFloatView::shareInstance()->vxLiveHelpViewhandleViewWillDisAppear(self<UIViewController>());
    view()->endEditing(true);
}

void HomeViewController::viewDidDisappear(bool animated) {
    BaseTableViewController::viewDidDisappear(animated);
    // Names the notification, so the observers from observeNotifications stay in place.
    NSNotificationCenter::defaultCenter()->removeObserver(this, kAppLocateSuccessNotification);
    bannerView->pause();
}

// --- table

long HomeViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return kSectionCount; }

// An empty section keeps its number and returns 0 rows, so the section constants hold whatever the
// reply contains. The last section adds a head and a foot to its courses: 3 courses give 5 rows,
// with row 0 the head, rows 1 to 3 the courses and row 4 the foot.
long HomeViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    switch (section) {
        case kCategories: return subjects.empty() ? 0 : 1;
        case kConsult: return consultModel.is_object() ? 1 : 0;
        case kTabs: return tabs.empty() ? 0 : 1;
        case kThemes: return static_cast<long>(themes.size());
        case kCustomize: return customizeCells.empty() ? 0 : static_cast<long>(customizeCells.size()) + 2;
        default: return 0;
    }
}

namespace {
// Takes a cell from the table's pool or makes one. Each identifier must belong to one class, since
// a pooled cell of another class fails the cast and is replaced by a new one. Through made the
// caller learns that the cell is new and needs its one-time setup, such as the delegate.
template <class Cell> Ref<Cell> reuse(const Ref<UITableView>& table, const std::string& identifier, bool* made = nullptr) {
    auto cell = std::dynamic_pointer_cast<Cell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (made) *made = !cell;
    if (!cell) {
        cell = make<Cell>(UITableViewCellStyleDefault, identifier);
        CGRect f = cell->frame();
        // A new cell does not yet have the table's width, so it is set here for any layout that
        // depends on it.
        f.size.width = table->bounds().size.width;
        cell->setFrame(f);
    }
    return cell;
}
}  // namespace

// Chooses and prepares the cell. Only the last section is filled with data here; the cells of the
// other sections get theirs in tableView_willDisplayCell_forRowAtIndexPath, just before they are
// shown.
Ref<UITableViewCell> HomeViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                         const NSIndexPath& indexPath) {
    auto me = self<HomeViewController>();
    bool made = false;
    switch (indexPath.section) {
        case kCategories: {
            auto cell = reuse<HomeCategoryCell>(table, "HomeCategoryCell", &made);
            if (made) cell->delegate = std::static_pointer_cast<HomeCategoryCellDelegate>(me);
            return cell;
        }
        case kConsult: return reuse<HomeCourseConsultTableViewCell>(table, "HomeCourseConsultCell");
        case kTabs: {
            auto cell = reuse<HomeSecTabsViewCell>(table, "HomeSecTabsViewCell", &made);
            if (made) cell->delegate = std::static_pointer_cast<HomeSecTabsViewCellDelegate>(me);
            return cell;
        }
        case kThemes: {
            auto theme = themes.at(static_cast<size_t>(indexPath.row));
            // The theme's text picks the cell class, and a missing or unknown text falls to
            // WonderfulActivityCell. The height method repeats this choice, so a new kind has to
            // be added in both.
            const std::string kind = theme->theme.value_or("");
            Ref<UITableViewCell> cell;
            if (kind == "rich") {
                auto c = reuse<HomeVideoClassCell>(table, "homeVideoClassCell", &made);
                if (made) c->delegate = std::static_pointer_cast<HomeVideoClassCellDelegate>(me);
                cell = c;
            } else if (kind == "text") {
                auto c = reuse<HomeInterestSubjectCell>(table, "HomeInterestSubjectCell", &made);
                if (made) c->delegate = std::static_pointer_cast<HomeInterestSubjectCellDelegate>(me);
                cell = c;
            } else if (kind == "card") {
                auto c = reuse<HomeLocalGoodTeacherCell>(table, "LocalGoodTeacherCell", &made);
                if (made) c->delegate = std::static_pointer_cast<LocalGoodTeacherCellDelegate>(me);
                cell = c;
            } else {
                auto c = reuse<WonderfulActivityCell>(table, "WonderfulActivityCell", &made);
                if (made) c->delegate = std::static_pointer_cast<WonderfulActivityCellDelegate>(me);
                cell = c;
            }
            cell->setBackgroundColor(UIColor::clearColor());
            return cell;
        }
        case kCustomize: {
            const long n = static_cast<long>(customizeCells.size());
            if (indexPath.row == 0) {
                auto cell = reuse<HomeCustomizeHeadCell>(table, "homeCustomizeHeadCell", &made);
                if (made) cell->delegate = std::static_pointer_cast<HomeCustomizeHeadCellDelegate>(me);
                cell->setBackgroundColor(UIColor::clearColor());
                cell->setData(customize);
                // The time comes from the stamp that Models::build put into the reply, which
                // applyModels has stored in resultDic.
                cell->setUpdateDate(HomeCache::date(homeEntry(resultDic, HomeCache::kRequestTimeKey)));
                return cell;
            }
            if (indexPath.row <= n) {
                auto cell = reuse<PreferCourseCell>(table, "PreferCourseCell", &made);
                // The border is added only to a new cell; doing it at each reuse would pile up one
                // border on another.
                if (made) {
                    cell->setBackgroundColor(UIColor::clearColor());
                    cell->selectionStyle = UITableViewCellSelectionStyleNone;
                    UIView_Borders::addBottomBorderWithHeight(cell, HomeMetrics::pixel(), vx_grey_200());
                }
                // Row 0 is the head, so row 1 shows course 0.
                cell->setData(customizeCells[static_cast<size_t>(indexPath.row - 1)]);
                return cell;
            }
            auto cell = reuse<HomeCustomizeFootCell>(table, "homeCustomizeFootCell");
            cell->setBackgroundColor(UIColor::clearColor());
            cell->selectionStyle = UITableViewCellSelectionStyleNone;
            return cell;
        }
        default: return make<UITableViewCell>();
    }
}

// Must follow the same branches as the cell method, or a row gets the height of another class.
// Only WonderfulActivityCell is given the theme, so only its height can depend on the content; the
// others are asked with a null value.
std::optional<CGFloat> HomeViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                             const NSIndexPath& indexPath) {
    switch (indexPath.section) {
        case kCategories: return HomeCategoryCell::hegihtForObject(Json());
        case kConsult: return HomeCourseConsultTableViewCell::hegihtForCell();
        case kTabs: return HomeSecTabsViewCell::hegihtForObject(Json());
        case kThemes: {
            auto theme = themes.at(static_cast<size_t>(indexPath.row));
            const std::string kind = theme->theme.value_or("");
            if (kind == "rich") return HomeVideoClassCell::hegihtForObject(Json());
            if (kind == "text") return HomeInterestSubjectCell::hegihtForObject(Json());
            if (kind == "card") return HomeLocalGoodTeacherCell::hegihtForObject(Json());
            return WonderfulActivityCell::hegihtForObject(theme);
        }
        case kCustomize: {
            const long n = static_cast<long>(customizeCells.size());
            if (indexPath.row == 0) return HomeCustomizeHeadCell::heightWithData(Json());
            if (indexPath.row <= n) return PreferCourseCell::heightWithData(Json());
            return HomeCustomizeFootCell::heightWithData(Json());
        }
        default: return 0;
    }
}

// Fills the cell just before it is shown. The class is found by casting, and a cell that matches
// no cast is left as it is. A theme row also reports its name each time it comes into view, so
// scrolling back to it reports it again.
void HomeViewController::tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&, const Ref<UITableViewCell>& cell,
                                                                     const NSIndexPath& indexPath) {
    switch (indexPath.section) {
        case kCategories:
            if (auto c = std::dynamic_pointer_cast<HomeCategoryCell>(cell)) c->setCategoryModels(subjects);
            break;
        case kConsult:
            if (auto c = std::dynamic_pointer_cast<HomeCourseConsultTableViewCell>(cell)) c->setModel(consultModel);
            break;
        case kTabs:
            if (auto c = std::dynamic_pointer_cast<HomeSecTabsViewCell>(cell)) c->setTabs(tabs);
            break;
        case kThemes: {
            auto theme = themes.at(static_cast<size_t>(indexPath.row));
            if (auto c = std::dynamic_pointer_cast<HomeVideoClassCell>(cell)) c->setThemeModel(theme);
            else if (auto c = std::dynamic_pointer_cast<HomeInterestSubjectCell>(cell)) c->setThemeModel(theme);
            else if (auto c = std::dynamic_pointer_cast<HomeLocalGoodTeacherCell>(cell)) c->setThemeModel(theme);
            else if (auto c = std::dynamic_pointer_cast<WonderfulActivityCell>(cell)) c->setThemeModel(theme);
            AnalyticsSDK::shared()->event("pageIndexSectionShow", theme->name.value_or(""));
            break;
        }
        case kCustomize: AnalyticsSDK::shared()->event("pageIndexSectionShow", std::string("为你定制")); break;
        default: break;
    }
}

// Handles the consult row and the course rows; taps in other sections return without effect here,
// as their cells report through delegates.
void HomeViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    if (indexPath.section == kConsult) {
        logBoth("Consultant_click");
        // An anonymous user goes to the hook's advisory service, and a signed-in one to a chat
        // with the contact from customWaiterHook. Without a contact the tap is logged and no
        // screen opens.
        if (UserDefaultTool::shareInstance()->isAnonymous()) {
            if (anonymousAdvisoryServiceHook()) anonymousAdvisoryServiceHook()(self<UIViewController>(), [] {});
        } else {
            auto contact = customWaiterHook() ? customWaiterHook()() : std::nullopt;
            if (!contact) return NSLog("home: no customer-service contact to chat with");
            pushScreen(kChatViewController.make(contact->userId, contact->userRole, 0));
        }
        return;
    }
    const long n = static_cast<long>(customizeCells.size());
    // Leaves only rows 1 to n: the head and the foot are not courses, and the index row - 1 below
    // relies on this.
    if (indexPath.section != kCustomize || indexPath.row < 1 || indexPath.row > n) return;
    auto course = customizeCells[static_cast<size_t>(indexPath.row - 1)];
    APIClient::networkCourseAnalyzeWithType("course_recommend", textOrNull(course->a_type), textOrNull(course->qid),
                                            textOrNull(course->class_course_number), nullptr, nullptr);
    // A course without an address opens nothing, but the row is still deselected and the tap still
    // reported.
    if (course->detail_url && !course->detail_url->empty()) {
        logBoth("PageIndexIndividuationSKU");
        route(course->detail_url);
    }
    table->deselectRowAtIndexPath(indexPath, true);
    // The row number is sent as it is, so the first course is reported as position 1.
    APIClient::networkLogSearchWithQ("", textOrNull(course->qid), textOrNull(course->teacher_number),
                                     std::to_string(indexPath.row), "course_recommend", textOrNull(course->number), nullptr,
                                     nullptr);
}

void HomeViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    const CGFloat y = scrollView->contentOffset().y, height = scrollView->bounds().size.height;
    // True once the visible part reaches past the end of the content. With a height of 600 and
    // content of 1500, y must exceed 900. Content shorter than the view meets this at y = 0.
    if (height > scrollView->contentSize().height - y)
        AnalyticsSDK::shared()->event("pageIndexSectionShow", std::string("滑动底部"));
    // Two limits keep the button from flickering. With a height of 600 it appears beyond 600 and
    // stays until y falls below 40; between them nothing changes. Hiding uses the member and not
    // popButton(), so that no button is made just to be hidden.
    if (y > height) popButton()->showFlowButton();
    else if (y < 40 && popButton_) popButton_->hideFlowButton();
}

// Made when first needed and added above the table. It starts right below the bottom edge and
// leaves 59 - 44 = 15 points free on the right.
Ref<FlowButton> HomeViewController::popButton() {
    if (popButton_) return popButton_;
    CGRect b = view()->bounds();
    popButton_ = make<FlowButton>(CGRect{b.size.width - 59, b.size.height, 44, 44});
    popButton_->setBackgroundImage(UIImage::imageNamed("ic_top_black_n.png"), UIControlStateNormal);
    popButton_->setTransformY(-50);
    popButton_->addTarget(self<HomeViewController>(), &HomeViewController::popButtonAction, UIControlEventTouchUpInside);
    view()->addSubview(popButton_);
    return popButton_;
}

void HomeViewController::popButtonAction() {
    // The top of the content is at minus the top inset, not at 0; the two are the same only while
    // that inset is 0.
    tableView->setContentOffset({0, -tableView->contentInset().top}, true);
    tableView->bounces = true;
}

// --- taps

void HomeViewController::route(const std::optional<std::string>& url) {
    // Accepts a missing or empty address and does nothing, so callers can pass a model's field
    // unchecked.
    if (!url || url->empty()) return;
    VXSURLScheme::sendTotarget_handleWithUrl(self(), *url);
}

void HomeViewController::pushScreen(const Ref<UIViewController>& screen) {
    if (!screen || !navigationController()) return;
    // Has to be set before the push, which is when the navigation controller looks at it.
    screen->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(screen, true);
}

void HomeViewController::bannerView_selectData(const Ref<BannerView>&, const Ref<BannerModel>& data) {
    logBoth("pageIndexBanner");
    if (data) route(data->webUrl);
}

void HomeViewController::homeCategoryCell_didSelectBtnIndex(const Ref<HomeCategoryCell>& cell, long index) {
    // The index is checked against the models the cell itself holds, not against subjects, so a
    // tap opens what the cell was showing.
    const auto& models = cell->categoryModels();
    if (index < 0 || index >= static_cast<long>(models.size())) return;
    auto category = models[static_cast<size_t>(index)];
    logBoth("PageIndexCategoryClick", category->name.value_or(""));
    route(category->url);
}

void HomeViewController::homeSecTabsViewCell_didSelectWithModel(const Ref<HomeSecTabsViewCell>&, const Ref<HomeTabModel>& tab) {
    // A tab without an address is neither reported nor opened. Categories differ: their tap is
    // reported first, and route then drops an empty address.
    if (!tab || !tab->url || tab->url->empty()) return;
    logBoth("PageIndexActivityClick", tab->name.value_or(""));
    route(tab->url);
}

void HomeViewController::homeVideoClassCell_didSelectWithModel(const Ref<HomeVideoClassCell>&,
                                                               const Ref<VideoClassModel>& model) {
    // The model is shared, so this value stays with it after the tap. The report below sends the
    // same one.
    model->qid = "1";
    APIClient::networkCourseAnalyzeWithType("home_page", textOrNull(model->a_type), "1", textOrNull(model->class_course_number),
                                            nullptr, nullptr);
    route(model->url);
}

void HomeViewController::homeVideoClassCellClickMoreButton(const Ref<HomeVideoClassCell>& cell) {
    if (cell->themeModel()) route(cell->themeModel()->url);
}

void HomeViewController::homeInterestSubjectCell_didSelectWithModel(const Ref<HomeInterestSubjectCell>&,
                                                                    const Ref<InterestSubjectModel>& model) {
    if (model) route(model->url);
}

void HomeViewController::homeLocalGoodTeacherCell_didSelectBtnIndex(const Ref<HomeLocalGoodTeacherCell>& cell, long index) {
    // A negative index would become a huge number in the cast, so it is refused first. The upper
    // end is left to itemAt, whose result is tested before use.
    if (!cell->themeModel() || index < 0) return;
    if (auto teacher = cell->themeModel()->itemAt<HomeLocalTeacherModel>(static_cast<size_t>(index))) route(teacher->url);
}

void HomeViewController::homeLocalGoodTeacherCellClickMoreButton(const Ref<HomeLocalGoodTeacherCell>& cell) {
    if (cell->themeModel()) route(cell->themeModel()->url);
}

void HomeViewController::wonderfulActivityCell_didSelectWithModel(const Ref<WonderfulActivityCell>&,
                                                                  const Ref<HomeActivityModel>& model) {
    // Follows the rule of the tabs: no address, no report. Both use the same event name and differ
    // only by label.
    if (!model || !model->url || model->url->empty()) return;
    logBoth("PageIndexActivityClick", model->name.value_or(""));
    route(model->url);
}

void HomeViewController::homeCustomizeHeadCellClickMoreButton(const Ref<HomeCustomizeHeadCell>& cell) {
    if (!cell->data() || !cell->data()->url || cell->data()->url->empty()) return;
    logBoth("PageIndexInterestLabel");
    route(cell->data()->url);
}

void HomeViewController::homeSearchBarShouldBeginEditing(const Ref<HomeSearchBar>&) {
    logBoth("pageIndexSearch");
    auto nav = navigationController();
    auto entryScreen = kSearchTipViewController.make(nav, 0UL);
    // Pushed without animation and not through pushScreen, which would animate it and hide the
    // bottom bar.
    if (entryScreen && nav) nav->pushViewController(entryScreen, false);
}

void HomeViewController::homeSearchBarChatButtonClicked(const Ref<HomeSearchBar>&) {
    Weak<HomeViewController> weak = self<HomeViewController>();
    // Weak, because the closure may be handed to loginAction and outlive this page. If the page is
    // gone by then, nothing is pushed.
    auto open = [weak] {
        if (auto me = weak.lock()) me->pushScreen(kContactViewController.make());
    };
    // An anonymous user must sign in first, and the same closure is passed along to open the
    // screen. The click is reported only for a user who is already signed in.
    if (UserDefaultTool::shareInstance()->isAnonymous()) return loginAction(open);
    logBoth("PageIndexInformation");
    open();
}

void HomeViewController::homeSearchBarScanButtonClicked(const Ref<HomeSearchBar>&) {
    Weak<HomeViewController> weak = self<HomeViewController>();
    // Works like the chat button: one weak closure serves both the direct way and the one through
    // loginAction.
    auto open = [weak] {
        if (auto me = weak.lock()) me->pushScreen(kScanQRViewController.make());
    };
    if (UserDefaultTool::shareInstance()->isAnonymous()) return loginAction(open);
    logBoth("PageIndexScan");
    open();
}

void HomeViewController::homeSearchBarLocateButtonClicked(const Ref<HomeSearchBar>&) {
    logBoth("PageIndexChangeCity");
    // Open to anonymous users as well. The city screen gets only a weak reference to this page,
    // and viewWillAppear puts the stored city into the search bar on return.
    pushScreen(kSelectCityViewController.make(weakSelf<UIViewController>()));
}
