/*
 * Draws into bitmaps through cairo behind two sets of calls: one uses the current context from a
 * per-thread stack, the other takes a context as its argument. Cairo keeps the path, clip,
 * transform and blend operator, while colours, alpha, line width and shadow live in the context
 * struct and are saved beside cairo's state. Fills, strokes and images pass through one helper
 * that paints the shadow first. Masks and transparency layers are nested cairo groups, so they
 * must be closed innermost first, and before the state that surrounds them is restored. The
 * display link, a repeating timer that calls a target, is implemented here too.
 */
#include "platform/uikit/drawing/UIGraphics.h"

#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/drawing/CGBitmapContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/animation/CADisplayLink.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/detail/CairoText.h"
#include "platform/uikit/detail/CairoBlur.h"
#include "platform/uikit/detail/CairoImage.h"

// A drawing target with the state that cairo does not hold. It owns its surface and cairo context,
// which UIGraphicsEndImageContext() or CGContextRelease() frees.
struct UIGraphicsContext {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // Pixels per point. Shadow offsets and blur are multiplied by it; bitmap contexts leave it at
    // 1.
    CGFloat scale = 1;
    Ref<UIColor> fill = UIColor::blackColor();
    Ref<UIColor> stroke = UIColor::blackColor();
    CGFloat lineWidth = 1;
    CGFloat alpha = 1;
    struct Shadow {
        CGSize offset{};
        // In points; half of it, in pixels, becomes the blur radius.
        CGFloat blur = 0;
        Ref<UIColor> color;  // nil: no shadow
    } shadow;
    // Bitmap contexts keep Core Graphics' base space (y up); image contexts UIKit's.
    bool yUp = false;
    // An 8-bit grey bitmap: drawn in colour, read out as its luminance.
    bool grey = false;
    // Saved by CGContextSaveGState; cairo keeps the path, clip and transform itself.
    struct Saved {
        Ref<UIColor> fill, stroke;
        CGFloat lineWidth, alpha;
        Shadow shadow;
    };
    // Its size is the depth that masks and layers are measured against.
    std::vector<Saved> saved;
    // Clips to image masks: what is drawn after one goes into a group that the mask's alpha
    // lets through when the graphics state it was set in ends (or the image is taken).
    struct MaskClip {
        size_t depth;            // saved.size() when it was set
        cairo_surface_t* alpha;  // A8, device pixels of the whole context
    };
    // Oldest first, one open cairo group for each entry; the last is the innermost.
    std::vector<MaskClip> masks;
    // Open transparency layers: saved.size() right after each begin call saved the state.
    std::vector<size_t> layers;
};

namespace {
// The last entry is the current context, so nested begin and end calls work as a stack.
std::vector<UIGraphicsContext*>& stack() {
    // One stack a thread, as on the phone: a worker drawing off the main thread never sees or
    // ends the main thread's context.
    static thread_local std::vector<UIGraphicsContext*> s;
    return s;
}
// Works on the bare cairo context and leaves the context's alpha out; the overload taking a
// CGContextRef applies it. With no colour the source is transparent, so an earlier source is not
// reused.
void setSource(cairo_t* cr, const Ref<UIColor>& c) {
    if (!uikit_detail::setColorSource(cr, c, 1)) cairo_set_source_rgba(cr, 0, 0, 0, 0);
}
// The mode is an index into the table, so its order must follow the mode numbers: 1 multiplies, 27
// adds. Numbers outside the table, such as -1, draw normally.
cairo_operator_t operatorOfBlendMode(int mode) {
    static const cairo_operator_t table[] = {
        CAIRO_OPERATOR_OVER,        CAIRO_OPERATOR_MULTIPLY,
        CAIRO_OPERATOR_SCREEN,      CAIRO_OPERATOR_OVERLAY,
        CAIRO_OPERATOR_DARKEN,      CAIRO_OPERATOR_LIGHTEN,
        CAIRO_OPERATOR_COLOR_DODGE, CAIRO_OPERATOR_COLOR_BURN,
        CAIRO_OPERATOR_SOFT_LIGHT,  CAIRO_OPERATOR_HARD_LIGHT,
        CAIRO_OPERATOR_DIFFERENCE,  CAIRO_OPERATOR_EXCLUSION,
        CAIRO_OPERATOR_HSL_HUE,     CAIRO_OPERATOR_HSL_SATURATION,
        CAIRO_OPERATOR_HSL_COLOR,   CAIRO_OPERATOR_HSL_LUMINOSITY,
        CAIRO_OPERATOR_CLEAR,       CAIRO_OPERATOR_SOURCE,
        CAIRO_OPERATOR_IN,          CAIRO_OPERATOR_OUT,
        CAIRO_OPERATOR_ATOP,        CAIRO_OPERATOR_DEST_OVER,
        CAIRO_OPERATOR_DEST_IN,     CAIRO_OPERATOR_DEST_OUT,
        CAIRO_OPERATOR_DEST_ATOP,   CAIRO_OPERATOR_XOR,
        CAIRO_OPERATOR_OVER,        CAIRO_OPERATOR_ADD,
    };
    constexpr int count = static_cast<int>(sizeof(table) / sizeof(table[0]));
    return mode >= 0 && mode < count ? table[mode] : CAIRO_OPERATOR_OVER;
}
// Runs a drawing operation; with a shadow set, the operation's picture is first painted as
// its blurred alpha in the shadow colour, offset in the context's base space.
template <class Op> void shadowed(CGContextRef c, Op op) {
    // Without a visible shadow the operation draws straight to the target and no group is needed.
    if (!c->shadow.color || c->shadow.color->alpha() <= 0) return op();
    cairo_t* cr = c->cr;
    // The operation runs once into a group, whose result then serves both as the shape of the
    // shadow and as the picture above it.
    cairo_push_group(cr);
    op();
    cairo_pattern_t* shape = cairo_pop_group(cr);
    int w = cairo_image_surface_get_width(c->surface), h = cairo_image_surface_get_height(c->surface);
    // The offset ignores the current transform. A height of 2 at scale 2 is 4 pixels down, or 4
    // pixels up when the base space has y up.
    double dx = c->shadow.offset.width * c->scale, dy = c->shadow.offset.height * c->scale * (c->yUp ? -1 : 1);
    auto& color = c->shadow.color;
    // Blur 6 at scale 2 gives a radius of 6 pixels.
    uikit_detail::paintBlurredAlpha(cr, shape, 0, 0, w, h, static_cast<int>(std::lround(c->shadow.blur * c->scale / 2)), dx, dy,
                                    color->red(), color->green(), color->blue(), color->alpha() * c->alpha);
    // Painted second, so the picture covers its own shadow.
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    cairo_pattern_destroy(shape);
}

// The innermost open mask group, painted through the mask's alpha into what lies below.
void applyMask(CGContextRef c, cairo_surface_t* alpha) {
    // Popping also brings back the cairo state from when the group was pushed, including its clip
    // and transform.
    cairo_pop_group_to_source(c->cr);
    cairo_save(c->cr);
    // The mask is stored in device pixels, so it goes down untransformed. The group's picture does
    // not shift, because cairo ties a source to the transform in force when it was set.
    cairo_identity_matrix(c->cr);
    cairo_mask_surface(c->cr, alpha, 0, 0);
    cairo_restore(c->cr);
}

// Ends the mask clips set at a graphics-state depth above `depth`.
void closeMasks(CGContextRef c, size_t depth) {
    // Groups nest, so the innermost mask goes first. With `depth` 1, a mask set at depth 2 is
    // closed and one set at depth 1 stays open.
    while (!c->masks.empty() && c->masks.back().depth > depth) {
        applyMask(c, c->masks.back().alpha);
        cairo_surface_destroy(c->masks.back().alpha);
        c->masks.pop_back();
    }
}

// Frees the mask surfaces without painting their groups, so it belongs just before the cairo
// context is destroyed. To keep the drawing, use closeMasks().
void dropMasks(CGContextRef c) {
    for (auto& m : c->masks) cairo_surface_destroy(m.alpha);
    c->masks.clear();
}

// The pixels drawn so far. Open mask clips are applied first and then opened again, so later
// drawing stays masked; the transform is kept, clips made since the mask are not.
std::shared_ptr<UIImageBitmap> pixelsOf(CGContextRef c) {
    // Without masks everything is already on the surface.
    if (c->masks.empty()) return uikit_detail::bitmapFromSurface(c->surface);
    cairo_matrix_t m;
    cairo_get_matrix(c->cr, &m);
    // Innermost first, since each pop yields the latest group still open.
    for (auto it = c->masks.rbegin(); it != c->masks.rend(); ++it) applyMask(c, it->alpha);
    auto bmp = uikit_detail::bitmapFromSurface(c->surface);
    // One new group for each mask, to match the list again. The groups start empty; what was drawn
    // before is already below them.
    for (size_t i = 0; i < c->masks.size(); ++i) cairo_push_group(c->cr);
    cairo_set_matrix(c->cr, &m);
    return bmp;
}

void tracePath(cairo_t* cr, const UIBezierPath& path) {
    // Cairo keeps its path between calls, so leftovers are dropped first.
    cairo_new_path(cr);
    uikit_detail::addPath(cr, path);
}
}  // namespace

bool uikit_detail::setColorSource(cairo_t* cr, const Ref<UIColor>& color, double alpha) {
    // False means that no source was set, and the caller has to choose one.
    if (!color) return false;
    // A pattern image without pixels falls through to the plain components.
    if (auto& pattern = color->patternImage(); pattern && pattern->bitmap() && pattern->bitmap()->width > 0) {
        cairo_surface_t* s = surfaceFromBitmap(*pattern->bitmap());
        cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        cairo_matrix_t m;
        // A pattern matrix maps drawing space to image pixels, so it scales up: at image scale 2,
        // point 10 reads pixel 20, and a tile 40 pixels wide covers 20 points.
        cairo_matrix_init_scale(&m, pattern->scale(), pattern->scale());
        cairo_pattern_set_matrix(p, &m);
        cairo_set_source(cr, p);
        // Cairo's source holds its own references, so the local ones can go.
        cairo_pattern_destroy(p);
        cairo_surface_destroy(s);
        return true;
    }
    cairo_set_source_rgba(cr, color->red(), color->green(), color->blue(), color->alpha() * alpha);
    return true;
}

// Appends to cairo's current path without clearing it, so several paths can be joined before one
// fill.
void uikit_detail::addPath(cairo_t* cr, const UIBezierPath& path) {
    // Tracked because a quadratic needs its start point to become a cubic, the one curve cairo
    // has.
    CGPoint current{};
    for (auto& e : path.elements()) {
        switch (e.op) {
            case UIBezierPath::Op::Move:
                cairo_move_to(cr, e.p1.x, e.p1.y);
                current = e.p1;
                break;
            case UIBezierPath::Op::Line:
                cairo_line_to(cr, e.p1.x, e.p1.y);
                current = e.p1;
                break;
            case UIBezierPath::Op::Curve:
                cairo_curve_to(cr, e.p1.x, e.p1.y, e.p2.x, e.p2.y, e.p3.x, e.p3.y);
                current = e.p3;
                break;
            case UIBezierPath::Op::Quad: {
                // A quadratic as the cubic with the same shape.
                CGPoint c1{current.x + 2.0 / 3 * (e.p1.x - current.x), current.y + 2.0 / 3 * (e.p1.y - current.y)};
                // From (0,0) with control (3,3) to (6,0), the cubic's control points are (2,2) and
                // (4,2).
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
    // Zero or a negative scale stands for the main screen's.
    if (scale <= 0) scale = UIScreen::mainScreen()->scale();
    auto* ctx = new UIGraphicsContext;
    ctx->scale = scale;
    // Rounded up so that a partial pixel keeps its place: 10.3 points at scale 2 take 21 pixels.
    // An empty size still gets one pixel.
    int w = std::max(1, static_cast<int>(std::ceil(size.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(size.height * scale)));
    ctx->surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h);
    ctx->cr = cairo_create(ctx->surface);
    // Callers draw in points from here on.
    cairo_scale(ctx->cr, scale, scale);
    stack().push_back(ctx);
}
// Lends the cairo context without giving it away; it lasts as long as the drawing context does. A
// null context gives an empty result.
uikit_detail::ContextPaint uikit_detail::paintOfContext(CGContextRef c) {
    if (!c) return {};
    return {c->cr, c->fill, c->alpha};
}

void UIGraphicsBeginImageContext(CGSize size) { UIGraphicsBeginImageContextWithOptions(size, false, 1); }
// The pointer is borrowed and becomes invalid once the context is ended.
CGContextRef UIGraphicsGetCurrentContext() { return stack().empty() ? nullptr : stack().back(); }

// The context stays open, so drawing can go on and a later image includes it. The image takes the
// context's scale.
Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    auto* ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return nullptr;
    auto bmp = pixelsOf(ctx);
    if (!bmp) return nullptr;
    return make<UIImage>(bmp, ctx->scale);
}

void UIGraphicsEndImageContext() {
    if (stack().empty()) return;
    auto* ctx = stack().back();
    // Leaves the stack before it is freed, so the enclosing context, if there is one, becomes
    // current again.
    stack().pop_back();
    dropMasks(ctx);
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
    shadowed(c, [&] {
        setSource(c->cr, c->fill);
        cairo_rectangle(c->cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        cairo_fill(c->cr);
    });
}
// The path brings its own fill rule, and when stroked its own line width; the context's line width
// is for the CGContext calls.
void UIGraphicsFillPath(const Ref<UIBezierPath>& path) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c || !path) return;
    shadowed(c, [&] {
        tracePath(c->cr, *path);
        cairo_set_fill_rule(c->cr, path->usesEvenOddFillRule ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        setSource(c->cr, c->fill);
        cairo_fill(c->cr);
    });
}
void UIGraphicsStrokePath(const Ref<UIBezierPath>& path) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c || !path) return;
    shadowed(c, [&] {
        tracePath(c->cr, *path);
        cairo_set_line_width(c->cr, path->lineWidth);
        setSource(c->cr, c->stroke);
        cairo_stroke(c->cr);
    });
}
void UIRectFillUsingBlendMode(CGRect rect, int blendMode) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c) return;
    // The save and restore confine the blend mode to this one fill.
    cairo_save(c->cr);
    cairo_set_operator(c->cr, operatorOfBlendMode(blendMode));
    UIRectFill(rect);
    cairo_restore(c->cr);
}
void UIGraphicsDrawImage(const Ref<UIImage>& image, CGRect rect) { UIGraphicsDrawImage(image, rect, -1, 1); }
void UIGraphicsDrawImage(const Ref<UIImage>& image, CGRect rect, int blendMode, CGFloat alpha) {
    auto* c = UIGraphicsGetCurrentContext();
    if (!c || !image || !image->bitmap() || image->bitmap()->width == 0) return;
    auto& bmp = *image->bitmap();
    cairo_surface_t* src = uikit_detail::surfaceFromBitmap(bmp);
    cairo_save(c->cr);
    // -1: keep the context's own mode.
    if (blendMode >= 0) cairo_set_operator(c->cr, operatorOfBlendMode(blendMode));
    // The blend mode is set before this call, so it is in force when the shadow and the image are
    // painted.
    shadowed(c, [&] { uikit_detail::paintImage(c->cr, *image, src, rect, nullptr, std::clamp<CGFloat>(alpha, 0, 1)); });
    cairo_restore(c->cr);
    cairo_surface_destroy(src);
}

// --- display link

CADisplayLink::~CADisplayLink() {
    if (timer_) timer_->invalidate();
}
void CADisplayLink::addToRunLoop(const Ref<NSRunLoop>& loop, const std::string& mode) {
    // One timer at a time: while the link is added, a second call changes nothing.
    if (timer_ || !loop) return;
    Weak<CADisplayLink> weak = weakSelf<CADisplayLink>();
    // The loop keeps the link while it is added, as the platform's does.
    auto keep = self<CADisplayLink>();
    timer_ = NSTimer::timerWithTimeInterval(kFrameInterval, true, [weak, keep](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->tick();
    });
    loop->addTimer(timer_, mode);
}
// Both arguments are ignored, because a link has a single timer.
void CADisplayLink::removeFromRunLoop(const Ref<NSRunLoop>&, const std::string&) { invalidate(); }
void CADisplayLink::invalidate() {
    if (timer_) timer_->invalidate();
    // The link holds the timer and the timer's block holds the link; letting go here opens that
    // ring. The link can then be added again.
    timer_.reset();
}
void CADisplayLink::tick() {
    // Paused ticks are not counted either.
    if (paused) return;
    ++frames_;
    // Ticks are taken as 60 a second: 30 preferred frames act on every 2nd tick, and 120 gives 0,
    // raised to 1. Without a preference the frame interval decides.
    long every = preferredFramesPerSecond > 0 ? std::max(1L, 60 / preferredFramesPerSecond) : std::max(1L, frameInterval);
    if (frames_ % every != 0) return;
    // Set before the action runs, so the target reads the time of this tick.
    timestamp_ = PlatformClock::now();
    // The action may drop other references to the link, which must survive until the call below
    // has finished.
    auto keep = self<CADisplayLink>();
    // A target that has gone ends the link.
    if (!action_.perform(this)) invalidate();
}

// ---- Core Graphics calls on the image context

namespace {
// Multiplies the colour's alpha by the context's, unlike the overload that takes a cairo context.
void setSource(CGContextRef c, const Ref<UIColor>& color) {
    if (!uikit_detail::setColorSource(c->cr, color, c->alpha)) cairo_set_source_rgba(c->cr, 0, 0, 0, 0);
}
// Leaves the path in place so that a stroke can follow on the same outline; CGContextDrawPath()
// clears it. The group that a shadow pushes does not disturb it, since cairo's path is not part of
// its saved state.
void fillPreserving(CGContextRef c, cairo_fill_rule_t rule) {
    shadowed(c, [&] {
        cairo_set_fill_rule(c->cr, rule);
        setSource(c, c->fill);
        cairo_fill_preserve(c->cr);
    });
}
void strokePreserving(CGContextRef c) {
    shadowed(c, [&] {
        cairo_set_line_width(c->cr, c->lineWidth);
        setSource(c, c->stroke);
        cairo_stroke_preserve(c->cr);
    });
}
}  // namespace

void CGContextSaveGState(CGContextRef c) {
    if (!c) return;
    // Just what cairo does not save; cairo_save() covers the transform, clip and blend operator.
    c->saved.push_back({c->fill, c->stroke, c->lineWidth, c->alpha, c->shadow});
    cairo_save(c->cr);
}
void CGContextRestoreGState(CGContextRef c) {
    // A restore without a matching save does nothing.
    if (!c || c->saved.empty()) return;
    auto s = c->saved.back();
    c->saved.pop_back();
    // The entry is already popped, so masks set since the matching save are now deeper than the
    // size. Their groups were pushed after cairo_save() and must be closed before cairo_restore().
    closeMasks(c, c->saved.size());
    c->fill = s.fill;
    c->stroke = s.stroke;
    c->lineWidth = s.lineWidth;
    c->alpha = s.alpha;
    c->shadow = s.shadow;
    cairo_restore(c->cr);
}
void CGContextSetShadowWithColor(CGContextRef c, CGSize offset, CGFloat blur, const Ref<UIColor>& color) {
    // A nil or fully transparent colour turns the shadow off.
    if (c) c->shadow = {offset, std::max<CGFloat>(0, blur), color};
}
void CGContextSetShadow(CGContextRef c, CGSize offset, CGFloat blur) {
    // The default shadow is black at one third opacity.
    CGContextSetShadowWithColor(c, offset, blur, UIColor::colorWithWhite(0, 1.0 / 3));
}
void CGContextBeginTransparencyLayer(CGContextRef c, const void*) {
    if (!c) return;
    // Saved first, so that the end call finds the alpha, shadow and blend mode to composite the
    // whole layer with.
    CGContextSaveGState(c);
    c->layers.push_back(c->saved.size());
    // Contents draw at full strength and the saved alpha applies once at the end. Two overlapping
    // shapes in a layer at 0.5 therefore do not show through each other.
    c->alpha = 1;
    c->shadow = {};
    cairo_set_operator(c->cr, CAIRO_OPERATOR_OVER);
    cairo_push_group(c->cr);
}
void CGContextEndTransparencyLayer(CGContextRef c) {
    // An end without a begin does nothing.
    if (!c || c->layers.empty()) return;
    // Saves left open inside the layer are unwound down to this depth, so an unbalanced save does
    // not leak out.
    const size_t depth = c->layers.back();
    c->layers.pop_back();
    while (c->saved.size() > depth) CGContextRestoreGState(c);
    // Mask clips set inside the layer close into it before it is taken.
    closeMasks(c, depth - 1);
    // The group was pushed after the state was saved, so it has to be popped before that state is
    // restored.
    cairo_pattern_t* picture = cairo_pop_group(c->cr);
    // Back to the state of the begin call: its alpha, shadow, blend mode and clip composite.
    CGContextRestoreGState(c);
    // The finished layer is drawn as one shape and casts a single shadow.
    shadowed(c, [&] {
        cairo_set_source(c->cr, picture);
        cairo_paint_with_alpha(c->cr, c->alpha);
    });
    cairo_pattern_destroy(picture);
}
// Turns the image into an alpha surface the size of the whole context, then opens a group that
// collects later drawing. The mask takes effect when that group is closed. An empty or missing
// image leaves drawing unclipped.
void CGContextClipToMask(CGContextRef c, CGRect rect, const Ref<UIImage>& mask) {
    if (!c || !mask || !mask->bitmap() || mask->bitmap()->width <= 0 || mask->bitmap()->height <= 0) return;
    const UIImageBitmap& bmp = *mask->bitmap();
    // An image with no transparency masks by its brightness, any other by its alpha.
    bool opaque = std::all_of(bmp.pixels.begin(), bmp.pixels.end(), [](uint32_t p) { return (p >> 24) == 0xFF; });
    // The mask image is first reduced to one alpha byte a pixel at its own size.
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_A8, bmp.width, bmp.height);
    cairo_surface_flush(source);
    unsigned char* data = cairo_image_surface_get_data(source);
    // Cairo may pad rows, so a row starts at y times the stride, not y times the width.
    int stride = cairo_image_surface_get_stride(source);
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x) {
            uint32_t p = bmp.pixels[size_t(y) * bmp.width + x];
            // Pixels are packed with alpha in the top byte, then red, green and blue. The
            // brightness weights add up to 1000, so white stays 255, and the 500 rounds to
            // nearest.
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            data[size_t(y) * stride + x] =
                static_cast<unsigned char>(opaque ? (r * 299 + g * 587 + b * 114 + 500) / 1000 : p >> 24);
        }
    cairo_surface_mark_dirty(source);
    // Sized to the context and drawn under the present transform, so later transform changes do
    // not move the mask. Pixels outside `rect` stay at zero, which hides drawing there.
    int w = cairo_image_surface_get_width(c->surface), h = cairo_image_surface_get_height(c->surface);
    cairo_surface_t* alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* ac = cairo_create(alpha);
    cairo_matrix_t m;
    cairo_get_matrix(c->cr, &m);
    cairo_set_matrix(ac, &m);
    // As Core Graphics places an image: its first row at the rectangle's greatest y, which is
    // the top in a base space with y up (and upside down under UIKit's flipped space).
    cairo_translate(ac, rect.origin.x, rect.origin.y + rect.size.height);
    // With 50 image rows in a rectangle 100 high, the vertical scale is -2: row 0 starts at the
    // greatest y and the last row ends at the smallest.
    cairo_scale(ac, rect.size.width / bmp.width, -rect.size.height / bmp.height);
    cairo_set_source_surface(ac, source, 0, 0);
    cairo_paint(ac);
    cairo_destroy(ac);
    cairo_surface_destroy(source);
    // The current depth is recorded, so the restore that ends this graphics state also closes the
    // mask.
    c->masks.push_back({c->saved.size(), alpha});
    cairo_push_group(c->cr);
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
    // Negative widths count as 0.
    if (c) c->lineWidth = std::max<CGFloat>(0, width);
}
void CGContextSetAlpha(CGContextRef c, CGFloat alpha) {
    if (c) c->alpha = std::clamp<CGFloat>(alpha, 0, 1);
}

void CGContextSetBlendMode(CGContextRef c, CGBlendMode mode) {
    // Kept in cairo's own state, so CGContextRestoreGState() brings the former mode back.
    if (c) cairo_set_operator(c->cr, operatorOfBlendMode(mode));
}

void CGContextBeginPath(CGContextRef c) {
    if (c) cairo_new_path(c->cr);
}
// Points are transformed as they are added; a later change of transform does not move them.
void CGContextMoveToPoint(CGContextRef c, CGFloat x, CGFloat y) {
    if (c) cairo_move_to(c->cr, x, y);
}
void CGContextAddLineToPoint(CGContextRef c, CGFloat x, CGFloat y) {
    if (c) cairo_line_to(c->cr, x, y);
}
void CGContextAddCurveToPoint(CGContextRef c, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x, CGFloat cp2y, CGFloat x, CGFloat y) {
    if (c) cairo_curve_to(c->cr, cp1x, cp1y, cp2x, cp2y, x, y);
}
void CGContextAddQuadCurveToPoint(CGContextRef c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y) {
    if (!c) return;
    // If the path has no current point, the end point is used in its place when working out the
    // control points.
    double x0 = x, y0 = y;
    if (cairo_has_current_point(c->cr)) cairo_get_current_point(c->cr, &x0, &y0);
    cairo_curve_to(c->cr, x0 + 2.0 / 3 * (cpx - x0), y0 + 2.0 / 3 * (cpy - y0), x + 2.0 / 3 * (cpx - x), y + 2.0 / 3 * (cpy - y),
                   x, y);
}
void CGContextAddArc(CGContextRef c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle, int clockwise) {
    if (!c || radius < 0) return;
    // Cairo's increasing angles turn clockwise on a y-down surface, which is the platform's
    // "counter-clockwise" in its unflipped space.
    if (clockwise) cairo_arc_negative(c->cr, x, y, radius, startAngle, endAngle);
    else cairo_arc(c->cr, x, y, radius, startAngle, endAngle);
}
void CGContextAddRect(CGContextRef c, CGRect r) {
    if (c) cairo_rectangle(c->cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
}
void CGContextAddEllipseInRect(CGContextRef c, CGRect r) {
    if (!c || r.size.width <= 0 || r.size.height <= 0) return;
    // A unit circle is stretched to the rectangle: (10, 20, 40, 20) gives centre (30, 30) and
    // radii 20 and 10. The transform is restored at the end while the path stays, so a later
    // stroke keeps an even width.
    cairo_save(c->cr);
    cairo_translate(c->cr, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    cairo_scale(c->cr, r.size.width / 2, r.size.height / 2);
    // Prevents a line from the previous point to the start of the ellipse.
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
// The painting calls for paths meet here. The path is used up, so the next drawing starts from an
// empty one.
void CGContextDrawPath(CGContextRef c, CGPathDrawingMode mode) {
    if (!c) return;
    switch (mode) {
        case kCGPathFill: fillPreserving(c, CAIRO_FILL_RULE_WINDING); break;
        case kCGPathEOFill: fillPreserving(c, CAIRO_FILL_RULE_EVEN_ODD); break;
        case kCGPathStroke: strokePreserving(c); break;
        case kCGPathFillStroke:
            // Filled first, so the inner half of the stroke lies over the fill. Each step casts
            // its own shadow.
            fillPreserving(c, CAIRO_FILL_RULE_WINDING);
            strokePreserving(c);
            break;
        case kCGPathEOFillStroke:
            fillPreserving(c, CAIRO_FILL_RULE_EVEN_ODD);
            strokePreserving(c);
            break;
    }
    cairo_new_path(c->cr);
}
void CGContextClip(CGContextRef c) {
    // Intersects with the clip already set and clears the path. The clip can shrink but not grow
    // until the state is restored.
    if (c) cairo_clip(c->cr);
}

void CGContextFillRect(CGContextRef c, CGRect r) {
    if (!c) return;
    // A path under construction is discarded, as in the other rectangle calls and the ellipse fill
    // below.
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
    // Erases to transparent whatever the fill colour is, and without a shadow. Inside a layer or
    // mask it clears that group's own pixels, not those below.
    cairo_set_operator(c->cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(c->cr);
    CGContextAddRect(c, r);
    cairo_fill(c->cr);
    cairo_restore(c->cr);
}
void CGContextFillEllipseInRect(CGContextRef c, CGRect r) {
    if (!c) return;
    // An ellipse of no width or height adds nothing to the path, so the fill paints nothing.
    cairo_new_path(c->cr);
    CGContextAddEllipseInRect(c, r);
    CGContextFillPath(c);
}
void CGContextClipToRect(CGContextRef c, CGRect r) {
    if (!c) return;
    cairo_new_path(c->cr);
    CGContextAddRect(c, r);
    cairo_clip(c->cr);
}

void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty) {
    if (c) cairo_translate(c->cr, tx, ty);
}
void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy) {
    // A zero factor is ignored: it would leave a transform without an inverse, which puts cairo
    // into a lasting error state.
    if (c && sx != 0 && sy != 0) cairo_scale(c->cr, sx, sy);
}
void CGContextRotateCTM(CGContextRef c, CGFloat angle) {
    if (c) cairo_rotate(c->cr, angle);
}

// --- bitmap contexts (CGBitmapContext.h)

struct CGColorSpace {
    // A value of 1 selects a grey bitmap in CGBitmapContextCreate(); others are treated as colour.
    size_t components;
};

// The caller releases the space. A context copies what it needs from it and does not keep the
// pointer.
CGColorSpaceRef CGColorSpaceCreateDeviceRGB() { return new CGColorSpace{3}; }
CGColorSpaceRef CGColorSpaceCreateDeviceGray() { return new CGColorSpace{1}; }
void CGColorSpaceRelease(CGColorSpaceRef space) { delete space; }

// Memory is allocated by cairo, so a caller's own buffer is refused. The row length is checked as
// a minimum, 400 bytes for 100 colour pixels, but does not set the surface's stride. The new
// context is not put on the stack; the caller ends it with CGContextRelease().
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent, size_t bytesPerRow,
                                   CGColorSpaceRef space, uint32_t bitmapInfo) {
    constexpr size_t kMaxSide = 16384;
    // No colour space means colour.
    bool grey = space && space->components == 1;
    // Grey has one byte a pixel and no alpha; colour four bytes.
    if (data || bitsPerComponent != 8 || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        bytesPerRow < (grey ? 1 : 4) * width || (grey && bitmapInfo != kCGImageAlphaNone))
        return nullptr;
    auto* ctx = new UIGraphicsContext;
    ctx->yUp = true;
    ctx->grey = grey;
    // Without an alpha channel the surface starts out black instead of transparent.
    bool opaque = bitmapInfo == kCGImageAlphaNone || bitmapInfo == kCGImageAlphaNoneSkipLast;
    ctx->surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, int(width), int(height));
    ctx->cr = cairo_create(ctx->surface);
    // Core Graphics' own space: origin bottom left, y up.
    cairo_translate(ctx->cr, 0, double(height));
    // With a height of 100, y = 10 now falls on device row 90.
    cairo_scale(ctx->cr, 1, -1);
    return ctx;
}

// The context stays usable. A grey context is drawn in colour and turned grey here, in the copy's
// pixels; the result has scale 1.
Ref<UIImage> CGBitmapContextCreateImage(CGContextRef context) {
    if (!context) return nullptr;
    auto bmp = pixelsOf(context);
    if (bmp && context->grey) {
        for (auto& p : bmp->pixels) {
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Weighted as in CGContextClipToMask(): pure red, 255, becomes 76.
            uint32_t y = (r * 299 + g * 587 + b * 114 + 500) / 1000;
            p = 0xFF000000u | (y << 16) | (y << 8) | y;
        }
    }
    return bmp ? make<UIImage>(bmp, 1) : nullptr;
}

// For contexts from CGBitmapContextCreate(). One from the image context stack must be ended with
// UIGraphicsEndImageContext(), because this call does not take it off the stack.
void CGContextRelease(CGContextRef context) {
    if (!context) return;
    dropMasks(context);
    cairo_destroy(context->cr);
    cairo_surface_destroy(context->surface);
    delete context;
}

void CGContextConcatCTM(CGContextRef context, CGAffineTransform t) {
    if (!context) return;
    cairo_matrix_t m;
    // Cairo's order of the six values is the same as the transform's, so they pass straight
    // across. The new transform acts on coordinates before the existing one.
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(context->cr, &m);
}
