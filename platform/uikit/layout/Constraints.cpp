/*
 * Wraps single layout relations in short calls that build a constraint, switch it on and hand it
 * back. The builders funnel through activate, which also takes the first view out of autoresizing;
 * a missing view or superview gives a null or empty result instead. Removal works the other way
 * round: it gathers a whole subtree, then searches the ancestors and the subtree itself for
 * constraints that mention one of those views.
 */
#include "platform/uikit/layout/Constraints.h"

#include "platform/uikit/views/UIView.h"

namespace Constraints {
namespace {
// The far edges take the inset with the opposite sign.
bool farEdge(Edge edge) {
    return edge == NSLayoutAttributeRight || edge == NSLayoutAttributeTrailing || edge == NSLayoutAttributeBottom;
}

Ref<NSLayoutConstraint> activate(Ref<NSLayoutConstraint> c) {
    // Only the first item is handed over to constraint layout; the second keeps its own setting,
    // so pinning to a superview does not change how that superview is placed.
    if (auto v = c->firstItem()) v->translatesAutoresizingMaskIntoConstraints = false;
    c->setActive(true);
    return c;
}

Ref<NSLayoutConstraint> toSuperview(const Ref<UIView>& view, Edge edge, CGFloat inset, bool atLeast) {
    if (!view || !view->superview()) return nullptr;
    NSLayoutRelation relation = NSLayoutRelationEqual;
    // Keeping a distance inwards means a larger coordinate at a near edge but a smaller one at a
    // far edge. An inset of 10 gives left >= superview left + 10, but right <= superview right -
    // 10.
    if (atLeast) relation = farEdge(edge) ? NSLayoutRelationLessThanOrEqual : NSLayoutRelationGreaterThanOrEqual;
    return activate(
        NSLayoutConstraint::constraintWithItem(view, edge, relation, view->superview(), edge, 1, farEdge(edge) ? -inset : inset));
}

void collect(const Ref<UIView>& view, std::vector<const UIView*>& out) {
    out.push_back(view.get());
    for (const auto& sub : view->subviews()) collect(sub, out);
}

void removeFrom(UIView& holder, const std::vector<const UIView*>& views) {
    // Matches are gathered first and removed afterwards, so the holder's list is not changed while
    // it is being walked. The break below keeps a constraint between two views of the subtree from
    // being listed twice.
    std::vector<Ref<NSLayoutConstraint>> doomed;
    for (const auto& c : holder.constraints())
        for (const UIView* v : views)
            if (c->affects(v)) {
                doomed.push_back(c);
                break;
            }
    if (doomed.empty()) return;
    holder.removeConstraints(doomed);
    holder.setNeedsLayout();
}
}  // namespace

Ref<NSLayoutConstraint> pinEdgeToSuperview(const Ref<UIView>& view, Edge edge, CGFloat inset) {
    return toSuperview(view, edge, inset, false);
}

Ref<NSLayoutConstraint> pinEdgeToSuperviewAtLeast(const Ref<UIView>& view, Edge edge, CGFloat inset) {
    return toSuperview(view, edge, inset, true);
}

std::vector<Ref<NSLayoutConstraint>> pinEdgesToSuperview(const Ref<UIView>& view, UIEdgeInsets insets) {
    // Checked here as well as in the single-edge call, so that the caller gets an empty list and
    // not four null entries.
    if (!view || !view->superview()) return {};
    return {pinEdgeToSuperview(view, NSLayoutAttributeTop, insets.top),
            pinEdgeToSuperview(view, NSLayoutAttributeLeft, insets.left),
            pinEdgeToSuperview(view, NSLayoutAttributeBottom, insets.bottom),
            pinEdgeToSuperview(view, NSLayoutAttributeRight, insets.right)};
}

Ref<NSLayoutConstraint> centerInSuperview(const Ref<UIView>& view, NSLayoutAttribute axis, CGFloat offset) {
    if (!view || !view->superview()) return nullptr;
    return activate(
        NSLayoutConstraint::constraintWithItem(view, axis, NSLayoutRelationEqual, view->superview(), axis, 1, offset));
}

std::vector<Ref<NSLayoutConstraint>> centerInSuperview(const Ref<UIView>& view) {
    if (!view || !view->superview()) return {};
    return {centerInSuperview(view, NSLayoutAttributeCenterX), centerInSuperview(view, NSLayoutAttributeCenterY)};
}

Ref<NSLayoutConstraint> setWidth(const Ref<UIView>& view, CGFloat width) {
    if (!view) return nullptr;
    return activate(NSLayoutConstraint::constraintWithItem(view, NSLayoutAttributeWidth, NSLayoutRelationEqual, nullptr,
                                                           NSLayoutAttributeNotAnAttribute, 1, width));
}

Ref<NSLayoutConstraint> setHeight(const Ref<UIView>& view, CGFloat height) {
    if (!view) return nullptr;
    return activate(NSLayoutConstraint::constraintWithItem(view, NSLayoutAttributeHeight, NSLayoutRelationEqual, nullptr,
                                                           NSLayoutAttributeNotAnAttribute, 1, height));
}

std::vector<Ref<NSLayoutConstraint>> setSize(const Ref<UIView>& view, CGSize size) {
    if (!view) return {};
    return {setWidth(view, size.width), setHeight(view, size.height)};
}

Ref<NSLayoutConstraint> pinEdgeToEdgeOfView(const Ref<UIView>& view, Edge edge, const Ref<UIView>& other, Edge otherEdge,
                                            CGFloat offset) {
    if (!view || !other) return nullptr;
    return activate(NSLayoutConstraint::constraintWithItem(view, edge, NSLayoutRelationEqual, other, otherEdge, 1, offset));
}

void removeAllConstraints(const Ref<UIView>& view) {
    if (!view) return;
    std::vector<const UIView*> views;
    collect(view, views);
    // A constraint that ties the subtree to something outside it is installed on a common
    // ancestor, so the walk goes all the way up to the root.
    for (Ref<UIView> up = view->superview(); up; up = up->superview()) removeFrom(*up, views);
    // Constraints between views inside the subtree, and plain sizes, sit on the subtree's own
    // views. The order of this walk does not matter, since the set of views to match was fixed
    // beforehand.
    std::vector<Ref<UIView>> stack{view};
    while (!stack.empty()) {
        Ref<UIView> v = stack.back();
        stack.pop_back();
        removeFrom(*v, views);
        for (const auto& sub : v->subviews()) stack.push_back(sub);
    }
}
}  // namespace Constraints
