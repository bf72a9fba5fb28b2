#include "platform/foundation/JsonReader.h"

namespace {
// How deep the text nests, counting brackets outside strings. Exact for any text that parses,
// so the parser only ever sees text within the limit.
bool withinDepth(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kJsonMaxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}
}  // namespace

Json jsonParse(std::string_view text, std::string* error) {
    if (!withinDepth(text)) {
        if (error) *error = "too many nested arrays or objects";
        return Json(Json::value_t::discarded);
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return Json(Json::value_t::discarded);
    }
}

Json jsonParse(const std::vector<uint8_t>& data, std::string* error) {
    return jsonParse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), error);
}

void jsonRemoveNulls(Json& value) {
    std::vector<Json*> pending{&value};
    while (!pending.empty()) {
        Json* v = pending.back();
        pending.pop_back();
        if (v->is_array()) {
            for (auto& e : *v) pending.push_back(&e);
        } else if (v->is_object()) {
            auto& members = v->get_ref<Json::object_t&>();
            bool anyNull = false;
            for (auto& m : members) anyNull |= m.second.is_null();
            if (anyNull) {
                // Rebuilt by appending: the keys are already unique, and erasing one by one
                // would cost a pass over the members per null.
                Json::object_t kept;
                auto& list = static_cast<Json::object_t::Container&>(kept);
                list.reserve(members.size());
                for (auto& m : members)
                    if (!m.second.is_null()) list.emplace_back(m.first, std::move(m.second));
                members = std::move(kept);
            }
            for (auto& m : members) pending.push_back(&m.second);
        }
    }
}
