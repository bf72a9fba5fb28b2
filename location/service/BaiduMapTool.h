#pragma once
// The map SDK key for the running bundle id.

#include <string>

class BaiduMapTool {
public:
    // "map.makerKey" for bundle ids under the maker's prefix ("map.makerBundlePrefix"),
    // "map.otherKey" for any other id.
    static std::string getBaiduMapAppKey();
};
