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
// The direct bases of a class, from its type information (the Itanium C++ ABI's layout).
std::vector<const std::type_info*> basesOf(const std::type_info* type) {
    if (auto single = dynamic_cast<const abi::__si_class_type_info*>(type)) return {single->__base_type};
    std::vector<const std::type_info*> out;
    if (auto multiple = dynamic_cast<const abi::__vmi_class_type_info*>(type))
        for (unsigned i = 0; i < multiple->__base_count; ++i) out.push_back(multiple->__base_info[i].__base_type);
    return out;
}
bool isObjectClass(const std::type_info* type) {
    if (*type == typeid(NSObject)) return true;
    for (auto base : basesOf(type))
        if (isObjectClass(base)) return true;
    return false;
}
}  // namespace

std::vector<std::string> NSObject::classNameChain() const {
    std::vector<std::string> chain;
    const std::type_info* type = &typeid(*this);
    while (type) {
        chain.push_back(NSStringFromTypeName(type->name()));
        if (*type == typeid(NSObject)) break;
        const std::type_info* superclass = nullptr;
        for (auto base : basesOf(type))
            if (isObjectClass(base)) {
                superclass = base;
                break;
            }
        type = superclass;
    }
    return chain;
}

void NSObject::setAssociatedObject(const void* key, Ref<void> value) {
    if (!associated_) associated_ = std::make_unique<std::vector<std::pair<const void*, Ref<void>>>>();
    for (auto& [k, v] : *associated_)
        if (k == key) {
            v = std::move(value);
            return;
        }
    if (value) associated_->emplace_back(key, std::move(value));
}

Ref<void> NSObject::associatedObject(const void* key) const {
    if (associated_)
        for (auto& [k, v] : *associated_)
            if (k == key) return v;
    return nullptr;
}

namespace {
struct Entry {
    const char* spelled;  // the key as its first asker passed it
    std::string key;
    Ref<void> object;
};
struct Registry {
    std::recursive_mutex mutex;
    std::vector<Entry> items;  // creation order
};
Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: singletons may outlive static teardown
    return *r;
}

// Asked for dozens of times a request: the name's address finds the entry, whose text is then
// compared once (an unloaded module's address may be reused); a name spelled elsewhere (a type's
// name in another loaded module) is compared with each.
Entry* find(Registry& r, const char* key) {
    for (auto& e : r.items)
        if (e.spelled == key && e.key == key) return &e;
    for (auto& e : r.items)
        if (e.key == key) return &e;
    return nullptr;
}
}  // namespace

Ref<void> Singletons::get(const char* key, const std::function<Ref<void>()>& factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (Entry* e = find(r, key)) return e->object;
    // The factory may itself ask for other singletons; the recursive lock allows that.
    Ref<void> object = factory();
    if (Entry* e = find(r, key)) return e->object;
    r.items.push_back(Entry{key, key, object});
    return object;
}

bool Singletons::has(const char* key) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return find(r, key) != nullptr;
}

void Singletons::resetAll() {
    std::vector<Entry> items;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        items.swap(r.items);
    }
    // Destroy outside the lock, newest first: a teardown may reach for another singleton.
    while (!items.empty()) items.pop_back();
}
