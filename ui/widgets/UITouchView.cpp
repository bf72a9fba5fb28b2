/*
 * Answers a hit test with the view itself, wherever the point lies.
 */
#include "ui/widgets/UITouchView.h"

Ref<UIView> UITouchView::hitTest(CGPoint, const Ref<UIEvent>&) { return self<UIView>(); }
