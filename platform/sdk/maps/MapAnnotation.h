#pragma once
// What a map shows at a coordinate: an annotation (a point with a title), the plain point
// annotation the SDK offers, and the user's own location.

#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/location/CLLocation.h"

class MapAnnotation : public NSObject {
public:
    virtual CLLocationCoordinate2D coordinate() const = 0;
    virtual std::string title() const { return ""; }
    virtual std::string subtitle() const { return ""; }
};

class PointAnnotation : public MapAnnotation {
public:
    CLLocationCoordinate2D coordinate() const override { return coordinate_; }
    void setCoordinate(CLLocationCoordinate2D c) { coordinate_ = c; }
    std::string title() const override { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    std::string subtitle() const override { return subtitle_; }
    void setSubtitle(const std::string& subtitle) { subtitle_ = subtitle; }

private:
    CLLocationCoordinate2D coordinate_;
    std::string title_, subtitle_;
};

// The user's position as the SDK's location service delivers it and the map shows it.
class MapUserLocation : public MapAnnotation {
public:
    CLLocationCoordinate2D coordinate() const override { return location ? location->coordinate : CLLocationCoordinate2D{}; }
    std::string title() const override { return "我的位置"; }
    Ref<CLLocation> location;  // nil before the first fix
    Ref<CLHeading> heading;
    bool updating = false;
};
