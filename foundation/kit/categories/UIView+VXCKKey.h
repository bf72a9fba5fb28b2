#pragma once
// One key object of any kind attached to a view and kept as long as the view.
#include "platform/uikit/views/UIView.h"

namespace UIView_VXCKKey {
Ref<NSObject> vxck_key(const Ref<UIView>& view);
void setVxck_key(const Ref<UIView>& view, const Ref<NSObject>& key);
}  // namespace UIView_VXCKKey
