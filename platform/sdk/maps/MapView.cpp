/*
 * Shows the part of the flat map given by a centre coordinate and a zoom level; the visible
 * rectangle, the region and point conversions are derived from these two and the view's size.
 * Region setters work out a centre and zoom and pass them to changeRegion, which stores them, asks
 * for layout and drawing and informs the delegate. Layout creates annotation views when first
 * needed, through the delegate or as default pins, and places them. Removed views with an
 * identifier go to a pool for the delegate to dequeue. Taps lead to selectAnnotation, which keeps
 * at most one annotation selected and moves a single callout label to its view.
 */
#include "platform/sdk/maps/MapView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/sdk/maps/StreetMap.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/events/UILongPressGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {
constexpr double kTileSide = 256;     // points of the world at zoom level 0
constexpr size_t kReusableKept = 32;  // views kept per identifier
}  // namespace

MapView::MapView(CGRect frame) : UIView(frame) { setClipsToBounds(true); }

void MapView::didInit() {
    UIView::didInit();
    addGestureRecognizer(make<UILongPressGestureRecognizer>(self<MapView>(), &MapView::longPressed));
}

// --- geometry

CGSize MapView::viewSize() const {
    // At least one point each way, so a map that has no size yet never causes a division by zero
    // in the zoom arithmetic.
    CGSize s = bounds().size;
    return {std::max<CGFloat>(1, s.width), std::max<CGFloat>(1, s.height)};
}

// Each zoom level halves the units per point: the world is 256 points wide at level 0 and 512 at
// level 1, where a point covers about 78271.5 units.
double MapView::unitsPerPointFor(double zoom) const { return kMapWorldSize / (kTileSide * std::exp2(zoom)); }
double MapView::unitsPerPoint() const { return unitsPerPointFor(zoom_); }

double MapView::zoomFor(double unitsPerPoint) const {
    // Inverse of unitsPerPointFor, then held within the map's zoom limits, so the scale really
    // used can differ from the one asked for.
    double zoom = std::log2(kMapWorldSize / (kTileSide * unitsPerPoint));
    return std::clamp<double>(zoom, minZoomLevel, maxZoomLevel);
}

double MapView::zoomToShow(MapSize size, CGSize area) const {
    // The larger ratio wins so that both sides fit: 3000 by 1000 units in 300 by 200 points need
    // 10 and 5 units per point, and 10 is taken.
    double upp = std::max(size.width / area.width, size.height / area.height);
    // Written as a negation so that NaN is caught as well; a size of zero keeps the current zoom.
    if (!(upp > 0) || !std::isfinite(upp)) return zoom_;
    return zoomFor(upp);
}

MapRect MapView::visibleMapRectFor(CLLocationCoordinate2D center, double zoom) const {
    MapPoint c = MapPointForCoordinate(center);
    double upp = unitsPerPointFor(zoom);
    CGSize s = viewSize();
    return {{c.x - s.width / 2 * upp, c.y - s.height / 2 * upp}, {s.width * upp, s.height * upp}};
}

MapRect MapView::visibleMapRect() const { return visibleMapRectFor(center_, zoom_); }

MapCoordinateRegion MapView::region() const {
    MapCoordinateRegion r = MapCoordinateRegionForMapRect(visibleMapRect());
    // The stored centre replaces the one converted back from the rectangle, which would carry
    // rounding and the projection's latitude clamp.
    r.center = center_;
    return r;
}

MapCoordinateRegion MapView::regionThatFits(const MapCoordinateRegion& region) const {
    // The result has the view's proportions, so one of its spans is usually larger than asked for;
    // setRegion arrives at the same zoom.
    MapCoordinateRegion fitted = MapCoordinateRegionForMapRect(
        visibleMapRectFor(region.center, zoomToShow(MapRectForCoordinateRegion(region).size, viewSize())));
    fitted.center = region.center;
    return fitted;
}

void MapView::setRegion(const MapCoordinateRegion& region, bool animated) {
    if (!CLLocationCoordinate2DIsValid(region.center)) return;
    changeRegion(region.center, zoomToShow(MapRectForCoordinateRegion(region).size, viewSize()), animated);
}

void MapView::setCenterCoordinate(CLLocationCoordinate2D center, bool animated) {
    if (!CLLocationCoordinate2DIsValid(center)) return;
    changeRegion(center, zoom_, animated);
}

void MapView::setZoomLevel(float zoomLevel) {
    changeRegion(center_, std::clamp<double>(zoomLevel, minZoomLevel, maxZoomLevel), false);
}

void MapView::setVisibleMapRect(const MapRect& rect, bool animated) {
    // A null rectangle has its origin at infinity and would give no usable centre.
    if (MapRectIsNull(rect)) return;
    changeRegion(CoordinateForMapPoint({MapRectGetMidX(rect), MapRectGetMidY(rect)}), zoomToShow(rect.size, viewSize()),
                 animated);
}

MapRect MapView::mapRectThatFits(const MapRect& rect, UIEdgeInsets padding) const {
    if (MapRectIsNull(rect)) return rect;
    CGSize view = viewSize();
    CGSize area{view.width - padding.left - padding.right, view.height - padding.top - padding.bottom};
    // Padding that leaves no room is dropped entirely, and the rectangle is fitted to the whole
    // view.
    if (area.width <= 0 || area.height <= 0) area = view, padding = {};
    double upp = unitsPerPointFor(zoomToShow(rect.size, area));
    // Puts the rectangle's middle at the middle of the unpadded area. In a 300 by 200 view with
    // 100 of left padding, a 2000 by 1000 rectangle takes 10 units per point if the zoom limits
    // allow it; the origin is then 2000 left of its middle and the width 3000, so it fills points
    // 100 to 300.
    return {{MapRectGetMidX(rect) - (padding.left + area.width / 2) * upp,
             MapRectGetMidY(rect) - (padding.top + area.height / 2) * upp},
            {view.width * upp, view.height * upp}};
}

CLLocationCoordinate2D MapView::convertPoint_toCoordinateFromView(CGPoint point, const Ref<UIView>& view) const {
    CGPoint p = view.get() == this ? point : const_cast<MapView*>(this)->convertPointFromView(point, view);
    MapRect visible = visibleMapRect();
    double upp = unitsPerPoint();
    CGRect b = bounds();
    // The visible rectangle's corner lies at the bounds' origin, so that origin is taken off
    // before scaling.
    return CoordinateForMapPoint({visible.origin.x + (p.x - b.origin.x) * upp, visible.origin.y + (p.y - b.origin.y) * upp});
}

CGPoint MapView::convertCoordinate_toPointToView(CLLocationCoordinate2D coordinate, const Ref<UIView>& view) const {
    MapPoint m = MapPointForCoordinate(coordinate);
    MapRect visible = visibleMapRect();
    double upp = unitsPerPoint();
    CGRect b = bounds();
    CGPoint p{b.origin.x + (m.x - visible.origin.x) / upp, b.origin.y + (m.y - visible.origin.y) / upp};
    return view.get() == this ? p : convertPointToView(p, view);
}

void MapView::changeRegion(CLLocationCoordinate2D center, double zoom, bool animated) {
    auto me = self<MapView>();
    // Called for every change and before the fields are set, so the delegate can still read the
    // old region.
    if (auto d = delegate.lock()) d->mapView_regionWillChangeAnimated(me, animated);
    center_ = center;
    zoom_ = zoom;
    setNeedsLayout();
    setNeedsDisplay();
    // Changes made before the queued block runs share one did-change call, which carries the
    // animated flag of the change that queued it and finds the latest region.
    if (regionChangePending_) return;
    regionChangePending_ = true;
    Weak<MapView> weak = me;
    dispatch_async(dispatch_get_main_queue(), [weak, animated] {
        auto map = weak.lock();
        if (!map) return;
        // Cleared before the delegate is called, so a region change made inside the callback
        // queues a report of its own.
        map->regionChangePending_ = false;
        if (auto d = map->delegate.lock()) d->mapView_regionDidChangeAnimated(map, animated);
    });
}

// --- user location

void MapView::setShowsUserLocation(bool shows) {
    // Only the switch is stored here; layout adds or removes the dot, and shows it only once there
    // is a fix.
    showsUserLocation_ = shows;
    setNeedsLayout();
}

void MapView::updateLocationData(const Ref<MapUserLocation>& userLocation) {
    if (!userLocation) return;
    // Values are copied into the map's own object, whose identity marks the user's annotation in
    // selection and view lookup. A missing fix or heading keeps the last known one.
    if (userLocation->location) userLocation_->location = userLocation->location;
    if (userLocation->heading) userLocation_->heading = userLocation->heading;
    userLocation_->updating = userLocation->updating;
    setNeedsLayout();
}

// --- annotations

void MapView::addAnnotation(const Ref<MapAnnotation>& annotation) {
    // An annotation is held once, matching views_, which has one view per annotation pointer.
    if (!annotation || std::find(annotations_.begin(), annotations_.end(), annotation) != annotations_.end()) return;
    annotations_.push_back(annotation);
    setNeedsLayout();
}

void MapView::addAnnotations(const std::vector<Ref<MapAnnotation>>& annotations) {
    for (const auto& a : annotations) addAnnotation(a);
}

void MapView::removeAnnotation(const Ref<MapAnnotation>& annotation) {
    auto it = std::find(annotations_.begin(), annotations_.end(), annotation);
    if (it == annotations_.end()) return;
    // Deselecting comes first, while views_ still has the view; otherwise the delegate would not
    // hear of the deselection.
    if (selected_ == annotation) deselectAnnotation(annotation, false);
    annotations_.erase(it);
    auto v = views_.find(annotation.get());
    // An annotation removed before any layout has no view yet.
    if (v == views_.end()) return;
    Ref<AnnotationView> view = v->second;
    views_.erase(v);
    view->removeFromSuperview();
    auto& pool = reusable_[view->reuseIdentifier()];
    // Views without an identifier, such as the default pins, could not be asked for again and are
    // let go, as are those beyond the pool's limit.
    if (!view->reuseIdentifier().empty() && pool.size() < kReusableKept) pool.push_back(view);
}

void MapView::removeAnnotations(const std::vector<Ref<MapAnnotation>>& annotations) {
    // A copy: the caller may pass annotations() itself.
    for (const auto& a : std::vector<Ref<MapAnnotation>>(annotations)) removeAnnotation(a);
}

Ref<AnnotationView> MapView::viewForAnnotation(const Ref<MapAnnotation>& annotation) const {
    // The user's dot is kept outside views_. The result is null for an annotation whose view has
    // not been made by a layout yet.
    if (annotation && annotation == userLocation_) return userLocationView_;
    auto it = views_.find(annotation.get());
    return it == views_.end() ? nullptr : it->second;
}

Ref<AnnotationView> MapView::dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier) {
    auto it = reusable_.find(identifier);
    if (it == reusable_.end() || it->second.empty()) return nullptr;
    Ref<AnnotationView> view = it->second.back();
    it->second.pop_back();
    // The selected state is cleared directly, without telling the delegate, since the earlier
    // annotation was deselected when it was removed.
    view->setSelected(false);
    view->prepareForReuse();
    return view;
}

Ref<AnnotationView> MapView::makeViewFor(const Ref<MapAnnotation>& annotation) {
    Ref<AnnotationView> view;
    // The delegate chooses the view, usually by dequeuing one; without a delegate or an answer
    // from it, a pin is made.
    if (auto d = delegate.lock()) view = d->mapView_viewForAnnotation(self<MapView>(), annotation);
    if (!view) view = make<PinAnnotationView>(annotation, "");
    // A dequeued view may still carry the annotation it served before, which would give taps and
    // the callout the wrong target.
    if (view->annotation() != annotation) view->setAnnotation(annotation);
    // A reused view already carries the map's tap.
    if (view->gestureRecognizers().empty())
        view->addGestureRecognizer(make<UITapGestureRecognizer>(self<MapView>(), &MapView::annotationTapped));
    return view;
}

void MapView::selectAnnotation(const Ref<MapAnnotation>& annotation, bool animated) {
    // Selecting the selected annotation again does nothing, so a second tap does not close the
    // callout.
    if (!annotation || annotation == selected_) return;
    bool known =
        annotation == userLocation_ || std::find(annotations_.begin(), annotations_.end(), annotation) != annotations_.end();
    if (!known) return;
    // Creates the view of an annotation that was only just added; without it the lookup below
    // could find none, and neither callout nor delegate call would follow.
    layoutIfNeeded();
    if (selected_) deselectAnnotation(selected_, animated);
    selected_ = annotation;
    auto view = viewForAnnotation(annotation);
    // The user's location has no view before it is first shown; it then counts as selected without
    // a callout or a delegate call.
    if (!view) return;
    view->setSelected(true, animated);
    showCallout(view);
    if (isSelectedAnnotationViewFront) bringSubviewToFront(view);
    if (auto d = delegate.lock()) d->mapView_didSelectAnnotationView(self<MapView>(), view);
}

void MapView::deselectAnnotation(const Ref<MapAnnotation>& annotation, bool animated) {
    if (!annotation || annotation != selected_) return;
    // Cleared before the delegate is called, so it sees no selection and a nested deselect returns
    // at the check above.
    selected_ = nullptr;
    // The label is only detached and serves the next selection again.
    if (callout_) callout_->removeFromSuperview();
    auto view = viewForAnnotation(annotation);
    if (!view) return;
    view->setSelected(false, animated);
    if (auto d = delegate.lock()) d->mapView_didDeselectAnnotationView(self<MapView>(), view);
}

std::vector<Ref<MapAnnotation>> MapView::selectedAnnotations() const {
    return selected_ ? std::vector<Ref<MapAnnotation>>{selected_} : std::vector<Ref<MapAnnotation>>{};
}

void MapView::showCallout(const Ref<AnnotationView>& view) {
    std::string title = view->annotation() ? view->annotation()->title() : "";
    // A view without a title shows no callout but is still selected.
    if (!view->canShowCallout || title.empty()) return;
    if (!callout_) {
        callout_ = make<UILabel>(CGRectZero);
        callout_->setFont(UIFont::systemFontOfSize(14));
        callout_->textAlignment = NSTextAlignmentCenter;
        callout_->setBackgroundColor(UIColor::whiteColor());
        callout_->layer()->cornerRadius = 6;
        callout_->layer()->masksToBounds = true;
    }
    callout_->setText(title);
    callout_->sizeToFit();
    // Adds 8 points at each side and 5 above and below. A 60 by 17 text gives 76 by 27; over a 16
    // by 32 pin whose bounds start at 0, the frame's origin is (-30, -31) and its bottom 4 points
    // above the pin.
    CGSize size{callout_->bounds().size.width + 16, callout_->bounds().size.height + 10};
    // Centred over the view, its bottom a little above the view's top.
    CGRect b = view->bounds();
    callout_->setFrame(CGRectMake(CGRectGetMidX(b) - size.width / 2, b.origin.y - size.height - 4, size.width, size.height));
    // As a subview of the annotation's view, the callout moves with it when the map is laid out
    // again.
    view->addSubview(callout_);
}

void MapView::annotationTapped(const Ref<UIGestureRecognizer>& recognizer) {
    // Serves annotation views and the user's dot alike; the recognizer's view tells which one was
    // tapped.
    auto view = std::dynamic_pointer_cast<AnnotationView>(recognizer->view());
    if (view && view->enabled && view->annotation()) selectAnnotation(view->annotation(), true);
}

void MapView::longPressed(const Ref<UIGestureRecognizer>& recognizer) {
    // The recognizer reports further states while the finger moves and lifts; only the first
    // counts, giving one call per press.
    if (recognizer->state() != UIGestureRecognizerStateBegan) return;
    auto me = self<MapView>();
    CLLocationCoordinate2D c = convertPoint_toCoordinateFromView(recognizer->locationInView(me), me);
    if (auto d = delegate.lock()) d->mapview_onLongClick(me, c);
}

// --- page life

void MapView::viewWillAppear() { SDKJournal::shared()->record("maps", "viewWillAppear"); }
void MapView::viewWillDisappear() { SDKJournal::shared()->record("maps", "viewWillDisappear"); }

void MapView::didMoveToWindow() {
    UIView::didMoveToWindow();
    // Also reached when the view leaves its window; loaded_ limits the report to the first time
    // the map gets one.
    if (loaded_ || !window()) return;
    loaded_ = true;
    // The tiles of the first region arrive, then the map reports it has loaded.
    Weak<MapView> weak = self<MapView>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto map = weak.lock();
        if (auto d = map ? map->delegate.lock() : nullptr) d->mapViewDidFinishLoading(map);
    });
}

// --- layout and drawing

void MapView::layoutSubviews() {
    UIView::layoutSubviews();
    auto me = self<MapView>();
    auto place = [&](const Ref<AnnotationView>& view, const Ref<MapAnnotation>& annotation) {
        // The coordinate gives the anchor point in the map, and the view's own offset then moves
        // its centre from there.
        CGPoint p = convertCoordinate_toPointToView(annotation->coordinate(), me);
        view->setCenter({p.x + view->centerOffset().x, p.y + view->centerOffset().y});
    };
    bool showUser = showsUserLocation_ && userLocation_->location;
    if (showUser) {
        if (!userLocationView_) {
            userLocationView_ = make<UserLocationView>(userLocation_);
            userLocationView_->addGestureRecognizer(make<UITapGestureRecognizer>(me, &MapView::annotationTapped));
        }
        // Inserted at the bottom so that annotation views lie above the user's dot.
        if (userLocationView_->superview() != me) insertSubview(userLocationView_, 0);
        place(userLocationView_, userLocation_);
    } else if (userLocationView_) {
        // The view is kept, so showing the location again reuses it with its tap recognizer.
        userLocationView_->removeFromSuperview();
    }
    // Loops over a copy because makeViewFor calls the delegate, which may add or remove
    // annotations meanwhile.
    for (const auto& annotation : std::vector<Ref<MapAnnotation>>(annotations_)) {
        auto& view = views_[annotation.get()];
        if (!view) view = makeViewFor(annotation);
        if (view->superview() != me) addSubview(view);
        place(view, annotation);
    }
    // Done last, since views added in the loop above would otherwise cover the selected one.
    if (auto selected = isSelectedAnnotationViewFront ? viewForAnnotation(selected_) : nullptr) bringSubviewToFront(selected);
}

// Draws the streets for the whole bounds, whatever part was asked for, so that the bounds and the
// visible map rectangle correspond; annotations are subviews and appear on top.
void MapView::drawRect(CGRect) { StreetMap::shared()->draw(UIGraphicsGetCurrentContext(), bounds(), visibleMapRect(), zoom_); }
