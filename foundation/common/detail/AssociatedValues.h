#pragma once
// Values attached to a platform object under a key, as the kit's extensions of platform
// classes keep them. An entry is dropped once its object has gone (checked on every access),
// so a value never outlives its object by more than the next access.
#include <map>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"

namespace detail {

void setAssociatedValue(const Ref<NSObject>& owner, const std::string& key, std::shared_ptr<void> value);
std::shared_ptr<void> associatedValue(const Ref<NSObject>& owner, const std::string& key);
void removeAssociatedValues(const Ref<NSObject>& owner);

template <class T> std::shared_ptr<T> associated(const Ref<NSObject>& owner, const std::string& key) {
    return std::static_pointer_cast<T>(associatedValue(owner, key));
}

}  // namespace detail
