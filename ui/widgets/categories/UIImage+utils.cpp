/*
 * Makes and alters images by drawing: flat fills, stretchable rounded and bordered backgrounds,
 * tints, masks and bubble shapes with an arrow. Nearly all of it goes through drawCanvas, which
 * opens a transparent canvas, runs the caller's drawing and returns the result. Several shorter
 * overloads fill in defaults and call a fuller one. The scale passed along matters: 0 follows the
 * screen, the image's own keeps its resolution, and 1 makes one pixel per point.
 */
#include "ui/widgets/categories/UIImage+utils.h"

#include <cmath>
#include <functional>

#include "foundation/kit/categories/UIImage+VXCKUitls.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIScreen.h"

// Goes round clockwise from just right of the top left corner and ends where it began. A corner is
// a quadratic curve pulled towards the square corner point, slightly different from a circular
// arc. The radius has to stay within half the shorter side or the straight parts run backwards: 10
// wide with radius 2, the top runs from x + 2 to x + 8.
Ref<UIBezierPath> CreateRoundedRectPath(CGFloat x, CGFloat y, CGFloat width, CGFloat height, CGFloat radius) {
    auto path = UIBezierPath::bezierPath();
    path->moveToPoint({x + radius, y});
    path->addLineToPoint({x + width - radius, y});
    path->addQuadCurveToPoint({x + width, y + radius}, {x + width, y});
    path->addLineToPoint({x + width, y + height - radius});
    path->addQuadCurveToPoint({x + width - radius, y + height}, {x + width, y + height});
    path->addLineToPoint({x + radius, y + height});
    path->addQuadCurveToPoint({x, y + height - radius}, {x, y + height});
    path->addLineToPoint({x, y + radius});
    path->addQuadCurveToPoint({x + radius, y}, {x, y});
    return path;
}

namespace UIImage_utils {
namespace {
// Draws into a transparent canvas of the size (scale 0: the screen's) and returns its image;
// none for an empty size or an unusable scale.
Ref<UIImage> drawCanvas(CGSize size, CGFloat scale, const std::function<void(CGContextRef)>& body) {
    // Negated comparisons also turn away a NaN width or height. The body is not run then.
    if (!(size.width > 0) || !(size.height > 0) || scale < 0) return nullptr;
    UIGraphicsBeginImageContextWithOptions(size, false, scale);
    body(UIGraphicsGetCurrentContext());
    auto result = UIGraphicsGetImageFromCurrentImageContext();
    // Pairs with the begin above, after the image is taken; canvases nest, and a missing end would
    // leave later drawing on this one.
    UIGraphicsEndImageContext();
    return result;
}

CGRect wholeRect(CGSize size) { return {{0, 0}, size}; }

// The colour wherever the image has coverage, weighted by its alpha: the same as clipping to
// the image as a mask and filling.
Ref<UIImage> colourThroughAlpha(const Ref<UIImage>& image, const Ref<UIColor>& color, CGFloat scale) {
    if (!image) return nullptr;
    CGSize size = image->size();
    return drawCanvas(size, scale, [&](CGContextRef) {
        UIGraphicsSetFillColor(color);
        UIRectFill(wholeRect(size));
        // Keeps the fill in proportion to the image's alpha: a colour at 0.46 over a
        // half-transparent pixel ends at 0.23.
        UIGraphicsDrawImage(image, wholeRect(size), kCGBlendModeDestinationIn, 1);
    });
}

Ref<UIImage> veiled(const Ref<UIImage>& image, const Ref<UIColor>& veil) {
    auto shade = colourThroughAlpha(image, veil, image ? image->scale() : 0);
    if (!shade) return nullptr;
    CGSize size = image->size();
    return drawCanvas(size, image->scale(), [&](CGContextRef) {
        UIGraphicsDrawImage(image, wholeRect(size));
        // The shade has the image's own outline, so transparent parts stay clear, while an opaque
        // pixel of 200 under black at 0.46 drops to 108.
        UIGraphicsDrawImage(shade, wholeRect(size));
    });
}

bool isBubbleEdge(unsigned long edge) {
    return edge == kPopEdgeTop || edge == kPopEdgeLeft || edge == kPopEdgeBottom || edge == kPopEdgeRight;
}
}  // namespace

Ref<UIImage> buttonImageFromColor(const Ref<UIColor>& color, CGRect) { return imageWithColor(color); }

Ref<UIImage> imageWithColor(const Ref<UIColor>& color) {
    auto image = imageWithColor(color, CGSizeMake(1, 1));
    return image ? image->resizableImageWithCapInsets(UIEdgeInsetsMake(0, 0, 0, 0)) : nullptr;
}

Ref<UIImage> imageWithColor(const Ref<UIColor>& color, CGSize size) {
    return drawCanvas(size, 0, [&](CGContextRef c) {
        CGContextSetFillColorWithColor(c, color);
        CGContextFillRect(c, wholeRect(size));
    });
}

Ref<UIImage> imageWithColor(const Ref<UIColor>& color, CGFloat r) {
    // Two half circles with one point between them: r = 4 makes 9 by 8, and the side caps of 4.5
    // and 4 leave half a point to stretch across. With r = 0 there is no height and so no image.
    CGSize size{2 * r + 1, 2 * r};
    auto image = drawCanvas(size, 0, [&](CGContextRef) {
        auto path = UIBezierPath::bezierPathWithRoundedRect(wholeRect(size), r);
        path->lineWidth = 0;
        UIGraphicsSetFillColor(color);
        UIGraphicsSetStrokeColor(color);
        UIGraphicsFillPath(path);
        UIGraphicsStrokePath(path);
    });
    return image ? image->resizableImageWithCapInsets(UIEdgeInsetsMake(r + 0.5, r + 0.5, r, r)) : nullptr;
}

Ref<UIImage> imageWithBorderColor(const Ref<UIImage>& image, const Ref<UIColor>& borderColor, CGFloat b, CGFloat r) {
    if (!image) return nullptr;
    CGSize inner = image->size();
    // The border is added outside the image: 20 wide with b = 2 becomes 24.
    CGSize size{inner.width + 2 * b, inner.height + 2 * b};
    auto framed = drawCanvas(size, 0, [&](CGContextRef c) {
        CGContextSaveGState(c);
        CGContextAddPath(c, CreateRoundedRectPath(0, 0, size.width, size.height, r));
        // Clipping comes before the drawing so that the image's corners are cut to the outline
        // too; it also uses up the path, leaving the stroke below to start a new one.
        CGContextClip(c);
        UIGraphicsDrawImage(image, CGRectMake(b, b, inner.width, inner.height));
        // A stroke lies half on either side of its path, so a path b / 2 in covers the outer b
        // points: for b = 2 it runs at 1 and paints 0 to 2.
        CGContextAddPath(c, CreateRoundedRectPath(b / 2, b / 2, size.width - b, size.height - b, r));
        CGContextSetLineWidth(c, b);
        CGContextSetStrokeColorWithColor(c, borderColor);
        CGContextStrokePath(c);
        CGContextRestoreGState(c);
    });
    if (!framed) return nullptr;
    // Caps of r hold the corners unstretched. Without corners the caps split the whole image in
    // halves.
    UIEdgeInsets insets = r != 0 ? UIEdgeInsetsMake(r, r, r, r)
                                 : UIEdgeInsetsMake(size.height / 2, size.width / 2, size.height / 2, size.width / 2);
    return framed->resizableImageWithCapInsets(insets);
}

Ref<UIImage> imageWithBorderColor(const Ref<UIImage>& image, const Ref<UIColor>& borderColor, CGFloat cornerRadius) {
    return imageWithBorderColor(image, borderColor, 1, cornerRadius);
}

Ref<UIImage> imageWithBorderColor(const Ref<UIColor>& borderColor, CGFloat borderWidth, const Ref<UIColor>& innerColor,
                                  CGFloat cornerRadius) {
    // Leaves a middle between the caps: radius 5 gives 13, a border of 1 makes it 15, and caps of
    // 5 on both sides leave 5 to stretch.
    CGFloat side = 2 * cornerRadius + 3;
    return imageWithBorderColor(imageWithColor(innerColor, CGSizeMake(side, side)), borderColor, borderWidth, cornerRadius);
}

Ref<UIImage> imageWithBorderColor(const Ref<UIColor>& borderColor, const Ref<UIColor>& innerColor, CGFloat cornerRadius) {
    return imageWithBorderColor(borderColor, 1, innerColor, cornerRadius);
}

Ref<UIImage> imageWithBorderColor(const Ref<UIColor>& borderColor, CGFloat cornerRadius) {
    return imageWithBorderColor(borderColor, UIColor::clearColor(), cornerRadius);
}

// Lets a layer do the drawing and renders its view. A layer's border lies inside its bounds, so
// the result keeps the given size, unlike the bordered images above, and no stretch caps are set
// on it.
Ref<UIImage> roundedRectangleImage(CGSize size, const Ref<UIColor>& color, const Ref<UIColor>& borderColor, CGFloat borderWidth,
                                   CGFloat cornerRadius) {
    auto view = make<UIImageView>(CGRectMake(0, 0, size.width, size.height));
    auto& layer = view->layer();
    layer->cornerRadius = cornerRadius;
    layer->masksToBounds = true;
    layer->borderWidth = borderWidth;
    layer->borderColor = borderColor;
    layer->backgroundColor = color;
    return imageWithView(view);
}

Ref<UIImage> imageWithView(const Ref<UIView>& view) {
    if (!view || !(view->bounds().size.width > 0) || !(view->bounds().size.height > 0)) return nullptr;
    return ViewRenderer::renderView(view, 0);
}

Ref<UIImage> imageWithColoredBorder(const Ref<UIImage>& image, unsigned long borderSize, const Ref<UIColor>& borderColor,
                                    bool withShadow) {
    if (!image) return nullptr;
    CGFloat n = static_cast<CGFloat>(borderSize), s = withShadow ? 2 : 0;
    // Cut to whole pixels, as the canvas has scale 1: 100 wide with a border of 3 and shadow gives
    // 100 + 6 + 4 = 110.
    CGSize size{std::floor(image->size().width + 2 * n + 2 * s), std::floor(image->size().height + 2 * n + 2 * s)};
    return drawCanvas(size, 1, [&](CGContextRef c) {
        CGContextSetStrokeColorWithColor(c, borderColor);
        CGContextSetLineWidth(c, 1);
        CGContextStrokeRect(c, CGRectMake(s, s, size.width - 2 * s, size.height - 2 * s));
    });
}

Ref<UIImage> highlightImage(const Ref<UIImage>& image) {
    return veiled(image, UIColor::blackColor()->colorWithAlphaComponent(0.46));
}

Ref<UIImage> highlightWhiteImage(const Ref<UIImage>& image) {
    return veiled(image, UIColor::whiteColor()->colorWithAlphaComponent(0.5));
}

Ref<UIImage> imageWithTintColor(const Ref<UIImage>& image, const Ref<UIColor>& tintColor) {
    // Source-atop paints the tint where the image has coverage and leaves its transparency as it
    // was.
    return imageWithTintColor(image, tintColor, kCGBlendModeSourceAtop);
}

Ref<UIImage> imageWithTintColor(const Ref<UIImage>& image, const Ref<UIColor>& tintColor, int blendMode) {
    if (!image) return nullptr;
    CGSize size = image->size();
    return drawCanvas(size, image->scale(), [&](CGContextRef) {
        UIGraphicsDrawImage(image, wholeRect(size));
        UIGraphicsSetFillColor(tintColor);
        // The fill spans the whole rectangle, so a mode that ignores the image's alpha also
        // colours its transparent parts.
        UIRectFillUsingBlendMode(wholeRect(size), blendMode);
    });
}

Ref<UIImage> imageByApplyingAlpha(const Ref<UIImage>& image, CGFloat alpha) {
    if (!image) return nullptr;
    // An alpha out of range is replaced, not clamped: 1.2 becomes 0.5, not 1.
    if (alpha < 0 || alpha > 1) alpha = 0.5;
    CGSize size = image->size();
    // The platform's images draw upright here, so no flip is needed.
    return drawCanvas(size, 0, [&](CGContextRef) { UIGraphicsDrawImage(image, wholeRect(size), kCGBlendModeMultiply, alpha); });
}

Ref<UIImage> renderAtSize(const Ref<UIImage>& image, CGSize size) {
    if (!image) return nullptr;
    // The size counts in pixels, and the image is stretched to it without keeping its proportions.
    return drawCanvas(size, 1, [&](CGContextRef) { UIGraphicsDrawImage(image, wholeRect(size)); });
}

Ref<UIImage> maskWithImage(const Ref<UIImage>& image, const Ref<UIImage>& mask) {
    if (!image || !mask || !mask->bitmap()) return nullptr;
    CGFloat width = image->size().width, height = image->size().height;
    CGFloat maskWidth = mask->bitmap()->width, maskHeight = mask->bitmap()->height;
    if (!(width > 0) || !(height > 0)) return nullptr;
    // The image covers the mask and keeps its proportions.
    CGFloat factor = maskWidth / width;
    // A 200 by 100 image over a 50 by 50 mask: 50 / 200 = 0.25 makes it 25 high, too low, so 50 /
    // 100 = 0.5 is taken, and the 100 by 50 result is drawn from x = -25 to centre it.
    if (factor * height < maskHeight) factor = maskHeight / height;
    CGSize canvas{maskWidth, maskHeight};
    return drawCanvas(canvas, 1, [&](CGContextRef) {
        UIGraphicsDrawImage(image, CGRectMake(-(factor * width - maskWidth) / 2, -(factor * height - maskHeight) / 2,
                                              factor * width, factor * height));
        // The mask counts by its alpha, not its brightness.
        UIGraphicsDrawImage(mask, wholeRect(canvas), kCGBlendModeDestinationIn, 1);
    });
}

Ref<UIImage> maskWithColor(const Ref<UIImage>& image, const Ref<UIColor>& color) { return colourThroughAlpha(image, color, 1); }

Ref<UIImage> grayImage(const Ref<UIImage>& image) { return UIImage_VXCKUitls::vxck_grayImage(image); }

Ref<UIImage> getPopBgRoundedRectImagePath(const Ref<UIImage>&, CGSize size, const Ref<UIColor>& backgroudColor,
                                          CGFloat cornerRadius, CGSize arrowSize, unsigned long edge) {
    CGFloat width = size.width;
    if (edge == kPopEdgeTop || edge == kPopEdgeBottom) width -= arrowSize.height;
    else if (edge == kPopEdgeLeft || edge == kPopEdgeRight) width -= arrowSize.width;
    CGSize canvas{width, size.height};
    return drawCanvas(canvas, 0, [&](CGContextRef) {
        UIGraphicsSetFillColor(backgroudColor);
        UIGraphicsFillPath(UIBezierPath::bezierPathWithRoundedRect(wholeRect(canvas), cornerRadius));
    });
}

Ref<UIImage> getPopBgRoundedRectImagePath(const Ref<UIImage>& image, CGSize size, const Ref<UIColor>& backgroudColor,
                                          CGFloat cornerRadius) {
    // A zero arrow takes nothing off the width, so the rectangle fills the size whatever the edge.
    return getPopBgRoundedRectImagePath(image, size, backgroudColor, cornerRadius, CGSizeZero, 0);
}

// The tip is the middle of the named edge and the base fills the opposite one: 12 by 6 at the top
// gives (6, 0), (12, 6) and (0, 6).
Ref<UIImage> getPopBgArrowImagePath(const Ref<UIImage>&, CGSize size, const Ref<UIColor>& backgroudColor, unsigned long edge) {
    CGFloat w = size.width, h = size.height;
    return drawCanvas(size, 0, [&](CGContextRef) {
        if (!isBubbleEdge(edge)) return;
        auto arrow = UIBezierPath::bezierPath();
        switch (edge) {
            case kPopEdgeTop:
                arrow->moveToPoint({w / 2, 0});
                arrow->addLineToPoint({w, h});
                arrow->addLineToPoint({0, h});
                break;
            case kPopEdgeBottom:
                arrow->moveToPoint({w / 2, h});
                arrow->addLineToPoint({w, 0});
                arrow->addLineToPoint({0, 0});
                break;
            case kPopEdgeLeft:
                arrow->moveToPoint({0, h / 2});
                arrow->addLineToPoint({w, 0});
                arrow->addLineToPoint({w, h});
                break;
            default:
                arrow->moveToPoint({w, h / 2});
                arrow->addLineToPoint({0, 0});
                arrow->addLineToPoint({0, h});
                break;
        }
        arrow->closePath();
        UIGraphicsSetFillColor(backgroudColor);
        UIGraphicsFillPath(arrow);
    });
}

Ref<UIImage> arrowPopBgImage(const Ref<UIImage>& image, CGSize size, const Ref<UIColor>& backgroudColor, CGFloat cornerRadius,
                             CGSize arrowSize, unsigned long edge, CGFloat offset) {
    CGFloat w = size.width, h = size.height, aw = arrowSize.width, ah = arrowSize.height;
    return drawCanvas(size, 0, [&](CGContextRef) {
        if (!isBubbleEdge(edge)) return;
        // Body and arrow are drawn on nested canvases of their own, closed again before anything
        // is drawn here.
        auto body = getPopBgRoundedRectImagePath(image, size, backgroudColor, cornerRadius, arrowSize, edge);
        bool across = edge == kPopEdgeTop || edge == kPopEdgeBottom;
        // The arrow lies aw along its edge and ah away from it.
        auto arrow = getPopBgArrowImagePath(image, across ? CGSizeMake(aw, ah) : CGSizeMake(ah, aw), backgroudColor, edge);
        CGRect arrowRect, bodyRect;
        switch (edge) {
            case kPopEdgeTop:
                // Counted from the edge's middle: w = 100, aw = 12 and offset 10 give 44 + 10 =
                // 54. The offset is not limited, so beyond 44 the arrow runs off the canvas.
                arrowRect = CGRectMake((w - aw) / 2 + offset, 0, aw, ah);
                // Starts where the arrow's base ends, so the two meet without overlap.
                bodyRect = CGRectMake(0, ah, w, h - ah);
                break;
            case kPopEdgeBottom:
                arrowRect = CGRectMake((w - aw) / 2 + offset, h - ah, aw, ah);
                bodyRect = CGRectMake(0, 0, w, h - ah);
                break;
            case kPopEdgeLeft:
                arrowRect = CGRectMake(0, (h - aw) / 2 + offset, ah, aw);
                bodyRect = CGRectMake(ah, 0, w - ah, h);
                break;
            default:
                arrowRect = CGRectMake(w - ah, (h - aw) / 2 + offset, ah, aw);
                bodyRect = CGRectMake(0, 0, w - ah, h);
                break;
        }
        UIGraphicsDrawImage(arrow, arrowRect);
        UIGraphicsDrawImage(body, bodyRect);
    });
}
}  // namespace UIImage_utils
