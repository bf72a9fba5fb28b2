#pragma once
// A layer: geometry (bounds, position, anchor point, 3-D transform, z position) and look
// (background, corner radius, border, shadow, opacity, contents, mask), sublayers, and the
// animations attached by key. A view's geometry is its layer's; the view is the layer's
// delegate.

#include <map>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/drawing/UIColor.h"

class CAAnimation;
class UIImage;
class UIView;
class UIBezierPath;

inline constexpr const char* kCAGravityResize = "resize";
inline constexpr const char* kCAGravityResizeAspect = "resizeAspect";
inline constexpr const char* kCAGravityResizeAspectFill = "resizeAspectFill";
inline constexpr const char* kCAGravityCenter = "center";

class CALayer : public NSObject {
public:
    static Ref<CALayer> layer() { return make<CALayer>(); }

    CGRect bounds() const { return bounds_; }
    void setBounds(CGRect bounds);
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position);
    CGPoint anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(CGPoint anchorPoint);
    CATransform3D transform() const { return transform_; }
    void setTransform(const CATransform3D& transform);
    CGAffineTransform affineTransform() const;
    void setAffineTransform(CGAffineTransform t);
    // Derived from bounds, position, anchor point and transform (the bounding box under a
    // non-identity transform); setting it sets bounds size and position.
    CGRect frame() const;
    void setFrame(CGRect frame);

    CGFloat zPosition = 0;
    float opacity = 1;
    bool hidden = false;
    bool masksToBounds = false;
    bool doubleSided = true;
    CGColorRef backgroundColor;
    CGFloat cornerRadius = 0;
    CGFloat borderWidth = 0;
    CGColorRef borderColor = UIColor::blackColor();
    CGColorRef shadowColor = UIColor::blackColor();
    CGSize shadowOffset = {0, -3};
    float shadowOpacity = 0;
    CGFloat shadowRadius = 3;
    Ref<UIBezierPath> shadowPath;
    bool shouldRasterize = false;
    CGFloat rasterizationScale = 1;
    CGFloat contentsScale = 1;
    Ref<UIImage> contents;
    std::string contentsGravity = kCAGravityResize;
    std::string name;
    Ref<CALayer> mask;

    // Sublayers, back to front.
    const std::vector<Ref<CALayer>>& sublayers() const { return sublayers_; }
    Ref<CALayer> superlayer() const { return superlayer_.lock(); }
    void addSublayer(const Ref<CALayer>& layer);
    void insertSublayer(const Ref<CALayer>& layer, size_t index);
    void insertSublayerBelow(const Ref<CALayer>& layer, const Ref<CALayer>& sibling);
    void insertSublayerAbove(const Ref<CALayer>& layer, const Ref<CALayer>& sibling);
    void replaceSublayer(const Ref<CALayer>& oldLayer, const Ref<CALayer>& newLayer);
    void removeFromSuperlayer();

    // The view that owns this layer, when it is a view's.
    Weak<UIView> delegate;

    // Animations by key: adding under a key in use replaces (and stops) the old one. The
    // layer keeps a copy-free reference; a removed-on-completion animation leaves when it ends.
    void addAnimation(const Ref<CAAnimation>& animation, const std::string& key);
    Ref<CAAnimation> animationForKey(const std::string& key) const;
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations();
    std::vector<std::string> animationKeys() const;

    void setNeedsDisplay() { needsDisplay_ = true; }
    bool needsDisplay() const { return needsDisplay_; }
    void displayIfNeeded() { needsDisplay_ = false; }
    virtual void setNeedsLayout();
    virtual void layoutIfNeeded();
    virtual void layoutSublayers() {}

    CGPoint convertPoint(CGPoint point, const Ref<CALayer>& toLayer) const;
    // The deepest sublayer containing a point of the superlayer's coordinates.
    virtual Ref<CALayer> hitTest(CGPoint point);
    virtual bool containsPoint(CGPoint point) const;

    ~CALayer() override;

private:
    friend class CAAnimation;
    void animationEnded(const CAAnimation* animation, bool finished);
    struct Attached {
        std::string key;
        Ref<CAAnimation> animation;
    };
    CGRect bounds_;
    CGPoint position_;
    CGPoint anchorPoint_ = {0.5, 0.5};
    CATransform3D transform_;
    std::vector<Ref<CALayer>> sublayers_;
    Weak<CALayer> superlayer_;
    std::vector<Attached> animations_;
    bool needsDisplay_ = false;
    bool needsLayout_ = false;
};
