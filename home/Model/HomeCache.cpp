#include "home/Model/HomeCache.h"

#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSData.h"
#include "platform/net/KeyValueCache.h"

namespace HomeCache {

std::string key() {
    auto version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    return "homeCache" + jsonAsText(version).value_or("");
}

Json read() {
    Json value = KeyValueCache::sharedCache()->objectForKey(key());
    return value.is_object() ? value : Json();
}

void write(const Json& result) { KeyValueCache::sharedCache()->setObject(result, key()); }

Json fallback() {
    auto path = NSBundle::mainBundle()->pathForResource("HomeApi", "json");
    if (!path) return Json::object();
    Json parsed = jsonParse(NSStringWithContentsOfFile(*path).value_or(""));
    return parsed.is_object() ? parsed : Json::object();
}

Json dateValue(const NSDate& date) { return Json{{"NSDate", date.timeIntervalSince1970()}}; }

std::optional<NSDate> date(const Json& value) {
    if (!value.is_object() || !value.contains("NSDate") || !value["NSDate"].is_number()) return std::nullopt;
    return NSDate::dateWithTimeIntervalSince1970(value["NSDate"].get<double>());
}

}  // namespace HomeCache
