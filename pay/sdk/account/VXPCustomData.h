#pragma once
// What the host app told the pay library about itself and its signed-in user, for the whole
// process. The app key is the secret of the request signature: held in memory only, never
// stored or logged.

#include <string>

#include <optional>

#include "platform/foundation/NSObject.h"

class VXPLocationHelper;

class VXPCustomData : public NSObject {
public:
    static Ref<VXPCustomData> shareInstance();
    VXPCustomData();

    std::string userId;
    long userRole = 0;
    std::string appAuthToken;
    bool sandBox = false;
    bool isSandBox() const { return sandBox; }
    std::string privateKey;
    std::string appType;
    // The system name followed directly by the hardware model ("iOSiPhone8,1").
    std::string platform;
    std::string deviceId;
    std::string appVersion;
    double lng = 0, lat = 0;
    const std::string version = "1.0.0";
    std::string weixinAppId, weixinDescription;
    std::string alipayScheme;
    // "00" while unset.
    std::string UPPayMode() const { return UPPayMode_.empty() ? "00" : UPPayMode_; }
    void setUPPayMode(const std::string& mode) { UPPayMode_ = mode; }

    // App key, app auth token, user id and app type all given.
    bool checkCustomInfoComplete() const;
    // With location access granted and no ask in the last 300 s, asks for a fix (lat and lng
    // follow it when it comes) and answers YES; the request that asked does not wait for it.
    bool checkReGetLocation();
    Ref<VXPLocationHelper> locationHelper();

private:
    std::string UPPayMode_;
    Ref<VXPLocationHelper> locationHelper_;
    std::optional<double> lastLocationAsk_;
};
