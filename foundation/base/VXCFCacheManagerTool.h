#pragma once
// Clearing and measuring the whole temporary folder. Sizes are megabytes.

#include <functional>
#include <string>

#include "platform/foundation/NSObject.h"

class VXCFCacheManagerTool : public NSObject {
public:
    void clearCacheWithSuccess(std::function<void()> success);
    void clearCacheWithDir(const std::string& dirName, std::function<void()> success);
    double getCacheFileSize();
    void getCacheFileSize(std::function<void(double)> result);
};
