/*
 * Keeps the device's position and heading and fans their changes out to the running sessions. The
 * device holds sessions weakly, and a session registers itself when it starts. Nothing reaches a
 * handler inside the call that caused it: each delivery is queued on the main queue and carries
 * the session's generation number. Start and stop both raise that number, which cancels whatever
 * was queued before. Position and heading are read when the delivery runs, not when it is queued.
 */
#include "platform/location/LocationDevice.h"

#include <cmath>
#include <cstdio>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/permissions/PermissionProvider.h"

// Haversine great-circle distance in metres on a sphere. One degree of latitude gives about
// 111,195 m. The min() guards against rounding that lifts the root just above 1, where asin would
// return NaN.
CLLocationDistance CLLocationDistanceBetween(CLLocationCoordinate2D a, CLLocationCoordinate2D b) {
    constexpr double kMeanEarthRadius = 6371008.8;
    constexpr double kRadians = M_PI / 180;
    double dLat = (b.latitude - a.latitude) * kRadians, dLng = (b.longitude - a.longitude) * kRadians;
    double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
               std::cos(a.latitude * kRadians) * std::cos(b.latitude * kRadians) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * kMeanEarthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

Ref<LocationDevice> LocationDevice::shared() { return Singletons::shared<LocationDevice>(); }

std::optional<CLLocationCoordinate2D> LocationDevice::position() const {
    // Once the device has moved, the setting is no longer consulted.
    if (moved_) return moved_;
    std::string setting = Settings::shared()->string("device.location");
    double lat = 0, lng = 0;
    char rest = 0;
    // The final %c is there to catch leftovers: "23.1,113.2,7" converts three items instead of two
    // and is refused. "95,10" converts two but fails the validity check, as latitude ends at 90.
    if (std::sscanf(setting.c_str(), " %lf , %lf %c", &lat, &lng, &rest) == 2 && CLLocationCoordinate2DIsValid({lat, lng}))
        return CLLocationCoordinate2D{lat, lng};
    return std::nullopt;
}

bool LocationDevice::authorised() {
    auto status = PermissionProvider::forKind(PermissionKindLocation)->status;
    return status == PlatformAuthorizationAuthorized || status == PlatformAuthorizationAuthorizedWhenInUse;
}

Ref<NSError> LocationDevice::locationError(long code) {
    return NSError::errorWithDomain(kCLErrorDomain, code,
                                    "The operation couldn't be completed. (kCLErrorDomain error " + std::to_string(code) + ".)");
}

void LocationDevice::forEachRunning(const std::function<void(const Ref<LocationSession>&)>& action) {
    std::vector<Ref<LocationSession>> live;
    // One pass drops expired sessions and collects the running ones. The actions run after it on
    // strong references, so they cannot disturb the vector during the sweep and no session dies
    // midway.
    std::erase_if(sessions_, [&](const Weak<LocationSession>& w) {
        auto s = w.lock();
        if (s && s->running_) live.push_back(s);
        return !s;
    });
    for (auto& s : live) action(s);
}

void LocationDevice::moveTo(CLLocationCoordinate2D position) {
    // Stored even without permission, so that a later authorised start can report it.
    moved_ = position;
    if (!authorised()) return;
    forEachRunning([](const Ref<LocationSession>& s) { s->schedulePosition(); });
}

void LocationDevice::turnTo(double degrees) {
    heading_ = degrees;
    if (!authorised()) return;
    // Turns are not merged as moves are: two in a row queue two deliveries, and both read the
    // newest heading.
    forEachRunning([](const Ref<LocationSession>& s) { s->later([](LocationSession& me) { me.deliverHeading(); }); });
}

void LocationDevice::failToLocate(long code) {
    forEachRunning([code](const Ref<LocationSession>& s) { s->later([code](LocationSession& me) { me.deliverFailure(code); }); });
}

void LocationSession::later(std::function<void(LocationSession&)> action) {
    Weak<LocationSession> weak = weakSelf<LocationSession>();
    // Testing running_ alone is not enough. Something queued at generation 1, followed by a stop
    // (2) and a start (3), finds the session running again but must still be dropped.
    long generation = generation_;
    dispatch_async(dispatch_get_main_queue(), [weak, generation, action = std::move(action)] {
        auto me = weak.lock();
        if (me && me->running_ && me->generation_ == generation) action(*me);
    });
}

void LocationSession::start() {
    auto device = LocationDevice::shared();
    // Repeated starts register once per device; a different shared device gets a registration of
    // its own.
    if (registeredWith_.lock() != device) {
        device->sessions_.push_back(weakSelf<LocationSession>());
        registeredWith_ = device;
    }
    running_ = true;
    // Raising the generation kills a queued position delivery, which then never clears this flag.
    // Left set, it would make schedulePosition() return early from then on.
    positionPending_ = false;
    ++generation_;
    auto provider = PermissionProvider::forKind(PermissionKindLocation);
    if (provider->status == PlatformAuthorizationNotDetermined) {
        // The dialog answers on a platform queue; the outcome comes back to the main queue.
        Weak<LocationSession> weak = weakSelf<LocationSession>();
        long generation = generation_;
        provider->requestAccess("whenInUse", [weak, generation](bool granted, const Json&) {
            dispatch_async(dispatch_get_main_queue(), [weak, generation, granted] {
                auto me = weak.lock();
                // The session may have been stopped, restarted or released while the dialog was
                // open.
                if (!me || !me->running_ || me->generation_ != generation) return;
                if (granted) me->deliverPosition(), me->deliverHeading();
                else me->deliverFailure(kCLErrorDenied);
            });
        });
        return;
    }
    if (LocationDevice::authorised()) {
        schedulePosition();
        later([](LocationSession& me) { me.deliverHeading(); });
    } else {
        later([](LocationSession& me) { me.deliverFailure(kCLErrorDenied); });
    }
}

void LocationSession::stop() {
    running_ = false;
    positionPending_ = false;
    ++generation_;
}

// One delivery on its way at a time, reading the position when it runs: a start and a move
// in the same turn give one fix, of the newest position.
void LocationSession::schedulePosition() {
    if (positionPending_) return;
    positionPending_ = true;
    later([](LocationSession& me) {
        // Cleared before delivering, so a move made inside the handler can queue another fix.
        me.positionPending_ = false;
        me.deliverPosition();
    });
}

void LocationSession::deliverPosition() {
    if (!running_) return;  // a handler may stop the session between two deliveries
    auto position = LocationDevice::shared()->position();
    if (!position) return;  // no fix yet: the next move brings one
    // Set before the handler runs, so lastLocation() already returns this fix inside the callback.
    last_ = make<CLLocation>(position->latitude, position->longitude);
    if (handlers_.location) handlers_.location(last_);
}

void LocationSession::deliverHeading() {
    if (!running_) return;
    auto heading = LocationDevice::shared()->heading();
    if (heading && handlers_.heading) handlers_.heading(make<CLHeading>(*heading));
}

void LocationSession::deliverFailure(long code) {
    // Needs no running_ test: both routes to it, later() and the permission reply, check that just
    // before the call.
    if (handlers_.failure) handlers_.failure(LocationDevice::locationError(code));
}
