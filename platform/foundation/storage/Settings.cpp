#include "platform/foundation/storage/Settings.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/foundation/NSLog.h"

Ref<Settings> Settings::shared() { return Singletons::shared<Settings>(); }

std::string Settings::resourcesPath() {
    if (const char* env = std::getenv("QUORVEL_RESOURCES"); env && *env) return env;
    return std::string(QUORVEL_SOURCE_DIR) + "/resources";
}

namespace {
char environmentChar(char c) { return (c == '.' || c == '-' || c == ' ') ? '_' : c; }
}  // namespace

std::string Settings::environmentName(const std::string& key) {
    std::string name = "QUORVEL_";
    for (char c : key) name += environmentChar(c);
    return name;
}

Json Settings::readFile(const std::string& path, std::string* error) {
    auto refuse = [&](std::string why) {
        if (error) *error = std::move(why);
        return Json(Json::value_t::discarded);
    };
    std::ifstream in(path);
    if (!in) return refuse("cannot be read");
    // The keys seen so far in each object being read, innermost last.
    std::vector<std::set<std::string>> open;
    std::string duplicate;
    Json parsed = Json::parse(
        in,
        [&](int, Json::parse_event_t event, Json& parsed) {
            if (event == Json::parse_event_t::object_start) open.emplace_back();
            else if (event == Json::parse_event_t::object_end && !open.empty()) open.pop_back();
            else if (event == Json::parse_event_t::key && !open.empty() &&
                     !open.back().insert(parsed.get<std::string>()).second && duplicate.empty())
                duplicate = parsed.get<std::string>();
            return true;
        },
        false);
    if (parsed.is_discarded()) return refuse("is no JSON");
    if (!duplicate.empty()) return refuse("names the key \"" + duplicate + "\" twice");
    if (!parsed.is_object()) return refuse("is no JSON object");
    return parsed;
}

uint64_t Settings::changes() { return changes_.load(std::memory_order_acquire); }

// What was worked out from an ended instance's overrides no longer holds.
Settings::~Settings() { changes_.fetch_add(1, std::memory_order_acq_rel); }

void Settings::didInit() {
    std::string path = resourcesPath() + "/settings.json";
    std::string error;
    Json parsed = readFile(path, &error);
    if (parsed.is_object()) {
        for (auto it = parsed.begin(); it != parsed.end(); ++it) file_.emplace(it.key(), std::move(it.value()));
    } else if (std::filesystem::exists(path)) NSLog("settings: {} {}; no setting was loaded from it", path, error);
    changes_.fetch_add(1, std::memory_order_acq_rel);
}

// Hands the setting's value to `use` where it stands: the typed readers copy only what they return.
template <class F> auto Settings::withValue(const std::string& key, F&& use) const {
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!overrides_.empty())
            if (auto it = overrides_.find(key); it != overrides_.end()) return use(it->second);
    }
    // The variable's name is spelled on the stack: settings are read some thirty times a request.
    char name[160];
    const char* env = nullptr;
    if (key.size() + 9 <= sizeof name) {
        std::memcpy(name, "QUORVEL_", 8);
        for (size_t i = 0; i < key.size(); ++i) name[8 + i] = environmentChar(key[i]);
        name[8 + key.size()] = '\0';
        env = std::getenv(name);
    } else {
        env = std::getenv(environmentName(key).c_str());
    }
    if (env) {
        Json parsed = Json::parse(env, nullptr, false);
        if (!parsed.is_discarded() && !parsed.is_string()) return use(parsed);
        return use(Json(std::string(env)));
    }
    // The file's values are loaded once, when the instance is made.
    static const Json none;
    auto it = file_.find(key);
    return use(it == file_.end() ? none : it->second);
}

Json Settings::value(const std::string& key) const {
    return withValue(key, [](const Json& v) { return v; });
}

bool Settings::has(const std::string& key) const {
    return withValue(key, [](const Json& v) { return !v.is_null(); });
}

std::string Settings::string(const std::string& key, const std::string& fallback) const {
    return withValue(key, [&](const Json& v) { return jsonAsText(v).value_or(fallback); });
}
long Settings::integer(const std::string& key, long fallback) const {
    return withValue(key, [&](const Json& v) { return jsonAsLong(v).value_or(fallback); });
}
double Settings::number(const std::string& key, double fallback) const {
    return withValue(key, [&](const Json& v) { return jsonAsDouble(v).value_or(fallback); });
}
bool Settings::boolean(const std::string& key, bool fallback) const {
    return withValue(key, [&](const Json& v) { return jsonAsBool(v).value_or(fallback); });
}

void Settings::set(const std::string& key, const Json& value) {
    std::lock_guard<std::mutex> guard(lock_);
    if (value.is_null()) overrides_.erase(key);
    else overrides_.insert_or_assign(key, value);
    changes_.fetch_add(1, std::memory_order_acq_rel);
}

std::string SettingText::get() const {
    // The count is taken before the read: a change made during it is read again next time.
    const uint64_t changes = Settings::changes();
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (readAt_ == changes) return value_;
    }
    // Read without the lock held: the shared settings may be made here, and a singleton made
    // on another thread may be waiting for this text.
    std::string fresh = Settings::shared()->string(key_, fallback_);
    std::lock_guard<std::mutex> guard(mutex_);
    if (!readAt_ || *readAt_ < changes) {
        value_ = fresh;
        readAt_ = changes;
    }
    return fresh;
}
