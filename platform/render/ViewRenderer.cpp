/*
 * Paints a layer tree into a cairo context, and turns a view into an image or an image into a PNG
 * file. drawLayer leaves out invisible layers, applies the geometry and passes on to
 * drawComposited, which handles opacity, and drawInside, which paints from back to front.
 * Sublayers and masks come back through drawLayer, so the recursion works in one layer's
 * coordinates at a time. renderView enters at drawComposited instead, which leaves out the root's
 * own position and transform. Matrix, clip and fill rule live in the cairo context, so the order
 * of saves, groups and restores matters.
 */
#include "platform/render/ViewRenderer.h"

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/CairoDrawing.h"
#include "platform/render/ViewContent.h"
#include "platform/uikit/drawing/CAGradientLayer.h"
#include "platform/uikit/drawing/CAShapeLayer.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/UIScreen.h"

namespace {

using namespace CairoDrawing;

// The layer's own coordinates → its superlayer's. A 3-D transform with perspective is
// projected: the affine map through the projected corners of the bounds.
void applyGeometry(cairo_t* cr, const CALayer& layer) {
    CGRect b = layer.bounds();
    CGPoint a = layer.anchorPoint();
    CGPoint pos = layer.position();
    CATransform3D t = layer.transform();
    // The anchor in the layer's own coordinates: bounds of 100 by 50 at the origin with anchor
    // (0.5, 0.5) give (50, 25). Moving to the position, transforming and then moving back by this
    // point makes the transform turn about the anchor and puts the anchor on the position.
    CGFloat ax = b.origin.x + a.x * b.size.width, ay = b.origin.y + a.y * b.size.height;
    cairo_translate(cr, pos.x, pos.y);
    if (!CATransform3DIsIdentity(t)) {
        cairo_matrix_t m;
        if (CATransform3DIsAffine(t)) {
            CGAffineTransform f = CATransform3DGetAffineTransform(t);
            cairo_matrix_init(&m, f.a, f.b, f.c, f.d, f.tx, f.ty);
        } else {
            auto project = [&t](CGFloat x, CGFloat y) {
                // The homogeneous divisor of the projection. It is kept off zero so that a corner
                // in the eye's plane gives a huge but finite point.
                CGFloat w = x * t.m14 + y * t.m24 + t.m44;
                if (std::fabs(w) < 1e-9) w = 1e-9;
                return CGPoint{(x * t.m11 + y * t.m21 + t.m41) / w, (x * t.m12 + y * t.m22 + t.m42) / w};
            };
            // At least one point each way, because the edge vectors below are divided by these
            // sizes and a layer may be empty.
            CGFloat w = std::max<CGFloat>(b.size.width, 1), h = std::max<CGFloat>(b.size.height, 1);
            CGFloat x0 = -a.x * w, y0 = -a.y * h;
            // Three corners settle an affine map, so the fourth is not projected: a trapezoid
            // comes out as the parallelogram of these three. The offset in the matrix is chosen so
            // that (x0, y0) lands exactly on p0.
            CGPoint p0 = project(x0, y0), px = project(x0 + w, y0), py = project(x0, y0 + h);
            CGFloat xx = (px.x - p0.x) / w, yx = (px.y - p0.y) / w, xy = (py.x - p0.x) / h, yy = (py.y - p0.y) / h;
            cairo_matrix_init(&m, xx, yx, xy, yy, p0.x - xx * x0 - xy * y0, p0.y - yx * x0 - yy * y0);
        }
        // A singular transform (a scale of zero) shows nothing.
        cairo_matrix_t probe = m;
        // The inversion overwrites its argument, so it is tried on a copy and m stays as built.
        if (cairo_matrix_invert(&probe) != CAIRO_STATUS_SUCCESS) {
            cairo_scale(cr, 0, 0);
            return;
        }
        cairo_transform(cr, &m);
    }
    cairo_translate(cr, -ax, -ay);
}

// Leaving out a layer leaves out its sublayers too, since they are reached through it.
bool invisible(const CALayer& layer) { return layer.hidden || layer.opacity <= 0; }

void drawShadow(cairo_t* cr, const CALayer& layer) {
    if (layer.shadowOpacity <= 0 || !layer.shadowColor) return;
    // The shadow follows the path or the background's rounded rectangle. A layer with neither
    // casts none, even when it has contents or sublayers.
    bool hasShape = layer.shadowPath || layer.backgroundColor;
    if (!hasShape) return;
    auto shape = [&] {
        cairo_new_path(cr);
        if (layer.shadowPath) addPath(cr, *layer.shadowPath);
        else addRoundedRect(cr, layer.bounds(), layer.cornerRadius);
    };
    cairo_save(cr);
    cairo_translate(cr, layer.shadowOffset.width, layer.shadowOffset.height);
    // Cairo has no blur: the core is filled and a soft edge of the radius is stroked round it.
    shape();
    setSource(cr, layer.shadowColor, layer.shadowOpacity * 0.6);
    cairo_fill(cr);
    if (layer.shadowRadius > 0) {
        for (int i = 3; i >= 1; --i) {
            shape();
            // A radius of 6 gives widths 12, 8 and 4, reaching 6, 4 and 2 points outwards. The
            // faint strokes overlap near the edge and thin out away from it. The path is built
            // anew each time because filling and stroking consume it.
            cairo_set_line_width(cr, layer.shadowRadius * 2 * i / 3);
            setSource(cr, layer.shadowColor, layer.shadowOpacity * 0.15);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void drawGradient(cairo_t* cr, const CAGradientLayer& g) {
    if (g.colors.empty()) return;
    CGRect b = g.bounds();
    auto at = [&b](CGPoint unit) { return CGPoint{b.origin.x + unit.x * b.size.width, b.origin.y + unit.y * b.size.height}; };
    CGPoint s = at(g.startPoint), e = at(g.endPoint);
    cairo_pattern_t* p;
    if (g.type == kCAGradientLayerRadial) {
        // The end point only sets the radius: from (0.5, 0.5) to (1, 1) in a 100 by 100 layer the
        // circle has radius 70.7 round the middle.
        CGFloat r = std::hypot(e.x - s.x, e.y - s.y);
        p = cairo_pattern_create_radial(s.x, s.y, 0, s.x, s.y, r);
    } else {
        p = cairo_pattern_create_linear(s.x, s.y, e.x, e.y);
    }
    size_t n = g.colors.size();
    for (size_t i = 0; i < n; ++i) {
        auto& c = g.colors[i];
        if (!c) continue;
        // Colours without a location are spread evenly: three of them get 0, 0.5 and 1. A single
        // colour takes 0, which avoids dividing by n - 1. A null colour is left out but still
        // counts in the spacing.
        double offset = i < g.locations.size() ? g.locations[i] : n == 1 ? 0 : static_cast<double>(i) / (n - 1);
        cairo_pattern_add_color_stop_rgba(p, offset, c->red(), c->green(), c->blue(), c->alpha());
    }
    cairo_set_source(cr, p);
    cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, b.size.height);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawShape(cairo_t* cr, const CAShapeLayer& s) {
    if (!s.path || s.path->isEmpty()) return;
    cairo_new_path(cr);
    addPath(cr, *s.path);
    if (setSource(cr, s.fillColor)) {
        cairo_set_fill_rule(cr, s.fillRule == kCAFillRuleEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // The path is kept for the stroke below; the last line of the function clears it.
        cairo_fill_preserve(cr);
    }
    if (s.strokeColor && s.lineWidth > 0 && s.strokeEnd > s.strokeStart) {
        cairo_set_line_width(cr, s.lineWidth);
        cairo_set_line_cap(cr, s.lineCap == kCALineCapRound    ? CAIRO_LINE_CAP_ROUND
                               : s.lineCap == kCALineCapSquare ? CAIRO_LINE_CAP_SQUARE
                                                               : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, s.lineJoin == kCALineJoinRound   ? CAIRO_LINE_JOIN_ROUND
                                : s.lineJoin == kCALineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                                 : CAIRO_LINE_JOIN_MITER);
        std::vector<double> dashes(s.lineDashPattern.begin(), s.lineDashPattern.end());
        // Cairo holds one dash setting, so a partial stroke takes it over and lineDashPattern is
        // not applied then.
        bool partial = s.strokeStart > 0 || s.strokeEnd < 1;
        if (partial) {
            // A stroke range is a dash over the path's length.
            cairo_path_t* flat = cairo_copy_path_flat(cr);
            double length = 0, lx = 0, ly = 0, sx = 0, sy = 0;
            // Each element's length counts its header and its points, so this steps from header to
            // header. Flattening has turned curves into lines, which leaves straight distances to
            // add up.
            for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
                auto& h = flat->data[i].header;
                if (h.type == CAIRO_PATH_MOVE_TO) {
                    lx = sx = flat->data[i + 1].point.x;
                    ly = sy = flat->data[i + 1].point.y;
                } else if (h.type == CAIRO_PATH_LINE_TO) {
                    double x = flat->data[i + 1].point.x, y = flat->data[i + 1].point.y;
                    length += std::hypot(x - lx, y - ly);
                    lx = x, ly = y;
                } else if (h.type == CAIRO_PATH_CLOSE_PATH) {
                    length += std::hypot(sx - lx, sy - ly);
                    lx = sx, ly = sy;
                }
            }
            cairo_path_destroy(flat);
            double start = std::clamp<double>(s.strokeStart, 0, 1) * length;
            double end = std::clamp<double>(s.strokeEnd, 0, 1) * length;
            double on[2] = {std::max(end - start, 1e-6), length + 1};
            cairo_set_dash(cr, on, 2, -start);
        } else if (!dashes.empty()) {
            cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), s.lineDashPhase);
        }
        if (setSource(cr, s.strokeColor)) cairo_stroke_preserve(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_new_path(cr);
}

void drawContents(cairo_t* cr, const CALayer& layer) {
    if (!layer.contents) return;
    // Gravities not named here stretch the contents to the bounds.
    UIViewContentMode mode = layer.contentsGravity == kCAGravityResizeAspect       ? UIViewContentModeScaleAspectFit
                             : layer.contentsGravity == kCAGravityResizeAspectFill ? UIViewContentModeScaleAspectFill
                             : layer.contentsGravity == kCAGravityCenter           ? UIViewContentModeCenter
                                                                                   : UIViewContentModeScaleToFill;
    drawImage(cr, layer.contents, layer.bounds(), mode);
}

void drawBorder(cairo_t* cr, const CALayer& layer) {
    if (layer.borderWidth <= 0 || !layer.borderColor) return;
    CGFloat w = layer.borderWidth;
    // The border lies inside the bounds, following the rounded corners.
    cairo_new_path(cr);
    addRoundedRect(cr, layer.bounds(), layer.cornerRadius);
    // Under the even-odd rule the two outlines leave the ring between them. A radius of 10 with a
    // width of 3 gives an inner radius of 7; a border wider than the radius gets square inner
    // corners.
    addRoundedRect(cr, CGRectInset(layer.bounds(), w, w), std::max<CGFloat>(0, layer.cornerRadius - w));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setSource(cr, layer.borderColor);
    cairo_fill(cr);
    // The border is drawn after drawInside has restored its state, so the fill rule is set back by
    // hand here.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawOwnContent(cairo_t* cr, const CALayer& layer) {
    if (auto* g = dynamic_cast<const CAGradientLayer*>(&layer)) drawGradient(cr, *g);
    drawContents(cr, layer);
    if (auto* s = dynamic_cast<const CAShapeLayer*>(&layer)) drawShape(cr, *s);
    if (auto view = layer.delegate.lock()) {
        // The view's content belongs to its main layer. Without this test another layer with the
        // same view as delegate would draw it a second time.
        if (view->layer().get() == &layer) ViewContent::draw(cr, *view);
    }
}

void drawSublayers(cairo_t* cr, const CALayer& layer) {
    // Sorting a copy leaves the layer's own list as it was, and the stable sort keeps list order
    // among equal zPosition values.
    std::vector<Ref<CALayer>> order(layer.sublayers());
    std::stable_sort(order.begin(), order.end(),
                     [](const Ref<CALayer>& a, const Ref<CALayer>& b) { return a->zPosition < b->zPosition; });
    for (auto& sub : order) ViewRenderer::drawLayer(cr, sub);
}

// Everything of the layer in its own coordinates, the geometry already applied.
void drawInside(cairo_t* cr, const Ref<CALayer>& layer) {
    // The shadow comes before the mask's group and the clip, so neither cuts it off.
    drawShadow(cr, *layer);
    bool masked = layer->mask != nullptr;
    if (masked) cairo_push_group(cr);
    if (setSource(cr, layer->backgroundColor)) {
        cairo_new_path(cr);
        addRoundedRect(cr, layer->bounds(), layer->cornerRadius);
        cairo_fill(cr);
    }
    cairo_save(cr);
    if (layer->masksToBounds) {
        cairo_new_path(cr);
        addRoundedRect(cr, layer->bounds(), layer->cornerRadius);
        cairo_clip(cr);
    }
    drawOwnContent(cr, *layer);
    drawSublayers(cr, *layer);
    cairo_restore(cr);
    // Outside the clip and after the sublayers, so the border lies over them.
    drawBorder(cr, *layer);
    if (masked) {
        cairo_pattern_t* content = cairo_pop_group(cr);
        // The mask's alpha is what shows of the content.
        cairo_push_group(cr);
        // The mask is placed by its own geometry in this layer's coordinates. A hidden mask leaves
        // an empty group, and then nothing of the content shows.
        ViewRenderer::drawLayer(cr, layer->mask);
        cairo_pattern_t* alpha = cairo_pop_group(cr);
        cairo_set_source(cr, content);
        cairo_mask(cr, alpha);
        cairo_pattern_destroy(alpha);
        cairo_pattern_destroy(content);
    }
}

void drawComposited(cairo_t* cr, const Ref<CALayer>& layer) {
    if (layer->opacity < 1) {
        // Opacity applies to the layer and its sublayers as one picture.
        cairo_push_group(cr);
        // Painting into a group first keeps overlapping sublayers from showing through each other,
        // as they would if each were faded by itself.
        drawInside(cr, layer);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, std::clamp<double>(layer->opacity, 0, 1));
    } else {
        drawInside(cr, layer);
    }
}

}  // namespace

void ViewRenderer::drawLayer(cairo_t* cr, const Ref<CALayer>& layer) {
    if (!layer || invisible(*layer)) return;
    cairo_save(cr);
    applyGeometry(cr, *layer);
    drawComposited(cr, layer);
    cairo_restore(cr);
}

Ref<UIImage> ViewRenderer::renderView(const Ref<UIView>& view, CGFloat scale) {
    if (!view) return nullptr;
    if (scale <= 0) scale = UIScreen::mainScreen()->scale();
    ViewContent::prepare(*view);
    CGRect b = view->bounds();
    // Rounded to whole pixels: 20.5 points at scale 2 make 41. Empty bounds still give a picture
    // of one pixel.
    int w = std::max(1, static_cast<int>(std::lround(b.size.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(b.size.height * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    // The view itself without its position and transform: its bounds fill the picture.
    const Ref<CALayer>& layer = view->layer();
    // An invisible view gives a fully transparent picture, not a null one.
    if (!invisible(*layer)) {
        // Bounds need not start at zero: with an origin of (0, 300) the content at y 300 comes to
        // the top edge.
        cairo_translate(cr, -b.origin.x, -b.origin.y);
        drawComposited(cr, layer);
    }
    cairo_destroy(cr);
    Ref<UIImage> image = imageOfSurface(surface, scale);
    cairo_surface_destroy(surface);
    return image;
}

bool ViewRenderer::writePNG(const Ref<UIImage>& image, const std::string& path) {
    Bytes png = UIImagePNGRepresentation(image);
    if (png.empty() || path.empty()) return false;
    // The process id keeps two processes writing the same picture out of each other's temporary
    // file.
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // The call stands before "&& ok" so that flushing and closing happen even after a failed
    // write.
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    // The rename replaces the target in one step, so a reader finds the old picture or the whole
    // new one, not half of it.
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
