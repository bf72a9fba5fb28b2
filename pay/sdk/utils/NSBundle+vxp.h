#pragma once
// The pay library's resource bundle "pay-iOS.bundle" inside the main bundle: the property lists
// of its forms and its images.

#include "platform/foundation/storage/NSBundle.h"

namespace NSBundle_vxp {
// Nothing when the main bundle holds no such bundle.
Ref<NSBundle> vxp_MainBundle();
}  // namespace NSBundle_vxp
