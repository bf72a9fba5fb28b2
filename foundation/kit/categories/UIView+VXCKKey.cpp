#include "foundation/kit/categories/UIView+VXCKKey.h"

#include "foundation/common/detail/AssociatedValues.h"

namespace UIView_VXCKKey {
namespace {
constexpr const char* kKey = "vxck_key";
}
Ref<NSObject> vxck_key(const Ref<UIView>& view) { return detail::associated<NSObject>(view, kKey); }
void setVxck_key(const Ref<UIView>& view, const Ref<NSObject>& key) { detail::setAssociatedValue(view, kKey, key); }
}  // namespace UIView_VXCKKey
