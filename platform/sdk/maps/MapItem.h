#pragma once
// The system maps app's hand-over: a map item for the user's current place or for a placemark
// at a coordinate, with a name, and the call that opens the maps app with directions between
// items. The opening is recorded (items and options) for whoever looks.

#include <map>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/location/CLLocation.h"

inline constexpr const char* MKLaunchOptionsDirectionsModeKey = "MKLaunchOptionsDirectionsModeKey";
inline constexpr const char* MKLaunchOptionsDirectionsModeDriving = "MKLaunchOptionsDirectionsModeDriving";
inline constexpr const char* MKLaunchOptionsShowsTrafficKey = "MKLaunchOptionsShowsTrafficKey";

class MKPlacemark : public NSObject {
public:
    explicit MKPlacemark(CLLocationCoordinate2D coordinate) : coordinate(coordinate) {}
    CLLocationCoordinate2D coordinate;
};

class MKMapItem : public NSObject {
public:
    MKMapItem() = default;
    explicit MKMapItem(const Ref<MKPlacemark>& placemark) : placemark(placemark) {}
    static Ref<MKMapItem> mapItemForCurrentLocation();

    Ref<MKPlacemark> placemark;  // nil for the current location
    std::string name;
    bool isCurrentLocation = false;

    using LaunchOptions = std::map<std::string, std::string>;
    static bool openMapsWithItems(const std::vector<Ref<MKMapItem>>& items, const LaunchOptions& options);

    struct Opening {
        std::vector<Ref<MKMapItem>> items;
        LaunchOptions options;
    };
    // Every opening since the singletons were last reset, oldest first.
    static std::vector<Opening> openings();
};
