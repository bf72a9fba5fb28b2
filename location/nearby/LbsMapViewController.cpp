/*
 * Drives the map page from the search centre and radius kept on the parent screen. The search
 * button, a long press and the locate button write a new centre and radius there and then call
 * requestServer, which clears the pins, sends a numbered request and lets handleDataToUpdateView
 * draw the reply. A tapped teacher pin opens a card over the map, and a tapped cluster pin opens a
 * list in a bottom sheet. Delegates are attached while the page is on screen and detached as it
 * leaves, and needRefresh decides whether coming back reloads the map.
 */
#include "location/nearby/LbsMapViewController.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/permissions/JLLocationPermission.h"
#include "location/maps/LBSMapSupport.h"
#include "location/nearby/LbsAroundTeacherRequest.h"
#include "location/service/LocationServer.h"
#include "location/maps/TeacherAnnotation.h"
#include "location/maps/TeacherAnnotationView.h"
#include "location/maps/TeacherGroupAnnotation.h"
#include "location/maps/TeacherGroupAnnotationView.h"
#include "network/api/APIClient+Map.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
constexpr CGFloat kSearchBtnWidth = 147, kSearchInfoWidth = 225, kButtonMargin = 12;

// Reads a coordinate sent as text. Missing or unreadable text gives 0, so one bad value cannot
// stop the other pins from being made; "31.2" gives 31.2.
double degrees(const std::optional<std::string>& text) {
    try {
        return text ? std::stod(*text) : 0;
    } catch (...) {
        return 0;
    }
}
// The spinner of a map request stands on the key window; it goes as soon as the answer comes.
void hideLoadingHUD() {
    auto window = UIApplication::sharedApplication()->keyWindow();
    // Without a key window there is nothing to walk.
    if (!window) return;
    // A copy: a hidden spinner leaves the window's subviews while they are walked.
    const std::vector<Ref<UIView>> subviews = window->subviews();
    // Hides each HUDView lying directly on the window, whoever put it there, which is why the
    // reply handlers check the request number before calling this.
    for (const auto& subview : subviews)
        if (auto hud = cast<HUDView>(subview)) hud->hide(false);
}
}  // namespace

std::string LbsMapViewController::searchInfoTitle(double radius, int64_t total, int64_t shown) {
    std::string distance =
        radius >= 1 ? fmt::format("{}公里", static_cast<int>(radius)) : fmt::format("{}米", static_cast<int>(radius * 1000));
    std::string count = total > shown ? fmt::format("共{}位老师,展示前{}位老师", total, shown) : fmt::format("共{}位老师", shown);
    return distance + "内," + count;
}

double LbsMapViewController::radiusFromMap() const {
    // The ground distance between the middles of the visible rect's top and bottom edges, so the
    // radius is in metres at any latitude, not in flat-map units.
    MapRect visible = mapView->visibleMapRect();
    MapPoint top{MapRectGetMidX(visible), visible.origin.y};
    MapPoint bottom{MapRectGetMidX(visible), visible.origin.y + visible.size.height};
    // Halved because the rect spans the whole height, then divided by 1000 for kilometres: 3000
    // metres from top to bottom gives 1.5.
    return MetersBetweenMapPoints(top, bottom) * 0.5 / 1000;
}

void LbsMapViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("地图模式");
    needRefresh = true;
    if (customNavBar) customNavBar->setHidden(true);
    setUpView();
}

// Builds the map first and the buttons after it, so they lie above the map. The map and the
// location service are created together, which lets later code test mapView alone before using
// both.
void LbsMapViewController::setUpView() {
    CGRect b = view()->bounds();
    mapView = make<MapView>(b);
    mapView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    mapView->overlookEnabled = false;
    mapView->rotateEnabled = false;
    mapView->isSelectedAnnotationViewFront = true;
    locationService = make<MapLocationService>();
    setDelegates(true);
    mapView->setShowsUserLocation(true);
    auto parent = parentVC.lock();
    CLLocationCoordinate2D centre = parent ? parent->coordinate : CLLocationCoordinate2D{};
    // The parent keeps its radius in kilometres while the region takes metres, so 2 becomes 2000.
    // Without a parent both the centre and the distance are zero.
    double metres = (parent ? parent->radius : 0) * 1000;
    mapView->setRegion(mapView->regionThatFits(MapCoordinateRegionMakeWithDistance(centre, metres, metres)), true);
    mapView->setZoomLevel(15.0f);
    view()->addSubview(mapView);

    locateBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    // A top 54 points above the bottom edge with a height of 44 leaves a gap of 10 below the
    // button; the flexible top margin keeps that gap when the view's height changes.
    locateBtn->setFrame(CGRectMake(10, b.size.height - 54, 44, 44));
    locateBtn->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    locateBtn->setBackgroundImage(UIImage::imageNamed("ic_lbs_location_n.png"), UIControlStateNormal);
    locateBtn->addTarget(self<LbsMapViewController>(), &LbsMapViewController::locateAction, UIControlEventTouchUpInside);
    view()->addSubview(locateBtn);

    searchBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    searchBtn->setFrame(CGRectMake(b.size.width - kSearchBtnWidth - kButtonMargin, b.size.height - 54, kSearchBtnWidth, 44));
    searchBtn->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    searchBtn->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::colorWithWhite(1, 0.9), 2.0), UIControlStateNormal);
    searchBtn->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    searchBtn->addTarget(self<LbsMapViewController>(), &LbsMapViewController::searchAreaAction, UIControlEventTouchUpInside);
    view()->addSubview(searchBtn);
    // Sets the first title and font; isShowSearchInfo is still false here, so the button offers a
    // search.
    updateSearchBtn();
}

// Attaches or detaches this page as delegate of the map and the location service. Both get weak
// references, so neither keeps the page alive.
void LbsMapViewController::setDelegates(bool set) {
    auto me = weakSelf<LbsMapViewController>();
    if (mapView) mapView->delegate = set ? Weak<MapViewDelegate>(me) : Weak<MapViewDelegate>();
    if (locationService)
        locationService->delegate = set ? Weak<MapLocationServiceDelegate>(me) : Weak<MapLocationServiceDelegate>();
}

void LbsMapViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!mapView) return;
    mapView->viewWillAppear();
    // Undoes the detaching in viewWillDisappear, so map and location events reach the page again
    // on each return.
    setDelegates(true);
}

void LbsMapViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // A sideways drag on the map moves the map, not the page.
    if (auto nav = navigationController()) nav->interactivePopGestureRecognizer()->enabled = false;
    if (locationService) locationService->startUserLocationService();
    if (mapView) mapView->setShowsUserLocation(true);
    auto bar = lbsFilterView.lock();
    bool panelOpen = bar && bar->isShow;
    // An open filter panel holds the reload back, and so does needRefresh when a teacher was just
    // opened from a cluster's list.
    if (!panelOpen && needRefresh) requestServer();
    // The skip lasts for one appearance only; the next one reloads again unless needRefresh is
    // cleared once more.
    needRefresh = true;
}

void LbsMapViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (!mapView) return;
    mapView->viewWillDisappear();
    locationService->stopUserLocationService();
    setDelegates(false);
}

void LbsMapViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    if (auto nav = navigationController()) nav->interactivePopGestureRecognizer()->enabled = true;
}

// Starts a search from the parent's current centre, so callers must store a new centre and radius
// there first. All old pins go at once, and until the reply arrives the map holds just the centre
// pin added here.
void LbsMapViewController::requestServer() {
    auto parent = parentVC.lock();
    if (!parent || !mapView) return;
    mapView->removeAnnotations(mapView->annotations());
    centerAnnotation = make<PointAnnotation>();
    centerAnnotation->setCoordinate(parent->coordinate);
    mapView->addAnnotation(centerAnnotation);
    requestServer(parent->coordinate);
}

// Sends the request and owns its reply. The lists are emptied before sending, so a failed request
// leaves them empty and does not keep teachers of an earlier search.
void LbsMapViewController::requestServer(CLLocationCoordinate2D centre) {
    auto parent = parentVC.lock();
    teacherArray.clear();
    groupArray.clear();
    // A null filtDic counts as an empty filter object.
    const Json& filters = filtDic ? *filtDic : Json::object();
    HUDView::showMessage("", nullptr);
    // Each request takes the next number, and the handlers compare theirs with latestRequest_. If
    // request 4 is sent while 3 is pending, the reply to 3 is dropped and the spinner stays until
    // 4 is answered.
    long request = ++latestRequest_;
    // The handlers hold the page weakly, so a reply arriving after the page is gone finds nothing
    // to update.
    Weak<LbsMapViewController> weak = weakSelf<LbsMapViewController>();
    LbsAroundTeacherRequest::send(
        parent, centre, filters, true, -1,
        [weak, request](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            // An answer to an older request changes nothing, the latest one's spinner included.
            if (!me || request != me->latestRequest_) return;
            hideLoadingHUD();
            // The spinner is already hidden by now; a refused request leaves only the centre pin
            // on the map.
            if (response->code != ResponseCodeSuccess) return;
            const Json& result = response->result;
            me->totalNum = jsonLong(result, "total_number");
            me->map_total_number = jsonLong(result, "map_total_number");
            auto teachers = TeacherModel::initWithNSArrayDic(jsonArray(result, "teacher_list"));
            // Appending makes no duplicates, because the list was emptied when this request was
            // sent and older replies never get this far.
            me->teacherArray.insert(me->teacherArray.end(), teachers.begin(), teachers.end());
            auto groups = LbsTeacherGroupModel::arrayOfModelsFromDictionaries(jsonArray(result, "group_teacher_list"));
            if (groups) me->groupArray.insert(me->groupArray.end(), groups->begin(), groups->end());
            me->handleDataToUpdateView();
        },
        [weak, request](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock(); me && request == me->latestRequest_) hideLoadingHUD();
        });
}

// Turns both lists into pins and adds them in one call. It removes nothing itself, so it relies on
// requestServer having cleared the earlier pins. Each pin keeps its model, which the tap handler
// later reads to open the card or the list.
void LbsMapViewController::handleDataToUpdateView() {
    std::vector<Ref<MapAnnotation>> pins;
    for (const auto& teacher : teacherArray) {
        auto pin = make<TeacherAnnotation>();
        pin->setTitle(" ");
        pin->model = teacher;
        pin->setCoordinate({degrees(teacher->latitude), degrees(teacher->longitude)});
        pins.push_back(pin);
    }
    for (const auto& group : groupArray) {
        auto pin = make<TeacherGroupAnnotation>();
        pin->setTitle(" ");
        pin->model = group;
        pin->setCoordinate({degrees(group->lat), degrees(group->lng)});
        pins.push_back(pin);
    }
    mapView->addAnnotations(pins);
    updateMapviewVisibleRegion();
    // Set after the fitting step, since a region change reported during it runs
    // mapView_regionWillChangeAnimated, which would put the search title back.
    isShowSearchInfo = true;
    updateSearchBtn();
}

void LbsMapViewController::updateMapviewVisibleRegion() {
    // Refits only when zoomed in to 15.5 or closer. At the 15.0 set in setUpView the region stays
    // as it is.
    if (mapView->zoomLevel() >= 15.5f) LBSMapSupport::fitToAnnotations(mapView);
}

// Switches the button between the result summary and the search offer, keeping its right edge 12
// points from the view's edge. In a view 375 wide the summary starts at x 138 (375 - 225 - 12) and
// the offer at 216 (375 - 147 - 12).
void LbsMapViewController::updateSearchBtn() {
    CGFloat width = view()->bounds().size.width;
    CGRect frame = searchBtn->frame();
    if (isShowSearchInfo) {
        auto parent = parentVC.lock();
        std::string title = searchInfoTitle(parent ? parent->radius : 0, totalNum, map_total_number);
        searchBtn->setTitle(title, UIControlStateNormal);
        // Measured at size 13 with 20 points of room added: a text 210 wide gives 230, which
        // reaches the 225 limit and drops the font to 12, while 200 gives 220 and keeps 13.
        CGFloat measured = NSString_Drawing::sizeWithFont(title, UIFont::systemFontOfSize(13)).width + 20;
        searchBtn->titleLabel()->setFont(UIFont::systemFontOfSize(measured >= kSearchInfoWidth ? 12 : 13));
        searchBtn->setFrame(
            CGRectMake(width - kSearchInfoWidth - kButtonMargin, frame.origin.y, kSearchInfoWidth, frame.size.height));
    } else {
        searchBtn->setTitle(std::string(kLbsSearchAreaTitle), UIControlStateNormal);
        searchBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        searchBtn->setFrame(
            CGRectMake(width - kSearchBtnWidth - kButtonMargin, frame.origin.y, kSearchBtnWidth, frame.size.height));
    }
}

void LbsMapViewController::mapView_regionWillChangeAnimated(const Ref<MapView>& map, bool) {
    if (!searchBtn) return;  // the first region is set before the buttons exist
    // Below zoom 12.5 the button disappears, so no area search can be started from it while the
    // map shows a very wide region.
    searchBtn->setHidden(map->zoomLevel() < 12.5f);
    // Once the map moves, the summary no longer describes what is on screen, so the button offers
    // a new search.
    isShowSearchInfo = false;
    updateSearchBtn();
}

void LbsMapViewController::searchAreaAction() {
    auto parent = parentVC.lock();
    if (!parent) return;
    // The parent receives the visible radius and centre before the request, because requestServer
    // and the button's summary both read them from there.
    parent->radius = radiusFromMap();
    parent->coordinate = mapView->region().center;
    requestServer();
}

// Searches around the pressed point with the radius now visible. The pressed point becomes the
// centre without the map being moved to it here.
void LbsMapViewController::mapview_onLongClick(const Ref<MapView>&, CLLocationCoordinate2D coordinate) {
    auto parent = parentVC.lock();
    if (!parent) return;
    parent->radius = radiusFromMap();
    parent->coordinate = coordinate;
    requestServer();
}

void LbsMapViewController::locateAction() {
    if (JLLocationPermission::sharedInstance()->authorizationStatus() != JLPermissionAuthorized) {
        std::string title = "请到设置->隐私->定位服务中开启【Quorvel】定位服务，发现身边好老师全靠这个了^_^";
        // From system version 8 the alert has a second button leading to the settings; on earlier
        // versions it can only be dismissed.
        auto alert = LBSMapSupport::systemVersion() >= 8.0f
                         ? make<UIAlertView>(title, "", self<LbsMapViewController>(), "取消", std::vector<std::string>{"去设置"})
                         : make<UIAlertView>(title, "", self<LbsMapViewController>(), "知道了");
        alert->show();
        return;
    }
    auto parent = parentVC.lock();
    if (!parent) return;
    // Taken before the map starts moving to the user, so the radius is that of the region the user
    // was looking at.
    parent->radius = radiusFromMap();
    CLLocationCoordinate2D fix = locationService->userLocation()->coordinate();
    mapView->setCenterCoordinate(fix, true);
    parent->coordinate = fix;
    requestServer();
}

void LbsMapViewController::alertView_clickedButtonAtIndex(const Ref<UIAlertView>&, long index) {
    LocationServer::openSettingsForButton(index);
}

Ref<AnnotationView> LbsMapViewController::mapView_viewForAnnotation(const Ref<MapView>& map,
                                                                    const Ref<MapAnnotation>& annotation) {
    // Reuses a queued view when there is one and calls maker only otherwise. The identifier must
    // belong to one view class, or a teacher pin could be handed a cluster's view.
    auto made = [&](auto maker, const char* identifier) -> Ref<AnnotationView> {
        if (auto reused = map->dequeueReusableAnnotationViewWithIdentifier(identifier)) {
            reused->setAnnotation(annotation);
            reused->setNeedsLayout();
            reused->layoutIfNeeded();
            return reused;
        }
        Ref<AnnotationView> view = maker();
        // Raises the view by half its height so that its bottom edge stands on the coordinate: a
        // view 40 high is shifted by -20.
        view->setCenterOffset(CGPointMake(0, -view->frame().size.height / 2));
        view->setAnnotation(annotation);
        return view;
    };
    if (auto pin = cast<TeacherAnnotation>(annotation)) {
        auto view = made(
            [&] { return std::static_pointer_cast<AnnotationView>(make<TeacherAnnotationView>(annotation, "AnnotationView")); },
            "AnnotationView");
        // Named by its teacher, so a reused pin is found by the teacher it shows now.
        if (view && pin->model) view->accessibilityIdentifier = "lbs.teacher." + pin->model->number.value_or("");
        return view;
    }
    if (isKindOf<TeacherGroupAnnotation>(annotation))
        return made(
            [&] {
                return std::static_pointer_cast<AnnotationView>(
                    make<TeacherGroupAnnotationView>(annotation, "GroupAnnotationView"));
            },
            "GroupAnnotationView");
    // Annotations of other kinds, the search centre's pin among them, get the red pin.
    return LBSMapSupport::redPinView(annotation);
}

void LbsMapViewController::mapView_didSelectAnnotationView(const Ref<MapView>& map, const Ref<AnnotationView>& view) {
    if (!view || !view->annotation()) return;
    auto annotation = view->annotation();
    // Annotation and view must both be of the teacher kind, and likewise for clusters below.
    // Anything else, such as the centre pin, is only deselected.
    if (auto pin = cast<TeacherAnnotation>(annotation); pin && isKindOf<TeacherAnnotationView>(view))
        showTeacherCard(pin->model, pin->coordinate());
    else if (auto group = cast<TeacherGroupAnnotation>(annotation); group && isKindOf<TeacherGroupAnnotationView>(view))
        showGroupList(group->model);
    // Deselected at once so the same pin can be tapped again.
    map->deselectAnnotation(annotation, false);
}

void LbsMapViewController::showTeacherCard(const Ref<TeacherModel>& teacher, CLLocationCoordinate2D at) {
    if (!teacher) return;
    // Brings the pin to the middle of the map, where the card points at it.
    mapView->setVisibleMapRect(MapRect{MapPointForCoordinate(at), {0, 0}}, true);
    const CGFloat height = LBSScreenClass::teacherRowHeight();
    // The dimming layer is kept if a card is already open, so a second call swaps the card without
    // stacking another layer.
    if (!backgroundView) {
        backgroundView = make<UIView>(mapView->frame());
        backgroundView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
        backgroundView->addGestureRecognizer(
            make<UITapGestureRecognizer>(self<LbsMapViewController>(), &LbsMapViewController::backgroundViewTap));
    }
    if (infoView) infoView->removeFromSuperview();
    infoView = make<LbsTeacherInfoView>(CGRectMake(0, 0, view()->bounds().size.width, height));
    infoView->setData(teacher);
    infoView->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    const CGRect b = backgroundView->bounds();
    // Places the card above the middle, where the pin is brought: with a height of 100 and a
    // middle at 300 the centre is at 228, so the card ends at 278, 22 points above the pin's
    // point.
    infoView->setCenter(CGPointMake(CGRectGetMidX(b), CGRectGetMidY(b) - height / 2 - 22));
    infoView->addGestureRecognizer(make<UITapGestureRecognizer>(self<LbsMapViewController>(), &LbsMapViewController::infoTap));
    backgroundView->addSubview(infoView);
    view()->addSubview(backgroundView);
    isShowTeacherInfo = true;
    if (teacherInfoChanged) teacherInfoChanged(true);
}

// Drops the layer and the card together, so the next showTeacherCard builds both afresh. The
// listener is told even when no card was open.
void LbsMapViewController::closeTeacherCard() {
    if (backgroundView) backgroundView->removeFromSuperview();
    backgroundView = nullptr;
    infoView = nullptr;
    isShowTeacherInfo = false;
    if (teacherInfoChanged) teacherInfoChanged(false);
}

void LbsMapViewController::backgroundViewTap() { closeTeacherCard(); }

void LbsMapViewController::showGroupList(const Ref<LbsTeacherGroupModel>& group) {
    if (!group) return;
    auto parent = parentVC.lock();
    const std::string course = std::to_string(parent && parent->subject ? parent->subject->subject_id : 0);
    long count = 0;
    // A count that is not a number leaves 0, and the list's height is then worked out for no
    // teachers.
    try {
        count = std::stol(group->count.value_or("0"));
    } catch (...) {}
    const CGSize size = view()->bounds().size;
    const CGFloat height = LbsTeacherList::getViewHeight(count);
    // Closes an earlier sheet first, so that at most one is held at a time.
    dismissActionSheet();
    teacherList = make<LbsTeacherList>(CGRectMake(0, size.height - height, size.width, height), true);
    teacherList->delegate = weakSelf<LbsTeacherListDelegate>();
    teacherList->setModel(group);
    teacherList->filterDic = filtDic;
    teacherList->course = course;
    // Comes after the model, filters and course are set, so the list loads with all three in
    // place.
    teacherList->reloadData();
    actionSheet = make<CustomViewActionSheet>(teacherList);
    // A tap on the dimmed area closes the sheet itself: the list goes with it.
    Weak<LbsMapViewController> weak = weakSelf<LbsMapViewController>();
    Weak<CustomViewActionSheet> sheet = actionSheet;
    // The sheet is held by the page and holds this handler, so strong references here would form a
    // cycle. Comparing the sheets stops a late dismissal of an old one from clearing its
    // successor.
    actionSheet->didDismissHandler = [weak, sheet](long) {
        auto me = weak.lock();
        if (!me || me->actionSheet != sheet.lock()) return;
        me->actionSheet = nullptr;
        me->teacherList = nullptr;
    };
    actionSheet->showInView(view(), false);
}

void LbsMapViewController::dismissActionSheet() {
    // The local copy keeps the sheet alive during the call, as its dismiss handler may clear
    // actionSheet meanwhile.
    if (auto sheet = actionSheet) sheet->dismissWithClickedButtonIndex(-1, false);
    actionSheet = nullptr;
    teacherList = nullptr;
}

void LbsMapViewController::lbsteacherList_didSelectTeacher(const Ref<LbsTeacherList>&, const Ref<TeacherModel>& teacher) {
    // Makes the next viewDidAppear skip its reload, so returning from the teacher's page finds the
    // same pins.
    needRefresh = false;
    dismissActionSheet();
    openTeacher(teacher);
}

void LbsMapViewController::infoTap() {
    // Fetched before the card is closed, since closeTeacherCard lets go of infoView.
    auto teacher = infoView ? infoView->data() : nullptr;
    openTeacher(teacher);
    closeTeacherCard();
}

void LbsMapViewController::openTeacher(const Ref<TeacherModel>& teacher) {
    LBSMapSupport::openTeacher(self<UIViewController>(), teacher);
}

void LbsMapViewController::didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) {
    LBSMapSupport::showUserLocation(mapView, userLocation);
}

void LbsMapViewController::didUpdateUserHeading(const Ref<MapUserLocation>& userLocation) {
    mapView->updateLocationData(userLocation);
}

// Takes the user's dot off the map; viewDidAppear turns it on again along with the location
// service.
void LbsMapViewController::didStopLocatingUser() { mapView->setShowsUserLocation(false); }

void LbsMapViewController::didFailToLocateUserWithError(const Ref<NSError>& error) {
    // Only a denied permission leads to the warning; other location errors are passed over
    // silently.
    if (error && error->code == kCLErrorDenied) LocationServer::shareInstance()->locationServerEnableWarn();
}
