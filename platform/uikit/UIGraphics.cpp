/*
 * Draws with cairo behind two sets of calls: the UIKit ones, which work on the context at the top
 * of a stack, and the Core Graphics ones, which take a context as argument. Both use the same
 * context struct, which holds colours, line width and alpha next to the cairo objects and hands
 * them to cairo only when something is painted. Image contexts are begun, drawn into, read as an
 * image and ended in that order; bitmap contexts stay off the stack and are released by their
 * holder. The display link, which turns timer ticks into calls on a target, also lives here.
 */
#include "platform/uikit/UIGraphics.h"

#include "platform/uikit/CGContext.h"
#include "platform/uikit/CGBitmapContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/foundation/PlatformClock.h"
#include "platform/uikit/CADisplayLink.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/detail/CairoText.h"
#include "platform/uikit/detail/CairoImage.h"

// One drawing target. It owns surface and cr, which UIGraphicsEndImageContext or CGContextRelease
// must destroy before deleting it. Fill and stroke colours are kept here because cairo has a
// single source for both.
struct UIGraphicsContext {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    CGFloat scale = 1;
    Ref<UIColor> fill = UIColor::blackColor();
    Ref<UIColor> stroke = UIColor::blackColor();
    CGFloat lineWidth = 1;
    CGFloat alpha = 1;
    // Saved by CGContextSaveGState; cairo keeps the path, clip and transform itself.
    struct Saved {
        Ref<UIColor> fill, stroke;
        CGFloat lineWidth, alpha;
    };
    // Grows and shrinks in step with cairo's own save stack.
    std::vector<Saved> saved;
};

namespace {
// The last entry is the current context, so nested contexts must end in the reverse order of their
// beginning.
std::vector<UIGraphicsContext*>& stack() {
    static std::vector<UIGraphicsContext*> s;
    return s;
}
// A null colour paints as fully transparent. The context's alpha plays no part here, unlike in the
// CGContextRef overload further down.
void setSource(cairo_t* cr, const Ref<UIColor>& c) {
    if (!c) return cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_set_source_rgba(cr, c->red(), c->green(), c->blue(), c->alpha());
}
// The mode is the index into the table, so the rows must stay in the order of CGBlendMode: 1 gives
// multiply and 17 gives source. Cairo has no counterpart for 26, plus darker, which becomes plain
// over, as does a mode outside the table such as -1 or 28.
cairo_operator_t operatorOfBlendMode(int mode) {
    static const cairo_operator_t table[] = {
        CAIRO_OPERATOR_OVER,        CAIRO_OPERATOR_MULTIPLY,   CAIRO_OPERATOR_SCREEN,     CAIRO_OPERATOR_OVERLAY,
        CAIRO_OPERATOR_DARKEN,      CAIRO_OPERATOR_LIGHTEN,    CAIRO_OPERATOR_COLOR_DODGE, CAIRO_OPERATOR_COLOR_BURN,
        CAIRO_OPERATOR_SOFT_LIGHT,  CAIRO_OPERATOR_HARD_LIGHT, CAIRO_OPERATOR_DIFFERENCE, CAIRO_OPERATOR_EXCLUSION,
        CAIRO_OPERATOR_HSL_HUE,     CAIRO_OPERATOR_HSL_SATURATION, CAIRO_OPERATOR_HSL_COLOR, CAIRO_OPERATOR_HSL_LUMINOSITY,
        CAIRO_OPERATOR_CLEAR,       CAIRO_OPERATOR_SOURCE,     CAIRO_OPERATOR_IN,         CAIRO_OPERATOR_OUT,
        CAIRO_OPERATOR_ATOP,        CAIRO_OPERATOR_DEST_OVER,  CAIRO_OPERATOR_DEST_IN,    CAIRO_OPERATOR_DEST_OUT,
        CAIRO_OPERATOR_DEST_ATOP,   CAIRO_OPERATOR_XOR,        CAIRO_OPERATOR_OVER,       CAIRO_OPERATOR_ADD,
    };
    constexpr int count = static_cast<int>(sizeof(table) / sizeof(table[0]));
    return mode >= 0 && mode < count ? table[mode] : CAIRO_OPERATOR_OVER;
}
void tracePath(cairo_t* cr, const UIBezierPath& path) {
    cairo_new_path(cr);
    uikit_detail::addPath(cr, path);
}
}  // namespace

// Appends to whatever path cr already has; tracePath clears it first, CGContextAddPath does not.
// The end point of each segment is kept in current because a quadratic needs its start.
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
                // Each cubic control point lies two thirds of the way from an end to the
                // quadratic's control point. From (0,0) over (3,3) to (6,0) the controls become
                // (2,2) and (4,2).
                CGPoint c2{e.p2.x + 2.0 / 3 * (e.p1.x - e.p2.x), e.p2.y + 2.0 / 3 * (e.p1.y - e.p2.y)};
                cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.p2.x, e.p2.y);
                current = e.p2;
                break;
            }
            case UIBezierPath::Op::Close: cairo_close_path(cr); break;
        }
    }
}

// Pushes a new context, which stays current until UIGraphicsEndImageContext. A scale of 0 or less
// means the main screen's scale.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
    if (scale <= 0) scale = UIScreen::mainScreen()->scale();
    auto* ctx = new UIGraphicsContext;
    ctx->scale = scale;
    // Rounded up so that a part pixel is not cut off, and at least 1 so that an empty size still
    // gives a surface: 10.2 points at scale 2 are 20.4, so 21 pixels.
    int w = std::max(1, static_cast<int>(std::ceil(size.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(size.height * scale)));
    ctx->surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h);
    ctx->cr = cairo_create(ctx->surface);
    // From here on callers draw in points, with y running down.
    cairo_scale(ctx->cr, scale, scale);
    stack().push_back(ctx);
}
// The cr handed out still belongs to the context and must not outlive it.
uikit_detail::ContextPaint uikit_detail::paintOfContext(CGContextRef c) {
    if (!c) return {};
    return {c->cr, c->fill, c->alpha};
}

void UIGraphicsBeginImageContext(CGSize size) { UIGraphicsBeginImageContextWithOptions(size, false, 1); }
CGContextRef UIGraphicsGetCurrentContext() { return stack().empty() ? nullptr : stack().back(); }

// The context stays open and current, so drawing can go on afterwards.
Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    auto* ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return nullptr;
    auto bmp = uikit_detail::bitmapFromSurface(ctx->surface);
    if (!bmp) return nullptr;
    return make<UIImage>(bmp, ctx->scale);
}

// Without an open context this does nothing. Pointers from UIGraphicsGetCurrentContext to this
// context are dead after it.
void UIGraphicsEndImageContext() {
    if (stack().empty()) return;
    auto* ctx = stack().back();
    stack().pop_back();
    cairo_destroy(ctx->cr);
    cairo_surface_destroy(ctx->surface);
    delete ctx;
}

// Only stored; the next fill passes it to cairo.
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
    // Cairo keeps the last rule it was given, so it is set for each fill.
    cairo_set_fill_rule(c->cr, path->usesEvenOddFillRule ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    setSource(c->cr, c->fill);
    cairo_fill(c->cr);
}
void UIGraphicsStrokePath(const Ref<UIBezierPath>& path) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c || !path) return;
    tracePath(c->cr, *path);
    // The width comes from the path, not from the context's lineWidth.
    cairo_set_line_width(c->cr, path->lineWidth);
    setSource(c->cr, c->stroke);
    cairo_stroke(c->cr);
}
// The save and restore confine the blend mode to this one fill.
void UIRectFillUsingBlendMode(CGRect rect, int blendMode) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c) return;
    cairo_save(c->cr);
    cairo_set_operator(c->cr, operatorOfBlendMode(blendMode));
    UIRectFill(rect);
    cairo_restore(c->cr);
}
void UIGraphicsDrawImage(const Ref<UIImage>& image, CGRect rect) { UIGraphicsDrawImage(image, rect, -1, 1); }
void UIGraphicsDrawImage(const Ref<UIImage>& image, CGRect rect, int blendMode, CGFloat alpha) {
    auto* c = UIGraphicsGetCurrentContext();
    // The scale below divides by the bitmap's width, so an empty bitmap must stop here.
    if (!c || !image || !image->bitmap() || image->bitmap()->width == 0) return;
    auto& bmp = *image->bitmap();
    cairo_surface_t* src = uikit_detail::surfaceFromBitmap(bmp);
    cairo_save(c->cr);
    cairo_translate(c->cr, rect.origin.x, rect.origin.y);
    // Maps bitmap pixels onto the rectangle: a bitmap 200 pixels wide drawn 100 wide is scaled by
    // 0.5. The translation comes first so that the origin is not scaled with it.
    cairo_scale(c->cr, rect.size.width / bmp.width, rect.size.height / bmp.height);
    cairo_set_source_surface(c->cr, src, 0, 0);
    // -1: keep the context's own mode.
    if (blendMode >= 0) cairo_set_operator(c->cr, operatorOfBlendMode(blendMode));
    cairo_paint_with_alpha(c->cr, std::clamp<CGFloat>(alpha, 0, 1));
    cairo_restore(c->cr);
    // The restore has dropped cairo's hold on src as the source; this drops ours.
    cairo_surface_destroy(src);
}

// --- display link

CADisplayLink::~CADisplayLink() {
    if (timer_) timer_->invalidate();
}
void CADisplayLink::addToRunLoop(const Ref<NSRunLoop>& loop, const std::string& mode) {
    // While a timer is set a second add is ignored, so the link runs on one loop and mode at a
    // time.
    if (timer_ || !loop) return;
    Weak<CADisplayLink> weak = weakSelf<CADisplayLink>();
    // The loop keeps the link while it is added, as the platform's does.
    auto keep = self<CADisplayLink>();
    // The link holds the timer and the timer's block holds the link through keep. That ring lasts
    // until invalidate() resets timer_, so whoever adds a link must also end it.
    timer_ = NSTimer::timerWithTimeInterval(kFrameInterval, true, [weak, keep](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->tick();
    });
    loop->addTimer(timer_, mode);
}
// Loop and mode are not looked at: removing from one ends the timer altogether. The link can then
// be added again.
void CADisplayLink::removeFromRunLoop(const Ref<NSRunLoop>&, const std::string&) { invalidate(); }
void CADisplayLink::invalidate() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}
void CADisplayLink::tick() {
    if (paused) return;
    ++frames_;
    // A preferred rate overrides frameInterval and becomes a number of ticks, counted at 60 a
    // second: 30 gives every 2nd tick. The division rounds down, so 45 gives 1 and fires on every
    // tick, and 120 gives 0, which is raised to 1.
    long every = preferredFramesPerSecond > 0 ? std::max(1L, 60 / preferredFramesPerSecond) : std::max(1L, frameInterval);
    if (frames_ % every != 0) return;
    timestamp_ = PlatformClock::now();
    // The target may invalidate the link or drop its last reference during the call; this keeps it
    // alive until tick() ends.
    auto keep = self<CADisplayLink>();
    // A target that has gone ends the link.
    if (!action_.perform(this)) invalidate();
}

// ---- Core Graphics calls on the image context

namespace {
// The context's alpha multiplies the colour's own: 0.5 and 0.5 paint at 0.25.
void setSource(CGContextRef c, const Ref<UIColor>& color) {
    if (!color) return cairo_set_source_rgba(c->cr, 0, 0, 0, 0);
    cairo_set_source_rgba(c->cr, color->red(), color->green(), color->blue(), color->alpha() * c->alpha);
}
// Leaves the path in place so that a stroke can follow on it; CGContextDrawPath clears it at the
// end.
void fillPreserving(CGContextRef c, cairo_fill_rule_t rule) {
    cairo_set_fill_rule(c->cr, rule);
    setSource(c, c->fill);
    cairo_fill_preserve(c->cr);
}
void strokePreserving(CGContextRef c) {
    cairo_set_line_width(c->cr, c->lineWidth);
    setSource(c, c->stroke);
    cairo_stroke_preserve(c->cr);
}
}  // namespace

// Both stacks are pushed together and must be popped together. The path is not part of the saved
// state.
void CGContextSaveGState(CGContextRef c) {
    if (!c) return;
    c->saved.push_back({c->fill, c->stroke, c->lineWidth, c->alpha});
    cairo_save(c->cr);
}
void CGContextRestoreGState(CGContextRef c) {
    // A restore without a save is ignored; passed on, it would put the cairo context into a
    // lasting error state.
    if (!c || c->saved.empty()) return;
    auto s = c->saved.back();
    c->saved.pop_back();
    c->fill = s.fill;
    c->stroke = s.stroke;
    c->lineWidth = s.lineWidth;
    c->alpha = s.alpha;
    cairo_restore(c->cr);
}
void CGContextSetFillColorWithColor(CGContextRef c, const Ref<UIColor>& color) {
    if (c) c->fill = color;
}
void CGContextSetStrokeColorWithColor(CGContextRef c, const Ref<UIColor>& color) {
    if (c) c->stroke = color;
}
void CGContextSetRGBFillColor(CGContextRef c, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    if (c) c->fill = UIColor::colorWithRed(r, g, b, a);
}
void CGContextSetRGBStrokeColor(CGContextRef c, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    if (c) c->stroke = UIColor::colorWithRed(r, g, b, a);
}
void CGContextSetLineWidth(CGContextRef c, CGFloat width) {
    if (c) c->lineWidth = std::max<CGFloat>(0, width);
}
void CGContextSetAlpha(CGContextRef c, CGFloat alpha) {
    if (c) c->alpha = std::clamp<CGFloat>(alpha, 0, 1);
}

void CGContextSetBlendMode(CGContextRef c, CGBlendMode mode) {
    // The mode lives in cairo's own state, so cairo_save and cairo_restore carry it and the struct
    // has no field for it.
    if (c) cairo_set_operator(c->cr, operatorOfBlendMode(mode));
}

void CGContextBeginPath(CGContextRef c) {
    if (c) cairo_new_path(c->cr);
}
void CGContextMoveToPoint(CGContextRef c, CGFloat x, CGFloat y) {
    if (c) cairo_move_to(c->cr, x, y);
}
void CGContextAddLineToPoint(CGContextRef c, CGFloat x, CGFloat y) {
    if (c) cairo_line_to(c->cr, x, y);
}
void CGContextAddCurveToPoint(CGContextRef c, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x, CGFloat cp2y, CGFloat x,
                              CGFloat y) {
    if (c) cairo_curve_to(c->cr, cp1x, cp1y, cp2x, cp2y, x, y);
}
void CGContextAddQuadCurveToPoint(CGContextRef c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y) {
    if (!c) return;
    // Without a current point the curve starts at its own end point. The control points are then
    // raised to a cubic as in addPath.
    double x0 = x, y0 = y;
    if (cairo_has_current_point(c->cr)) cairo_get_current_point(c->cr, &x0, &y0);
    cairo_curve_to(c->cr, x0 + 2.0 / 3 * (cpx - x0), y0 + 2.0 / 3 * (cpy - y0), x + 2.0 / 3 * (cpx - x),
                   y + 2.0 / 3 * (cpy - y), x, y);
}
void CGContextAddArc(CGContextRef c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                     int clockwise) {
    if (!c || radius < 0) return;
    // Cairo's increasing angles turn clockwise on a y-down surface, which is the platform's
    // "counter-clockwise" in its unflipped space.
    if (clockwise) cairo_arc_negative(c->cr, x, y, radius, startAngle, endAngle);
    else cairo_arc(c->cr, x, y, radius, startAngle, endAngle);
}
void CGContextAddRect(CGContextRef c, CGRect r) {
    if (c) cairo_rectangle(c->cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
}
// Adds a unit circle under a transform that stretches it: a 40 by 20 rectangle at the origin gives
// centre (20,10) and scales 20 and 10. The restore brings back the transform but keeps the path.
// An empty rectangle is turned away because a zero scale is an error in cairo.
void CGContextAddEllipseInRect(CGContextRef c, CGRect r) {
    if (!c || r.size.width <= 0 || r.size.height <= 0) return;
    cairo_save(c->cr);
    cairo_translate(c->cr, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    cairo_scale(c->cr, r.size.width / 2, r.size.height / 2);
    // Keeps cairo from drawing a line from the current point to the start of the arc.
    cairo_new_sub_path(c->cr);
    cairo_arc(c->cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(c->cr);
    cairo_restore(c->cr);
}
void CGContextAddPath(CGContextRef c, const Ref<UIBezierPath>& path) {
    if (c && path) uikit_detail::addPath(c->cr, *path);
}
void CGContextClosePath(CGContextRef c) {
    if (c) cairo_close_path(c->cr);
}

void CGContextFillPath(CGContextRef c) { CGContextDrawPath(c, kCGPathFill); }
void CGContextEOFillPath(CGContextRef c) { CGContextDrawPath(c, kCGPathEOFill); }
void CGContextStrokePath(CGContextRef c) { CGContextDrawPath(c, kCGPathStroke); }
// Fill comes before stroke, so the line lies on top of the filled area.
void CGContextDrawPath(CGContextRef c, CGPathDrawingMode mode) {
    if (!c) return;
    switch (mode) {
        case kCGPathFill: fillPreserving(c, CAIRO_FILL_RULE_WINDING); break;
        case kCGPathEOFill: fillPreserving(c, CAIRO_FILL_RULE_EVEN_ODD); break;
        case kCGPathStroke: strokePreserving(c); break;
        case kCGPathFillStroke:
            fillPreserving(c, CAIRO_FILL_RULE_WINDING);
            strokePreserving(c);
            break;
        case kCGPathEOFillStroke:
            fillPreserving(c, CAIRO_FILL_RULE_EVEN_ODD);
            strokePreserving(c);
            break;
    }
    // Painting uses up the path, as in Core Graphics, so the next shape starts fresh.
    cairo_new_path(c->cr);
}
// Cairo intersects the new clip with the old one and clears the path. The area can only shrink
// until CGContextRestoreGState brings back a saved clip.
void CGContextClip(CGContextRef c) {
    if (c) cairo_clip(c->cr);
}

void CGContextFillRect(CGContextRef c, CGRect r) {
    if (!c) return;
    // A path under construction is dropped here, so only the rectangle is filled.
    cairo_new_path(c->cr);
    CGContextAddRect(c, r);
    CGContextFillPath(c);
}
void CGContextStrokeRect(CGContextRef c, CGRect r) {
    if (!c) return;
    cairo_new_path(c->cr);
    CGContextAddRect(c, r);
    CGContextStrokePath(c);
}
void CGContextClearRect(CGContextRef c, CGRect r) {
    if (!c) return;
    cairo_save(c->cr);
    // This operator erases to zero whatever the source colour is, so no colour is set. The
    // surrounding save and restore bring back the caller's blend mode.
    cairo_set_operator(c->cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(c->cr);
    CGContextAddRect(c, r);
    cairo_fill(c->cr);
    cairo_restore(c->cr);
}
void CGContextFillEllipseInRect(CGContextRef c, CGRect r) {
    if (!c) return;
    cairo_new_path(c->cr);
    CGContextAddEllipseInRect(c, r);
    CGContextFillPath(c);
}
void CGContextClipToRect(CGContextRef c, CGRect r) {
    if (!c) return;
    // Without this a pending path would become part of the clip.
    cairo_new_path(c->cr);
    CGContextAddRect(c, r);
    cairo_clip(c->cr);
}

void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty) {
    if (c) cairo_translate(c->cr, tx, ty);
}
void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy) {
    // A zero factor would leave cairo with a matrix that has no inverse, an error that stops later
    // drawing too.
    if (c && sx != 0 && sy != 0) cairo_scale(c->cr, sx, sy);
}
void CGContextRotateCTM(CGContextRef c, CGFloat angle) {
    if (c) cairo_rotate(c->cr, angle);
}

// --- bitmap contexts (CGBitmapContext.h)

struct CGColorSpace {};

// Just a token, as the bitmap context ignores its colour space. Each one made here needs a
// CGColorSpaceRelease.
CGColorSpaceRef CGColorSpaceCreateDeviceRGB() { return new CGColorSpace; }
void CGColorSpaceRelease(CGColorSpaceRef space) { delete space; }

// Returns a context off the stack, to be freed with CGContextRelease. Memory supplied by the
// caller is refused, since the pixels live in cairo's surface; bytesPerRow is only checked for
// room for 4 bytes a pixel and does not set the surface's stride.
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, CGColorSpaceRef, uint32_t bitmapInfo) {
    constexpr size_t kMaxSide = 16384;
    if (data || bitsPerComponent != 8 || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        bytesPerRow < 4 * width)
        return nullptr;
    auto* ctx = new UIGraphicsContext;
    bool opaque = bitmapInfo == kCGImageAlphaNone || bitmapInfo == kCGImageAlphaNoneSkipLast;
    ctx->surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, int(width), int(height));
    ctx->cr = cairo_create(ctx->surface);
    // Core Graphics' own space: origin bottom left, y up.
    cairo_translate(ctx->cr, 0, double(height));
    // Together with the shift above this maps y to height - y: at height 100, y = 30 lands on row
    // 70. Swapping the two steps would move the drawing off the surface.
    cairo_scale(ctx->cr, 1, -1);
    return ctx;
}

Ref<UIImage> CGBitmapContextCreateImage(CGContextRef context) {
    if (!context) return nullptr;
    auto bmp = uikit_detail::bitmapFromSurface(context->surface);
    return bmp ? make<UIImage>(bmp, 1) : nullptr;
}

// Meant for contexts from CGBitmapContextCreate. One from the image stack would leave a dead
// pointer there.
void CGContextRelease(CGContextRef context) {
    if (!context) return;
    cairo_destroy(context->cr);
    cairo_surface_destroy(context->surface);
    delete context;
}

// t applies to coordinates first and the existing transform after it.
void CGContextConcatCTM(CGContextRef context, CGAffineTransform t) {
    if (!context) return;
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(context->cr, &m);
}
