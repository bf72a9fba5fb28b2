/*
 * Wraps a LocationSession and turns its three callbacks into updates of one MapUserLocation plus
 * delegate calls. The session is made at the first start and kept for later starts; stopping
 * leaves the last fix and heading in place.
 */
#include "platform/sdk/maps/MapLocationService.h"

#include "platform/location/LocationDevice.h"
#include "platform/sdk/journal/SDKJournal.h"

MapLocationService::~MapLocationService() {
    if (session_) session_->stop();
}

bool MapLocationService::isRunning() const { return session_ && session_->isRunning(); }

void MapLocationService::startUserLocationService() {
    SDKJournal::shared()->record("maps", "startUserLocationService");
    if (!session_) {
        // The service owns the session, so handlers holding the service strongly could keep both
        // alive; each handler locks the weak reference and does nothing once the service is gone.
        Weak<MapLocationService> weak = weakSelf<MapLocationService>();
        session_ = make<LocationSession>(LocationSession::Handlers{[weak](const Ref<CLLocation>& location) {
                                                                       auto me = weak.lock();
                                                                       if (!me) return;
                                                                       // The same MapUserLocation object is updated in
                                                                       // place, so whoever holds userLocation() sees the
                                                                       // new fix even without a delegate.
                                                                       me->userLocation_->location = location;
                                                                       if (auto d = me->delegate.lock())
                                                                           d->didUpdateUserLocation(me->userLocation_);
                                                                   },
                                                                   [weak](const Ref<NSError>& error) {
                                                                       auto me = weak.lock();
                                                                       if (auto d = me ? me->delegate.lock() : nullptr)
                                                                           d->didFailToLocateUserWithError(error);
                                                                   },
                                                                   [weak](const Ref<CLHeading>& heading) {
                                                                       auto me = weak.lock();
                                                                       if (!me) return;
                                                                       me->userLocation_->heading = heading;
                                                                       if (auto d = me->delegate.lock())
                                                                           d->didUpdateUserHeading(me->userLocation_);
                                                                   }});
    }
    userLocation_->updating = true;
    // Told before the session starts, so this call precedes any fix or error that the start
    // brings.
    if (auto d = delegate.lock()) d->willStartLocatingUser();
    session_->start();
}

void MapLocationService::stopUserLocationService() {
    SDKJournal::shared()->record("maps", "stopUserLocationService");
    // Read before the session is stopped, so that stopping an idle service sends no
    // didStopLocatingUser.
    bool wasRunning = isRunning();
    if (session_) session_->stop();
    userLocation_->updating = false;
    if (auto d = delegate.lock(); d && wasRunning) d->didStopLocatingUser();
}
