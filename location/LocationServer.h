#pragma once
// The location service: a new fix on every return to the foreground, and the started map SDK
// manager it geocodes with.

#include "platform/foundation/NSObject.h"
#include "platform/sdk/maps/MapManager.h"

class LocationServer : public NSObject {
public:
    static Ref<LocationServer> shareInstance();
    // Starts a new location fix.
    void enterForegroundLocation() { ++fixesRequested; }
    void setBmkMapManager(const Ref<MapManager>& manager) { bmkMapManager = manager; }
    Weak<MapManager> bmkMapManager;
    long fixesRequested = 0;
};
