#include "platform/foundation/SharedModule.h"

#include <dlfcn.h>

#include <mutex>

void* SharedModule::entry(const std::string& path, const char* entry, std::string* failure) {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    // Local binding: the module's libraries resolve against themselves, not against what a
    // module opened later brings. The handle is kept: the module stays for the process.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (failure) {
            const char* why = dlerror();
            *failure = "cannot open " + path + ": " + (why ? why : "unknown error");
        }
        return nullptr;
    }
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
