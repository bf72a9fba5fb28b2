#pragma once
// The constraint builder the screens use: each call makes the constraints for one
// relation, activates them and returns them. The view stops translating its autoresizing
// mask. Insets count inwards: pinning the right edge with inset 10 puts it 10 points left
// of the superview's right edge.

#include <vector>

#include "platform/uikit/layout/NSLayoutConstraint.h"

namespace Constraints {
using Edge = NSLayoutAttribute;  // Left/Leading, Right/Trailing, Top, Bottom

// An edge to the same edge of the superview, `inset` inside it.
Ref<NSLayoutConstraint> pinEdgeToSuperview(const Ref<UIView>& view, Edge edge, CGFloat inset = 0);
// The same, as a least distance: the edge stays at least `inset` inside.
Ref<NSLayoutConstraint> pinEdgeToSuperviewAtLeast(const Ref<UIView>& view, Edge edge, CGFloat inset = 0);
// All four edges, moved inwards by the insets (top, left, bottom, right).
std::vector<Ref<NSLayoutConstraint>> pinEdgesToSuperview(const Ref<UIView>& view, UIEdgeInsets insets = {});
// The centre on an axis (CenterX or CenterY) to the superview's, moved by `offset`.
Ref<NSLayoutConstraint> centerInSuperview(const Ref<UIView>& view, NSLayoutAttribute axis, CGFloat offset = 0);
std::vector<Ref<NSLayoutConstraint>> centerInSuperview(const Ref<UIView>& view);
Ref<NSLayoutConstraint> setWidth(const Ref<UIView>& view, CGFloat width);
Ref<NSLayoutConstraint> setHeight(const Ref<UIView>& view, CGFloat height);
std::vector<Ref<NSLayoutConstraint>> setSize(const Ref<UIView>& view, CGSize size);
// view.edge = other.otherEdge + offset (a positive offset moves right or down).
Ref<NSLayoutConstraint> pinEdgeToEdgeOfView(const Ref<UIView>& view, Edge edge, const Ref<UIView>& other, Edge otherEdge,
                                            CGFloat offset = 0);
// Deactivates every constraint about the view or any view inside it, wherever installed.
void removeAllConstraints(const Ref<UIView>& view);
}  // namespace Constraints
