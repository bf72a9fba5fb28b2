#pragma once
// The map mode of the search results: a map that shows and stores the user's position while it
// lives, takes one page of pins at a time, fits the visible region to them (to the stored
// location without pins) and reports a tapped pin, never leaving it selected.

#include <vector>

#include "location/maps/SearchAnnotation.h"
#include "platform/sdk/maps/MapLocationService.h"
#include "platform/sdk/maps/MapView.h"

class SearchMapView;

class SearchMapViewDelegate {
public:
    virtual ~SearchMapViewDelegate() = default;
    virtual void searchMapView_didSelectAnnotation(const Ref<SearchMapView>& mapView, const Ref<SearchAnnotation>& annotation) {
        (void)mapView, (void)annotation;
    }
};

class SearchMapView : public UIView, public MapViewDelegate, public MapLocationServiceDelegate {
public:
    explicit SearchMapView(CGRect frame);
    ~SearchMapView() override;
    void didInit() override;

    Weak<SearchMapViewDelegate> delegate;
    Ref<MapView> mapView;
    Ref<MapLocationService> locService;

    // Replaces every pin of the map with these and fits the region to them.
    void setAnnotations(const std::vector<Ref<SearchAnnotation>>& annotations);

    Ref<AnnotationView> mapView_viewForAnnotation(const Ref<MapView>& mapView, const Ref<MapAnnotation>& annotation) override;
    void mapView_didSelectAnnotationView(const Ref<MapView>& mapView, const Ref<AnnotationView>& view) override;
    void didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) override;
    void didUpdateUserHeading(const Ref<MapUserLocation>& userLocation) override;
    void didStopLocatingUser() override;
    void didFailToLocateUserWithError(const Ref<NSError>& error) override;

private:
    void fitVisibleRegion();
};
