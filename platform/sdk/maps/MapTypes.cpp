/*
 * Converts between coordinates, flat map points, rectangles and regions. The two point conversions
 * are inverses within the projection's latitudes, and the region and rectangle conversions are
 * built on them by way of the north-west and south-east corners. Ground distances go back through
 * coordinates, because map units stretch away from the equator.
 */
#include "platform/sdk/maps/MapTypes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kRadians = M_PI / 180;
// Metres of one degree of latitude on the mean earth sphere (as the ground distances use).
constexpr double kMetresPerDegree = 6371008.8 * kRadians;
}  // namespace

bool MapRectIsNull(const MapRect& rect) { return std::isinf(rect.origin.x) || std::isinf(rect.origin.y); }

MapRect MapRectUnion(const MapRect& a, const MapRect& b) {
    // Null must be handled first: its infinite origin would win the max below and make the union
    // infinitely large.
    if (MapRectIsNull(a)) return b;
    if (MapRectIsNull(b)) return a;
    double x0 = std::min(a.origin.x, b.origin.x), y0 = std::min(a.origin.y, b.origin.y);
    double x1 = std::max(a.origin.x + a.size.width, b.origin.x + b.size.width);
    double y1 = std::max(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

// All four edges count as inside; a null rectangle contains nothing.
bool MapRectContainsPoint(const MapRect& r, MapPoint p) {
    return !MapRectIsNull(r) && p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

MapPoint MapPointForCoordinate(CLLocationCoordinate2D c) {
    // The clamp keeps the logarithm below finite at the poles; the greatest latitude reached lands
    // on y = 0, the equator on half the world size.
    double lat = std::clamp(c.latitude, -kMapMaxLatitude, kMapMaxLatitude) * kRadians;
    double x = (c.longitude + 180) / 360 * kMapWorldSize;
    double northing = std::log(std::tan(M_PI / 4 + lat / 2)) * kMapWorldSize / (2 * M_PI);
    return {x, kMapWorldSize / 2 - northing};
}

CLLocationCoordinate2D CoordinateForMapPoint(MapPoint p) {
    double longitude = p.x / kMapWorldSize * 360 - 180;
    double northing = (kMapWorldSize / 2 - p.y) * (2 * M_PI) / kMapWorldSize;
    double latitude = (2 * std::atan(std::exp(northing)) - M_PI / 2) / kRadians;
    return {latitude, longitude};
}

MapCoordinateRegion MapCoordinateRegionMakeWithDistance(CLLocationCoordinate2D center, CLLocationDistance latitudinal,
                                                        CLLocationDistance longitudinal) {
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees, equal
    // distances span twice as many degrees east-west as north-south. The floor avoids dividing by
    // zero at the poles.
    double cosLat = std::max(1e-6, std::cos(center.latitude * kRadians));
    return {center, {latitudinal / kMetresPerDegree, longitudinal / (kMetresPerDegree * cosLat)}};
}

MapRect MapRectForCoordinateRegion(const MapCoordinateRegion& r) {
    MapPoint nw =
        MapPointForCoordinate({r.center.latitude + r.span.latitudeDelta / 2, r.center.longitude - r.span.longitudeDelta / 2});
    MapPoint se =
        MapPointForCoordinate({r.center.latitude - r.span.latitudeDelta / 2, r.center.longitude + r.span.longitudeDelta / 2});
    return {nw, {se.x - nw.x, se.y - nw.y}};
}

MapCoordinateRegion MapCoordinateRegionForMapRect(const MapRect& rect) {
    CLLocationCoordinate2D nw = CoordinateForMapPoint(rect.origin);
    CLLocationCoordinate2D se = CoordinateForMapPoint({rect.origin.x + rect.size.width, rect.origin.y + rect.size.height});
    // The centre is the middle in map units, which away from the equator differs from the mean of
    // the corner latitudes.
    CLLocationCoordinate2D center = CoordinateForMapPoint({MapRectGetMidX(rect), MapRectGetMidY(rect)});
    return {center, {nw.latitude - se.latitude, se.longitude - nw.longitude}};
}

CLLocationDistance MetersBetweenMapPoints(MapPoint a, MapPoint b) {
    return CLLocationDistanceBetween(CoordinateForMapPoint(a), CoordinateForMapPoint(b));
}

CLLocationDistance MetersBetweenCoordinates(CLLocationCoordinate2D a, CLLocationCoordinate2D b) {
    return CLLocationDistanceBetween(a, b);
}
