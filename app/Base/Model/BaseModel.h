#pragma once
// The base of the server models. A model class lists its fields once, in a static
// describe(ModelSchema<M>&), and derives from ServerModel<M> (or ServerModel<M, ParentModel>):
//
//   class CityModel : public ServerModel<CityModel> {
//   public:
//       int64_t city_id = 0;
//       std::optional<std::string> name;
//       static void describe(ModelSchema<CityModel>& s) {
//           s.integer("city_id", &CityModel::city_id).text("name", &CityModel::name, true);
//       }
//   };

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/ModelSchema.h"

class BaseModel : public NSObject {
public:
    // The model as a dictionary: empty optional fields left out, empty required ones null.
    virtual Json toDictionary() const = 0;
    std::string toJSONString() const;
};

template <class M, class Parent = BaseModel> class ServerModel : public Parent {
public:
    using Schema = ModelSchema<M>;

    static const Schema& schema() {
        static const Schema s = [] {
            Schema built;
            if constexpr (!std::is_same_v<Parent, BaseModel>) built.inherit(Parent::schema());
            M::describe(built);
            return built;
        }();
        return s;
    }

    // initWithDictionary:error: — nothing for a missing input (the slot untouched), for a
    // failed building (the reason in the slot) and for anything thrown while building.
    static Ref<M> initWithDictionary(const Json& dictionary, Ref<NSError>* error = nullptr) {
        if (dictionary.is_null()) return nullptr;
        try {
            auto model = make<M>();
            std::string why;
            if (model_detail::build(schema().fields(), model.get(), dictionary, &why)) return model;
            if (error) *error = NSError::errorWithDomain("JSONModelErrorDomain", 1, why);
        } catch (const std::exception& e) {
            if (error) *error = NSError::errorWithDomain("JSONModelErrorDomain", 2, e.what());
        }
        return nullptr;
    }
    // initWithDic:
    static Ref<M> initWithDic(const Json& dictionary) { return initWithDictionary(dictionary, nullptr); }

    // initWithNSArrayDic: — the models of the elements that build, in order; never fails.
    static std::vector<Ref<M>> initWithNSArrayDic(const Json& list) {
        std::vector<Ref<M>> models;
        if (!list.is_array()) return models;
        for (const Json& element : list) {
            Ref<NSError> ignored;
            if (auto m = M::initWithDictionary(element, &ignored)) models.push_back(m);
        }
        return models;
    }

    // The mapper's all-or-nothing list: the first failing dictionary fails the whole list.
    static std::optional<std::vector<Ref<M>>> arrayOfModelsFromDictionaries(const Json& list, Ref<NSError>* error = nullptr) {
        if (list.is_null()) return std::nullopt;
        std::vector<Ref<M>> models;
        size_t index = 0;
        for (const Json& element : list.is_array() ? list : Json::array()) {
            if (element.is_object()) {
                Ref<NSError> e;
                auto m = M::initWithDictionary(element, &e);
                if (!m) {
                    if (error)
                        *error = NSError::errorWithDomain(
                            "JSONModelErrorDomain", 1,
                            "[" + std::to_string(index) + "]" + (e ? e->localizedDescription : std::string()));
                    return std::nullopt;
                }
                models.push_back(m);
            } else if (element.is_array()) {
                // A nested list adds its models only when all of them build.
                if (auto nested = arrayOfModelsFromDictionaries(element, nullptr))
                    models.insert(models.end(), nested->begin(), nested->end());
            }
            ++index;
        }
        return models;
    }

    Json toDictionary() const override { return model_detail::exportFields(schema().fields(), static_cast<const M*>(this)); }
};
