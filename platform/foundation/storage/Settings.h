#pragma once
// Settings: one JSON file, resources/settings.json, each key overridable by an environment
// variable named QUORVEL_<key> (dots become underscores). App ids, keys, signing constants and
// the device facts (model name, system version, screen profile) live here, never in code.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class Settings : public NSObject {
public:
    static Ref<Settings> shared();

    std::string string(const std::string& key, const std::string& fallback = "") const;
    long integer(const std::string& key, long fallback = 0) const;
    double number(const std::string& key, double fallback = 0) const;
    bool boolean(const std::string& key, bool fallback = false) const;
    // Json value (an environment override is parsed as JSON when it parses, else a text).
    Json value(const std::string& key) const;
    bool has(const std::string& key) const;

    // Tests and tools change a setting in process; it wins over file and environment.
    void set(const std::string& key, const Json& value);
    // Grows with every set() and every shared instance made or ended, in the whole process: what
    // is worked out from settings can be kept until it moves. The environment is the process's
    // start-up configuration and does not move it.
    static uint64_t changes();

    // The folder of the files the client ships (QUORVEL_RESOURCES, else the source tree's).
    static std::string resourcesPath();
    static std::string environmentName(const std::string& key);
    // The object of a settings file, or a discarded value when the file cannot be read, is no
    // JSON object, or names a key twice in one object (a second value would silently win);
    // `error` then says why. The shared settings load nothing from a refused file.
    static Json readFile(const std::string& path, std::string* error = nullptr);

    void didInit() override;
    ~Settings() override;

private:
    template <class F> auto withValue(const std::string& key, F&& use) const;
    // Settings are read from worker threads (the statistics queue) while tests change them.
    mutable std::mutex lock_;
    // Looked up by key, not searched in the file's order: a request reads some thirty settings.
    std::unordered_map<std::string, Json> file_;
    std::unordered_map<std::string, Json> overrides_;
    static inline std::atomic<uint64_t> changes_{0};
};

// A setting's text for code that reads it around every request: looked up again only when the
// settings changed (`Settings::changes()`). The environment, the process's start-up
// configuration, is read at those look-ups only. Meant as a function's static.
class SettingText {
public:
    explicit SettingText(std::string key, std::string fallback = "") : key_(std::move(key)), fallback_(std::move(fallback)) {}
    std::string get() const;

private:
    const std::string key_, fallback_;
    mutable std::mutex mutex_;
    mutable std::optional<uint64_t> readAt_;
    mutable std::string value_;
};
