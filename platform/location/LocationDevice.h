#pragma once
// The device's position sensor. Its position is the last move (a test, the driver's
// `locate 39.9042 116.4074`), else the setting "device.location" ("latitude,longitude"),
// else unknown. Location managers listen through a LocationSession: a start asks the
// location permission provider first (a dialog when not yet decided), then answers on the
// main queue with one fix of the current position — or the denied error (code 1) — and a
// running session hears every later move, turn and failure (code 0: no position).

#include <functional>
#include <optional>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/location/CLLocation.h"

class LocationSession;

class LocationDevice : public NSObject {
public:
    static Ref<LocationDevice> shared();

    std::optional<CLLocationCoordinate2D> position() const;
    std::optional<double> heading() const { return heading_; }

    void moveTo(CLLocationCoordinate2D position);
    void turnTo(double degrees);
    void failToLocate(long code = kCLErrorLocationUnknown);

    // Whether the location permission lets an app locate now (always or when in use).
    static bool authorised();
    static Ref<NSError> locationError(long code);

private:
    friend class LocationSession;
    void forEachRunning(const std::function<void(const Ref<LocationSession>&)>& action);

    std::optional<CLLocationCoordinate2D> moved_;
    std::optional<double> heading_;
    std::vector<Weak<LocationSession>> sessions_;
};

// One listener's updates: made by a location manager with its handlers; every handler runs
// on the main queue. Stopping drops what is still on its way.
class LocationSession : public NSObject {
public:
    struct Handlers {
        std::function<void(const Ref<CLLocation>&)> location;
        std::function<void(const Ref<NSError>&)> failure;
        std::function<void(const Ref<CLHeading>&)> heading;
    };
    explicit LocationSession(Handlers handlers) : handlers_(std::move(handlers)) {}

    void start();
    void stop();
    bool isRunning() const { return running_; }
    // The last fix this session delivered.
    const Ref<CLLocation>& lastLocation() const { return last_; }

private:
    friend class LocationDevice;
    // Runs `action` on the main queue if this start is still the running one.
    void later(std::function<void(LocationSession&)> action);
    void schedulePosition();
    void deliverPosition();
    void deliverHeading();
    void deliverFailure(long code);

    Handlers handlers_;
    bool running_ = false;
    bool positionPending_ = false;
    Weak<LocationDevice> registeredWith_;
    long generation_ = 0;
    Ref<CLLocation> last_;
};
