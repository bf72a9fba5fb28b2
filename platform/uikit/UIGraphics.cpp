#include "platform/uikit/UIGraphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/foundation/PlatformClock.h"
#include "platform/uikit/CADisplayLink.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/detail/CairoImage.h"

struct UIGraphicsContext {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    CGFloat scale = 1;
    Ref<UIColor> fill = UIColor::blackColor();
    Ref<UIColor> stroke = UIColor::blackColor();
};

namespace {
std::vector<UIGraphicsContext*>& stack() {
    static std::vector<UIGraphicsContext*> s;
    return s;
}
void setSource(cairo_t* cr, const Ref<UIColor>& c) {
    if (!c) return cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_set_source_rgba(cr, c->red(), c->green(), c->blue(), c->alpha());
}
void tracePath(cairo_t* cr, const UIBezierPath& path) {
    cairo_new_path(cr);
    uikit_detail::addPath(cr, path);
}
}  // namespace

void uikit_detail::addPath(cairo_t* cr, const UIBezierPath& path) {
    CGPoint current{};
    for (auto& e : path.elements()) {
        switch (e.op) {
            case UIBezierPath::Op::Move: cairo_move_to(cr, e.p1.x, e.p1.y); current = e.p1; break;
            case UIBezierPath::Op::Line: cairo_line_to(cr, e.p1.x, e.p1.y); current = e.p1; break;
            case UIBezierPath::Op::Curve:
                cairo_curve_to(cr, e.p1.x, e.p1.y, e.p2.x, e.p2.y, e.p3.x, e.p3.y);
                current = e.p3;
                break;
            case UIBezierPath::Op::Quad: {
                // A quadratic as the cubic with the same shape.
                CGPoint c1{current.x + 2.0 / 3 * (e.p1.x - current.x), current.y + 2.0 / 3 * (e.p1.y - current.y)};
                CGPoint c2{e.p2.x + 2.0 / 3 * (e.p1.x - e.p2.x), e.p2.y + 2.0 / 3 * (e.p1.y - e.p2.y)};
                cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.p2.x, e.p2.y);
                current = e.p2;
                break;
            }
            case UIBezierPath::Op::Close: cairo_close_path(cr); break;
        }
    }
}

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
    if (scale <= 0) scale = UIScreen::mainScreen()->scale();
    auto* ctx = new UIGraphicsContext;
    ctx->scale = scale;
    int w = std::max(1, static_cast<int>(std::ceil(size.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(size.height * scale)));
    ctx->surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h);
    ctx->cr = cairo_create(ctx->surface);
    cairo_scale(ctx->cr, scale, scale);
    stack().push_back(ctx);
}
void UIGraphicsBeginImageContext(CGSize size) { UIGraphicsBeginImageContextWithOptions(size, false, 1); }
CGContextRef UIGraphicsGetCurrentContext() { return stack().empty() ? nullptr : stack().back(); }

Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    auto* ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return nullptr;
    auto bmp = uikit_detail::bitmapFromSurface(ctx->surface);
    if (!bmp) return nullptr;
    return make<UIImage>(bmp, ctx->scale);
}

void UIGraphicsEndImageContext() {
    if (stack().empty()) return;
    auto* ctx = stack().back();
    stack().pop_back();
    cairo_destroy(ctx->cr);
    cairo_surface_destroy(ctx->surface);
    delete ctx;
}

void UIGraphicsSetFillColor(const Ref<UIColor>& color) {
    if (auto* c = UIGraphicsGetCurrentContext()) c->fill = color;
}
void UIGraphicsSetStrokeColor(const Ref<UIColor>& color) {
    if (auto* c = UIGraphicsGetCurrentContext()) c->stroke = color;
}
void UIRectFill(CGRect rect) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c) return;
    setSource(c->cr, c->fill);
    cairo_rectangle(c->cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_fill(c->cr);
}
void UIGraphicsFillPath(const Ref<UIBezierPath>& path) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c || !path) return;
    tracePath(c->cr, *path);
    cairo_set_fill_rule(c->cr, path->usesEvenOddFillRule ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    setSource(c->cr, c->fill);
    cairo_fill(c->cr);
}
void UIGraphicsStrokePath(const Ref<UIBezierPath>& path) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c || !path) return;
    tracePath(c->cr, *path);
    cairo_set_line_width(c->cr, path->lineWidth);
    setSource(c->cr, c->stroke);
    cairo_stroke(c->cr);
}
void UIGraphicsDrawImage(const Ref<UIImage>& image, CGRect rect) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c || !image || !image->bitmap() || image->bitmap()->width == 0) return;
    auto& bmp = *image->bitmap();
    cairo_surface_t* src = uikit_detail::surfaceFromBitmap(bmp);
    cairo_save(c->cr);
    cairo_translate(c->cr, rect.origin.x, rect.origin.y);
    cairo_scale(c->cr, rect.size.width / bmp.width, rect.size.height / bmp.height);
    cairo_set_source_surface(c->cr, src, 0, 0);
    cairo_paint(c->cr);
    cairo_restore(c->cr);
    cairo_surface_destroy(src);
}

// --- display link

CADisplayLink::~CADisplayLink() {
    if (timer_) timer_->invalidate();
}
void CADisplayLink::addToRunLoop(const Ref<NSRunLoop>& loop, const std::string& mode) {
    if (timer_ || !loop) return;
    Weak<CADisplayLink> weak = weakSelf<CADisplayLink>();
    // The loop keeps the link while it is added, as the platform's does.
    auto keep = self<CADisplayLink>();
    timer_ = NSTimer::timerWithTimeInterval(kFrameInterval, true, [weak, keep](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->tick();
    });
    loop->addTimer(timer_, mode);
}
void CADisplayLink::removeFromRunLoop(const Ref<NSRunLoop>&, const std::string&) { invalidate(); }
void CADisplayLink::invalidate() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}
void CADisplayLink::tick() {
    if (paused) return;
    ++frames_;
    long every = preferredFramesPerSecond > 0 ? std::max(1L, 60 / preferredFramesPerSecond) : std::max(1L, frameInterval);
    if (frames_ % every != 0) return;
    timestamp_ = PlatformClock::now();
    auto keep = self<CADisplayLink>();
    // A target that has gone ends the link.
    if (!action_.perform(this)) invalidate();
}
