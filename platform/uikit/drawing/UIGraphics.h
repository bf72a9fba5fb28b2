#pragma once
// Image drawing contexts on cairo: begin one of a size and scale, draw paths, images and
// rectangles into it with the current fill and stroke colours, take the image, end it.

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"

struct UIGraphicsContext;
using CGContextRef = UIGraphicsContext*;

// scale 0 means the screen's scale.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
void UIGraphicsBeginImageContext(CGSize size);
CGContextRef UIGraphicsGetCurrentContext();
Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext();
void UIGraphicsEndImageContext();

// Drawing into the current context (no context: nothing happens).
void UIGraphicsSetFillColor(const Ref<UIColor>& color);    // [color setFill]
void UIGraphicsSetStrokeColor(const Ref<UIColor>& color);  // [color setStroke]
void UIRectFill(CGRect rect);
void UIGraphicsFillPath(const Ref<UIBezierPath>& path);            // [path fill]
void UIGraphicsStrokePath(const Ref<UIBezierPath>& path);          // [path stroke]
void UIGraphicsDrawImage(const Ref<UIImage>& image, CGRect rect);  // [image drawInRect:]
// [image drawInRect:blendMode:alpha:]; the mode is a CGBlendMode number.
void UIGraphicsDrawImage(const Ref<UIImage>& image, CGRect rect, int blendMode, CGFloat alpha);
// UIRectFillUsingBlendMode: the fill colour over the rectangle with the mode.
void UIRectFillUsingBlendMode(CGRect rect, int blendMode);
