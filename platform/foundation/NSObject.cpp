#include "platform/foundation/NSObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeinfo>

std::string NSStringFromTypeName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // Keep the last name of the qualified name, ignoring "::" inside template arguments.
    int depth = 0;
    size_t cut = std::string::npos;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 1;
    }
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

std::string NSObject::className() const { return NSStringFromTypeName(typeid(*this).name()); }

namespace {
struct Registry {
    std::recursive_mutex mutex;
    std::vector<std::pair<std::string, Ref<void>>> items;  // creation order
};
Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: singletons may outlive static teardown
    return *r;
}
}  // namespace

Ref<void> Singletons::get(const char* key, const std::function<Ref<void>()>& factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    for (auto& [k, v] : r.items)
        if (k == key) return v;
    // The factory may itself ask for other singletons; the recursive lock allows that.
    Ref<void> object = factory();
    for (auto& [k, v] : r.items)
        if (k == key) return v;
    r.items.emplace_back(key, object);
    return object;
}

bool Singletons::has(const char* key) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    for (auto& [k, v] : r.items)
        if (k == key) return true;
    return false;
}

void Singletons::resetAll() {
    std::vector<std::pair<std::string, Ref<void>>> items;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        items.swap(r.items);
    }
    // Destroy outside the lock, newest first: a teardown may reach for another singleton.
    while (!items.empty()) items.pop_back();
}
