#include "foundation/common/VXCommonProxy.h"

Ref<VXCommonProxy> VXCommonProxy::sharedInstance() { return Singletons::shared<VXCommonProxy>(); }

std::string VXCommonProxy::version() {
    if (!version_) version_ = "1.0.0";
    return *version_;
}

void VXCommonProxy::setVersion(const std::optional<std::string>& version) { version_ = version; }

Ref<VXCacheManagerTool> VXCommonProxy::fileCacheManager() {
    if (!fileCacheManager_) fileCacheManager_ = make<VXCacheManagerTool>();
    return fileCacheManager_;
}
