#pragma once
// The download layer's defaults: the base URL of requests without one and the request filter.

#include <memory>
#include <string>

#include "network/download/QFNetworkFilter.h"
#include "platform/foundation/NSObject.h"

class QFNetworkConfig : public NSObject {
public:
    static Ref<QFNetworkConfig> sharedInstance() { return Singletons::shared<QFNetworkConfig>(); }
    std::string baseUrl;
    std::shared_ptr<QFNetworkFilter> networkFilter;
};
