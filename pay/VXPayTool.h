#pragma once
// The pay library's set-up for the current environment. What it hands the pay library is kept
// in `configuration` (deployment, app registration, user, vendor ids) until the library lands.

#include "platform/foundation/Json.h"
#include "platform/foundation/NSObject.h"

class VXPayTool : public NSObject {
public:
    static Ref<VXPayTool> shareInstance();
    void configEnvironment();
    Json configuration;
};
