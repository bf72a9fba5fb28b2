#include "platform/foundation/storage/NSPathUtilities.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace {
std::mutex homeMutex;
std::string homeOverride;

std::string defaultHome() {
    if (const char* env = std::getenv("QUORVEL_HOME"); env && *env) return env;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/share/quorvel";
}
}  // namespace

std::string NSHomeDirectory() {
    std::lock_guard lock(homeMutex);
    if (homeOverride.empty()) {
        homeOverride = defaultHome();
        std::error_code ec;
        for (auto sub : {"Documents", "Library/Caches", "Library/Preferences", "tmp"})
            std::filesystem::create_directories(homeOverride + "/" + sub, ec);
    }
    return homeOverride;
}

std::string NSTemporaryDirectory() { return NSHomeDirectory() + "/tmp/"; }

std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory, NSSearchPathDomainMask,
                                                             bool) {
    std::string home = NSHomeDirectory();
    switch (directory) {
        case NSDocumentDirectory: return {home + "/Documents"};
        case NSCachesDirectory: return {home + "/Library/Caches"};
        case NSLibraryDirectory: return {home + "/Library"};
        case NSApplicationSupportDirectory: return {home + "/Library/Application Support"};
        default: return {home};
    }
}

void PlatformHome::setPath(const std::string& path) {
    {
        std::lock_guard lock(homeMutex);
        homeOverride = path;
    }
    ensureLayout();
}

void PlatformHome::ensureLayout() {
    std::string home = NSHomeDirectory();
    std::error_code ec;
    for (auto sub : {"Documents", "Library/Caches", "Library/Preferences", "tmp"})
        std::filesystem::create_directories(home + "/" + sub, ec);
}

std::string NSStringByAppendingPathComponent(const std::string& base, const std::string& component) {
    if (base.empty()) return component;
    if (component.empty()) return base;
    std::string a = base, b = component;
    while (a.size() > 1 && a.back() == '/') a.pop_back();
    size_t i = 0;
    while (i < b.size() && b[i] == '/') ++i;
    b = b.substr(i);
    return a == "/" ? "/" + b : a + "/" + b;
}
