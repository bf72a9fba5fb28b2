#pragma once
// Moving a button's image, title or content by edge insets. Directions: 0 up, 1 down,
// 2 left, 3 right; any other direction gives zero insets.
#include "platform/uikit/controls/UIButton.h"

namespace UIButton_VXCKEdgeInsets {
void VXCK_setImagePoint(const Ref<UIButton>& button, CGPoint point);
void VXCK_setTitlePoint(const Ref<UIButton>& button, CGPoint point);
void VXCK_setImageEdgeWithOffset(const Ref<UIButton>& button, CGFloat offset, long direction);
void VXCK_setTitleEdgeWithOffset(const Ref<UIButton>& button, CGFloat offset, long direction);
void VXCK_setContentEdgeWithOffset(const Ref<UIButton>& button, CGFloat offset, long direction);
UIEdgeInsets edgeInsetsWithOffset(CGFloat offset, long directin);
}  // namespace UIButton_VXCKEdgeInsets
