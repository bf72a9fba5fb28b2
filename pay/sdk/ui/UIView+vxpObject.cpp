#include "pay/sdk/ui/UIView+vxpObject.h"

#include "foundation/common/detail/AssociatedValues.h"

namespace UIView_vxpObject {
namespace {
constexpr const char* kVxpObjectKey = "vxp_object";
}
Ref<NSObject> vxp_object(const Ref<UIView>& view) { return detail::associated<NSObject>(view, kVxpObjectKey); }
void setVxp_object(const Ref<UIView>& view, const Ref<NSObject>& object) {
    detail::setAssociatedValue(view, kVxpObjectKey, object);
}
}  // namespace UIView_vxpObject
