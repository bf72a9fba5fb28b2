#pragma once
// One object of any kind hung on a view (a model on a button, a list beside a label), kept as
// long as the view.

#include "platform/uikit/views/UIView.h"

namespace UIView_vxpObject {
Ref<NSObject> vxp_object(const Ref<UIView>& view);
void setVxp_object(const Ref<UIView>& view, const Ref<NSObject>& object);
}  // namespace UIView_vxpObject
