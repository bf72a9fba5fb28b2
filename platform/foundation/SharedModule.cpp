#include "platform/foundation/SharedModule.h"

#include <dlfcn.h>

#include <mutex>

namespace {
std::mutex moduleLock;

// Local binding: the module's libraries resolve against themselves, not against what a module
// opened later brings. The handle is kept: the module stays for the process.
void* open(const std::string& path, std::string* failure) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && failure) {
        const char* why = dlerror();
        *failure = "cannot open " + path + ": " + (why ? why : "unknown error");
    }
    return handle;
}
}  // namespace

bool SharedModule::preload(const std::string& path, std::string* failure) {
    std::lock_guard<std::mutex> guard(moduleLock);
    return open(path, failure) != nullptr;
}

void* SharedModule::entry(const std::string& path, const char* entry, std::string* failure) {
    std::lock_guard<std::mutex> guard(moduleLock);
    void* handle = open(path, failure);
    if (!handle) return nullptr;
    using Entry = void* (*)();
    auto function = reinterpret_cast<Entry>(dlsym(handle, entry));
    if (!function) {
        if (failure) *failure = path + " has no entry " + entry;
        return nullptr;
    }
    void* table = function();
    if (!table && failure) *failure = path + ": its entry " + entry + " returned nothing";
    return table;
}
