#pragma once
// A view that takes every touch reaching it: none of its subviews ever receives one.
#include "platform/uikit/views/UIView.h"

class UITouchView : public UIView {
public:
    using UIView::UIView;
    Ref<UIView> hitTest(CGPoint point, const Ref<UIEvent>& event) override;
};
