#pragma once
// The map SDK's map view. Its state is a centre coordinate and a zoom level (the world is
// 256 × 2^zoom points wide); the region, the visible map rect and the conversions between
// view points and coordinates follow from them and the bounds. Region changes tell the
// delegate at once that they begin and, on the main queue, that they ended (one report for
// the changes of one turn of the run loop). Annotation views are asked of the delegate at
// layout (a red pin when it gives none), reused by identifier, placed with their centre
// offset from the coordinate's point, and selected by a tap; a selected view that may show a
// callout shows its annotation's title in a bubble above it. Under the pins the view draws the
// sample city's streets (StreetMap) at its centre and zoom, on a plain land colour.

#include <map>
#include <string>
#include <vector>

#include "platform/sdk/maps/AnnotationView.h"
#include "platform/sdk/maps/MapTypes.h"
#include "platform/uikit/views/UIView.h"

class MapView;
class UIGestureRecognizer;
class UILabel;

class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;
    virtual Ref<AnnotationView> mapView_viewForAnnotation(const Ref<MapView>& mapView, const Ref<MapAnnotation>& annotation) {
        (void)mapView, (void)annotation;
        return nullptr;
    }
    virtual void mapView_regionWillChangeAnimated(const Ref<MapView>& mapView, bool animated) { (void)mapView, (void)animated; }
    virtual void mapView_regionDidChangeAnimated(const Ref<MapView>& mapView, bool animated) { (void)mapView, (void)animated; }
    virtual void mapViewDidFinishLoading(const Ref<MapView>& mapView) { (void)mapView; }
    virtual void mapView_didSelectAnnotationView(const Ref<MapView>& mapView, const Ref<AnnotationView>& view) {
        (void)mapView, (void)view;
    }
    virtual void mapView_didDeselectAnnotationView(const Ref<MapView>& mapView, const Ref<AnnotationView>& view) {
        (void)mapView, (void)view;
    }
    // A long press on the map, at the pressed coordinate.
    virtual void mapview_onLongClick(const Ref<MapView>& mapView, CLLocationCoordinate2D coordinate) {
        (void)mapView, (void)coordinate;
    }
};

class MapView : public UIView {
public:
    explicit MapView(CGRect frame);
    void didInit() override;

    Weak<MapViewDelegate> delegate;
    bool overlookEnabled = true;
    bool rotateEnabled = true;
    bool isSelectedAnnotationViewFront = false;
    float minZoomLevel = 3, maxZoomLevel = 21;

    // --- what is shown
    CLLocationCoordinate2D centerCoordinate() const { return center_; }
    void setCenterCoordinate(CLLocationCoordinate2D center, bool animated = false);
    float zoomLevel() const { return static_cast<float>(zoom_); }
    void setZoomLevel(float zoomLevel);
    MapCoordinateRegion region() const;
    void setRegion(const MapCoordinateRegion& region, bool animated);
    // The region the map shows when asked for `region`: the same centre, the span widened on
    // one axis to the view's shape (and kept within the zoom levels).
    MapCoordinateRegion regionThatFits(const MapCoordinateRegion& region) const;
    MapRect visibleMapRect() const;
    // A zero-size rect keeps the zoom level and only centres on it; a null one does nothing.
    void setVisibleMapRect(const MapRect& rect, bool animated);
    // The visible rect that shows `rect` whole inside the view less the padding (negative
    // insets widen the area), at the current zoom for a zero-size rect.
    MapRect mapRectThatFits(const MapRect& rect, UIEdgeInsets padding = {}) const;
    CLLocationCoordinate2D convertPoint_toCoordinateFromView(CGPoint point, const Ref<UIView>& view) const;
    CGPoint convertCoordinate_toPointToView(CLLocationCoordinate2D coordinate, const Ref<UIView>& view) const;

    // --- the user's position
    bool showsUserLocation() const { return showsUserLocation_; }
    void setShowsUserLocation(bool shows);
    const Ref<MapUserLocation>& userLocation() const { return userLocation_; }
    // Shows the location service's latest fix and heading.
    void updateLocationData(const Ref<MapUserLocation>& userLocation);

    // --- annotations
    const std::vector<Ref<MapAnnotation>>& annotations() const { return annotations_; }
    void addAnnotation(const Ref<MapAnnotation>& annotation);
    void addAnnotations(const std::vector<Ref<MapAnnotation>>& annotations);
    void removeAnnotation(const Ref<MapAnnotation>& annotation);
    void removeAnnotations(const std::vector<Ref<MapAnnotation>>& annotations);
    // The view shown for an annotation (made at layout), or nil.
    Ref<AnnotationView> viewForAnnotation(const Ref<MapAnnotation>& annotation) const;
    Ref<AnnotationView> dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier);
    void selectAnnotation(const Ref<MapAnnotation>& annotation, bool animated);
    void deselectAnnotation(const Ref<MapAnnotation>& annotation, bool animated);
    std::vector<Ref<MapAnnotation>> selectedAnnotations() const;

    // --- the owner's page life, forwarded
    void viewWillAppear();
    void viewWillDisappear();

    void layoutSubviews() override;
    void didMoveToWindow() override;
    void drawRect(CGRect rect) override;
    bool drawsContent() const override { return true; }

private:
    double unitsPerPoint() const;
    // Zoom levels are kept as doubles inside, so fitted rects hold to the point.
    double unitsPerPointFor(double zoom) const;
    double zoomFor(double unitsPerPoint) const;
    // The zoom at which `size` fills the view (the current one for a zero size).
    double zoomToShow(MapSize size, CGSize area) const;
    MapRect visibleMapRectFor(CLLocationCoordinate2D center, double zoom) const;
    CGSize viewSize() const;
    void changeRegion(CLLocationCoordinate2D center, double zoom, bool animated);
    Ref<AnnotationView> makeViewFor(const Ref<MapAnnotation>& annotation);
    void annotationTapped(const Ref<UIGestureRecognizer>& recognizer);
    void longPressed(const Ref<UIGestureRecognizer>& recognizer);
    void showCallout(const Ref<AnnotationView>& view);

    CLLocationCoordinate2D center_;
    double zoom_ = 12;
    bool showsUserLocation_ = false;
    bool loaded_ = false;
    bool regionChangePending_ = false;
    Ref<MapUserLocation> userLocation_ = make<MapUserLocation>();
    Ref<AnnotationView> userLocationView_;
    std::vector<Ref<MapAnnotation>> annotations_;
    std::map<const MapAnnotation*, Ref<AnnotationView>> views_;
    std::map<std::string, std::vector<Ref<AnnotationView>>> reusable_;
    Ref<MapAnnotation> selected_;
    Ref<UILabel> callout_;
};
