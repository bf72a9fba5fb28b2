// The map mode of the search results: the map, its pin view and its paging bar.
#include "location/maps/SearchMapView.h"

#include "app/Base/UserDefaultTool.h"
#include "location/maps/LBSMapSupport.h"
#include "location/service/LocationServer.h"
#include "location/maps/SearchAnnotationView.h"
#include "location/maps/SearchMapToolBar.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

// --- the pin view

SearchAnnotationView::SearchAnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier)
    : AnnotationView(annotation, std::move(reuseIdentifier)) {}

// The base set-up runs first, then the label goes on top of the pin's image. The callout is off
// because a tap is reported to the delegate instead.
void SearchAnnotationView::didInit() {
    AnnotationView::didInit();
    canShowCallout = false;
    titleLabel = make<UILabel>();
    titleLabel->textColor = UIColor::whiteColor();
    titleLabel->setFont(UIFont::systemFontOfSize(12));
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(titleLabel);
}

// Serves new and reused views alike, so the image and the text are both overwritten. An annotation
// of another type clears the image and a null one clears both, which keeps a recycled view from
// showing its previous pin. The image set is the unselected one.
void SearchAnnotationView::setAnnotation(const Ref<MapAnnotation>& annotation) {
    AnnotationView::setAnnotation(annotation);
    auto pin = cast<SearchAnnotation>(annotation);
    setImage(pin ? pin->image : nullptr);
    // The label exists only after didInit; the check lets an annotation be set before that.
    if (titleLabel) titleLabel->setText(annotation ? annotation->title() : "");
    setNeedsLayout();
}

// Swaps between the pin's two images and leaves the title alone. With an annotation of another
// type the current image stays.
void SearchAnnotationView::setSelected(bool selected) {
    AnnotationView::setSelected(selected);
    if (auto pin = cast<SearchAnnotation>(annotation())) setImage(selected ? pin->selectedImage : pin->image);
}

void SearchAnnotationView::layoutSubviews() {
    AnnotationView::layoutSubviews();
    const CGSize size = bounds().size;
    // The label starts 2 points down and is 8 shorter than the view. In a view 40 high it covers 2
    // to 34, so the text is centred at 18 instead of 20, a little above the middle.
    titleLabel->setFrame(CGRectMake(0, 2, size.width, size.height - 8));
}

// --- the map

SearchMapView::SearchMapView(CGRect frame) : UIView(frame) {}

// The location service is a shared reference that another holder could keep alive, so it is
// stopped here and not left to its own destruction. It is null when didInit never ran.
SearchMapView::~SearchMapView() {
    if (locService) {
        locService->stopUserLocationService();
        locService->delegate.reset();
    }
}

// Creates the map and the location service, so every other method that touches mapView needs this
// to have run.
void SearchMapView::didInit() {
    UIView::didInit();
    mapView = make<MapView>(bounds());
    mapView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    mapView->delegate = weakSelf<MapViewDelegate>();
    mapView->overlookEnabled = false;
    mapView->rotateEnabled = false;
    mapView->isSelectedAnnotationViewFront = true;
    addSubview(mapView);

    locService = make<MapLocationService>();
    // Set before the service starts, so that the first position or error already finds its
    // receiver.
    locService->delegate = weakSelf<MapLocationServiceDelegate>();
    locService->startUserLocationService();
    mapView->setShowsUserLocation(true);

    // Gives the map a region around the stored location before any pin or fresh position has
    // arrived.
    auto [latitude, longitude] = UserDefaultTool::shareInstance()->getLocate();
    auto region = MapCoordinateRegionMakeWithDistance({latitude, longitude}, 1000, 1000);
    mapView->setRegion(mapView->regionThatFits(region), true);
}

// Needs didInit to have run. An empty list is valid: it clears the map and the region falls back
// to the stored location.
void SearchMapView::setAnnotations(const std::vector<Ref<SearchAnnotation>>& annotations) {
    mapView->removeAnnotations(mapView->annotations());
    for (const auto& annotation : annotations) mapView->addAnnotation(annotation);
    // Comes after the loop because the rectangle is computed from the annotations the map holds,
    // not from the argument.
    fitVisibleRegion();
}

void SearchMapView::fitVisibleRegion() {
    MapRect rect = LBSMapSupport::annotationsRect(mapView);
    if (MapRectIsNull(rect)) {
        // No pins: the stored location (0, 0 when none is stored).
        auto [latitude, longitude] = UserDefaultTool::shareInstance()->getLocate();
        // A rectangle without size carries only a point. It goes through the same fitToRect call
        // as the pins' rectangle, so both cases end in one place.
        rect = MapRect{MapPointForCoordinate({latitude, longitude}), {0, 0}};
    }
    LBSMapSupport::fitToRect(mapView, rect);
}

// Called by the map for each annotation it is about to show. Null leaves an annotation that is not
// a search pin to the map's default view.
Ref<AnnotationView> SearchMapView::mapView_viewForAnnotation(const Ref<MapView>& map, const Ref<MapAnnotation>& annotation) {
    if (!cast<SearchAnnotation>(annotation)) return nullptr;
    if (auto reused = map->dequeueReusableAnnotationViewWithIdentifier(SearchAnnotationView::kReuseIdentifier)) {
        // A view from the reuse queue still carries the image and title of its last pin; this call
        // replaces both. The centre offset is kept from when the view was made.
        reused->setAnnotation(annotation);
        reused->setNeedsLayout();
        return reused;
    }
    auto view = make<SearchAnnotationView>(annotation, SearchAnnotationView::kReuseIdentifier);
    // The constructor only hands the annotation to the base class, so this call is what fills in
    // image and title. It precedes the offset, which is taken from the frame's height: a view 40
    // high gets -20, which puts its centre 20 above the coordinate.
    view->setAnnotation(annotation);
    // Its lower edge stands on the coordinate.
    view->setCenterOffset(CGPointMake(0, -view->frame().size.height / 2));
    return view;
}

// Recentres the map, tells the delegate, then deselects, in that order. A view of another type is
// deselected without being reported.
void SearchMapView::mapView_didSelectAnnotationView(const Ref<MapView>& map, const Ref<AnnotationView>& view) {
    if (!view) return;
    auto annotation = view->annotation();
    if (cast<SearchAnnotationView>(view) && annotation) {
        // A rectangle without size at the pin's coordinate brings the map to that point.
        map->setVisibleMapRect(MapRect{MapPointForCoordinate(annotation->coordinate()), {0, 0}}, true);
        // The delegate is held weakly; when it is gone the map still moves and the pin is still
        // deselected.
        if (auto d = delegate.lock())
            d->searchMapView_didSelectAnnotation(self<SearchMapView>(), cast<SearchAnnotation>(annotation));
    }
    // Never left selected, so every tap reports again.
    if (annotation) map->deselectAnnotation(annotation, false);
}

void SearchMapView::didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) {
    LBSMapSupport::showUserLocation(mapView, userLocation);
}

// A new heading only refreshes the marker on the map and does not go through the helper that
// handles a new position.
void SearchMapView::didUpdateUserHeading(const Ref<MapUserLocation>& userLocation) { mapView->updateLocationData(userLocation); }

// Without running updates the marker would stay at an old position, so it is hidden.
void SearchMapView::didStopLocatingUser() { mapView->setShowsUserLocation(false); }

void SearchMapView::didFailToLocateUserWithError(const Ref<NSError>& error) {
    // Only a refused permission raises the warning, since the user can change that; other errors
    // pass silently.
    if (error && error->code == kCLErrorDenied) LocationServer::shareInstance()->locationServerEnableWarn();
}

// --- the paging bar

SearchMapToolBar::SearchMapToolBar(CGRect frame) : UIView(frame) {}

// Builds the subviews once. The buttons, title and side lines get no frame here; layoutSubviews
// places them.
void SearchMapToolBar::didInit() {
    UIView::didInit();
    using namespace UIColor_VXCommon;
    setBackgroundColor(UIColor::colorWithWhite(1, 0.95));
    // One device pixel in points: a screen of scale 3 gives a line a third of a point thick.
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    topLine = make<UIView>(CGRectMake(0, 0, bounds().size.width, pixel));
    topLine->setBackgroundColor(vx_grey_200());
    addSubview(topLine);
    // Makes both paging buttons alike, differing only in title and handler. The handlers just
    // forward the tap to the delegate; the bar changes neither page nor title by itself.
    auto button = [&](const std::string& title, void (SearchMapToolBar::*tapped)()) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setTitle(title, UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        b->setTitleColor(vx_grey_500(), UIControlStateNormal);
        b->setTitleColor(vx_grey_400(), UIControlStateDisabled);
        b->setEnabled(false);
        b->addTarget(self<SearchMapToolBar>(), tapped, UIControlEventTouchUpInside);
        addSubview(b);
        return b;
    };
    preBtn = button("上一页", &SearchMapToolBar::preTapped);
    nextBtn = button("下一页", &SearchMapToolBar::nextTapped);
    titleView = make<UILabel>();
    titleView->setFont(UIFont::systemFontOfSize(14));
    titleView->textColor = vx_grey_500();
    titleView->textAlignment = NSTextAlignmentCenter;
    addSubview(titleView);
    leftLine = make<UIView>();
    rightLine = make<UIView>();
    for (auto& line : {leftLine, rightLine}) {
        line->setBackgroundColor(vx_grey_200());
        addSubview(line);
    }
    setNeedsLayout();
}

// An unchanged title leaves the label untouched. A new one is written straight to titleView, so
// didInit must have run.
void SearchMapToolBar::setTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    titleView->setText(title);
}

// Splits the width into a quarter, a half and a quarter. At 320 by 44 the buttons are 80 wide, the
// title spans 80 to 240, and the 28-point lines stand at x 80 and 240, starting at y (44 - 28) / 2
// = 8.
void SearchMapToolBar::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    preBtn->setFrame(CGRectMake(0, 0, w / 4, h));
    titleView->setFrame(CGRectMake(w / 4, 0, w / 2, h));
    nextBtn->setFrame(CGRectMake(3 * w / 4, 0, w / 4, h));
    leftLine->setFrame(CGRectMake(w / 4, (h - 28) / 2, pixel, 28));
    rightLine->setFrame(CGRectMake(3 * w / 4, (h - 28) / 2, pixel, 28));
}
