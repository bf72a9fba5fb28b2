/*
 * Keeps keychain items in JSON files: one in the home for the app's own access group, and one per
 * other group in a shared folder. Each operation takes the same lock, works out which files the
 * group or query reaches, and loads them whole; a change is written back by replacing the whole
 * file. Nothing is cached between calls, so the files are the only state. Load errors are carried
 * along as a status, so a search can go on to the next file and still report them.
 */
#include "platform/foundation/Keychain.h"
#include "platform/foundation/JsonReader.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "platform/foundation/Json.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSFileManager.h"
#include "platform/foundation/NSPathUtilities.h"
#include "platform/foundation/NSPropertyListSerialization.h"
#include "platform/foundation/Settings.h"

namespace fs = std::filesystem;

namespace {
// Held over the whole load, change and save, so two threads cannot both start from the same old
// contents and lose one of the changes.
std::mutex keychainMutex;

struct ItemFile {
    std::string path;
    std::vector<KeychainItem> items;
};

// Reads one keychain file. A missing file is empty; a damaged one is an error, so that it
// is never overwritten by a write that would drop its items.
OSStatus load(const std::string& path, ItemFile& file) {
    // Set before the early returns, so that a file that does not exist yet can still be saved:
    // that is how the first item of a group creates it.
    file.path = path;
    file.items.clear();
    std::error_code ec;
    if (!fs::exists(path, ec)) return errSecSuccess;
    auto text = NSStringWithContentsOfFile(path);
    if (!text) return errSecIO;
    // Malformed text comes back as a discarded value, which is not an object, so it ends as
    // errSecDecode below.
    Json root = jsonParse(*text);
    if (!root.is_object() || !jsonValue(root, "items").is_array()) return errSecDecode;
    for (const auto& entry : root["items"]) {
        auto data = NSPropertyListSerialization::dataFromJson(jsonValue(entry, "data"));
        // One bad entry fails the whole file; skipping it would lose it at the next save.
        if (!entry.is_object() || !data) return errSecDecode;
        file.items.push_back({jsonString(entry, "service"), jsonString(entry, "account"),
                              jsonString(entry, "accessGroup"), std::move(*data)});
    }
    return errSecSuccess;
}

OSStatus save(const ItemFile& file) {
    Json items = Json::array();
    for (const auto& item : file.items) {
        // Each inner pair starts with a string, so the JSON library makes an object of the list
        // and not an array of arrays.
        items.push_back({{"service", item.service},
                         {"account", item.account},
                         {"accessGroup", item.accessGroup},
                         {"data", NSPropertyListSerialization::jsonFromData(item.data)}});
    }
    std::string text = Json{{"items", items}}.dump(2);
    std::error_code ec;
    // The error code is not looked at: without the folder the write below cannot create its file
    // and gives errSecIO.
    fs::create_directories(fs::path(file.path).parent_path(), ec);
    return NSWriteFileAtomically(text.data(), text.size(), file.path, 0600) ? errSecSuccess : errSecIO;
}

// An empty group and the default group are the same one, both for choosing the file and for
// matching.
bool isAppGroup(const std::string& group) { return group.empty() || group == Keychain::defaultAccessGroup(); }

std::string fileForGroup(const std::string& group) {
    if (isAppGroup(group)) return Keychain::appKeychainPath();
    return Keychain::sharedKeychainFolder() + "/" + NSFileNameFromText(group) + ".json";
}

// The files a query may touch, in search order.
std::vector<std::string> filesFor(const KeychainQuery& query) {
    if (query.accessGroup) return {fileForGroup(*query.accessGroup)};
    std::vector<std::string> files = {Keychain::appKeychainPath()};
    std::error_code ec;
    std::vector<std::string> shared;
    // With a missing folder the iterator starts at its end and sets ec, so the app's own file is
    // the only one searched.
    for (fs::directory_iterator it(Keychain::sharedKeychainFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json") shared.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting makes the first match the same on every run.
    std::sort(shared.begin(), shared.end());
    files.insert(files.end(), shared.begin(), shared.end());
    return files;
}

// A query without a group matches on service and account alone, whatever group the item has.
bool matches(const KeychainItem& item, const KeychainQuery& query) {
    if (item.service != query.service || item.account != query.account) return false;
    if (!query.accessGroup) return true;
    return isAppGroup(*query.accessGroup) ? isAppGroup(item.accessGroup) : item.accessGroup == *query.accessGroup;
}
}  // namespace

Ref<Keychain> Keychain::shared() { return Singletons::shared<Keychain>(); }

// The seed LOCALSEED and the identifier com.example.app give "LOCALSEED.com.example.app".
std::string Keychain::defaultAccessGroup() {
    return Settings::shared()->string("keychain.bundleSeedID", "LOCALSEED") + "." +
           Settings::shared()->string("bundle.identifier");
}

std::string Keychain::appKeychainPath() { return NSHomeDirectory() + "/Library/Keychain.json"; }

std::string Keychain::sharedKeychainFolder() {
    std::string folder = Settings::shared()->string("keychain.sharedAccessGroupFolder", "SharedKeychain");
    // The empty check must come first, as front() of an empty string is undefined. A relative
    // folder lands beside the home: /data/app1 with SharedKeychain gives /data/SharedKeychain.
    if (!folder.empty() && folder.front() == '/') return folder;
    return (fs::path(NSHomeDirectory()).parent_path() / folder).lexically_normal().string();
}

OSStatus Keychain::addItem(const KeychainItem& item) {
    std::lock_guard lock(keychainMutex);
    KeychainItem stored = item;
    if (stored.accessGroup.empty()) stored.accessGroup = defaultAccessGroup();
    ItemFile file;
    if (OSStatus status = load(fileForGroup(stored.accessGroup), file); status != errSecSuccess) return status;
    // The group is part of the query, so the same service and account may exist once in each
    // group. The strings are copied here, before stored is moved from.
    KeychainQuery same{stored.service, stored.account, stored.accessGroup};
    if (std::any_of(file.items.begin(), file.items.end(), [&](const KeychainItem& i) { return matches(i, same); }))
        return errSecDuplicateItem;
    file.items.push_back(std::move(stored));
    return save(file);
}

OSStatus Keychain::copyMatching(const KeychainQuery& query, KeychainItem* result) const {
    std::lock_guard lock(keychainMutex);
    // Returned when no file has a match. A load error replaces it, so the caller does not hear
    // "not found" when the item may sit in a file that could not be read.
    OSStatus failure = errSecItemNotFound;
    for (const auto& path : filesFor(query)) {
        ItemFile file;
        if (OSStatus status = load(path, file); status != errSecSuccess) {
            failure = status;
            continue;
        }
        for (const auto& item : file.items) {
            if (!matches(item, query)) continue;
            // A null result asks only whether the item exists.
            if (result) *result = item;
            return errSecSuccess;
        }
    }
    return failure;
}

OSStatus Keychain::updateItem(const KeychainQuery& query, const Bytes& data) {
    std::lock_guard lock(keychainMutex);
    OSStatus failure = errSecItemNotFound;
    for (const auto& path : filesFor(query)) {
        ItemFile file;
        if (OSStatus status = load(path, file); status != errSecSuccess) {
            failure = status;
            continue;
        }
        bool changed = false;
        for (auto& item : file.items) {
            if (!matches(item, query)) continue;
            item.data = data;
            changed = true;
        }
        // Stops at the first file with a match, having updated each match in it; later files keep
        // their data.
        if (changed) return save(file);
    }
    return failure;
}

OSStatus Keychain::deleteItem(const KeychainQuery& query) {
    std::lock_guard lock(keychainMutex);
    OSStatus failure = errSecItemNotFound;
    bool deleted = false;
    // Unlike an update, a deletion goes through all the files the query reaches.
    for (const auto& path : filesFor(query)) {
        ItemFile file;
        if (OSStatus status = load(path, file); status != errSecSuccess) {
            failure = status;
            continue;
        }
        auto kept = std::remove_if(file.items.begin(), file.items.end(),
                                   [&](const KeychainItem& i) { return matches(i, query); });
        // A file without a match is not rewritten.
        if (kept == file.items.end()) continue;
        file.items.erase(kept, file.items.end());
        // Stops at once; deletions already saved in earlier files stay done.
        if (OSStatus status = save(file); status != errSecSuccess) return status;
        deleted = true;
    }
    return deleted ? errSecSuccess : failure;
}
