#pragma once
// The keyed coder that NSKeyedArchiver hands to encodeWithCoder() and NSKeyedUnarchiver to
// the decoding constructor / initWithCoder(). Reads never throw: a missing key or a value
// of another kind gives 0, NO, nullopt or nullptr, and a nested object that cannot be made
// marks the coder as failed.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/coding/NSCoding.h"
#include "platform/foundation/NSObject.h"

class NSCoder {
public:
    NSCoder() = default;
    explicit NSCoder(Json fields, int depth = 0) : fields_(std::move(fields)), depth_(depth) {}

    // A nullptr object stores nothing (nil). The object must implement NSCoding.
    void encodeObject(const Ref<NSObject>& object, const std::string& key);
    template <class T> void encodeObject(const std::vector<Ref<T>>& objects, const std::string& key) {
        Json list = Json::array();
        for (const auto& o : objects) list.push_back(encodeValue(o));
        fields_[key] = Json{{"$objects", std::move(list)}};
    }
    template <class T> void encodeObject(const std::map<std::string, Ref<T>>& objects, const std::string& key) {
        Json dict = Json::object();
        for (const auto& [name, o] : objects) dict[name] = encodeValue(o);
        fields_[key] = Json{{"$objectsByKey", std::move(dict)}};
    }
    void encodeInteger(long value, const std::string& key) { fields_[key] = value; }
    void encodeBool(bool value, const std::string& key) { fields_[key] = value; }
    void encodeDouble(double value, const std::string& key) { fields_[key] = value; }
    void encodeString(const std::string& value, const std::string& key) { fields_[key] = value; }
    void encodeBytes(const Bytes& value, const std::string& key);
    // A plain value (a dictionary or list from a reply).
    void encodeJson(const Json& value, const std::string& key) { fields_[key] = Json{{"$json", value}}; }

    bool containsValueForKey(const std::string& key) const { return fields_.is_object() && fields_.contains(key); }
    Ref<NSObject> decodeObjectForKey(const std::string& key);
    template <class T> Ref<T> decodeObjectOfClass(const std::string& key) { return cast<T>(decodeObjectForKey(key)); }
    // Entries that are not of class T are left out.
    template <class T> std::vector<Ref<T>> decodeArrayOfObjectsOfClass(const std::string& key) {
        std::vector<Ref<T>> out;
        const Json& list = jsonValue(jsonValue(fields_, key), "$objects");
        if (!list.is_array()) return out;
        for (const auto& entry : list)
            if (auto o = cast<T>(decodeValue(entry))) out.push_back(std::move(o));
        return out;
    }
    template <class T> std::map<std::string, Ref<T>> decodeDictionaryOfObjectsOfClass(const std::string& key) {
        std::map<std::string, Ref<T>> out;
        const Json& dict = jsonValue(jsonValue(fields_, key), "$objectsByKey");
        if (!dict.is_object()) return out;
        for (const auto& [name, entry] : dict.items())
            if (auto o = cast<T>(decodeValue(entry))) out[name] = std::move(o);
        return out;
    }
    long decodeIntegerForKey(const std::string& key) const;
    bool decodeBoolForKey(const std::string& key) const;
    double decodeDoubleForKey(const std::string& key) const;
    std::optional<std::string> decodeStringForKey(const std::string& key) const;
    std::optional<Bytes> decodeBytesForKey(const std::string& key) const;
    Json decodeJsonForKey(const std::string& key) const;  // null when absent

    // Whether encoding met an object it cannot archive, or decoding one it cannot make.
    bool failed() const { return failed_; }
    const Json& fields() const { return fields_; }

private:
    Json encodeValue(const Ref<NSObject>& object);
    Ref<NSObject> decodeValue(const Json& value);

    Json fields_ = Json::object();
    int depth_ = 0;
    bool failed_ = false;
};
