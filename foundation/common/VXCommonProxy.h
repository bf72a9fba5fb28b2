#pragma once
// The common library's process-wide settings object.

#include <optional>
#include <string>
#include <vector>

#include "foundation/common/VXCacheManagerTool.h"
#include "platform/foundation/NSObject.h"

// The host's delegate; the library calls nothing on it.
class VXCommonProxying {
public:
    virtual ~VXCommonProxying() = default;
};

class VXCommonProxy : public NSObject {
public:
    static Ref<VXCommonProxy> sharedInstance();

    Weak<VXCommonProxying> delegate;

    // Reading it while unset stores and returns "1.0.0".
    std::string version();
    void setVersion(const std::optional<std::string>& version);
    // Made on first read, then kept.
    Ref<VXCacheManagerTool> fileCacheManager();
    // Accepted and ignored.
    void addLogStatisticFilterUrls(const std::vector<std::string>&) {}

private:
    std::optional<std::string> version_;
    Ref<VXCacheManagerTool> fileCacheManager_;
};
