#pragma once
// The push service's SDK: registered once with the launch options and the API key. Records
// the registration; binding and tags are answered by the later push hand-over.

#include <string>

#include "platform/foundation/Json.h"
#include "platform/foundation/NSObject.h"

class PushSDK : public NSObject {
public:
    static Ref<PushSDK> shared();
    void registerWithOptions(const Json& launchOptions, const std::string& apiKey, int pushMode,
                             const Json& actions, const std::string& category, bool debug);

    bool registered = false;
    Json launchOptions;
    std::string apiKey, category;
    int pushMode = 0;
    Json actions;
    bool debug = false;
};
