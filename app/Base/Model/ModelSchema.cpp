#include "app/Base/Model/ModelSchema.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/Base/Model/BaseModel.h"

namespace model_detail {

const Json* lookup(const Json& object, const std::string& keyPath) {
    const Json* current = &object;
    size_t start = 0;
    for (;;) {
        if (!current->is_object()) return nullptr;
        size_t dot = keyPath.find('.', start);
        std::string_view key =
            std::string_view(keyPath).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        auto it = current->find(key);
        if (it == current->end()) return nullptr;
        current = &*it;
        if (dot == std::string::npos) return current;
        start = dot + 1;
    }
}

void store(Json& object, const std::string& keyPath, Json value) {
    Json* current = &object;
    size_t start = 0;
    for (;;) {
        size_t dot = keyPath.find('.', start);
        std::string key = keyPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            (*current)[key] = std::move(value);
            return;
        }
        Json& next = (*current)[key];
        if (!next.is_object()) next = Json::object();
        current = &next;
        start = dot + 1;
    }
}

std::optional<std::string> toText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return std::string(v.get<bool>() ? "1" : "0");
    if (v.is_number()) return NSNumberText(v);
    return std::nullopt;
}

std::optional<double> toNumber(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // A text becomes a number at single precision, as the mapper's text conversion does.
        return (double)std::strtof(s.c_str(), nullptr);
    }
    return std::nullopt;
}

std::optional<int64_t> toInteger(const Json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return (int64_t)0;
        return (int64_t)d;
    }
    if (v.is_boolean()) return (int64_t)(v.get<bool>() ? 1 : 0);
    if (v.is_string()) return (int64_t)std::strtoll(v.get<std::string>().c_str(), nullptr, 10);
    return std::nullopt;
}

std::optional<bool> toBoolean(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        size_t i = 0;
        while (i < s.size() && std::isspace((unsigned char)s[i])) ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        while (i < s.size() && s[i] == '0') ++i;
        if (i >= s.size()) return false;
        char c = s[i];
        return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
    }
    return std::nullopt;
}

bool build(const std::vector<Field>& fields, void* model, const Json& json, std::string* why) {
    if (!json.is_object()) {
        if (why) *why = "Invalid JSON data: the input is no dictionary";
        return false;
    }
    // Each field's value, looked up once for both passes.
    std::vector<const Json*> values(fields.size());
    std::string missing;
    for (size_t i = 0; i < fields.size(); ++i) {
        values[i] = lookup(json, fields[i].keyPath);
        if (!fields[i].optional && !values[i]) missing += (missing.empty() ? "" : ", ") + fields[i].keyPath;
    }
    if (!missing.empty()) {
        if (why) *why = "Invalid JSON data. Required JSON keys are missing from the input: " + missing;
        return false;
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto& f = fields[i];
        const Json* value = values[i];
        if (!value || value->is_null()) {
            if (f.optional) continue;
            if (why) *why = "Value of required model key " + f.keyPath + " is null";
            return false;
        }
        std::string reason;
        if (f.read(model, *value, &reason) == FieldResult::Fail) {
            if (why) *why = f.keyPath + ": " + reason;
            return false;
        }
    }
    return true;
}

Json exportFields(const std::vector<Field>& fields, const void* model) {
    Json out = Json::object();
    for (const auto& f : fields) {
        Json value;
        if (f.write(model, &value)) store(out, f.keyPath, std::move(value));
        else if (!f.optional) store(out, f.keyPath, Json());
    }
    return out;
}

}  // namespace model_detail

std::string BaseModel::toJSONString() const { return toDictionary().dump(); }
