#include "pay/sdk/network/VXPApiCommonParams.h"

#include <cmath>

#include "pay/sdk/account/VXPCustomData.h"
#include "platform/foundation/time/NSDate.h"

Json VXPApiCommonParams::commonParams() {
    auto data = VXPCustomData::shareInstance();
    data->checkReGetLocation();
    Json params = Json::object();
    params["qvltime"] = static_cast<long long>(std::floor(NSDate::date().timeIntervalSince1970()));
    if (!data->deviceId.empty()) params["qvldeviceid"] = data->deviceId;
    if (!data->platform.empty()) params["qvlplatform"] = data->platform;
    if (data->lat > 0) params["qvllat"] = data->lat;
    if (data->lng > 0) params["qvllng"] = data->lng;
    if (!data->appVersion.empty()) params["qvlcv"] = data->appVersion;
    if (!data->version.empty()) params["qvlvertion"] = data->version;
    params["is_sandbox"] = data->isSandBox() ? 1 : 0;
    return params;
}
