/*
 * Chooses between two stored map keys by how the bundle id begins.
 */
#include "location/service/BaiduMapTool.h"

#include "platform/foundation/storage/Settings.h"

std::string BaiduMapTool::getBaiduMapAppKey() {
    auto settings = Settings::shared();
    std::string bundle = settings->string("bundle.identifier");
    std::string prefix = settings->string("map.makerBundlePrefix");
    // An empty prefix would match any id, so it counts as no match.
    bool maker = !prefix.empty() && bundle.rfind(prefix, 0) == 0;
    return settings->string(maker ? "map.makerKey" : "map.otherKey");
}
