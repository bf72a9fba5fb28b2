#include "platform/foundation/JsonReader.h"

#include <unordered_map>

namespace {
// Builds the value as the parser reads it, refusing nesting past the limit. Members are appended
// with an index per open object, so an object of n keys costs n steps rather than n * n (the
// plain ordered reader looks each new key up from the start); a repeated key keeps its first
// place and takes its last value, as the plain reader does.
class Builder : public nlohmann::json_sax<Json> {
public:
    Json root;
    std::string error;

    bool null() override { return place(Json()); }
    bool boolean(bool v) override { return place(Json(v)); }
    bool number_integer(number_integer_t v) override { return place(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return place(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return place(Json(v)); }
    bool string(string_t& v) override { return place(Json(std::move(v))); }
    bool binary(binary_t& v) override { return place(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        Level& top = levels_.back();
        auto& members = static_cast<Json::object_t::Container&>(top.value->get_ref<Json::object_t&>());
        auto [it, added] = top.index.try_emplace(k, members.size());
        if (added) members.emplace_back(std::move(k), Json());
        slot_ = &members[it->second].second;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

private:
    struct Level {
        Json* value;
        std::unordered_map<std::string, size_t> index;  // of an object's members
    };
    Json* put(Json v) {
        if (levels_.empty()) {
            root = std::move(v);
            return &root;
        }
        Json* top = levels_.back().value;
        if (top->is_array()) {
            auto& list = top->get_ref<Json::array_t&>();
            list.push_back(std::move(v));
            return &list.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool place(Json v) {
        put(std::move(v));
        return true;
    }
    bool open(Json container) {
        if (levels_.size() >= size_t(kJsonMaxDepth)) {
            error = "too many nested arrays or objects";
            return false;
        }
        // The parent takes no member while this one is open, so the pointer stays good.
        levels_.push_back({put(std::move(container)), {}});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }
    std::vector<Level> levels_;
    Json* slot_ = nullptr;
};
}  // namespace

Json jsonParse(std::string_view text, std::string* error) {
    Builder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        if (error) *error = builder.error.empty() ? "not JSON" : builder.error;
        return Json(Json::value_t::discarded);
    }
    return std::move(builder.root);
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
