#pragma once
// The fields every pay request carries in its form, from the registration: the time, device,
// platform, last location, app and library versions and the sandbox flag.

#include "platform/foundation/coding/Json.h"

class VXPApiCommonParams {
public:
    static Json commonParams();
};
