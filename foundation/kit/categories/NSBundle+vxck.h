#pragma once
// The kit's resource bundle inside the app's resources.
#include "platform/foundation/storage/NSBundle.h"

namespace NSBundle_vxck {
// "VEXO-Kit-iOS.bundle" in the main bundle's resources; none when missing.
Ref<NSBundle> vxck_MainBundle();
}  // namespace NSBundle_vxck
