#pragma once
// A rectangle in the view tree. Geometry lives in the view's layer (frame is derived from
// bounds, center and transform). Changing a view's bounds size resizes its subviews by their
// autoresizing masks and asks for layout; layout runs in layoutIfNeeded() (the harness and the
// run loop's layout pass call it), superview first.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/events/UIResponder.h"

class UIWindow;
class UIViewController;
class UIGestureRecognizer;
class NSLayoutConstraint;

enum : unsigned {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};
using UIViewAutoresizing = unsigned;

typedef enum {
    UIViewContentModeScaleToFill = 0,
    UIViewContentModeScaleAspectFit = 1,
    UIViewContentModeScaleAspectFill = 2,
    UIViewContentModeRedraw = 3,
    UIViewContentModeCenter = 4,
    UIViewContentModeTop = 5,
    UIViewContentModeBottom = 6,
    UIViewContentModeLeft = 7,
    UIViewContentModeRight = 8,
    UIViewContentModeTopLeft = 9,
    UIViewContentModeTopRight = 10,
    UIViewContentModeBottomLeft = 11,
    UIViewContentModeBottomRight = 12,
} UIViewContentMode;

enum : unsigned {
    UIViewAnimationOptionLayoutSubviews = 1 << 0,
    UIViewAnimationOptionAllowUserInteraction = 1 << 1,
    UIViewAnimationOptionBeginFromCurrentState = 1 << 2,
    UIViewAnimationOptionRepeat = 1 << 3,
    UIViewAnimationOptionAutoreverse = 1 << 4,
    UIViewAnimationOptionOverrideInheritedDuration = 1 << 5,
    UIViewAnimationOptionOverrideInheritedCurve = 1 << 6,
    UIViewAnimationOptionAllowAnimatedContent = 1 << 7,
    UIViewAnimationOptionShowHideTransitionViews = 1 << 8,
    UIViewAnimationOptionCurveEaseInOut = 0 << 16,
    UIViewAnimationOptionCurveEaseIn = 1 << 16,
    UIViewAnimationOptionCurveEaseOut = 2 << 16,
    UIViewAnimationOptionCurveLinear = 3 << 16,
    UIViewAnimationOptionTransitionNone = 0 << 20,
    UIViewAnimationOptionTransitionFlipFromLeft = 1 << 20,
    UIViewAnimationOptionTransitionFlipFromRight = 2 << 20,
    UIViewAnimationOptionTransitionCurlUp = 3 << 20,
    UIViewAnimationOptionTransitionCurlDown = 4 << 20,
    UIViewAnimationOptionTransitionCrossDissolve = 5 << 20,
    UIViewAnimationOptionTransitionFlipFromTop = 6 << 20,
    UIViewAnimationOptionTransitionFlipFromBottom = 7 << 20,
};
using UIViewAnimationOptions = unsigned;

typedef enum {
    UIViewAnimationCurveEaseInOut = 0,
    UIViewAnimationCurveEaseIn = 1,
    UIViewAnimationCurveEaseOut = 2,
    UIViewAnimationCurveLinear = 3,
} UIViewAnimationCurve;

typedef enum {
    UIViewAnimationTransitionNone = 0,
    UIViewAnimationTransitionFlipFromLeft = 1,
    UIViewAnimationTransitionFlipFromRight = 2,
    UIViewAnimationTransitionCurlUp = 3,
    UIViewAnimationTransitionCurlDown = 4,
} UIViewAnimationTransition;

typedef enum {
    UIViewTintAdjustmentModeAutomatic = 0,
    UIViewTintAdjustmentModeNormal = 1,
    UIViewTintAdjustmentModeDimmed = 2,
} UIViewTintAdjustmentMode;

class UIView : public UIResponder {
public:
    using Animations = std::function<void()>;
    using Completion = std::function<void(bool finished)>;

    UIView();
    explicit UIView(CGRect frame);
    ~UIView() override;

    // The layer class of a subclass (a CAShapeLayer, CAGradientLayer …); nil keeps the plain
    // layer. It replaces the plain one, geometry kept, right after construction.
    virtual Ref<CALayer> makeLayer() const { return nullptr; }
    const Ref<CALayer>& layer() const { return layer_; }

    // --- geometry
    CGRect frame() const;
    virtual void setFrame(CGRect frame);
    CGRect bounds() const;
    virtual void setBounds(CGRect bounds);
    CGPoint center() const;
    virtual void setCenter(CGPoint center);
    CGAffineTransform transform() const;
    virtual void setTransform(CGAffineTransform transform);

    // --- look
    CGFloat alpha() const;
    virtual void setAlpha(CGFloat alpha);
    bool isHidden() const;
    virtual void setHidden(bool hidden);
    bool clipsToBounds() const;
    void setClipsToBounds(bool clips);
    Ref<UIColor> backgroundColor() const;
    virtual void setBackgroundColor(const Ref<UIColor>& color);
    // Inherited from the superview when not set; the window's default otherwise.
    Ref<UIColor> tintColor() const;
    void setTintColor(const Ref<UIColor>& color);
    virtual void tintColorDidChange() {}
    UIViewTintAdjustmentMode tintAdjustmentMode = UIViewTintAdjustmentModeAutomatic;
    bool opaque = true;
    bool clearsContextBeforeDrawing = true;
    UIViewContentMode contentMode = UIViewContentModeScaleToFill;
    CGFloat contentScaleFactor() const;

    // --- identity and input
    long tag = 0;
    bool userInteractionEnabled = true;
    bool multipleTouchEnabled = false;
    bool exclusiveTouch = false;
    std::string accessibilityIdentifier;
    // The text a view shows (a label's text, a button's current title), for finding views.
    virtual std::string inspectableText() const { return accessibilityLabel; }
    std::string accessibilityLabel;
    bool isAccessibilityElement = false;
    // UIAccessibility.h's bits (a uint64_t); views that speak a value of their own override it.
    uint64_t accessibilityTraits = 0;
    virtual std::string accessibilityValue() const { return {}; }

    // --- hierarchy
    Ref<UIView> superview() const { return superview_.lock(); }
    const std::vector<Ref<UIView>>& subviews() const { return subviews_; }
    // The window this view is in (nil when not in one).
    virtual Ref<UIWindow> window() const;
    void addSubview(const Ref<UIView>& view);
    void insertSubview(const Ref<UIView>& view, long index);
    void insertSubviewBelow(const Ref<UIView>& view, const Ref<UIView>& sibling);
    void insertSubviewAbove(const Ref<UIView>& view, const Ref<UIView>& sibling);
    void exchangeSubviewAtIndex(long index1, long index2);
    void bringSubviewToFront(const Ref<UIView>& view);
    void sendSubviewToBack(const Ref<UIView>& view);
    virtual void removeFromSuperview();
    bool isDescendantOfView(const Ref<UIView>& view) const;
    // This view if its tag matches, else the first match among its descendants, depth-first.
    Ref<UIView> viewWithTag(long tag);

    virtual void willMoveToSuperview(const Ref<UIView>& newSuperview) { (void)newSuperview; }
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(const Ref<UIWindow>& newWindow) { (void)newWindow; }
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(const Ref<UIView>& subview) { (void)subview; }
    virtual void willRemoveSubview(const Ref<UIView>& subview) { (void)subview; }

    // --- autoresizing and layout
    UIViewAutoresizing autoresizingMask = UIViewAutoresizingNone;
    bool autoresizesSubviews = true;
    bool translatesAutoresizingMaskIntoConstraints = true;
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    // Lays out this view and, below it, every view that asked for layout.
    void layoutIfNeeded();
    virtual void layoutSubviews();
    virtual CGSize sizeThatFits(CGSize size);
    virtual void sizeToFit();
    // UIViewNoIntrinsicMetric (−1) for a dimension the view has no size of its own in.
    static constexpr CGFloat UIViewNoIntrinsicMetric = -1;
    virtual CGSize intrinsicContentSize();
    // The part of the frame that lines up with other views (the rest is a visual overhang): a
    // navigation bar places a custom item's alignment rectangle, not its frame, at its margin.
    virtual UIEdgeInsets alignmentRectInsets() const { return {}; }
    void invalidateIntrinsicContentSize();
    // Hugging and compression resistance per axis (UILayoutConstraintAxis: 0 horizontal,
    // 1 vertical), kept by the constraint engine (NSLayoutConstraint.cpp).
    float contentHuggingPriorityForAxis(int axis) const;
    void setContentHuggingPriority(float priority, int axis);
    float contentCompressionResistancePriorityForAxis(int axis) const;
    void setContentCompressionResistancePriority(float priority, int axis);
    // The layout margins subviews are placed inside.
    UIEdgeInsets layoutMargins = {8, 8, 8, 8};

    // The size the view's constraints give it nearest `targetSize`: its own width and height
    // solved with its constrained subviews, the target held at the given priorities (the
    // fitting-size level when not given), so UILayoutFittingCompressedSize gives the smallest
    // size they allow and a required width gives the height at that width. Nothing moves.
    CGSize systemLayoutSizeFittingSize(CGSize targetSize);
    CGSize systemLayoutSizeFittingSize(CGSize targetSize, float horizontalFittingPriority, float verticalFittingPriority);

    // Constraints, kept here and solved by the constraint engine during layout.
    const std::vector<Ref<NSLayoutConstraint>>& constraints() const { return constraints_; }
    void addConstraint(const Ref<NSLayoutConstraint>& constraint);
    void addConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints);
    void removeConstraint(const Ref<NSLayoutConstraint>& constraint);
    void removeConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints);
    virtual void updateConstraints() {}
    void setNeedsUpdateConstraints() {
        needsUpdateConstraints_ = true;
        setNeedsLayout();
    }
    void updateConstraintsIfNeeded();
    // Installed by the constraint engine: lays out `view`'s constrained subviews. Runs at the
    // start of the default layoutSubviews().
    static inline void (*constraintLayoutHook)(UIView& view) = nullptr;

    // --- drawing
    void setNeedsDisplay();
    void setNeedsDisplayInRect(CGRect rect);
    bool needsDisplay() const { return needsDisplay_; }
    // The renderer calls drawRect through this, which clears the flag.
    void displayIfNeeded();
    virtual void drawRect(CGRect rect) { (void)rect; }
    // Whether a subclass draws its own content (the renderer calls drawRect only then).
    virtual bool drawsContent() const { return false; }

    // --- coordinates: nil means the window's (screen's) coordinates
    CGPoint convertPointToView(CGPoint point, const Ref<UIView>& view) const;
    CGPoint convertPointFromView(CGPoint point, const Ref<UIView>& view) const;
    CGRect convertRectToView(CGRect rect, const Ref<UIView>& view) const;
    CGRect convertRectFromView(CGRect rect, const Ref<UIView>& view) const;
    // Overloads under the platform's names: convertPoint(p, toView) / convertRect(r, toView).
    CGPoint convertPoint(CGPoint point, const Ref<UIView>& toView) const { return convertPointToView(point, toView); }
    CGRect convertRect(CGRect rect, const Ref<UIView>& toView) const { return convertRectToView(rect, toView); }

    // --- hit testing: hidden views, views with alpha < 0.01 and views not taking input are
    // skipped; subviews front to back.
    virtual Ref<UIView> hitTest(CGPoint point, const Ref<UIEvent>& event);
    virtual bool pointInside(CGPoint point, const Ref<UIEvent>& event);

    // --- responder chain
    Ref<UIResponder> nextResponder() const override;
    // Makes the first responder inside this view resign (force: even if it refuses).
    bool endEditing(bool force);
    // The controller whose view this is (set by the controller).
    Weak<UIViewController> viewDelegate;

    // --- gestures
    const std::vector<Ref<UIGestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }
    void addGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer);
    virtual bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>& recognizer) {
        (void)recognizer;
        return true;
    }

    // --- animations: model values change at once; the completion runs with finished =
    // true after delay + duration on the platform clock (false if its animations were removed
    // first). Changes inside the block are attached to the layers as CABasicAnimations.
    static void animateWithDuration(double duration, Animations animations);
    static void animateWithDuration(double duration, Animations animations, Completion completion);
    static void animateWithDuration(double duration, double delay, UIViewAnimationOptions options, Animations animations,
                                    Completion completion);
    // The spring form.
    static void animateWithDuration(double duration, double delay, CGFloat dampingRatio, CGFloat velocity,
                                    UIViewAnimationOptions options, Animations animations, Completion completion);
    static void transitionWithView(const Ref<UIView>& view, double duration, UIViewAnimationOptions options,
                                   Animations animations, Completion completion);
    // Replaces fromView by toView in its superview (or only shows/hides with
    // UIViewAnimationOptionShowHideTransitionViews).
    static void transitionFromView(const Ref<UIView>& fromView, const Ref<UIView>& toView, double duration,
                                   UIViewAnimationOptions options, Completion completion);
    static void performWithoutAnimation(const Animations& actions);
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();
    // Whether an animation block is being collected now.
    static bool isInAnimationBlock();

    // The begin/commit form.
    using DidStop = std::function<void(const std::string& animationID, bool finished)>;
    static void beginAnimations(const std::string& animationID, void* context = nullptr);
    static void setAnimationDuration(double duration);
    static void setAnimationDelay(double delay);
    static void setAnimationCurve(UIViewAnimationCurve curve);
    static void setAnimationRepeatCount(float count);
    static void setAnimationRepeatAutoreverses(bool autoreverses);
    static void setAnimationBeginsFromCurrentState(bool fromCurrent);
    static void setAnimationTransition(UIViewAnimationTransition transition, const Ref<UIView>& forView, bool cache);
    // animationDidStop:finished:context: — sent to the delegate only while it lives.
    static void setAnimationDelegate(const Ref<NSObject>& delegate);
    static void setAnimationDidStopSelector(DidStop selector);
    static void setAnimationWillStartSelector(std::function<void(const std::string& animationID)> selector);
    static void commitAnimations();

    // Public so that make<UIView>() can run it.
    void didInit() override;

protected:
    // Records an animatable change of `key` ("position", "bounds", "opacity", "transform",
    // "backgroundColor" …) when inside an animation block.
    void animatableChange(const std::string& key);

private:
    friend class UIWindow;
    void boundsSizeChanged(CGSize oldSize);
    void resizeSubviewsWithOldSize(CGSize oldSize);
    void resizeWithOldSuperviewSize(CGSize oldSize);
    void moveToWindow(const Ref<UIWindow>& oldWindow, const Ref<UIWindow>& newWindow, bool will);
    void detachFrom(UIView& parent);
    CGPoint toWindow(CGPoint p) const;
    CGPoint fromWindow(CGPoint p) const;

    Ref<CALayer> layer_;
    Weak<UIView> superview_;
    std::vector<Ref<UIView>> subviews_;
    std::vector<Ref<UIGestureRecognizer>> gestureRecognizers_;
    std::vector<Ref<NSLayoutConstraint>> constraints_;
    Ref<UIColor> backgroundColor_;
    Ref<UIColor> tintColor_;
    CGAffineTransform transform_;
    CGRect initialFrame_;
    bool needsLayout_ = true;
    bool needsDisplay_ = false;
    bool needsUpdateConstraints_ = false;
    bool inLayout_ = false;
    bool appearanceApplied_ = false;
};
