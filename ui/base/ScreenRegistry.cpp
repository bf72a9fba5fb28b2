/*
 * Holds screen makers in one shared map from name to type-erased value, with a single mutex around
 * each access. The static calls fetch the shared instance first, then lock inside get or put or
 * around their own work on the map.
 */
#include "ui/base/ScreenRegistry.h"

#include "platform/foundation/NSLog.h"

Ref<ScreenRegistry> ScreenRegistry::instance() { return Singletons::shared<ScreenRegistry>(); }

void ScreenRegistry::unregisterMaker(const std::string& name) {
    auto self = instance();
    std::lock_guard hold(self->lock_);
    self->makers_.erase(name);
}

bool ScreenRegistry::hasMaker(const std::string& name) { return instance()->get(name).has_value(); }

std::vector<std::string> ScreenRegistry::registeredNames() {
    auto self = instance();
    std::lock_guard hold(self->lock_);
    std::vector<std::string> names;
    for (auto& [name, maker] : self->makers_) names.push_back(name);
    return names;
}

Ref<UIViewController> ScreenRegistry::missing(const std::string& name, const char* why) {
    NSLog("screen {} not shown: {}", name, why);
    return nullptr;
}

void ScreenRegistry::put(const std::string& name, std::any maker) {
    std::lock_guard hold(lock_);
    makers_[name] = std::move(maker);
}

// Hands back a copy, so the lock is released before the caller runs the maker. A maker can
// therefore use the registry itself without blocking on this non-recursive mutex. An unknown name
// gives an empty value.
std::any ScreenRegistry::get(const std::string& name) const {
    std::lock_guard hold(lock_);
    auto it = makers_.find(name);
    return it == makers_.end() ? std::any() : it->second;
}
