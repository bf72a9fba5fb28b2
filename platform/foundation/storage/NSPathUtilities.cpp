/*
 * Decides where the process keeps its files and prepares the folders there. The chosen home is
 * held in homeOverride behind homeMutex; empty means not chosen yet, and NSHomeDirectory() then
 * takes defaultHome() and lays it out. The other directory functions build on that answer, so
 * asking for a path can create folders.
 */
#include "platform/foundation/storage/NSPathUtilities.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace {
std::mutex homeMutex;
std::string homeOverride;

// The sandbox's folders, for the owner only (see the header).
void layOut(const std::string& home) {
    namespace fs = std::filesystem;
    static std::once_flag privateFiles;
    std::call_once(privateFiles, [] { umask(077); });
    std::error_code ec;
    for (auto sub : {"Documents", "Library/Caches", "Library/Preferences", "tmp"}) fs::create_directories(home + "/" + sub, ec);
    constexpr auto shared = fs::perms::group_all | fs::perms::others_all;
    if ((fs::status(home, ec).permissions() & shared) == fs::perms::none) return;
    // Links are passed over, because permissions() would follow one and change its target, perhaps
    // outside the home.
    for (auto it = fs::recursive_directory_iterator(home, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_symlink(ec)) fs::permissions(it->path(), shared, fs::perm_options::remove, ec);
    // Closed last: the home's own bits are the sign that the walk is done, so one that was cut
    // short is repeated next time.
    fs::permissions(home, fs::perms::owner_all, fs::perm_options::replace, ec);
}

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
        layOut(homeOverride);
    }
    return homeOverride;
}

std::string NSTemporaryDirectory() { return NSHomeDirectory() + "/tmp/"; }

std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory, NSSearchPathDomainMask, bool) {
    std::string home = NSHomeDirectory();
    switch (directory) {
        case NSDocumentDirectory: return {home + "/Documents"};
        case NSCachesDirectory: return {home + "/Library/Caches"};
        case NSLibraryDirectory: return {home + "/Library"};
        // Not among the folders layOut() makes, so it may not exist yet.
        case NSApplicationSupportDirectory: return {home + "/Library/Application Support"};
        default: return {home};
    }
}

void PlatformHome::setPath(const std::string& path) {
    {
        // The lock ends with this block, since ensureLayout() takes the same mutex through
        // NSHomeDirectory() and one thread cannot lock a std::mutex twice. An empty path brings
        // back the default home.
        std::lock_guard lock(homeMutex);
        homeOverride = path;
    }
    ensureLayout();
}

void PlatformHome::ensureLayout() { layOut(NSHomeDirectory()); }

std::string NSStringByAppendingPathComponent(const std::string& base, const std::string& component) {
    if (base.empty()) return component;
    if (component.empty()) return base;
    // "/a//" and "//b" lose the slashes at the seam and give "/a/b"; a base of only slashes is cut
    // to one, giving "/b".
    std::string a = base, b = component;
    while (a.size() > 1 && a.back() == '/') a.pop_back();
    size_t i = 0;
    while (i < b.size() && b[i] == '/') ++i;
    b = b.substr(i);
    return a == "/" ? "/" + b : a + "/" + b;
}
