#include "foundation/base/VXCFJSONUtils.h"
#include "platform/foundation/coding/JsonReader.h"

std::optional<Bytes> VXCFJSONUtils::VXCF_jsonToData(const Json& object) {
    auto text = VXCF_jsonToString(object);
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
}

std::optional<std::string> VXCFJSONUtils::VXCF_jsonToString(const Json& object) {
    if (!object.is_array() && !object.is_object()) return std::nullopt;
    try {
        std::string text = object.dump(2);
        if (text.empty()) return std::nullopt;
        return text;
    } catch (const Json::exception&) {
        return std::nullopt;  // invalid UTF-8 in a text
    }
}

std::optional<Json> VXCFJSONUtils::VXCF_stringToJson(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    Json value = jsonParse(*text);
    if (value.is_discarded() || !(value.is_array() || value.is_object())) return std::nullopt;
    return value;
}

std::optional<Json> VXCFJSONUtils::VXCF_dataToJson(const std::optional<Bytes>& data) {
    if (!data) return std::nullopt;
    return VXCF_stringToJson(std::string(data->begin(), data->end()));
}
