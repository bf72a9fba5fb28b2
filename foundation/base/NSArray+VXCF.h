#pragma once
// Nil-safe list reads and edits: reads and edits outside the bounds, and additions of absent
// objects, are ignored. Lists of our objects are vectors of Ref (absent = nullptr); JSON lists
// are Json arrays (absent = std::nullopt, the null object is a present element).

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

namespace NSArray_VXCF {

namespace detail {
template <class T> bool isAbsent(const Ref<T>& object) { return object == nullptr; }
template <class T> bool isAbsent(const std::optional<T>& object) { return !object.has_value(); }
template <class T> bool isAbsent(const T&) { return false; }
template <class T> const T& value(const T& object) { return object; }
template <class T> const T& value(const std::optional<T>& object) { return *object; }
}  // namespace detail

template <class T> std::optional<T> VXCF_objectAtIndex(const std::vector<T>& list, unsigned long index) {
    if (index >= list.size()) return std::nullopt;
    return list[index];
}
template <class T> Ref<T> VXCF_objectAtIndex(const std::vector<Ref<T>>& list, unsigned long index) {
    return index < list.size() ? list[index] : nullptr;
}
std::optional<Json> VXCF_objectAtIndex(const Json& list, unsigned long index);

template <class T> bool VXCF_containsIndex(const std::vector<T>& list, unsigned long index) { return index < list.size(); }
bool VXCF_containsIndex(const Json& list, unsigned long index);

template <class T> std::vector<T> VXCF_arrayByRemoveObject(const std::vector<T>& list, const T& object) {
    std::vector<T> out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out), [&](const T& e) { return !(e == object); });
    return out;
}
template <class T> std::vector<T> VXCF_arrayByRemoveObjectsInArray(const std::vector<T>& list, const std::vector<T>& objects) {
    std::vector<T> out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [&](const T& e) { return std::find(objects.begin(), objects.end(), e) == objects.end(); });
    return out;
}
Json VXCF_arrayByRemoveObject(const Json& list, const Json& object);
Json VXCF_arrayByRemoveObjectsInArray(const Json& list, const Json& objects);

// Joins texts and numbers with the separator; other elements are skipped and get none.
std::string VXCF_separateStringWithStr(const Json& list, const std::optional<std::string>& separator);

}  // namespace NSArray_VXCF

namespace NSMutableArray_VXCF {

template <class T, class U> void VXCF_addObjectNonNil(std::vector<T>& list, const U& object) {
    if (!NSArray_VXCF::detail::isAbsent(object)) list.push_back(NSArray_VXCF::detail::value(object));
}
template <class T> void VXCF_removeObjectAtIndex(std::vector<T>& list, unsigned long index) {
    if (index < list.size()) list.erase(list.begin() + (long)index);
}
template <class T, class U> void VXCF_insertObjectNonNil(std::vector<T>& list, const U& object, unsigned long index) {
    if (NSArray_VXCF::detail::isAbsent(object) || index > list.size()) return;
    list.insert(list.begin() + (long)index, NSArray_VXCF::detail::value(object));
}
template <class T, class U> bool VXCF_replaceObjectAtIndex(std::vector<T>& list, unsigned long index, const U& object) {
    if (NSArray_VXCF::detail::isAbsent(object) || index >= list.size()) return false;
    list[index] = NSArray_VXCF::detail::value(object);
    return true;
}

void VXCF_addObjectNonNil(Json& list, const std::optional<Json>& object);
void VXCF_removeObjectAtIndex(Json& list, unsigned long index);
void VXCF_insertObjectNonNil(Json& list, const std::optional<Json>& object, unsigned long index);
bool VXCF_replaceObjectAtIndex(Json& list, unsigned long index, const std::optional<Json>& object);

}  // namespace NSMutableArray_VXCF
