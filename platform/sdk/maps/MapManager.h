#pragma once
// The map service's SDK: a manager started with a key and a general delegate (network and
// permission state callbacks), and the map views' background / foreground hooks. Whether a
// start succeeds is scripted (an empty key always fails).

#include <string>

#include "platform/foundation/NSObject.h"

class MapGeneralDelegate {
public:
    virtual ~MapGeneralDelegate() = default;
    virtual void onGetNetworkState(int error) { (void)error; }
    virtual void onGetPermissionState(int error) { (void)error; }
};

class MapManager : public NSObject {
public:
    bool start(const std::string& key, const Weak<MapGeneralDelegate>& generalDelegate);
    bool isStarted() const { return started_; }
    const std::string& key() const { return key_; }
    Weak<MapGeneralDelegate> generalDelegate;

    // The map views' life-cycle hooks (class operations of the SDK's map view).
    static void willBackGround();
    static void didForeGround();

    // The scripted service: whether the next starts succeed.
    static void setStartSucceeds(bool succeeds);

private:
    bool started_ = false;
    std::string key_;
};
