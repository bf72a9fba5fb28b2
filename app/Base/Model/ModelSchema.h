#pragma once
// The field table of a server model: each field names its JSON key (or dotted key path), its
// kind, whether it is optional and, for nested models, the model class. One engine builds
// and exports every model from its table, so adding a model costs a table, not code.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

namespace model_detail {

// What reading one field did to the building.
enum class FieldResult { Filled, Empty, Fail };

struct Field {
    std::string name;
    std::string keyPath;
    bool optional = false;
    // Reads the field from the value found under its key (null when missing).
    std::function<FieldResult(void* model, const Json& value, std::string* why)> read;
    // Writes the field; returns false when it is empty.
    std::function<bool(const void* model, Json* out)> write;
};

// The value under a dotted key path; a path through a non-object reads as missing.
const Json* lookup(const Json& object, const std::string& keyPath);
void store(Json& object, const std::string& keyPath, Json value);

// Conversions of the mapper, shared by every field of that kind.
std::optional<std::string> toText(const Json& v);
std::optional<double> toNumber(const Json& v);  // single precision for texts
std::optional<int64_t> toInteger(const Json& v);
std::optional<bool> toBoolean(const Json& v);

}  // namespace model_detail

template <class M> class ModelSchema {
public:
    using Fields = std::vector<model_detail::Field>;

    ModelSchema& text(const std::string& name, std::optional<std::string> M::*member, bool optional = false,
                      const std::string& key = "") {
        return add(
            name, key, optional,
            [member](void* m, const Json& v, std::string*) {
                auto t = model_detail::toText(v);
                static_cast<M*>(m)->*member = t;
                return t ? model_detail::FieldResult::Filled : model_detail::FieldResult::Empty;
            },
            [member](const void* m, Json* out) {
                const auto& t = static_cast<const M*>(m)->*member;
                if (!t) return false;
                *out = *t;
                return true;
            });
    }
    ModelSchema& number(const std::string& name, std::optional<double> M::*member, bool optional = false,
                        const std::string& key = "") {
        return add(
            name, key, optional,
            [member](void* m, const Json& v, std::string*) {
                auto n = model_detail::toNumber(v);
                static_cast<M*>(m)->*member = n;
                return n ? model_detail::FieldResult::Filled : model_detail::FieldResult::Empty;
            },
            [member](const void* m, Json* out) {
                const auto& n = static_cast<const M*>(m)->*member;
                if (!n) return false;
                *out = *n;
                return true;
            });
    }
    ModelSchema& integer(const std::string& name, int64_t M::*member, bool optional = false, const std::string& key = "") {
        return add(
            name, key, optional,
            [member](void* m, const Json& v, std::string*) {
                auto n = model_detail::toInteger(v);
                if (n) static_cast<M*>(m)->*member = *n;
                return n ? model_detail::FieldResult::Filled : model_detail::FieldResult::Empty;
            },
            [member](const void* m, Json* out) {
                *out = static_cast<const M*>(m)->*member;
                return true;
            });
    }
    ModelSchema& boolean(const std::string& name, bool M::*member, bool optional = false, const std::string& key = "") {
        return add(
            name, key, optional,
            [member](void* m, const Json& v, std::string*) {
                auto b = model_detail::toBoolean(v);
                if (b) static_cast<M*>(m)->*member = *b;
                return b ? model_detail::FieldResult::Filled : model_detail::FieldResult::Empty;
            },
            [member](const void* m, Json* out) {
                *out = static_cast<const M*>(m)->*member;
                return true;
            });
    }
    // A JSON object kept as it is (null when empty).
    ModelSchema& dictionary(const std::string& name, Json M::*member, bool optional = false, const std::string& key = "") {
        return plain(name, member, optional, key, [](const Json& v) { return v.is_object(); });
    }
    // A JSON array kept as it is (null when empty).
    ModelSchema& array(const std::string& name, Json M::*member, bool optional = false, const std::string& key = "") {
        return plain(name, member, optional, key, [](const Json& v) { return v.is_array(); });
    }
    // A nested object built into a model of class S.
    template <class S>
    ModelSchema& model(const std::string& name, Ref<S> M::*member, bool optional = false, const std::string& key = "") {
        return add(
            name, key, optional,
            [member](void* m, const Json& v, std::string* why) {
                if (!v.is_object()) return model_detail::FieldResult::Empty;
                Ref<NSError> error;
                auto sub = S::initWithDictionary(v, &error);
                static_cast<M*>(m)->*member = sub;
                if (sub) return model_detail::FieldResult::Filled;
                if (why && error) *why = error->localizedDescription;
                return model_detail::FieldResult::Fail;
            },
            [member](const void* m, Json* out) {
                const auto& sub = static_cast<const M*>(m)->*member;
                if (!sub) return false;
                *out = sub->toDictionary();
                return true;
            },
            /*subModelFailureFailsOptional=*/false);
    }
    // An array of objects built into models of class S; nested arrays are flattened, other
    // elements skipped, and any failing object fails the whole building.
    template <class S> ModelSchema& models(const std::string& name, std::vector<Ref<S>> M::*member, bool optional = false,
                                           const std::string& key = "") {
        return add(
            name, key, optional,
            [member](void* m, const Json& v, std::string* why) {
                if (!v.is_array()) return model_detail::FieldResult::Fail;
                std::vector<Ref<S>> built;
                std::function<bool(const Json&)> walk = [&](const Json& list) {
                    for (const Json& element : list) {
                        if (element.is_array()) {
                            if (!walk(element)) return false;
                        } else if (element.is_object()) {
                            Ref<NSError> error;
                            auto sub = S::initWithDictionary(element, &error);
                            if (!sub) {
                                if (why && error) *why = error->localizedDescription;
                                return false;
                            }
                            built.push_back(sub);
                        }
                    }
                    return true;
                };
                if (!walk(v)) return model_detail::FieldResult::Fail;
                static_cast<M*>(m)->*member = std::move(built);
                return model_detail::FieldResult::Filled;
            },
            [member, optional](const void* m, Json* out) {
                const auto& list = static_cast<const M*>(m)->*member;
                // An optional list that had nothing is left out, as any empty optional field.
                if (optional && list.empty()) return false;
                *out = Json::array();
                for (auto& sub : list) out->push_back(sub->toDictionary());
                return true;
            },
            /*subModelFailureFailsOptional=*/true);
    }

    // An optional array of objects where a value of another type leaves the list empty and an
    // element that does not build is skipped, so that the model still builds.
    template <class S>
    ModelSchema& modelsOrEmpty(const std::string& name, std::vector<Ref<S>> M::*member, const std::string& key = "") {
        return add(
            name, key, true,
            [member](void* m, const Json& v, std::string*) {
                if (!v.is_array()) return model_detail::FieldResult::Empty;
                static_cast<M*>(m)->*member = S::initWithNSArrayDic(v);
                return model_detail::FieldResult::Filled;
            },
            [member](const void* m, Json* out) {
                const auto& list = static_cast<const M*>(m)->*member;
                if (list.empty()) return false;
                *out = Json::array();
                for (auto& sub : list) out->push_back(sub->toDictionary());
                return true;
            });
    }

    // The fields of a base model class, read and written through this class.
    template <class B> ModelSchema& inherit(const ModelSchema<B>& base) {
        for (const auto& f : base.fields()) {
            model_detail::Field g = f;
            auto read = f.read;
            auto write = f.write;
            g.read = [read](void* m, const Json& v, std::string* why) {
                return read(static_cast<B*>(static_cast<M*>(m)), v, why);
            };
            g.write = [write](const void* m, Json* out) { return write(static_cast<const B*>(static_cast<const M*>(m)), out); };
            fields_.push_back(std::move(g));
        }
        return *this;
    }

    const Fields& fields() const { return fields_; }

private:
    ModelSchema& plain(const std::string& name, Json M::*member, bool optional, const std::string& key,
                       bool (*accepts)(const Json&)) {
        return add(
            name, key, optional,
            [member, accepts](void* m, const Json& v, std::string*) {
                if (!accepts(v)) return model_detail::FieldResult::Empty;
                static_cast<M*>(m)->*member = v;
                return model_detail::FieldResult::Filled;
            },
            [member](const void* m, Json* out) {
                const Json& v = static_cast<const M*>(m)->*member;
                if (v.is_null()) return false;
                *out = v;
                return true;
            });
    }
    template <class R, class W> ModelSchema& add(const std::string& name, const std::string& key, bool optional, R read, W write,
                                                 bool failsEvenIfOptional = false) {
        model_detail::Field f;
        f.name = name;
        f.keyPath = key.empty() ? name : key;
        f.optional = optional;
        f.read = [read, optional, failsEvenIfOptional](void* m, const Json& v, std::string* why) {
            auto r = read(m, v, why);
            // A failed optional sub-model just stays empty; a failing element of an array of
            // sub-models fails the building whatever the field.
            if (r == model_detail::FieldResult::Fail && optional && !failsEvenIfOptional) return model_detail::FieldResult::Empty;
            return r;
        };
        f.write = write;
        fields_.push_back(std::move(f));
        return *this;
    }
    Fields fields_;
};

namespace model_detail {
// Builds `model` from `json` by the field table; false (with the reason) on failure.
bool build(const std::vector<Field>& fields, void* model, const Json& json, std::string* why);
Json exportFields(const std::vector<Field>& fields, const void* model);
}  // namespace model_detail
