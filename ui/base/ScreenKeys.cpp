/*
 * Turns the key list into one table, built on first use, and answers from it by name. The census
 * takes its keys from the caller and compares them with ScreenRegistry in both directions.
 */
#include "ui/base/ScreenKeys.h"

#include <set>

#include "platform/foundation/coding/Json.h"

const std::vector<ScreenKeyInfo>& allScreenKeys() {
// The row's argument types are dropped here, as ScreenKeyInfo::of deduces them from the key
// constant.
#define QUORVEL_SCREEN_KEY_INFO(screen, owner, built, ...) ScreenKeyInfo::of(k##screen),
    static const std::vector<ScreenKeyInfo> keys{QUORVEL_SCREEN_KEYS(QUORVEL_SCREEN_KEY_INFO)};
#undef QUORVEL_SCREEN_KEY_INFO
    return keys;
}

// The pointer leads into the static table, so it stays valid after the call.
const ScreenKeyInfo* screenKeyNamed(const std::string& name) {
    for (const auto& key : allScreenKeys())
        if (name == key.name) return &key;
    return nullptr;
}

std::vector<std::string> screenCensus(const std::vector<ScreenKeyInfo>& keys) {
    std::vector<std::string> problems;
    std::set<std::string> named;
    for (const auto& key : keys) {
        named.insert(key.name);
        const std::string who = std::string(key.name) + " (" + key.owner + ")";
        // The tests exclude each other, so a key adds at most one line.
        const bool has = ScreenRegistry::hasMaker(key.name);
        if (key.built && !has) problems.push_back(who + ": built, but no maker is registered");
        else if (key.built && !key.registered(key)) problems.push_back(who + ": its maker takes other arguments than its key");
        else if (!key.built && has) problems.push_back(who + ": a maker is registered, but its key says not built");
    }
    // Names outside the given keys are reported, so a partial list also names makers of the keys
    // left out.
    for (const auto& name : ScreenRegistry::registeredNames())
        if (!named.count(name)) problems.push_back(name + ": a maker is registered without a key");
    return problems;
}
