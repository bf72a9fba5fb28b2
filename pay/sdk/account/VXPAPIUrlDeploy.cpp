/*
 * Reads and stores the pay environment through NSUserDefaults_vxp and turns it into a host from
 * the settings, looked up anew on each call.
 */
#include "pay/sdk/account/VXPAPIUrlDeploy.h"

#include "pay/sdk/utils/NSUserDefaults+vxp.h"
#include "platform/foundation/storage/Settings.h"

long VXPAPIUrlDeploy::deployEnvType() { return NSUserDefaults_vxp::vxp_deployEnvType(); }

void VXPAPIUrlDeploy::setDeployEnvType(long environment) { NSUserDefaults_vxp::vxp_setDeployEnvType(environment); }

std::string VXPAPIUrlDeploy::hostApiStr() {
    static const char* const kHosts[] = {"pay.host.production", "pay.host.test", "pay.host.dev", "pay.host.beta"};
    long environment = deployEnvType();
    // Values outside 1 to 3 fall back to production: 2 picks pay.host.dev, while 7 or -1 picks
    // index 0.
    return Settings::shared()->string(kHosts[environment >= 1 && environment <= 3 ? environment : 0]);
}
