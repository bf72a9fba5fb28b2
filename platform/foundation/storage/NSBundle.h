#pragma once
// The main bundle: the folder of the files the client ships (Settings::resourcesPath())
// and its information dictionary, read once from Info.json there.

#include <map>
#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class NSBundle : public NSObject {
public:
    explicit NSBundle(std::string path);
    NSBundle();  // the main bundle

    static Ref<NSBundle> mainBundle();

    const std::string& bundlePath() const { return path_; }
    const std::string& resourcePath() const { return path_; }
    std::string bundleIdentifier() const;

    // The path of name.type inside the bundle (or its subfolder) when something is there: a
    // file, or a folder such as a nested bundle.
    // A name or folder that would leave the bundle ("..") finds nothing.
    std::optional<std::string> pathForResource(const std::string& name, const std::string& type) const;
    std::optional<std::string> pathForResource(const std::string& name, const std::string& type,
                                               const std::string& subpath) const;

    const Json& infoDictionary() const { return info_; }
    // The Info value ("CFBundleShortVersionString", "CFBundleVersion", …); null when absent.
    Json objectForInfoDictionaryKey(const std::string& key) const;

    // The text of `key` in the localisation table `table` ("Localizable" when empty): the file
    // <table>.strings of the first of the device language's folders ("zh-Hans.lproj",
    // "zh.lproj"), "Base.lproj" and "en.lproj" that has the key. Not found: `value`, or the key
    // itself when `value` is empty, as the platform answers.
    std::string localizedStringForKey(const std::string& key, const std::string& value = {}, const std::string& table = {}) const;

private:
    std::string path_;
    Json info_ = Json::object();
    // Parsed tables by folder and table name, read on first use.
    mutable std::map<std::string, std::map<std::string, std::string>> tables_;
    const std::map<std::string, std::string>& stringsTable(const std::string& folder, const std::string& table) const;
};

// NSLocalizedString(key, comment): the main bundle's text for the key.
std::string NSLocalizedString(const std::string& key, const std::string& comment = {});
