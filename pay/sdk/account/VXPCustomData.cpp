#include "pay/sdk/account/VXPCustomData.h"

#include "foundation/foundation/UIDevice+VXCFIdentifier.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/Settings.h"
#include "platform/uikit/UIDevice.h"

Ref<VXPCustomData> VXPCustomData::shareInstance() { return Singletons::shared<VXPCustomData>(); }

VXPCustomData::VXPCustomData() {
    platform = UIDevice::currentDevice()->systemName() + Settings::shared()->string("device.machine");
    deviceId = UIDevice_VXCFIdentifier::vxcf_uniqueGlobalDeviceIdentifier();
    appVersion = jsonAsText(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString")).value_or("");
}

bool VXPCustomData::checkCustomInfoComplete() const {
    return !privateKey.empty() && !appAuthToken.empty() && !userId.empty() && !appType.empty();
}
