#pragma once
// The platform keychain's generic-password items, found by (service, account, access group).
//
// The app's own items (no access group, or the app's default group) are kept in
// Library/Keychain.json; an item of another access group (the group that the maker's apps
// share) in <shared folder>/<group>.json, where the setting "keychain.sharedAccessGroupFolder"
// names the shared folder (relative: beside the home folder). Both files have mode 0600 and
// are replaced by write-then-rename; every call sees the files as they are now (a file is
// parsed again whenever it changed), so items survive a restart and other apps see them. Safe
// to use from any thread.
//
// A change waits for the disk on a queue of its own on the real clock (in the call on the manual
// clock of tests): until its file holds it, every call of this process sees the change, and what
// is still on its way at exit is written then. errSecIO from a change: the file's last write did
// not reach the disk (on the real clock an earlier change's); the items stay as changed here and
// the next change writes them all again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

using OSStatus = int32_t;

inline constexpr OSStatus errSecSuccess = 0;
inline constexpr OSStatus errSecParam = -50;
inline constexpr OSStatus errSecIO = -36;
inline constexpr OSStatus errSecDuplicateItem = -25299;
inline constexpr OSStatus errSecItemNotFound = -25300;
inline constexpr OSStatus errSecDecode = -26275;

struct KeychainItem {
    std::string service;
    std::string account;
    std::string accessGroup;  // "" on add: the app's default access group
    Bytes data;
};

// Which items a call means. Without an access group, the app's own items are searched first,
// then those of the shared folder.
struct KeychainQuery {
    std::string service;
    std::string account;
    std::optional<std::string> accessGroup;
};

class Keychain : public NSObject {
public:
    static Ref<Keychain> shared();

    // errSecDuplicateItem when an item with the same service, account and group exists.
    OSStatus addItem(const KeychainItem& item);
    // The first matching item (its access group filled in) into `result`.
    OSStatus copyMatching(const KeychainQuery& query, KeychainItem* result) const;
    OSStatus updateItem(const KeychainQuery& query, const Bytes& data);
    OSStatus deleteItem(const KeychainQuery& query);

    // "<seed>.<bundle identifier>", the group of items added without one. The seed is the
    // setting "keychain.bundleSeedID".
    static std::string defaultAccessGroup();
    static std::string appKeychainPath();
    static std::string sharedKeychainFolder();

    // Text helpers for the common case of a UTF-8 password.
    static Bytes bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
    static std::string text(const Bytes& data) { return std::string(data.begin(), data.end()); }
};
