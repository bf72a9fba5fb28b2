#pragma once
// The base of the pay library's server models. A model lists its properties' JSON keys in a
// static describe(ModelSchema<M>&) and derives from VXPModel<M> (or VXPModel<M, ParentModel>);
// the base lists none, so a property that no table names is never read from JSON. Two models
// are equal when every property is, and a model archives each property under its own name.

#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "platform/foundation/coding/NSCoding.h"

class NSCoder;

class VXPDataModel : public BaseModel, public NSCoding {
public:
    static const ModelSchema<VXPDataModel>& schema();
    Json toDictionary() const override { return Json::object(); }

    // Every property under its own name: the mapped ones, then those the model keeps besides.
    Json properties() const;
    // Sets the properties named in `byName` (as properties() gives them); others keep their values.
    void setProperties(const Json& byName);
    bool isEqual(const VXPDataModel& other) const;

    void encodeWithCoder(NSCoder& coder) override;
    bool initWithCoder(NSCoder& coder);

protected:
    virtual Json mappedProperties() const { return Json::object(); }
    virtual void readMappedProperties(const Json& byName) { (void)byName; }
    // The properties no table maps (results, flags a caller sets): written and read by name.
    virtual void writeOtherProperties(Json& out) const { (void)out; }
    virtual void readOtherProperties(const Json& byName) { (void)byName; }
};

template <class M, class Parent = VXPDataModel> class VXPModel : public ServerModel<M, Parent> {
protected:
    using Base = ServerModel<M, Parent>;
    Json mappedProperties() const override {
        Json out = Json::object();
        for (const auto& f : Base::schema().fields()) {
            Json value;
            out[f.name] = f.write(static_cast<const M*>(this), &value) ? value : Json();
        }
        return out;
    }
    void readMappedProperties(const Json& byName) override {
        for (const auto& f : Base::schema().fields()) {
            auto it = byName.find(f.name);
            if (it == byName.end()) continue;
            std::string ignored;
            f.read(static_cast<M*>(this), *it, &ignored);
        }
    }
};
