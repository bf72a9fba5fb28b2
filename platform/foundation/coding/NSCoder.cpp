/*
 * Turns an object graph into nested Json and back. An object is written by a fresh inner coder one
 * level deeper, whose fields become the $fields of the value kept in the outer coder; decoding
 * walks the same shape, with a factory found by class name making the object. A failed inner coder
 * marks the outer one as failed too, so asking the outermost coder is enough.
 */
#include "platform/foundation/coding/NSCoder.h"

#include "platform/foundation/coding/NSKeyedUnarchiver.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"

namespace {
// Object graphs deeper than this are refused (a cycle would otherwise never end).
constexpr int kMaxCodingDepth = 128;
}  // namespace

// A null object also removes what an earlier call stored under the key, so decoding finds no key
// and gives nullptr without marking a failure.
void NSCoder::encodeObject(const Ref<NSObject>& object, const std::string& key) {
    if (!object) {
        fields_.erase(key);
        return;
    }
    fields_[key] = encodeValue(object);
}

void NSCoder::encodeBytes(const Bytes& value, const std::string& key) {
    fields_[key] = NSPropertyListSerialization::jsonFromData(value);
}

Json NSCoder::encodeValue(const Ref<NSObject>& object) {
    if (!object) return nullptr;
    auto* coding = dynamic_cast<NSCoding*>(object.get());
    // The outermost coder has depth 0, so the 128th nested object is still written and the 129th,
    // met by a coder of depth 128, fails.
    if (!coding || depth_ >= kMaxCodingDepth) {
        failed_ = true;
        return nullptr;
    }
    NSCoder inner(Json::object(), depth_ + 1);
    coding->encodeWithCoder(inner);
    if (inner.failed_) failed_ = true;
    return Json{{"$class", object->className()}, {"$fields", std::move(inner.fields_)}};
}

Ref<NSObject> NSCoder::decodeValue(const Json& value) {
    if (value.is_null()) return nullptr;
    const Json& name = jsonValue(value, "$class");
    const Json& fields = jsonValue(value, "$fields");
    if (!name.is_string() || !fields.is_object() || depth_ >= kMaxCodingDepth) {
        failed_ = true;
        return nullptr;
    }
    auto factory = NSKeyedUnarchiver::factoryForClassName(name.get<std::string>());
    if (!factory) {
        failed_ = true;
        return nullptr;
    }
    NSCoder inner(fields, depth_ + 1);
    Ref<NSObject> object = factory(inner);
    // An object whose nested parts failed is dropped, not returned half made.
    if (!object || inner.failed_) {
        failed_ = true;
        return nullptr;
    }
    return object;
}

Ref<NSObject> NSCoder::decodeObjectForKey(const std::string& key) {
    // Without this check operator[] would insert a null for a missing key, or throw when fields_
    // is not an object.
    if (!containsValueForKey(key)) return nullptr;
    return decodeValue(fields_[key]);
}

long NSCoder::decodeIntegerForKey(const std::string& key) const {
    const Json& v = jsonValue(fields_, key);
    // A real such as 3.0 is no integer here and gives 0.
    if (v.is_number_integer()) return v.get<long>();
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    return 0;
}

bool NSCoder::decodeBoolForKey(const std::string& key) const {
    const Json& v = jsonValue(fields_, key);
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    return false;
}

double NSCoder::decodeDoubleForKey(const std::string& key) const {
    const Json& v = jsonValue(fields_, key);
    return v.is_number() ? v.get<double>() : 0;
}

std::optional<std::string> NSCoder::decodeStringForKey(const std::string& key) const {
    const Json& v = jsonValue(fields_, key);
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

std::optional<Bytes> NSCoder::decodeBytesForKey(const std::string& key) const {
    return NSPropertyListSerialization::dataFromJson(jsonValue(fields_, key));
}

Json NSCoder::decodeJsonForKey(const std::string& key) const {
    const Json& v = jsonValue(fields_, key);
    // Only the wrapper written by encodeJson is opened; the const operator[] below needs the key
    // to exist.
    if (!v.is_object() || v.size() != 1 || !v.contains("$json")) return nullptr;
    return v["$json"];
}
