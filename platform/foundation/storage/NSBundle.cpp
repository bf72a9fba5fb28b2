/*
 * Resolves file names below one root folder and turns text keys into the user's language. The
 * constructor reads Info.json once, and later lookups use that copy. A localised lookup goes
 * through languageFolders() in order, asks stringsTable() for each folder's table and takes the
 * first that has the key. stringsTable() finds the file with pathForResource(), reads it with
 * parseStrings() and keeps the result in tables_ for later calls.
 */
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/coding/JsonReader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/time/NSLocale.h"
#include "platform/foundation/storage/Settings.h"

namespace {
// Judges the text of the path alone, without touching the disk. A ".." is refused wherever it
// stands, even in "a/../b", which would end up inside; "a..b" is a single part and passes.
bool staysInside(const std::string& relative) {
    std::filesystem::path p(relative);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// The old-style strings file: "key" = "value"; pairs, C comments, backslash escapes. Anything
// it cannot read ends the reading; what was read so far stays.
std::map<std::string, std::string> parseStrings(const std::string& text) {
    std::map<std::string, std::string> out;
    // The lambdas below share this cursor. On failure it is not put back, so a failed token has to
    // end the parse.
    size_t i = 0, n = text.size();
    auto skip = [&] {
        while (i < n) {
            if (std::isspace(static_cast<unsigned char>(text[i]))) {
                ++i;
            } else if (text.compare(i, 2, "//") == 0) {
                i = std::min(text.find('\n', i), n);
            } else if (text.compare(i, 2, "/*") == 0) {
                size_t end = text.find("*/", i + 2);
                i = end == std::string::npos ? n : end + 2;
            } else {
                break;
            }
        }
    };
    auto quoted = [&](std::string* s) {
        skip();
        if (i >= n || text[i] != '"') return false;
        for (++i; i < n && text[i] != '"'; ++i) {
            char c = text[i];
            if (c == '\\' && i + 1 < n) {
                c = text[++i];
                // Only n, t and r have a meaning of their own; any other escaped character stands
                // for itself, which is how \" puts a quote into a text without ending it.
                c = c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
            }
            s->push_back(c);
        }
        if (i >= n) return false;
        ++i;
        return true;
    };
    auto expect = [&](char c) {
        skip();
        if (i >= n || text[i] != c) return false;
        ++i;
        return true;
    };
    for (;;) {
        std::string key, value;
        // Checked left to right in the order of the grammar, so a pair is stored only once its
        // semicolon is read. The normal end of the text also leaves here, since quoted() finds no
        // opening quote.
        if (!quoted(&key) || !expect('=') || !quoted(&value) || !expect(';')) break;
        out[key] = value;
    }
    return out;
}

// The device language's folders, the most specific first.
std::vector<std::string> languageFolders() {
    std::string language = NSLocale::currentLocale()->languageCode();
    std::vector<std::string> folders;
    if (language == "zh") {
        std::string country = NSLocale::currentLocale()->countryCode();
        folders.push_back(country == "TW" || country == "HK" || country == "MO" ? "zh-Hant" : "zh-Hans");
    }
    if (!language.empty()) folders.push_back(language);
    folders.push_back("Base");
    // For zh in TW the list is zh-Hant, zh, Base, en; for en it is en, Base.
    if (language != "en") folders.push_back("en");
    return folders;
}
}  // namespace

NSBundle::NSBundle(std::string path) : path_(std::move(path)) {
    if (auto text = NSStringWithContentsOfFile(path_ + "/Info.json")) {
        Json parsed = jsonParse(*text);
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
    std::string file = type.empty() ? name : name + "." + type;
    std::string relative = subpath.empty() ? file : subpath + "/" + file;
    if (!staysInside(relative)) return std::nullopt;
    std::string path = path_ + "/" + relative;
    // Folders count too: a resource may be a bundle of its own ("Settings.bundle").
    if (!NSFileManager::defaultManager()->fileExistsAtPath(path)) return std::nullopt;
    return path;
}

const std::map<std::string, std::string>& NSBundle::stringsTable(const std::string& folder, const std::string& table) const {
    std::string id = folder + "/" + table;
    auto it = tables_.find(id);
    if (it != tables_.end()) return it->second;
    std::map<std::string, std::string> parsed;
    if (auto path = pathForResource(table, "strings", folder + ".lproj"))
        if (auto text = NSStringWithContentsOfFile(*path)) parsed = parseStrings(*text);
    // A table that was not found is kept as an empty one, so the disk is not asked again. The
    // reference stays valid while more tables are added, because a std::map does not move its
    // elements.
    return tables_.emplace(id, std::move(parsed)).first->second;
}

std::string NSBundle::localizedStringForKey(const std::string& key, const std::string& value, const std::string& table) const {
    const std::string name = table.empty() ? "Localizable" : table;
    for (const auto& folder : languageFolders()) {
        // The fallback works key by key: a table that lacks one text still serves its others.
        const auto& strings = stringsTable(folder, name);
        if (auto it = strings.find(key); it != strings.end()) return it->second;
    }
    return value.empty() ? key : value;
}

std::string NSLocalizedString(const std::string& key, const std::string&) {
    return NSBundle::mainBundle()->localizedStringForKey(key);
}
