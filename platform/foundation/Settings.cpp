#include "platform/foundation/Settings.h"

#include <cstdlib>
#include <fstream>

Ref<Settings> Settings::shared() { return Singletons::shared<Settings>(); }

std::string Settings::resourcesPath() {
    if (const char* env = std::getenv("QUORVEL_RESOURCES"); env && *env) return env;
    return std::string(QUORVEL_SOURCE_DIR) + "/resources";
}

std::string Settings::environmentName(const std::string& key) {
    std::string name = "QUORVEL_";
    for (char c : key) name += (c == '.' || c == '-' || c == ' ') ? '_' : c;
    return name;
}

void Settings::didInit() {
    std::ifstream in(resourcesPath() + "/settings.json");
    if (!in) return;
    Json parsed = Json::parse(in, nullptr, false);
    if (parsed.is_object()) file_ = std::move(parsed);
}

Json Settings::value(const std::string& key) const {
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (overrides_.contains(key)) return overrides_[key];
    }
    if (const char* env = std::getenv(environmentName(key).c_str())) {
        Json parsed = Json::parse(env, nullptr, false);
        if (!parsed.is_discarded() && !parsed.is_string()) return parsed;
        return Json(std::string(env));
    }
    return jsonValue(file_, key);
}

bool Settings::has(const std::string& key) const { return !value(key).is_null(); }

std::string Settings::string(const std::string& key, const std::string& fallback) const {
    return jsonAsText(value(key)).value_or(fallback);
}
long Settings::integer(const std::string& key, long fallback) const {
    return jsonAsLong(value(key)).value_or(fallback);
}
double Settings::number(const std::string& key, double fallback) const {
    return jsonAsDouble(value(key)).value_or(fallback);
}
bool Settings::boolean(const std::string& key, bool fallback) const {
    return jsonAsBool(value(key)).value_or(fallback);
}

void Settings::set(const std::string& key, const Json& value) {
    std::lock_guard<std::mutex> guard(lock_);
    if (value.is_null()) overrides_.erase(key);
    else overrides_[key] = value;
}
