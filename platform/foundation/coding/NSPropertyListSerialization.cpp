/*
 * Converts between Json values and property lists through libplist. Writing builds a node tree
 * with toPlist and lets the library serialise it; reading lets the library parse and then copies
 * its tree into Json with fromPlist. Both walks are recursive, count depth from 0 and give up as a
 * whole on the first value they cannot convert, so a caller never gets part of a list. Data and
 * dates go through the tagged helpers at the end, which fix the form both directions share. Node
 * trees are owned by PlistPtr, while strings and buffers the library allocates are freed by hand.
 */
#include "platform/foundation/coding/NSPropertyListSerialization.h"

#include <plist/plist.h>

#include <cmath>
#include <memory>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/NSData.h"

namespace {
// Seconds from 1970-01-01 to 2001-01-01, the property-list epoch.
constexpr double kPlistEpoch = 978307200.0;
// Deeper nesting is refused rather than recursed into: the limit every outside value has.
constexpr int kMaxPlistDepth = kJsonMaxDepth;

// plist_free releases a node with all its children, so a PlistPtr may hold only a root or a
// container not yet attached to a parent.
struct PlistFree {
    void operator()(plist_t p) const { plist_free(p); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Returns a new node that the caller owns, or nullptr. Depth 512 is still converted and 513
// refused.
plist_t toPlist(const Json& v, int depth) {
    if (depth > kMaxPlistDepth) return nullptr;
    switch (v.type()) {
        case Json::value_t::boolean: return plist_new_bool(v.get<bool>() ? 1 : 0);
        case Json::value_t::number_integer: return plist_new_uint(static_cast<uint64_t>(v.get<int64_t>()));
        case Json::value_t::number_unsigned: return plist_new_uint(v.get<uint64_t>());
        case Json::value_t::number_float: return plist_new_real(v.get<double>());
        case Json::value_t::string: return plist_new_string(v.get_ref<const std::string&>().c_str());
        case Json::value_t::array: {
            PlistPtr array(plist_new_array());
            for (const auto& item : v) {
                plist_t child = toPlist(item, depth + 1);
                if (!child) return nullptr;
                // The array takes ownership of the child, which is why child is a raw pointer; if
                // a later item fails, freeing the array frees the children added so far.
                plist_array_append_item(array.get(), child);
            }
            return array.release();
        }
        case Json::value_t::object: {
            // The tagged forms are tried before the plain dictionary, since they are objects too.
            // {"$date": 0} becomes a date node, while {"$date": 0, "x": 1} has two members and
            // stays a dictionary.
            if (auto data = NSPropertyListSerialization::dataFromJson(v))
                return plist_new_data(reinterpret_cast<const char*>(data->data()), data->size());
            if (auto date = NSPropertyListSerialization::dateFromJson(v)) {
                double since2001 = date->timeIntervalSince1970() - kPlistEpoch;
                // Rounding down rather than towards zero keeps the microseconds from going
                // negative before 2001: -0.25 s splits into -1 and 750000, which fromPlist adds up
                // to -0.25 again.
                double whole = std::floor(since2001);
                return plist_new_date(static_cast<int32_t>(whole), static_cast<int32_t>(std::lround((since2001 - whole) * 1e6)));
            }
            PlistPtr dict(plist_new_dict());
            for (const auto& [key, item] : v.items()) {
                plist_t child = toPlist(item, depth + 1);
                if (!child) return nullptr;
                plist_dict_set_item(dict.get(), key.c_str(), child);
            }
            return dict.release();
        }
        default: return nullptr;  // null, binary, discarded
    }
}

// The node stays owned by the caller, and its contents are copied into the Json. A null node,
// which a failed parse leaves behind, gives nullopt.
std::optional<Json> fromPlist(plist_t node, int depth) {
    if (!node || depth > kMaxPlistDepth) return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            return Json(b != 0);
        }
        case PLIST_UINT: {
            uint64_t n = 0;
            plist_get_uint_val(node, &n);
            return Json(static_cast<int64_t>(n));
        }
        case PLIST_REAL: {
            double d = 0;
            plist_get_real_val(node, &d);
            return Json(d);
        }
        case PLIST_STRING:
        case PLIST_KEY: {
            char* s = nullptr;
            if (plist_get_node_type(node) == PLIST_STRING) plist_get_string_val(node, &s);
            else plist_get_key_val(node, &s);
            // libplist hands out an allocated copy, so it is freed once the text is in the Json.
            Json text = std::string(s ? s : "");
            free(s);
            return text;
        }
        case PLIST_DATA: {
            char* bytes = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &bytes, &length);
            // With no buffer the length counts as 0, which makes the range empty.
            Bytes data(reinterpret_cast<uint8_t*>(bytes), reinterpret_cast<uint8_t*>(bytes) + (bytes ? length : 0));
            free(bytes);
            return NSPropertyListSerialization::jsonFromData(data);
        }
        case PLIST_DATE: {
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            // Offset 0 gives 978307200 seconds since 1970, which is 2001-01-01.
            return NSPropertyListSerialization::jsonFromDate(NSDate(kPlistEpoch + sec + usec / 1e6));
        }
        case PLIST_ARRAY: {
            Json array = Json::array();
            uint32_t n = plist_array_get_size(node);
            for (uint32_t i = 0; i < n; ++i) {
                auto item = fromPlist(plist_array_get_item(node, i), depth + 1);
                if (!item) return std::nullopt;
                array.push_back(std::move(*item));
            }
            return array;
        }
        case PLIST_DICT: {
            Json dict = Json::object();
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            for (;;) {
                char* key = nullptr;
                plist_t value = nullptr;
                plist_dict_next_item(node, it, &key, &value);
                // A null value marks the end of the dictionary. The key is an allocated copy to
                // free, but the value still belongs to the dictionary.
                if (!value) {
                    free(key);
                    break;
                }
                auto item = fromPlist(value, depth + 1);
                std::string name = key ? key : "";
                free(key);
                // The iterator is not part of the node tree, so this early return has to free it
                // just as the normal exit does.
                if (!item) {
                    free(it);
                    return std::nullopt;
                }
                dict[name] = std::move(*item);
            }
            free(it);
            return dict;
        }
        default: return std::nullopt;  // UIDs belong to keyed archives, not to plain lists
    }
}
}  // namespace

std::optional<Bytes> NSPropertyListSerialization::dataWithPropertyList(const Json& plist, NSPropertyListFormat format) {
    PlistPtr root(toPlist(plist, 0));
    if (!root) return std::nullopt;
    char* out = nullptr;
    uint32_t length = 0;
    if (format == NSPropertyListBinaryFormat_v1_0) plist_to_bin(root.get(), &out, &length);
    else plist_to_xml(root.get(), &out, &length);
    if (!out) return std::nullopt;
    Bytes data(reinterpret_cast<uint8_t*>(out), reinterpret_cast<uint8_t*>(out) + length);
    // The bytes are copied by now, so the buffer goes back through the free function that matches
    // its writer.
    if (format == NSPropertyListBinaryFormat_v1_0) plist_to_bin_free(out);
    else plist_to_xml_free(out);
    return data;
}

std::optional<Json> NSPropertyListSerialization::propertyListWithData(const Bytes& data, NSPropertyListFormat* format) {
    // libplist takes 32-bit lengths, so a larger size would be cut short by the casts below.
    if (data.empty() || data.size() > UINT32_MAX) return std::nullopt;
    bool binary = plist_is_binary(reinterpret_cast<const char*>(data.data()), static_cast<uint32_t>(data.size()));
    plist_t raw = nullptr;
    if (binary) plist_from_bin(reinterpret_cast<const char*>(data.data()), static_cast<uint32_t>(data.size()), &raw);
    else plist_from_xml(reinterpret_cast<const char*>(data.data()), static_cast<uint32_t>(data.size()), &raw);
    PlistPtr root(raw);
    auto json = fromPlist(root.get(), 0);
    // The caller's format is set only on success.
    if (json && format) *format = binary ? NSPropertyListBinaryFormat_v1_0 : NSPropertyListXMLFormat_v1_0;
    return json;
}

std::optional<Json> NSPropertyListSerialization::propertyListWithContentsOfFile(const std::string& path) {
    auto data = NSDataWithContentsOfFile(path);
    if (!data) return std::nullopt;
    return propertyListWithData(*data);
}

bool NSPropertyListSerialization::writePropertyList(const Json& plist, const std::string& path, bool atomically) {
    // No format is passed, so the file is written as XML.
    auto data = dataWithPropertyList(plist);
    return data && NSDataWriteToFile(*data, path, atomically);
}

// NSCoder stores its bytes in this form as well, so changing it affects archives and property
// lists alike.
Json NSPropertyListSerialization::jsonFromData(const Bytes& data) { return Json{{"$data", NSData_base64EncodedString(data)}}; }

std::optional<Bytes> NSPropertyListSerialization::dataFromJson(const Json& value) {
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    auto it = value.find("$data");
    if (it == value.end() || !it->is_string()) return std::nullopt;
    return NSData_initWithBase64EncodedString(it->get<std::string>());
}

Json NSPropertyListSerialization::jsonFromDate(const NSDate& date) { return Json{{"$date", date.timeIntervalSince1970()}}; }

std::optional<NSDate> NSPropertyListSerialization::dateFromJson(const Json& value) {
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    auto it = value.find("$date");
    if (it == value.end() || !it->is_number()) return std::nullopt;
    return NSDate(it->get<double>());
}
