#include "pay/sdk/network/VXPDataModel.h"

#include "platform/foundation/coding/NSCoder.h"

const ModelSchema<VXPDataModel>& VXPDataModel::schema() {
    static const ModelSchema<VXPDataModel> empty;
    return empty;
}

Json VXPDataModel::properties() const {
    Json out = mappedProperties();
    writeOtherProperties(out);
    return out;
}

void VXPDataModel::setProperties(const Json& byName) {
    if (!byName.is_object()) return;
    readMappedProperties(byName);
    readOtherProperties(byName);
}

bool VXPDataModel::isEqual(const VXPDataModel& other) const {
    return this == &other || (className() == other.className() && properties() == other.properties());
}

void VXPDataModel::encodeWithCoder(NSCoder& coder) {
    const Json all = properties();
    for (const auto& [name, value] : all.items()) coder.encodeJson(value, name);
}

bool VXPDataModel::initWithCoder(NSCoder& coder) {
    Json byName = Json::object();
    const Json all = properties();
    for (const auto& [name, value] : all.items()) {
        (void)value;
        if (coder.containsValueForKey(name)) byName[name] = coder.decodeJsonForKey(name);
    }
    setProperties(byName);
    return !coder.failed();
}
