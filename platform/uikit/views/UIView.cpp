/*
 * Keeps a tree of views in step with a tree of layers: geometry, opacity and hiding live in the
 * layer, while the view holds parents, order, constraints and gesture recognizers. Changes that
 * affect layout set a flag and queue one pass on the main run loop, which walks down from each
 * window through layoutIfNeeded(). A move in the tree runs the "will" callbacks, then changes the
 * links, then runs the "did" callbacks. Point conversion and hit testing share one mapping between
 * a view and its parent, applied a level at a time.
 */
#include "platform/uikit/views/UIView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/views/UIAppearance.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/views/UIView+FrameObserving.h"
#include "platform/uikit/views/UIView+LayoutObserving.h"
#include "platform/uikit/views/UIView+HiddenObserving.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Alive while a layout pass is queued: the queued pass holds it, so a pass that a reset of the
// loop dropped is not taken for one still to come.
struct LayoutPassToken {};
std::weak_ptr<LayoutPassToken>& pendingLayoutPass() {
    static std::weak_ptr<LayoutPassToken> pending;
    return pending;
}

// Lays out every shown window once the current work is done, as the platform does at the
// end of a run-loop turn.
void scheduleLayoutPass() {
    // A pass already queued covers this request too, so many changes in one turn cost one pass.
    if (!pendingLayoutPass().expired()) return;
    auto token = std::make_shared<LayoutPassToken>();
    pendingLayoutPass() = token;
    NSRunLoop::mainRunLoop()->perform([token]() mutable {
        token.reset();  // what changes during the pass queues the next one
        // Without an application there are no windows to lay out.
        if (!Singletons::exists<UIApplication>()) return;
        for (auto& w : UIApplication::sharedApplication()->windows()) w->layoutIfNeeded();
    });
}

Ref<UIView> selfRef(const UIView* v) {
    // The view must already be owned by a Ref; shared_from_this() throws otherwise, as it would in
    // a constructor.
    return std::const_pointer_cast<UIView>(std::dynamic_pointer_cast<const UIView>(v->shared_from_this()));
}

CGPoint anchorInBounds(const CALayer& l) {
    // The anchor point is a fraction of the bounds: bounds at (0, 50) sized 100 by 200 with an
    // anchor of (0.5, 0.5) give (50, 150).
    CGRect b = l.bounds();
    return {b.origin.x + l.anchorPoint().x * b.size.width, b.origin.y + l.anchorPoint().y * b.size.height};
}
}  // namespace

UIView::UIView() : layer_(make<CALayer>()) {}

UIView::UIView(CGRect frame) : layer_(make<CALayer>()) { layer_->setFrame(frame); }

UIView::~UIView() {
    UIView_HiddenObserving::viewDidGo(this);
    UIView_FrameObserving::viewDidGo(this);
    UIView_LayoutObserving::viewDidGo(this);
    // Recognizers and subviews may be held elsewhere and outlive this view, so their links back to
    // it are cut.
    for (auto& g : gestureRecognizers_) g->detachFromView();
    for (auto& s : subviews_) s->superview_.reset();
}

void UIView::didInit() {
    // A layer from makeLayer() replaces the plain one and takes over what was already set on it.
    // This is done outside the constructors because weakSelf() below needs a view that a Ref owns.
    if (auto custom = makeLayer()) {
        custom->setBounds(layer_->bounds());
        custom->setPosition(layer_->position());
        custom->setAnchorPoint(layer_->anchorPoint());
        custom->setTransform(layer_->transform());
        custom->opacity = layer_->opacity;
        custom->hidden = layer_->hidden;
        custom->masksToBounds = layer_->masksToBounds;
        custom->backgroundColor = layer_->backgroundColor;
        // Iterates over a copy, since adding a sublayer to the new layer takes it out of the old
        // layer's list.
        for (auto& s : std::vector<Ref<CALayer>>(layer_->sublayers())) custom->addSublayer(s);
        layer_ = custom;
    }
    layer_->delegate = weakSelf<UIView>();
}

// --- geometry

CGRect UIView::frame() const { return layer_->frame(); }

void UIView::setFrame(CGRect frame) {
    CGRect oldBounds = layer_->bounds();
    CGPoint oldPosition = layer_->position();
    // A negative size is turned round: (10, 10, -4, 6) becomes (6, 10, 4, 6).
    frame = CGRectStandardize(frame);
    // Under a transform the size stays the bounds' and only the centre moves.
    if (!CGAffineTransformIsIdentity(transform())) {
        CGPoint c{CGRectGetMidX(frame), CGRectGetMidY(frame)};
        setCenter(c);
        // The frame is read back from the layer, since under a transform it can differ from the
        // one asked for.
        UIView_FrameObserving::frameDidSet(this, this->frame());
        return;
    }
    layer_->setFrame(frame);
    // Position and bounds are compared separately, so a pure move neither triggers layout nor
    // resizes subviews.
    if (layer_->position() != oldPosition) animatableChange("position");
    if (layer_->bounds().size != oldBounds.size) {
        animatableChange("bounds");
        boundsSizeChanged(oldBounds.size);
    }
    // Told last, so observers find the subviews already autoresized.
    UIView_FrameObserving::frameDidSet(this, this->frame());
}

CGRect UIView::bounds() const { return layer_->bounds(); }

void UIView::setBounds(CGRect bounds) {
    CGRect old = layer_->bounds();
    // Negative sizes become 0 here; unlike setFrame(), the rectangle isn't turned round.
    bounds.size.width = std::max(0.0, bounds.size.width);
    bounds.size.height = std::max(0.0, bounds.size.height);
    if (old == bounds) return;
    layer_->setBounds(bounds);
    animatableChange("bounds");
    // A change of origin alone, as in scrolling, leaves the subviews' frames as they are but still
    // asks for a layout.
    if (old.size != bounds.size) boundsSizeChanged(old.size);
    else setNeedsLayout();
}

CGPoint UIView::center() const { return layer_->position(); }

void UIView::setCenter(CGPoint center) {
    if (layer_->position() == center) return;
    layer_->setPosition(center);
    animatableChange("position");
}

CGAffineTransform UIView::transform() const { return layer_->affineTransform(); }

void UIView::setTransform(CGAffineTransform transform) {
    // A layer with a true 3D transform may have a matching affine part, so equality alone isn't
    // enough to skip the set.
    if (layer_->affineTransform() == transform && CATransform3DIsAffine(layer_->transform())) return;
    layer_->setAffineTransform(transform);
    animatableChange("transform");
}

void UIView::boundsSizeChanged(CGSize oldSize) {
    setNeedsLayout();
    if (autoresizesSubviews) resizeSubviewsWithOldSize(oldSize);
}

void UIView::resizeSubviewsWithOldSize(CGSize oldSize) {
    // Iterates over a copy, as a resize may add or remove subviews.
    for (auto& s : std::vector<Ref<UIView>>(subviews_)) s->resizeWithOldSuperviewSize(oldSize);
}

void UIView::resizeWithOldSuperviewSize(CGSize oldSuper) {
    auto parent = superview();
    if (!parent || autoresizingMask == UIViewAutoresizingNone) return;
    // The parent already has its new bounds at this point, which is why the old size is passed in.
    CGSize newSuper = parent->bounds().size;
    CGRect f = frame();
    // Each axis shares the change among its flexible parts, in proportion to their sizes
    // (equally when they are all zero).
    auto axis = [](CGFloat origin, CGFloat size, CGFloat oldTotal, CGFloat newTotal, bool flexLead, bool flexSize, bool flexTrail,
                   CGFloat* outOrigin, CGFloat* outSize) {
        // With origin 20, size 60 and the parent going from 100 to 150, the trailing part is 20
        // and delta 50. Flexible margins on both sides get 25 each, so the origin becomes 45 and
        // the size stays 60; a flexible size alone grows to 110.
        CGFloat delta = newTotal - oldTotal;
        CGFloat lead = origin, trail = oldTotal - origin - size;
        CGFloat parts = (flexLead ? lead : 0) + (flexSize ? size : 0) + (flexTrail ? trail : 0);
        int count = (flexLead ? 1 : 0) + (flexSize ? 1 : 0) + (flexTrail ? 1 : 0);
        *outOrigin = origin;
        *outSize = size;
        // With no flexible part the origin and size stay, so the trailing margin absorbs the
        // change.
        if (count == 0 || delta == 0) return;
        auto share = [&](bool flex, CGFloat part) {
            if (!flex) return 0.0;
            // The equal split avoids dividing by zero: a view of width 0 with only its width
            // flexible, in a parent growing from 0 to 100, becomes 100 wide.
            return parts > 0 ? delta * part / parts : delta / count;
        };
        *outOrigin = origin + share(flexLead, lead);
        *outSize = std::max(0.0, size + share(flexSize, size));
    };
    unsigned m = autoresizingMask;
    CGFloat x, w, y, h;
    axis(f.origin.x, f.size.width, oldSuper.width, newSuper.width, m & UIViewAutoresizingFlexibleLeftMargin,
         m & UIViewAutoresizingFlexibleWidth, m & UIViewAutoresizingFlexibleRightMargin, &x, &w);
    axis(f.origin.y, f.size.height, oldSuper.height, newSuper.height, m & UIViewAutoresizingFlexibleTopMargin,
         m & UIViewAutoresizingFlexibleHeight, m & UIViewAutoresizingFlexibleBottomMargin, &y, &h);
    setFrame(CGRectMake(x, y, w, h));
}

// --- look

CGFloat UIView::alpha() const { return layer_->opacity; }
void UIView::setAlpha(CGFloat alpha) {
    // Converted to float before comparing, so setting 0.1 twice is seen as no change.
    float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    if (a == layer_->opacity) return;
    layer_->opacity = a;
    animatableChange("opacity");
}
bool UIView::isHidden() const { return layer_->hidden; }
void UIView::setHidden(bool hidden) {
    if (layer_->hidden != hidden) {
        layer_->hidden = hidden;
        // Takes first responder status away from this view or anything below it, as a hidden view
        // shouldn't go on receiving input.
        if (hidden) endEditing(true);
    }
    UIView_HiddenObserving::hiddenDidSet(this, hidden);
}
bool UIView::clipsToBounds() const { return layer_->masksToBounds; }
void UIView::setClipsToBounds(bool clips) { layer_->masksToBounds = clips; }
Ref<UIColor> UIView::backgroundColor() const { return backgroundColor_; }
void UIView::setBackgroundColor(const Ref<UIColor>& color) {
    if (UIColorEqual(color, backgroundColor_)) return;
    backgroundColor_ = color;
    layer_->backgroundColor = color;
    animatableChange("backgroundColor");
}
// The nearest colour up the superview chain wins, with a standard blue when no view there has its
// own.
Ref<UIColor> UIView::tintColor() const {
    if (tintColor_) return tintColor_;
    if (auto s = superview()) return s->tintColor();
    return UIColor::colorWithRed(0, 122 / 255.0, 1, 1);
}
void UIView::setTintColor(const Ref<UIColor>& color) {
    tintColor_ = color;
    // Stops at a subview with its own tint, since it and the views below it don't inherit this
    // change.
    std::function<void(UIView&)> tell = [&](UIView& v) {
        v.tintColorDidChange();
        for (auto& s : v.subviews_)
            if (!s->tintColor_) tell(*s);
    };
    tell(*this);
}
CGFloat UIView::contentScaleFactor() const { return UIScreen::mainScreen()->scale(); }

// --- hierarchy

Ref<UIWindow> UIView::window() const {
    // The search starts at the superview, so a window gets null for itself; insertSubview()
    // therefore tests for a window first.
    for (auto v = superview(); v; v = v->superview())
        if (auto w = std::dynamic_pointer_cast<UIWindow>(v)) return w;
    return nullptr;
}

void UIView::moveToWindow(const Ref<UIWindow>& oldWindow, const Ref<UIWindow>& newWindow, bool will) {
    // A move within the same window sends no window callbacks to the whole subtree.
    if (oldWindow == newWindow) return;
    auto controller = viewDelegate.lock();
    // Only the controller whose loaded view is this one hears about the window.
    if (controller && controller->viewIfLoaded().get() != this) controller.reset();
    if (will) {
        // The flag is set before the setters run and is never cleared here, so they run once, on
        // the first window entry. They come before willMoveToWindow(), so what that callback sets
        // wins.
        if (newWindow && !appearanceApplied_) {
            appearanceApplied_ = true;
            UIAppearance::applyTo(*this);
        }
        willMoveToWindow(newWindow);
        if (controller) controller->viewWindowWillChange(newWindow != nullptr);
    } else {
        didMoveToWindow();
        if (controller) controller->viewWindowDidChange(newWindow != nullptr);
    }
    // Iterates over a copy, because the callbacks may change the subviews.
    for (auto& s : std::vector<Ref<UIView>>(subviews_)) s->moveToWindow(oldWindow, newWindow, will);
}

void UIView::detachFrom(UIView& parent) {
    auto& v = parent.subviews_;
    // Erasing drops the parent's Ref, so the caller must hold another one or the lines below would
    // run on a destroyed view.
    v.erase(std::remove_if(v.begin(), v.end(), [this](const Ref<UIView>& s) { return s.get() == this; }), v.end());
    layer_->removeFromSuperlayer();
    superview_.reset();
}

void UIView::insertSubview(const Ref<UIView>& view, long index) {
    if (!view || view.get() == this || isDescendantOfView(view)) return;  // a cycle is refused
    auto self_ = self<UIView>();
    // Under the same parent this is only a reorder: no callbacks and no layout request.
    if (view->superview() == self_) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        long from = it - subviews_.begin();
        subviews_.erase(it);
        // The index refers to the list before the removal. Moving A to index 2 in [A, B, C] gives
        // 1 after A is erased, and the result is [B, A, C].
        if (from < index) --index;
        index = std::clamp<long>(index, 0, static_cast<long>(subviews_.size()));
        subviews_.insert(subviews_.begin() + index, view);
        // Keep the layers in the same order as the views.
        if (index + 1 < static_cast<long>(subviews_.size()))
            layer_->insertSublayerBelow(view->layer_, subviews_[index + 1]->layer_);
        else layer_->addSublayer(view->layer_);
        return;
    }
    // Holds the view while its old parent lets go of it.
    auto keep = view;
    // Both windows are worked out before the tree changes, so the "will" and "did" calls get the
    // same pair.
    auto oldWindow = view->window();
    auto newWindow = std::dynamic_pointer_cast<UIWindow>(self_);
    if (!newWindow) newWindow = window();
    view->willMoveToSuperview(self_);
    view->moveToWindow(oldWindow, newWindow, true);
    if (auto old = view->superview()) {
        old->willRemoveSubview(view);
        view->detachFrom(*old);
        // The old parent may have to close the gap that the view leaves.
        old->setNeedsLayout();
    }
    // Clamped only now, since the callbacks above may have changed the list.
    index = std::clamp<long>(index, 0, static_cast<long>(subviews_.size()));
    Ref<UIView> before = index < static_cast<long>(subviews_.size()) ? subviews_[index] : nullptr;
    subviews_.insert(subviews_.begin() + index, view);
    view->superview_ = self_;
    view->layer_->delegate = view;
    // Placed relative to the next view's layer rather than by index, as the layer may also hold
    // sublayers that belong to no view.
    if (before) layer_->insertSublayerBelow(view->layer_, before->layer_);
    else layer_->addSublayer(view->layer_);
    view->didMoveToSuperview();
    view->moveToWindow(oldWindow, newWindow, false);
    didAddSubview(view);
    setNeedsLayout();
    view->setNeedsLayout();
}

void UIView::addSubview(const Ref<UIView>& view) { insertSubview(view, static_cast<long>(subviews_.size())); }

void UIView::insertSubviewBelow(const Ref<UIView>& view, const Ref<UIView>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    // Without the sibling among the subviews, the view goes on top.
    if (it == subviews_.end()) return addSubview(view);
    insertSubview(view, it - subviews_.begin());
}
void UIView::insertSubviewAbove(const Ref<UIView>& view, const Ref<UIView>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    if (it == subviews_.end()) return addSubview(view);
    // Later in the list means nearer the front, so one past the sibling is just above it.
    insertSubview(view, it - subviews_.begin() + 1);
}
void UIView::exchangeSubviewAtIndex(long i, long j) {
    long n = static_cast<long>(subviews_.size());
    if (i < 0 || j < 0 || i >= n || j >= n || i == j) return;
    std::swap(subviews_[i], subviews_[j]);
    // Adding a layer again moves it to the end, so one run over the list puts the layers in the
    // views' new order.
    for (auto& s : subviews_) layer_->addSublayer(s->layer_);
}
void UIView::bringSubviewToFront(const Ref<UIView>& view) {
    if (view && view->superview().get() == this) insertSubview(view, static_cast<long>(subviews_.size()));
}
void UIView::sendSubviewToBack(const Ref<UIView>& view) {
    if (view && view->superview().get() == this) insertSubview(view, 0);
}

void UIView::removeFromSuperview() {
    auto parent = superview();
    if (!parent) return;
    // The parent may hold the last Ref, and the callbacks after detaching still need the view.
    auto keep = self<UIView>();
    // Read before detaching, since window() walks the superview chain.
    auto oldWindow = window();
    // Done while the view is still in the tree, so the responder resigns with its chain up to the
    // window intact.
    endEditing(true);
    parent->willRemoveSubview(keep);
    willMoveToSuperview(nullptr);
    moveToWindow(oldWindow, nullptr, true);
    detachFrom(*parent);
    didMoveToSuperview();
    moveToWindow(oldWindow, nullptr, false);
    parent->setNeedsLayout();
}

bool UIView::isDescendantOfView(const Ref<UIView>& view) const {
    if (!view) return false;
    // The walk starts at the view itself, so a view counts as its own descendant; endEditing()
    // relies on this when the view itself is first responder.
    for (const UIView* v = this; v; v = v->superview_.lock().get())
        if (v == view.get()) return true;
    return false;
}

Ref<UIView> UIView::viewWithTag(long t) {
    // The view itself comes first, then its subviews depth first, so among duplicate tags the
    // earliest in that order is returned.
    if (tag == t) return self<UIView>();
    for (auto& s : subviews_)
        if (auto found = s->viewWithTag(t)) return found;
    return nullptr;
}

// --- layout

void UIView::setNeedsLayout() {
    needsLayout_ = true;
    layer_->setNeedsLayout();
    scheduleLayoutPass();
}

void UIView::updateConstraintsIfNeeded() {
    // Subviews go first, so updateConstraints() here finds theirs up to date.
    for (auto& s : subviews_) s->updateConstraintsIfNeeded();
    if (needsUpdateConstraints_) {
        // Cleared before the call, so a request made during the update stays for the next pass.
        needsUpdateConstraints_ = false;
        updateConstraints();
    }
}

void UIView::layoutIfNeeded() {
    updateConstraintsIfNeeded();
    // inLayout_ stops a nested call, for instance from layoutSubviews(), from laying out this view
    // again.
    if (needsLayout_ && !inLayout_) {
        inLayout_ = true;
        auto controller = viewDelegate.lock();
        if (controller && controller->viewIfLoaded().get() != this) controller.reset();
        if (controller) controller->viewLayoutWillRun();
        layoutSubviews();
        // Cleared after layoutSubviews(), so requests it raises on its own view are absorbed
        // instead of repeating without end. Requests from viewLayoutDidRun() or the observers come
        // later and remain set.
        needsLayout_ = false;
        if (controller) controller->viewLayoutDidRun();
        // Still inside the pass: an observer's layout request waits for the next one.
        UIView_LayoutObserving::layoutDidRun(this, bounds());
        inLayout_ = false;
    }
    // Subviews follow the parent's own layout, which may have just set their frames. The copy
    // allows the list to change meanwhile.
    for (auto& s : std::vector<Ref<UIView>>(subviews_)) s->layoutIfNeeded();
}

void UIView::layoutSubviews() {
    // Solving constraints is left to the hook; with none set, the subviews keep their frames.
    if (constraintLayoutHook) constraintLayoutHook(*this);
}

CGSize UIView::sizeThatFits(CGSize) { return bounds().size; }

void UIView::sizeToFit() {
    CGSize s = sizeThatFits(bounds().size);
    CGRect f = frame();
    // Keeps the frame's origin, so the view grows or shrinks from its top left corner and not
    // around its centre.
    setFrame(CGRectMake(f.origin.x, f.origin.y, s.width, s.height));
}

CGSize UIView::intrinsicContentSize() { return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric}; }

void UIView::invalidateIntrinsicContentSize() {
    // The parent is marked rather than this view, because it's the parent that places and sizes
    // its subviews.
    if (auto s = superview()) s->setNeedsLayout();
}

void UIView::addConstraint(const Ref<NSLayoutConstraint>& c) {
    if (!c) return;
    // Adding the same constraint twice keeps one entry.
    if (std::find(constraints_.begin(), constraints_.end(), c) == constraints_.end()) constraints_.push_back(c);
    setNeedsLayout();
}
void UIView::addConstraints(const std::vector<Ref<NSLayoutConstraint>>& cs) {
    for (auto& c : cs) addConstraint(c);
}
void UIView::removeConstraint(const Ref<NSLayoutConstraint>& c) {
    constraints_.erase(std::remove(constraints_.begin(), constraints_.end(), c), constraints_.end());
    setNeedsLayout();
}
void UIView::removeConstraints(const std::vector<Ref<NSLayoutConstraint>>& cs) {
    for (auto& c : cs) removeConstraint(c);
}

// --- drawing

void UIView::setNeedsDisplay() {
    needsDisplay_ = true;
    layer_->setNeedsDisplay();
}
void UIView::setNeedsDisplayInRect(CGRect) { setNeedsDisplay(); }
void UIView::displayIfNeeded() {
    if (!needsDisplay_) return;
    // Cleared before drawing, so a setNeedsDisplay() made inside drawRect() holds for the next
    // time.
    needsDisplay_ = false;
    layer_->displayIfNeeded();
    drawRect(bounds());
}

// --- coordinates

namespace {
CGPoint toSuperOf(const UIView& v, CGPoint p) {
    const CALayer& l = *v.layer();
    // The transform acts around the anchor point, which lands on the layer's position. For bounds
    // of 40 by 20 centred at (100, 100), the point (0, 0) is (-20, -10) from the anchor and maps
    // to (80, 90); scaled by 2 it maps to (60, 80).
    CGPoint a = anchorInBounds(l);
    CGPoint d = CGPointApplyAffineTransform({p.x - a.x, p.y - a.y}, l.affineTransform());
    return {l.position().x + d.x, l.position().y + d.y};
}
CGPoint fromSuperOf(const UIView& v, CGPoint p) {
    const CALayer& l = *v.layer();
    // Undoes toSuperOf() step by step: subtract the position, apply the inverted transform, add
    // the anchor. A change to one must be matched in the other.
    CGPoint a = anchorInBounds(l);
    CGPoint d =
        CGPointApplyAffineTransform({p.x - l.position().x, p.y - l.position().y}, CGAffineTransformInvert(l.affineTransform()));
    return {a.x + d.x, a.y + d.y};
}
const UIView* rootOf(const UIView* v) {
    while (auto s = v->superview()) v = s.get();
    return v;
}
}  // namespace

// In the root's (the window's) coordinates.
CGPoint UIView::toWindow(CGPoint p) const {
    const UIView* v = this;
    while (auto s = v->superview()) {
        p = toSuperOf(*v, p);
        v = s.get();
    }
    return p;
}
CGPoint UIView::fromWindow(CGPoint p) const {
    std::vector<const UIView*> chain;
    // Collects the views from this one up to just below the root, then applies them in reverse,
    // since each step needs a point already in its parent's coordinates.
    for (const UIView* v = this; v->superview(); v = v->superview().get()) chain.push_back(v);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = fromSuperOf(**it, p);
    return p;
}

CGPoint UIView::convertPointToView(CGPoint point, const Ref<UIView>& view) const {
    CGPoint w = toWindow(point);
    // Without a target view, the result stays in the root's coordinates.
    if (!view) return w;
    const UIView* myRoot = rootOf(this);
    const UIView* theirRoot = rootOf(view.get());
    if (myRoot != theirRoot) {
        // Different windows meet in screen coordinates.
        w = toSuperOf(*myRoot, w);
        w = fromSuperOf(*theirRoot, w);
    }
    return view->fromWindow(w);
}

CGPoint UIView::convertPointFromView(CGPoint point, const Ref<UIView>& view) const {
    // Asks the other view to convert towards this one, so both directions share one path; this
    // view must be owned by a Ref for that.
    if (view) return view->convertPointToView(point, selfRef(this));
    return fromWindow(point);
}

namespace {
// The bounding box of a rectangle's corners mapped one by one.
CGRect mapCorners(CGRect rect, const std::function<CGPoint(CGPoint)>& map) {
    rect = CGRectStandardize(rect);
    CGPoint corners[4] = {rect.origin,
                          {CGRectGetMaxX(rect), rect.origin.y},
                          {rect.origin.x, CGRectGetMaxY(rect)},
                          {CGRectGetMaxX(rect), CGRectGetMaxY(rect)}};
    // Starts from the null rectangle, which a union ignores; a zero rectangle would pull the
    // origin into the box. A 10 by 10 square turned by 45 degrees gives a box about 14.1 on each
    // side.
    CGRect box = CGRectNull;
    for (auto& c : corners) {
        CGPoint p = map(c);
        box = CGRectUnion(box, CGRectMake(p.x, p.y, 0, 0));
    }
    return box;
}
}  // namespace

CGRect UIView::convertRectToView(CGRect rect, const Ref<UIView>& view) const {
    return mapCorners(rect, [&](CGPoint p) { return convertPointToView(p, view); });
}

CGRect UIView::convertRectFromView(CGRect rect, const Ref<UIView>& view) const {
    if (view) return view->convertRectToView(rect, selfRef(this));
    return mapCorners(rect, [&](CGPoint p) { return fromWindow(p); });
}

// --- hit testing

bool UIView::pointInside(CGPoint point, const Ref<UIEvent>&) { return CGRectContainsPoint(bounds(), point); }

Ref<UIView> UIView::hitTest(CGPoint point, const Ref<UIEvent>& event) {
    // Each of these rules out the whole subtree, not just this view.
    if (isHidden() || !userInteractionEnabled || layer_->opacity < 0.01f) return nullptr;
    // Tested before the subviews, so a subview reaching outside these bounds gets no touches there
    // unless pointInside() is overridden.
    if (!pointInside(point, event)) return nullptr;
    // Goes from last to first, because later subviews are drawn on top.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        Ref<UIView> sub = *it;
        if (auto hit = sub->hitTest(fromSuperOf(*sub, point), event)) return hit;
    }
    // No subview took the point, so this view does.
    return self<UIView>();
}

// --- responder chain

Ref<UIResponder> UIView::nextResponder() const {
    // A controller's own view passes events to the controller; other views pass them straight to
    // their superview.
    if (auto c = viewDelegate.lock()) {
        if (c->viewIfLoaded().get() == this) return c;
    }
    return superview();
}

bool UIView::endEditing(bool force) {
    // A view still being made (a window hides itself in its constructor) holds no first responder.
    if (weak_from_this().expired()) return true;
    auto first = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
    // With no first responder in this subtree there is nothing to end, which counts as success.
    if (!first || !first->isDescendantOfView(selfRef(this))) return true;
    if (first->resignFirstResponder()) return true;
    // With force, a responder that refuses to resign is cleared anyway. Without it the refusal is
    // reported as false.
    if (force) {
        UIResponder::resetFirstResponder();
        return true;
    }
    return false;
}

// --- gestures

void UIView::addGestureRecognizer(const Ref<UIGestureRecognizer>& g) {
    if (!g) return;
    if (auto old = g->view()) {
        // Already attached here, so it isn't listed twice.
        if (old.get() == this) return;
        // A recognizer belongs to one view at a time, so the earlier one gives it up first.
        old->removeGestureRecognizer(g);
    }
    g->attachToView(self<UIView>());
    gestureRecognizers_.push_back(g);
}

void UIView::removeGestureRecognizer(const Ref<UIGestureRecognizer>& g) {
    auto it = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), g);
    if (it == gestureRecognizers_.end()) return;
    // Detached before the erase, since g may refer to the very list entry being removed.
    g->detachFromView();
    gestureRecognizers_.erase(it);
}
