#include "foundation/base/NSArray+VXCF.h"

namespace NSArray_VXCF {

std::optional<Json> VXCF_objectAtIndex(const Json& list, unsigned long index) {
    if (!list.is_array() || index >= list.size()) return std::nullopt;
    return list[index];
}

bool VXCF_containsIndex(const Json& list, unsigned long index) { return list.is_array() && index < list.size(); }

Json VXCF_arrayByRemoveObject(const Json& list, const Json& object) {
    Json out = Json::array();
    if (!list.is_array()) return out;
    for (const auto& e : list)
        if (e != object) out.push_back(e);
    return out;
}

Json VXCF_arrayByRemoveObjectsInArray(const Json& list, const Json& objects) {
    Json out = Json::array();
    if (!list.is_array()) return out;
    for (const auto& e : list) {
        bool listed = objects.is_array() && std::find(objects.begin(), objects.end(), e) != objects.end();
        if (!listed) out.push_back(e);
    }
    return out;
}

std::string VXCF_separateStringWithStr(const Json& list, const std::optional<std::string>& separator) {
    std::string out;
    if (!list.is_array()) return out;
    const std::string sep = separator.value_or("");
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        if (e.is_string()) out += e.get<std::string>();
        else if (e.is_number() || e.is_boolean()) out += NSNumberText(e);
        else continue;
        if (i + 1 < list.size()) out += sep;
    }
    return out;
}

}  // namespace NSArray_VXCF

namespace NSMutableArray_VXCF {

void VXCF_addObjectNonNil(Json& list, const std::optional<Json>& object) {
    if (!object || !list.is_array()) return;
    list.push_back(*object);
}

void VXCF_removeObjectAtIndex(Json& list, unsigned long index) {
    if (list.is_array() && index < list.size()) list.erase(index);
}

void VXCF_insertObjectNonNil(Json& list, const std::optional<Json>& object, unsigned long index) {
    if (!object || !list.is_array() || index > list.size()) return;
    list.insert(list.begin() + (long)index, *object);
}

bool VXCF_replaceObjectAtIndex(Json& list, unsigned long index, const std::optional<Json>& object) {
    if (!object || !list.is_array() || index >= list.size()) return false;
    list[index] = *object;
    return true;
}

}  // namespace NSMutableArray_VXCF
