#pragma once
// Location values as the platform gives them: a coordinate (degrees, latitude first), a fix
// with its accuracy and time, a heading, the error codes and the authorisation values.

#include <string>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSObject.h"

using CLLocationDegrees = double;
using CLLocationDistance = double;  // metres
using CLLocationAccuracy = double;

struct CLLocationCoordinate2D {
    CLLocationDegrees latitude = 0;
    CLLocationDegrees longitude = 0;
};
inline CLLocationCoordinate2D CLLocationCoordinate2DMake(CLLocationDegrees latitude, CLLocationDegrees longitude) {
    return {latitude, longitude};
}
inline bool CLLocationCoordinate2DIsValid(CLLocationCoordinate2D c) {
    return c.latitude >= -90 && c.latitude <= 90 && c.longitude >= -180 && c.longitude <= 180;
}

// Great-circle distance on the mean earth sphere, in metres.
CLLocationDistance CLLocationDistanceBetween(CLLocationCoordinate2D a, CLLocationCoordinate2D b);

inline constexpr CLLocationAccuracy kCLLocationAccuracyBest = -1;
inline constexpr CLLocationDistance kCLDistanceFilterNone = -1;

class CLLocation : public NSObject {
public:
    CLLocation(CLLocationDegrees latitude, CLLocationDegrees longitude)
        : coordinate{latitude, longitude},
          timestamp(NSDate::date()) {}
    CLLocation(CLLocationCoordinate2D c, CLLocationDistance altitude, CLLocationAccuracy horizontalAccuracy,
               CLLocationAccuracy verticalAccuracy, NSDate timestamp)
        : coordinate(c),
          altitude(altitude),
          horizontalAccuracy(horizontalAccuracy),
          verticalAccuracy(verticalAccuracy),
          timestamp(timestamp) {}

    CLLocationDistance distanceFromLocation(const CLLocation& other) const {
        return CLLocationDistanceBetween(coordinate, other.coordinate);
    }

    CLLocationCoordinate2D coordinate;
    CLLocationDistance altitude = 0;
    CLLocationAccuracy horizontalAccuracy = 10;
    CLLocationAccuracy verticalAccuracy = 10;
    double course = -1;  // degrees, -1 when unknown
    double speed = -1;   // metres a second, -1 when unknown
    NSDate timestamp;
};

class CLHeading : public NSObject {
public:
    explicit CLHeading(double degrees) : magneticHeading(degrees), trueHeading(degrees), timestamp(NSDate::date()) {}
    double magneticHeading;
    double trueHeading;
    double headingAccuracy = 5;
    NSDate timestamp;
};

inline constexpr const char* kCLErrorDomain = "kCLErrorDomain";
enum CLError : long {
    kCLErrorLocationUnknown = 0,  // no position could be determined (yet)
    kCLErrorDenied = 1,           // the user denied location use
    kCLErrorHeadingFailure = 3,
};

// The values of the platform's location permission (PlatformAuthorizationStatus).
enum CLAuthorizationStatus : long {
    kCLAuthorizationStatusNotDetermined = 0,
    kCLAuthorizationStatusRestricted = 1,
    kCLAuthorizationStatusDenied = 2,
    kCLAuthorizationStatusAuthorizedAlways = 3,
    kCLAuthorizationStatusAuthorized = 3,
    kCLAuthorizationStatusAuthorizedWhenInUse = 4,
};
