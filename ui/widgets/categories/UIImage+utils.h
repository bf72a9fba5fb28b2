#pragma once
// Images drawn in code: one-colour and rounded button backgrounds (the smallest image that
// keeps the corners, resizable), bordered frames, pressed-state veils, tints, alpha, masks,
// view captures and the pop-up bubble with an arrow on one edge.
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/views/UIView.h"

// A rounded rectangle whose corners are quadratic curves with the corner as control point;
// open at its end (the caller closes or strokes it as it is).
Ref<UIBezierPath> CreateRoundedRectPath(CGFloat x, CGFloat y, CGFloat width, CGFloat height, CGFloat radius);

namespace UIImage_utils {
// Bubble edges.
constexpr unsigned long kPopEdgeTop = 1, kPopEdgeLeft = 2, kPopEdgeBottom = 4, kPopEdgeRight = 8;

// One point of the colour, resizable with zero insets; the frame is not used.
Ref<UIImage> buttonImageFromColor(const Ref<UIColor>& color, CGRect frame);
Ref<UIImage> imageWithColor(const Ref<UIColor>& color);
// None for an empty size.
Ref<UIImage> imageWithColor(const Ref<UIColor>& color, CGSize size);
// (2r + 1) x 2r, resizable with insets r + 0.5, r + 0.5, r, r; none for r = 0.
Ref<UIImage> imageWithColor(const Ref<UIColor>& color, CGFloat cornerRadius);

// The image inside a rounded border, resizable with insets r (half the size when r = 0).
Ref<UIImage> imageWithBorderColor(const Ref<UIImage>& image, const Ref<UIColor>& borderColor, CGFloat borderWidth,
                                  CGFloat cornerRadius);
Ref<UIImage> imageWithBorderColor(const Ref<UIImage>& image, const Ref<UIColor>& borderColor, CGFloat cornerRadius);
// A filled square of side 2r + 3 inside the border.
Ref<UIImage> imageWithBorderColor(const Ref<UIColor>& borderColor, CGFloat borderWidth, const Ref<UIColor>& innerColor,
                                  CGFloat cornerRadius);
Ref<UIImage> imageWithBorderColor(const Ref<UIColor>& borderColor, const Ref<UIColor>& innerColor, CGFloat cornerRadius);
Ref<UIImage> imageWithBorderColor(const Ref<UIColor>& borderColor, CGFloat cornerRadius);

Ref<UIImage> roundedRectangleImage(CGSize size, const Ref<UIColor>& color, const Ref<UIColor>& borderColor, CGFloat borderWidth,
                                   CGFloat cornerRadius);
Ref<UIImage> imageWithView(const Ref<UIView>& view);
// A 1-point rectangle of the colour, `borderSize` whole points (plus 2 with the shadow) in
// from the image's size grown by them on every side; the image itself is not drawn.
Ref<UIImage> imageWithColoredBorder(const Ref<UIImage>& image, unsigned long borderSize, const Ref<UIColor>& borderColor,
                                    bool withShadow);

// Pressed states: a 46 % black (or 50 % white) veil over the opaque pixels only.
Ref<UIImage> highlightImage(const Ref<UIImage>& image);
Ref<UIImage> highlightWhiteImage(const Ref<UIImage>& image);

// The colour filled over the image with the blend mode (a CGBlendMode number; source-atop by default).
Ref<UIImage> imageWithTintColor(const Ref<UIImage>& image, const Ref<UIColor>& tintColor);
Ref<UIImage> imageWithTintColor(const Ref<UIImage>& image, const Ref<UIColor>& tintColor, int blendMode);
// An alpha outside 0...1 is taken as 0.5.
Ref<UIImage> imageByApplyingAlpha(const Ref<UIImage>& image, CGFloat alpha);
Ref<UIImage> renderAtSize(const Ref<UIImage>& image, CGSize size);
// The image covering the mask (proportions kept, centred), cut out by the mask's alpha; scale 1.
Ref<UIImage> maskWithImage(const Ref<UIImage>& image, const Ref<UIImage>& mask);
// The image's shape filled with the colour; scale 1.
Ref<UIImage> maskWithColor(const Ref<UIImage>& image, const Ref<UIColor>& color);
Ref<UIImage> grayImage(const Ref<UIImage>& image);

// The pop-up bubble: a rounded body and a triangle arrow on the edge (1 top, 2 left, 4 bottom,
// 8 right) whose middle is the edge's middle moved by `offset`. Any other edge: transparent.
Ref<UIImage> arrowPopBgImage(const Ref<UIImage>& image, CGSize size, const Ref<UIColor>& backgroudColor, CGFloat cornerRadius,
                             CGSize arrowSize, unsigned long edge, CGFloat offset);
Ref<UIImage> getPopBgRoundedRectImagePath(const Ref<UIImage>& image, CGSize size, const Ref<UIColor>& backgroudColor,
                                          CGFloat cornerRadius, CGSize arrowSize, unsigned long edge);
Ref<UIImage> getPopBgRoundedRectImagePath(const Ref<UIImage>& image, CGSize size, const Ref<UIColor>& backgroudColor,
                                          CGFloat cornerRadius);
// The arrow pointing out of the edge, filling the canvas of `size`.
Ref<UIImage> getPopBgArrowImagePath(const Ref<UIImage>& image, CGSize size, const Ref<UIColor>& backgroudColor,
                                    unsigned long edge);
}  // namespace UIImage_utils
