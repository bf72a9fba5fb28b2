/*
 * Answers questions about one bundle folder. The constructor reads Info.json once and the info
 * lookups use that parsed copy, while each resource lookup builds a path under the folder and
 * checks the disk afresh.
 */
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/JsonReader.h"

#include <filesystem>

#include "platform/foundation/NSData.h"
#include "platform/foundation/NSFileManager.h"
#include "platform/foundation/Settings.h"

namespace {
// Works on the text of the path alone. Parts are compared whole, so "a/../b" is refused while
// "v1..2" passes.
bool staysInside(const std::string& relative) {
    std::filesystem::path p(relative);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

NSBundle::NSBundle(std::string path) : path_(std::move(path)) {
    if (auto text = NSStringWithContentsOfFile(path_ + "/Info.json")) {
        Json parsed = jsonParse(*text);
        // A missing, malformed or non-object Info.json leaves info_ as it was initialised;
        // construction still succeeds.
        if (parsed.is_object()) info_ = std::move(parsed);
    }
}

NSBundle::NSBundle() : NSBundle(Settings::resourcesPath()) {}

Ref<NSBundle> NSBundle::mainBundle() { return Singletons::shared<NSBundle>(); }

std::string NSBundle::bundleIdentifier() const { return jsonString(info_, "CFBundleIdentifier"); }

Json NSBundle::objectForInfoDictionaryKey(const std::string& key) const { return jsonValue(info_, key); }

std::optional<std::string> NSBundle::pathForResource(const std::string& name, const std::string& type) const {
    return pathForResource(name, type, "");
}

std::optional<std::string> NSBundle::pathForResource(const std::string& name, const std::string& type,
                                                     const std::string& subpath) const {
    if (name.empty()) return std::nullopt;
    // Name "Icon", type "png" and subpath "img" give "img/Icon.png"; an empty type lets the name
    // carry its own extension.
    std::string file = type.empty() ? name : name + "." + type;
    std::string relative = subpath.empty() ? file : subpath + "/" + file;
    // Checked after joining, so a ".." in the name, type or subpath is caught alike.
    if (!staysInside(relative)) return std::nullopt;
    std::string path = path_ + "/" + relative;
    // Folders count too: a resource may be a bundle of its own ("Settings.bundle").
    if (!NSFileManager::defaultManager()->fileExistsAtPath(path)) return std::nullopt;
    return path;
}
