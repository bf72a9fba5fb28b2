#include "foundation/kit/categories/NSBundle+vxck.h"

namespace NSBundle_vxck {
Ref<NSBundle> vxck_MainBundle() {
    auto path = NSBundle::mainBundle()->pathForResource("VEXO-Kit-iOS", "bundle");
    return path ? make<NSBundle>(*path) : nullptr;
}
}  // namespace NSBundle_vxck
