#include "platform/sdk/push/PushSDK.h"

#include "platform/sdk/journal/SDKJournal.h"

Ref<PushSDK> PushSDK::shared() { return Singletons::shared<PushSDK>(); }

void PushSDK::registerWithOptions(const Json& options, const std::string& key, int mode, const Json& acts,
                                  const std::string& cat, bool dbg) {
    registered = true;
    launchOptions = options, apiKey = key, pushMode = mode, actions = acts, category = cat, debug = dbg;
    SDKJournal::shared()->record("push", "registerWithOptions");
}
