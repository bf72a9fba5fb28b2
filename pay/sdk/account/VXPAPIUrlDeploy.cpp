#include "pay/sdk/account/VXPAPIUrlDeploy.h"

#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/Settings.h"

namespace {
constexpr const char* kDeployKey = "vxp_deployEnvType";
}

long VXPAPIUrlDeploy::deployEnvType() { return NSUserDefaults::standardUserDefaults()->integerForKey(kDeployKey); }

void VXPAPIUrlDeploy::setDeployEnvType(long environment) {
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setInteger(environment, kDeployKey);
    defaults->synchronize();
}

std::string VXPAPIUrlDeploy::hostApiStr() {
    static const char* const kHosts[] = {"pay.host.production", "pay.host.test", "pay.host.dev", "pay.host.beta"};
    long environment = deployEnvType();
    return Settings::shared()->string(kHosts[environment >= 1 && environment <= 3 ? environment : 0]);
}
