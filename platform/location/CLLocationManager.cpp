/*
 * Turns the events of one LocationSession into delegate calls and passes permission requests to
 * the location provider. The session is made on the first start and reused after that. Its three
 * handlers look up the manager and the delegate at the moment of delivery and drop the event when
 * either is gone. Headings travel through the same session, so they need a started location update
 * as well as the heading flag. Authorisation requests bypass the session.
 */
#include "platform/location/CLLocationManager.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/location/LocationDevice.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/sdk/journal/SDKJournal.h"

CLLocationManager::~CLLocationManager() {
    if (session_) session_->stop();
}

// The provider's number passes through unchanged, so both enums must keep the same values: 3 for
// authorised, 4 for when in use.
CLAuthorizationStatus CLLocationManager::authorizationStatus() {
    return static_cast<CLAuthorizationStatus>(PermissionProvider::forKind(PermissionKindLocation)->status);
}

void CLLocationManager::startUpdatingLocation() {
    SDKJournal::shared()->record("location", "startUpdatingLocation");
    if (!session_) {
        // The manager owns the session and the session owns these handlers; a strong capture would
        // close a cycle and the destructor would never run.
        Weak<CLLocationManager> weak = weakSelf<CLLocationManager>();
        session_ = make<LocationSession>(LocationSession::Handlers{[weak](const Ref<CLLocation>& location) {
                                                                       auto me = weak.lock();
                                                                       auto d = me ? me->delegate.lock() : nullptr;
                                                                       if (d)
                                                                           d->locationManager_didUpdateLocations(me, {location});
                                                                   },
                                                                   [weak](const Ref<NSError>& error) {
                                                                       auto me = weak.lock();
                                                                       auto d = me ? me->delegate.lock() : nullptr;
                                                                       if (d) d->locationManager_didFailWithError(me, error);
                                                                   },
                                                                   [weak](const Ref<CLHeading>& heading) {
                                                                       auto me = weak.lock();
                                                                       // The session delivers headings whenever it runs, so
                                                                       // the flag is tested here, at delivery time.
                                                                       auto d = me && me->headingUpdates_ ? me->delegate.lock()
                                                                                                          : nullptr;
                                                                       if (d) d->locationManager_didUpdateHeading(me, heading);
                                                                   }});
    }
    // Also reached while already running: the session then drops what was queued and answers
    // afresh.
    session_->start();
}

void CLLocationManager::stopUpdatingLocation() {
    SDKJournal::shared()->record("location", "stopUpdatingLocation");
    if (session_) session_->stop();
}

// Stopping does not clear the session's last fix, so it can still be read afterwards.
Ref<CLLocation> CLLocationManager::location() const { return session_ ? session_->lastLocation() : nullptr; }

void CLLocationManager::requestAuthorization(const std::string& what) {
    Weak<CLLocationManager> weak = weakSelf<CLLocationManager>();
    // Taken before the request, so that the reply has an old value to compare with.
    CLAuthorizationStatus before = authorizationStatus();
    PermissionProvider::forKind(PermissionKindLocation)->requestAccess(what, [weak, before](bool, const Json&) {
        dispatch_async(dispatch_get_main_queue(), [weak, before] {
            auto me = weak.lock();
            auto d = me ? me->delegate.lock() : nullptr;
            // Only a change is reported; a decided permission asks nothing.
            if (d && authorizationStatus() != before) d->locationManager_didChangeAuthorizationStatus(me, authorizationStatus());
        });
    });
}
