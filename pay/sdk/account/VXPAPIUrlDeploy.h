#pragma once
// The pay environment (0 production, 1 test, 2 dev, 3 beta), kept in the user defaults under
// "vxp_deployEnvType", and its https pay host (the settings "pay.host.<environment>").

#include <string>

class VXPAPIUrlDeploy {
public:
    static long deployEnvType();
    static void setDeployEnvType(long environment);
    static std::string hostApiStr();
};
