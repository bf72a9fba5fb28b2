#include "im/core/Service/IMDefaults.h"

#include <mutex>

#include "platform/foundation/NSUUID.h"
#include "platform/foundation/storage/NSUserDefaults.h"

namespace {
std::mutex deviceMutex;
}

namespace IMDefaults {
std::optional<std::string> string(const std::string& key) { return NSUserDefaults::standardUserDefaults()->stringForKey(key); }

void setString(const std::string& key, const std::string& value) {
    auto d = NSUserDefaults::standardUserDefaults();
    d->setString(value, key);
    d->synchronize();
}

void remove(const std::string& key) {
    auto d = NSUserDefaults::standardUserDefaults();
    d->removeObjectForKey(key);
    d->synchronize();
}

std::string deviceString() {
    std::lock_guard<std::mutex> lock(deviceMutex);
    auto id = string("dovant-uuid");
    if (id && !id->empty()) return *id;
    std::string fresh = NSUUID::UUID().UUIDString();
    setString("dovant-uuid", fresh);
    return fresh;
}

std::optional<std::string> getSavedIMSDKVersion() { return string("VEXO_IM_iOS_SDK_VERSION"); }
void saveIMSDKVersion(const std::string& version) { setString("VEXO_IM_iOS_SDK_VERSION", version); }
}  // namespace IMDefaults
