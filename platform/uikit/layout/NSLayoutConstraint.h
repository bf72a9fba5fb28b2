#pragma once
// A linear relation between two views' attributes:
//   first.attribute  (=, ≥, ≤)  multiplier × second.attribute + constant
// with a priority (1000 = required). Active constraints are installed on the closest
// common ancestor of their views and solved in the layout pass of each view, for its
// subviews that do not translate their autoresizing masks (a view's intrinsic content size
// takes part with its hugging and compression-resistance priorities). A constraint whose
// view has gone does nothing.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIView;

typedef enum {
    NSLayoutAttributeNotAnAttribute = 0,
    NSLayoutAttributeLeft = 1,
    NSLayoutAttributeRight = 2,
    NSLayoutAttributeTop = 3,
    NSLayoutAttributeBottom = 4,
    NSLayoutAttributeLeading = 5,
    NSLayoutAttributeTrailing = 6,
    NSLayoutAttributeWidth = 7,
    NSLayoutAttributeHeight = 8,
    NSLayoutAttributeCenterX = 9,
    NSLayoutAttributeCenterY = 10,
    NSLayoutAttributeBaseline = 11,
    NSLayoutAttributeLastBaseline = NSLayoutAttributeBaseline,
} NSLayoutAttribute;

typedef enum {
    NSLayoutRelationLessThanOrEqual = -1,
    NSLayoutRelationEqual = 0,
    NSLayoutRelationGreaterThanOrEqual = 1,
} NSLayoutRelation;

typedef enum {
    UILayoutConstraintAxisHorizontal = 0,
    UILayoutConstraintAxisVertical = 1,
} UILayoutConstraintAxis;

using UILayoutPriority = float;
inline constexpr UILayoutPriority UILayoutPriorityRequired = 1000;
inline constexpr UILayoutPriority UILayoutPriorityDefaultHigh = 750;
inline constexpr UILayoutPriority UILayoutPriorityDefaultLow = 250;
inline constexpr UILayoutPriority UILayoutPriorityFittingSizeLevel = 50;

// Targets of UIView::systemLayoutSizeFittingSize: as small, or as large, as the constraints allow.
inline constexpr CGSize UILayoutFittingCompressedSize = {0, 0};
inline constexpr CGSize UILayoutFittingExpandedSize = {100000, 100000};

class NSLayoutConstraint : public NSObject {
public:
    NSLayoutConstraint(const Ref<UIView>& view1, NSLayoutAttribute attr1, NSLayoutRelation relation, const Ref<UIView>& view2,
                       NSLayoutAttribute attr2, CGFloat multiplier, CGFloat constant);
    static Ref<NSLayoutConstraint> constraintWithItem(const Ref<UIView>& view1, NSLayoutAttribute attr1,
                                                      NSLayoutRelation relation, const Ref<UIView>& view2,
                                                      NSLayoutAttribute attr2, CGFloat multiplier, CGFloat constant);

    Ref<UIView> firstItem() const { return firstItem_.lock(); }
    Ref<UIView> secondItem() const { return secondItem_.lock(); }
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
    NSLayoutRelation relation() const { return relation_; }
    CGFloat multiplier() const { return multiplier_; }
    CGFloat constant() const { return constant_; }
    // Takes effect in the next layout pass.
    void setConstant(CGFloat constant);
    UILayoutPriority priority = UILayoutPriorityRequired;
    std::string identifier;

    bool isActive() const;
    // Installs on (or removes from) the closest common ancestor of the two views.
    void setActive(bool active);
    static void activateConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints);
    static void deactivateConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints);
    // Whether the constraint is about `view`.
    bool affects(const UIView* view) const;
    // The view it is installed on.
    Ref<UIView> installedOn() const { return installedOn_.lock(); }

    // Content hugging and compression resistance of a view, per axis (defaults 250 / 750).
    static UILayoutPriority contentHuggingPriority(const UIView& view, UILayoutConstraintAxis axis);
    static void setContentHuggingPriority(const UIView& view, UILayoutPriority priority, UILayoutConstraintAxis axis);
    static UILayoutPriority contentCompressionResistancePriority(const UIView& view, UILayoutConstraintAxis axis);
    static void setContentCompressionResistancePriority(const UIView& view, UILayoutPriority priority,
                                                        UILayoutConstraintAxis axis);

    // Lays out the constrained subviews of `view` (the layout pass calls this). Returns the
    // required constraints that could not all be met (empty when all held).
    static std::vector<Ref<NSLayoutConstraint>> solveSubviewsOf(UIView& view);
    // Makes UIView's layout pass call the solver (once per process; safe to repeat).
    static void installLayoutHook();

private:
    friend class UIView;
    Weak<UIView> firstItem_, secondItem_;
    NSLayoutAttribute firstAttribute_, secondAttribute_;
    NSLayoutRelation relation_;
    CGFloat multiplier_, constant_;
    Weak<UIView> installedOn_;
};
