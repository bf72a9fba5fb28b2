/*
 * Ties the acceleration SDK to the application's life cycle. didInit subscribes to the foreground
 * and termination notifications, but their handlers do nothing until
 * enableOptimizeWithConfiguration has started the SDK and set enabled_.
 */
#include "network/lib/VXCNOptimizeManager.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/accel/AccelerationSDK.h"
#include "platform/uikit/UIApplication.h"  // its notification names only: the network layer links no UI kit

Ref<VXCNOptimizeManager> VXCNOptimizeManager::sharedInstance() { return Singletons::shared<VXCNOptimizeManager>(); }

void VXCNOptimizeManager::didInit() {
    NSObject::didInit();
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<VXCNOptimizeManager>();
    // Both handlers hold a raw pointer, so they depend on the destructor to remove the observer
    // before the object is gone.
    center->addObserver(
        me, [raw = me.get()](const NSNotification&) { raw->applicationWillEnterForeground(); },
        UIApplicationWillEnterForegroundNotification);
    center->addObserver(
        me, [raw = me.get()](const NSNotification&) { raw->applicationWillTerminate(); }, UIApplicationWillTerminateNotification);
}

VXCNOptimizeManager::~VXCNOptimizeManager() {
    // The notification centre may be torn down first at exit, hence the check.
    if (Singletons::exists<NSNotificationCenter>()) NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void VXCNOptimizeManager::enableOptimizeWithConfiguration(const Ref<VXCNOptimizeConfiguration>& configuration) {
    // A null configuration leaves enabled_ false, so a later call with a real one can still start
    // the SDK.
    if (enabled_ || !configuration) return;
    enabled_ = true;
    auto settings = Settings::shared();
    AccelerationSDK::shared()->startWithDeviceIdentifier(configuration->deviceIdentifier,
                                                         settings->string("network.acceleration.appId"),
                                                         settings->string("network.acceleration.appKey"));
}

void VXCNOptimizeManager::applicationWillEnterForeground() {
    if (enabled_) AccelerationSDK::shared()->activate();
}

void VXCNOptimizeManager::applicationWillTerminate() {
    if (enabled_) AccelerationSDK::shared()->stop();
}
