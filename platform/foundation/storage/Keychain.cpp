#include "platform/foundation/storage/Keychain.h"
#include "platform/foundation/coding/JsonReader.h"

#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <mutex>

#include <fmt/format.h>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/storage/WriteBehindFile.h"
#include "platform/foundation/threads/Dispatch.h"

namespace fs = std::filesystem;

namespace {
std::mutex keychainMutex;

struct ItemFile {
    std::string path;
    std::vector<KeychainItem> items;
};

// Reads one keychain file. A missing file is empty; a damaged one is an error, so that it
// is never overwritten by a write that would drop its items.
OSStatus load(const std::string& path, ItemFile& file) {
    file.path = path;
    file.items.clear();
    std::error_code ec;
    if (!fs::exists(path, ec)) return errSecSuccess;
    auto text = NSStringWithContentsOfFile(path);
    if (!text) return errSecIO;
    Json root = jsonParse(*text);
    if (!root.is_object() || !jsonValue(root, "items").is_array()) return errSecDecode;
    for (const auto& entry : root["items"]) {
        auto data = NSPropertyListSerialization::dataFromJson(jsonValue(entry, "data"));
        if (!entry.is_object() || !data) return errSecDecode;
        file.items.push_back(
            {jsonString(entry, "service"), jsonString(entry, "account"), jsonString(entry, "accessGroup"), std::move(*data)});
    }
    return errSecSuccess;
}

// What identifies one version of a file or folder: a write-then-rename gives a new inode, an
// edit in place a new time or size, an entry added to or removed from a folder a new time.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    int64_t modifiedNs = 0;
    off_t size = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, st.st_size};
}

// Tells of every change in the keychain's folders: an inotify watch on each folder that holds a
// file read here reports each write, rename and removal of a ".json" in it as the change happens,
// so the file parsed before is known to be unchanged for the cost of one read of the watch
// instead of a stat of every file. A folder that cannot be watched (missing, or no watches left)
// has its files checked by their stamps each time. Guarded by keychainMutex.
class FolderWatch {
public:
    // Takes in what happened since the last call: once per keychain call.
    void refresh() {
        if (fd_ >= 0 && forkedSinceWatch) {
            // A forked child shares the parent's watch: what one reads the other would miss.
            close(fd_);
            fd_ = -1;
            watches_.clear();
            ++generation_;
        }
        if (fd_ < 0) {
            if (unavailable_) return;  // no watch to be had here: stamps decide
            static std::once_flag atFork;
            std::call_once(atFork, [] { pthread_atfork(nullptr, nullptr, [] { forkedSinceWatch = true; }); });
            forkedSinceWatch = false;
            fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            unavailable_ = fd_ < 0;
            if (fd_ < 0) return;
        }
        alignas(inotify_event) char buffer[4096];
        while (true) {
            ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                std::string_view name = event->len ? std::string_view(event->name) : std::string_view();
                if (event->mask & IN_IGNORED) std::erase_if(watches_, [&](const auto& w) { return w.second == event->wd; });
                if (event->mask & (IN_IGNORED | IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF) || name.ends_with(".json"))
                    ++generation_;
            }
        }
    }

    // The count of changes seen when `folder` is watched (a file in it read at this count is
    // unchanged while the count stays), or none when its files must be checked by their stamps.
    std::optional<uint64_t> generation(const std::string& folder) {
        if (fd_ < 0) return std::nullopt;
        if (!watches_.count(folder)) {
            int wd = inotify_add_watch(fd_, folder.c_str(),
                                       IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                           IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
            if (wd < 0) return std::nullopt;
            watches_[folder] = wd;
        }
        return generation_;
    }

    // The count of changes seen, or none when nothing is watched.
    std::optional<uint64_t> current() const {
        if (fd_ < 0) return std::nullopt;
        return generation_;
    }

private:
    static inline bool forkedSinceWatch = false;  // set in a forked child, which runs alone
    int fd_ = -1;
    bool unavailable_ = false;
    std::map<std::string, int> watches_;  // folder -> watch
    uint64_t generation_ = 0;
};

FolderWatch folderWatch;

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Every call must see another process's write, yet reading and parsing the files on each call
// costs a request several file reads: a file is parsed again only when it changed, as the
// folder's watch or else the file's stamp tells. Guarded by keychainMutex.
struct ParsedFile {
    std::optional<Stamp> stamp;  // none: the file is missing and reads as empty
    ItemFile file;
    std::optional<uint64_t> checkedAt;  // the watch's count when the stamp was last checked
};
std::map<std::string, ParsedFile> parsedFiles;
struct ListedFolder {
    Stamp stamp;
    std::vector<std::string> files;
    std::optional<uint64_t> checkedAt;
};
std::map<std::string, ListedFolder> listedFolders;

// The answers of earlier reads, each standing while no keychain file it was read from can have
// changed: every folder it looked in was watched, and the watch has seen no change since. A
// request reads the device id and the login secret twice each. Guarded by keychainMutex.
struct Answer {
    uint64_t generation = 0, placesVersion = 0;
    OSStatus status = errSecItemNotFound;
    KeychainItem item;
};
std::unordered_map<std::string, Answer> answers;
constexpr size_t kMaxAnswers = 256;  // a client asks for a few dozen items

// A write waits for the disk (its fsync held the main thread for 100 ms and more on a loaded
// host): on the real clock a queue of its own takes it off the caller. The manual clock (tests)
// writes in the call, so what a test reads from the file next is there.
dispatch_queue_t keychainWriteQueue() {
    static dispatch_queue_t queue = dispatch_queue_create("Keychain.write");
    return queue;
}

// The items of a file as this process last changed them, while the file does not hold them yet:
// every call here reads these instead of the file, so a read after a change sees it (guarded by
// keychainMutex).
struct PendingFile {
    ItemFile file;
    uint64_t generation = 0;
    std::shared_ptr<WriteBehindFile> write;
};
std::map<std::string, PendingFile> pendingFiles;

// The parsed file for reading, without a copy of its items: valid until the next call here.
// A missing file reads as empty; a damaged one is read again each time, so it is reported
// until it is mended.
OSStatus readCached(const std::string& path, const ItemFile** file) {
    if (auto pending = pendingFiles.find(path); pending != pendingFiles.end()) {
        if (!pending->second.write->holds(pending->second.generation)) {
            *file = &pending->second.file;
            return errSecSuccess;
        }
        pendingFiles.erase(pending);  // the file holds them now
    }
    auto generation = folderWatch.generation(folderOf(path));
    auto it = parsedFiles.find(path);
    if (it != parsedFiles.end() && generation && it->second.checkedAt == generation) {
        *file = &it->second.file;
        return errSecSuccess;
    }
    auto stamp = stampOf(path);
    if (it == parsedFiles.end() || it->second.stamp != stamp) {
        ParsedFile parsed{stamp, {}, std::nullopt};
        if (OSStatus status = load(path, parsed.file); status != errSecSuccess) {
            parsedFiles.erase(path);
            return status;
        }
        it = parsedFiles.insert_or_assign(path, std::move(parsed)).first;
    }
    it->second.checkedAt = generation;
    *file = &it->second.file;
    return errSecSuccess;
}

// A copy of the file to change and save.
OSStatus loadCached(const std::string& path, ItemFile& file) {
    const ItemFile* cached = nullptr;
    OSStatus status = readCached(path, &cached);
    if (status == errSecSuccess) file = *cached;
    return status;
}

// Hands the file's new text to its write. Answers errSecIO when the file's last write did not
// reach the disk: on the manual clock this one; on the real clock, whose caller does not wait for
// its own, the one before. The items stay as changed in this process either way, and the next
// change writes them all again.
OSStatus save(const ItemFile& file) {
    Json items = Json::array();
    for (const auto& item : file.items) {
        items.push_back({{"service", item.service},
                         {"account", item.account},
                         {"accessGroup", item.accessGroup},
                         {"data", NSPropertyListSerialization::jsonFromData(item.data)}});
    }
    std::string text = Json{{"items", items}}.dump(2);
    parsedFiles.erase(file.path);
    answers.clear();
    auto write = WriteBehindFile::forPath(file.path);
    const uint64_t generation = write->handOver(std::move(text));
    pendingFiles.insert_or_assign(file.path, PendingFile{file, generation, write});
    dispatch_disk_write(keychainWriteQueue(), [write] { write->flush(); });
    return write->ok() ? errSecSuccess : errSecIO;
}

// What one keychain call works with: a query compares the app's group with every item it looks
// at. Worked out again when a setting or the home folder changed. Guarded by keychainMutex.
struct CallPlaces {
    std::string appGroup, appFile, sharedFolder;
};
CallPlaces places;
uint64_t placesVersion = 0;  // grows whenever the places differ from the last ones
uint64_t placesSettings = 0;
std::string placesHome;

void beginCall() {
    folderWatch.refresh();
    const uint64_t settings = Settings::changes();
    std::string home = NSHomeDirectory();
    if (placesVersion != 0 && settings == placesSettings && home == placesHome) return;
    CallPlaces now{Keychain::defaultAccessGroup(), Keychain::appKeychainPath(), Keychain::sharedKeychainFolder()};
    if (placesVersion == 0 || now.appGroup != places.appGroup || now.appFile != places.appFile ||
        now.sharedFolder != places.sharedFolder)
        ++placesVersion;
    places = std::move(now);
    placesSettings = settings;
    placesHome = std::move(home);
}

// Written into `key`, whose buffer a call reuses. Lengths first, so that no two queries share a
// key whatever their texts hold.
void answerKey(const KeychainQuery& query, std::string& key) {
    key.clear();
    key.append(fmt::format_int(query.service.size()).c_str()).append(1, ':').append(query.service);
    key.append(fmt::format_int(query.account.size()).c_str()).append(1, ':').append(query.account);
    if (query.accessGroup) key.append(1, '@').append(*query.accessGroup);
}

bool isAppGroup(const std::string& group) { return group.empty() || group == places.appGroup; }

std::string fileForGroup(const std::string& group) {
    if (isAppGroup(group)) return places.appFile;
    return places.sharedFolder + "/" + NSFileNameFromText(group) + ".json";
}

// The ".json" files the shared folder holds on the disk, sorted, after `files`.
void listSharedFolder(const std::string& folder, std::vector<std::string>& files) {
    auto generation = folderWatch.generation(folder);
    auto cached = listedFolders.find(folder);
    if (cached == listedFolders.end() || !generation || cached->second.checkedAt != generation) {
        auto stamp = stampOf(folder);
        if (!stamp) {
            listedFolders.erase(folder);
            return;
        }
        if (cached == listedFolders.end() || !(cached->second.stamp == *stamp)) {
            std::error_code ec;
            std::vector<std::string> shared;
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                if (it->path().extension() == ".json") shared.push_back(it->path().string());
            }
            std::sort(shared.begin(), shared.end());
            cached = listedFolders.insert_or_assign(folder, ListedFolder{*stamp, std::move(shared), std::nullopt}).first;
        }
        cached->second.checkedAt = generation;
    }
    files.insert(files.end(), cached->second.files.begin(), cached->second.files.end());
}

// The files a query may touch, in search order.
std::vector<std::string> filesFor(const KeychainQuery& query) {
    if (query.accessGroup) return {fileForGroup(*query.accessGroup)};
    std::vector<std::string> files = {places.appFile};
    const std::string& folder = places.sharedFolder;
    listSharedFolder(folder, files);
    // A group's file made here that is still on its way to the folder.
    const auto listed = static_cast<std::ptrdiff_t>(files.size());
    for (const auto& [path, pending] : pendingFiles)
        if (folderOf(path) == folder && std::find(files.begin() + 1, files.begin() + listed, path) == files.begin() + listed)
            files.push_back(path);
    if (static_cast<std::ptrdiff_t>(files.size()) > listed) std::sort(files.begin() + 1, files.end());
    return files;
}

bool matches(const KeychainItem& item, const KeychainQuery& query) {
    if (item.service != query.service || item.account != query.account) return false;
    if (!query.accessGroup) return true;
    return isAppGroup(*query.accessGroup) ? isAppGroup(item.accessGroup) : item.accessGroup == *query.accessGroup;
}
}  // namespace

Ref<Keychain> Keychain::shared() { return Singletons::shared<Keychain>(); }

std::string Keychain::defaultAccessGroup() {
    // Asked for around every keychain call: its settings are kept until a setting changes.
    static const SettingText seed("keychain.bundleSeedID", "LOCALSEED"), bundle("bundle.identifier");
    return seed.get() + "." + bundle.get();
}

std::string Keychain::appKeychainPath() { return NSHomeDirectory() + "/Library/Keychain.json"; }

std::string Keychain::sharedKeychainFolder() {
    std::string folder = Settings::shared()->string("keychain.sharedAccessGroupFolder", "SharedKeychain");
    if (!folder.empty() && folder.front() == '/') return folder;
    // Asked several times a request: the path is worked out again only when its inputs change.
    thread_local std::string lastFolder, lastHome, lastPath;
    std::string home = NSHomeDirectory();
    if (lastPath.empty() || folder != lastFolder || home != lastHome) {
        lastPath = (fs::path(home).parent_path() / folder).lexically_normal().string();
        lastFolder = std::move(folder);
        lastHome = std::move(home);
    }
    return lastPath;
}

OSStatus Keychain::addItem(const KeychainItem& item) {
    std::lock_guard lock(keychainMutex);
    beginCall();
    KeychainItem stored = item;
    if (stored.accessGroup.empty()) stored.accessGroup = places.appGroup;
    ItemFile file;
    if (OSStatus status = loadCached(fileForGroup(stored.accessGroup), file); status != errSecSuccess) return status;
    KeychainQuery same{stored.service, stored.account, stored.accessGroup};
    if (std::any_of(file.items.begin(), file.items.end(), [&](const KeychainItem& i) { return matches(i, same); }))
        return errSecDuplicateItem;
    file.items.push_back(std::move(stored));
    return save(file);
}

OSStatus Keychain::copyMatching(const KeychainQuery& query, KeychainItem* result) const {
    std::lock_guard lock(keychainMutex);
    beginCall();
    const auto seen = folderWatch.current();
    static std::string key;  // guarded by keychainMutex
    answerKey(query, key);
    if (auto it = answers.find(key);
        seen && it != answers.end() && it->second.generation == *seen && it->second.placesVersion == placesVersion) {
        if (it->second.status == errSecSuccess && result) *result = it->second.item;
        return it->second.status;
    }
    // Whether every folder this answer depends on is watched: only then may it be kept.
    bool watched = seen && (query.accessGroup || folderWatch.generation(places.sharedFolder));
    auto keep = [&](OSStatus status, const KeychainItem* item) {
        if (!watched || (status != errSecSuccess && status != errSecItemNotFound)) return status;
        if (answers.size() >= kMaxAnswers) answers.clear();
        answers.insert_or_assign(key, Answer{*seen, placesVersion, status, item ? *item : KeychainItem{}});
        return status;
    };
    OSStatus failure = errSecItemNotFound;
    for (const auto& path : filesFor(query)) {
        watched = watched && folderWatch.generation(folderOf(path));
        const ItemFile* file = nullptr;
        if (OSStatus status = readCached(path, &file); status != errSecSuccess) {
            failure = status;
            continue;
        }
        for (const auto& item : file->items) {
            if (!matches(item, query)) continue;
            if (result) *result = item;
            return keep(errSecSuccess, &item);
        }
    }
    return keep(failure, nullptr);
}

OSStatus Keychain::updateItem(const KeychainQuery& query, const Bytes& data) {
    std::lock_guard lock(keychainMutex);
    beginCall();
    OSStatus failure = errSecItemNotFound;
    for (const auto& path : filesFor(query)) {
        ItemFile file;
        if (OSStatus status = loadCached(path, file); status != errSecSuccess) {
            failure = status;
            continue;
        }
        bool found = false, changed = false;
        for (auto& item : file.items) {
            if (!matches(item, query)) continue;
            found = true;
            if (item.data == data) continue;
            item.data = data;
            changed = true;
        }
        // The file already holds what was asked: each launch stores the same login again, and a
        // rewrite waits for the disk.
        if (changed) return save(file);
        if (found) return errSecSuccess;
    }
    return failure;
}

OSStatus Keychain::deleteItem(const KeychainQuery& query) {
    std::lock_guard lock(keychainMutex);
    beginCall();
    OSStatus failure = errSecItemNotFound;
    bool deleted = false;
    for (const auto& path : filesFor(query)) {
        ItemFile file;
        if (OSStatus status = loadCached(path, file); status != errSecSuccess) {
            failure = status;
            continue;
        }
        auto kept =
            std::remove_if(file.items.begin(), file.items.end(), [&](const KeychainItem& i) { return matches(i, query); });
        if (kept == file.items.end()) continue;
        file.items.erase(kept, file.items.end());
        if (OSStatus status = save(file); status != errSecSuccess) return status;
        deleted = true;
    }
    return deleted ? errSecSuccess : failure;
}
