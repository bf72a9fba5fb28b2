/*
 * Stands in for the map SDK's start-up: it keeps the key and delegate, and settles at once whether
 * the start succeeded.
 */
#include "platform/sdk/maps/MapManager.h"

#include "platform/sdk/journal/SDKJournal.h"

namespace {
// Kept in a singleton so the harness's reset restores the default.
struct MapService : NSObject {
    bool startSucceeds = true;
};
Ref<MapService> service() { return Singletons::shared<MapService>(); }
}  // namespace

bool MapManager::start(const std::string& key, const Weak<MapGeneralDelegate>& delegate) {
    SDKJournal::shared()->record("maps", "start");
    generalDelegate = delegate;
    key_ = key;
    // A failed start also clears an earlier success, while the new key and delegate stay stored.
    started_ = !key.empty() && service()->startSucceeds;
    return started_;
}

void MapManager::willBackGround() { SDKJournal::shared()->record("maps", "willBackGround"); }
void MapManager::didForeGround() { SDKJournal::shared()->record("maps", "didForeGround"); }
void MapManager::setStartSucceeds(bool succeeds) { service()->startSucceeds = succeeds; }
