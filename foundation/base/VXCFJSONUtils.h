#pragma once
// Conversions between JSON text, JSON data and values; every failure is an absent result.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class VXCFJSONUtils {
public:
    // Pretty-printed UTF-8 JSON of an array or dictionary.
    static std::optional<Bytes> VXCF_jsonToData(const Json& object);
    static std::optional<std::string> VXCF_jsonToString(const Json& object);
    // An array or dictionary; a bare scalar at top level is refused.
    static std::optional<Json> VXCF_stringToJson(const std::optional<std::string>& text);
    static std::optional<Json> VXCF_dataToJson(const std::optional<Bytes>& data);
};
