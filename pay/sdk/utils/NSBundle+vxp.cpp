/*
 * Looks up the resource bundle's path and builds a new bundle object per call.
 */
#include "pay/sdk/utils/NSBundle+vxp.h"

namespace NSBundle_vxp {
Ref<NSBundle> vxp_MainBundle() {
    auto path = NSBundle::mainBundle()->pathForResource("pay-iOS", "bundle");
    if (!path) return nullptr;
    return make<NSBundle>(*path);
}
}  // namespace NSBundle_vxp
