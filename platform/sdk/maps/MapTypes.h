#pragma once
// The map SDK's geometry: coordinate regions (centre and span in degrees), points and
// rectangles on the flat map, and the conversions between them. The flat map is the
// spherical (web) Mercator projection with the origin at the north-west corner, x east and
// y south, in units of projected metres (one unit is one metre on the equator), so a
// map-rect size reads as metres only there; distances are taken on the ground.

#include <limits>

#include "platform/location/CLLocation.h"

struct MapCoordinateSpan {
    CLLocationDegrees latitudeDelta = 0;
    CLLocationDegrees longitudeDelta = 0;
};
struct MapCoordinateRegion {
    CLLocationCoordinate2D center;
    MapCoordinateSpan span;
};
struct MapPoint {
    double x = 0, y = 0;
};
struct MapSize {
    double width = 0, height = 0;
};
struct MapRect {
    MapPoint origin;
    MapSize size;
};

inline MapCoordinateSpan MapCoordinateSpanMake(CLLocationDegrees latitudeDelta, CLLocationDegrees longitudeDelta) {
    return {latitudeDelta, longitudeDelta};
}
inline MapCoordinateRegion MapCoordinateRegionMake(CLLocationCoordinate2D center, MapCoordinateSpan span) {
    return {center, span};
}
inline MapPoint MapPointMake(double x, double y) { return {x, y}; }
inline MapRect MapRectMake(double x, double y, double width, double height) { return {{x, y}, {width, height}}; }

// The width (and height) of the whole world on the flat map: the equator's length.
inline constexpr double kMapWorldSize = 40075016.685578488;
// The latitudes the projection reaches (the map is square).
inline constexpr double kMapMaxLatitude = 85.0511287798066;

// Origin at infinity, size 0: the start of a union.
inline const MapRect MapRectNull{{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()}, {0, 0}};
bool MapRectIsNull(const MapRect& rect);
// The smallest rectangle holding both; a null one gives the other.
MapRect MapRectUnion(const MapRect& a, const MapRect& b);
inline double MapRectGetMidX(const MapRect& r) { return r.origin.x + r.size.width / 2; }
inline double MapRectGetMidY(const MapRect& r) { return r.origin.y + r.size.height / 2; }
bool MapRectContainsPoint(const MapRect& rect, MapPoint point);

MapPoint MapPointForCoordinate(CLLocationCoordinate2D coordinate);
CLLocationCoordinate2D CoordinateForMapPoint(MapPoint point);
// A region centred on `center` spanning the given ground distances north-south and east-west.
MapCoordinateRegion MapCoordinateRegionMakeWithDistance(CLLocationCoordinate2D center, CLLocationDistance latitudinalMeters,
                                                        CLLocationDistance longitudinalMeters);
// The rectangle of a region: its north-west corner to its south-east corner.
MapRect MapRectForCoordinateRegion(const MapCoordinateRegion& region);
MapCoordinateRegion MapCoordinateRegionForMapRect(const MapRect& rect);
// Ground distance between two points of the flat map.
CLLocationDistance MetersBetweenMapPoints(MapPoint a, MapPoint b);
CLLocationDistance MetersBetweenCoordinates(CLLocationCoordinate2D a, CLLocationCoordinate2D b);
