#pragma once
// Core Graphics drawing on the current image context (UIGraphics.h): graphics state, colours,
// line width, paths built point by point, filling, stroking, clipping and the transform.
// Coordinates are UIKit's (origin top left). A null context draws nothing.

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/drawing/UIGraphics.h"

// The platform's numbering; Plus Darker has no cairo operator and draws as Normal.
enum CGBlendMode {
    kCGBlendModeNormal = 0,
    kCGBlendModeMultiply,
    kCGBlendModeScreen,
    kCGBlendModeOverlay,
    kCGBlendModeDarken,
    kCGBlendModeLighten,
    kCGBlendModeColorDodge,
    kCGBlendModeColorBurn,
    kCGBlendModeSoftLight,
    kCGBlendModeHardLight,
    kCGBlendModeDifference,
    kCGBlendModeExclusion,
    kCGBlendModeHue,
    kCGBlendModeSaturation,
    kCGBlendModeColor,
    kCGBlendModeLuminosity,
    kCGBlendModeClear,
    kCGBlendModeCopy,
    kCGBlendModeSourceIn,
    kCGBlendModeSourceOut,
    kCGBlendModeSourceAtop,
    kCGBlendModeDestinationOver,
    kCGBlendModeDestinationIn,
    kCGBlendModeDestinationOut,
    kCGBlendModeDestinationAtop,
    kCGBlendModeXOR,
    kCGBlendModePlusDarker,
    kCGBlendModePlusLighter,
};

enum CGPathDrawingMode { kCGPathFill, kCGPathEOFill, kCGPathStroke, kCGPathFillStroke, kCGPathEOFillStroke };

void CGContextSaveGState(CGContextRef c);
void CGContextRestoreGState(CGContextRef c);

void CGContextSetFillColorWithColor(CGContextRef c, const Ref<UIColor>& color);
void CGContextSetStrokeColorWithColor(CGContextRef c, const Ref<UIColor>& color);
void CGContextSetRGBFillColor(CGContextRef c, CGFloat r, CGFloat g, CGFloat b, CGFloat a);
void CGContextSetRGBStrokeColor(CGContextRef c, CGFloat r, CGFloat g, CGFloat b, CGFloat a);
void CGContextSetLineWidth(CGContextRef c, CGFloat width);
void CGContextSetAlpha(CGContextRef c, CGFloat alpha);
// Applies to every later fill, stroke and image drawn; kept with the graphics state.
void CGContextSetBlendMode(CGContextRef c, CGBlendMode mode);

void CGContextBeginPath(CGContextRef c);
void CGContextMoveToPoint(CGContextRef c, CGFloat x, CGFloat y);
void CGContextAddLineToPoint(CGContextRef c, CGFloat x, CGFloat y);
void CGContextAddCurveToPoint(CGContextRef c, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x, CGFloat cp2y, CGFloat x, CGFloat y);
void CGContextAddQuadCurveToPoint(CGContextRef c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y);
// Angles in radians; clockwise as the platform counts it in its unflipped space, so 0 draws
// clockwise on screen.
void CGContextAddArc(CGContextRef c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle, int clockwise);
void CGContextAddRect(CGContextRef c, CGRect rect);
void CGContextAddEllipseInRect(CGContextRef c, CGRect rect);
void CGContextAddPath(CGContextRef c, const Ref<UIBezierPath>& path);
void CGContextClosePath(CGContextRef c);

// Each of these uses up the current path.
void CGContextFillPath(CGContextRef c);
void CGContextEOFillPath(CGContextRef c);
void CGContextStrokePath(CGContextRef c);
void CGContextDrawPath(CGContextRef c, CGPathDrawingMode mode);
void CGContextClip(CGContextRef c);

void CGContextFillRect(CGContextRef c, CGRect rect);
void CGContextStrokeRect(CGContextRef c, CGRect rect);
void CGContextClearRect(CGContextRef c, CGRect rect);
void CGContextFillEllipseInRect(CGContextRef c, CGRect rect);
void CGContextClipToRect(CGContextRef c, CGRect rect);

// A shadow under every later fill, stroke and image: their alpha blurred by `blur`, offset in
// the base space (UIKit's y down in image contexts, y up in bitmap contexts), in the colour.
// Kept with the graphics state; a nil or clear colour turns it off.
void CGContextSetShadowWithColor(CGContextRef c, CGSize offset, CGFloat blur, const Ref<UIColor>& color);
// The same in black at one third alpha.
void CGContextSetShadow(CGContextRef c, CGSize offset, CGFloat blur);
// Later drawing goes into a layer of its own, clear at first, until the matching end call
// composites it onto what lies below as one picture, with the alpha, shadow and blend mode the
// state had at the begin call (one shadow for the whole group, no alpha build-up where shapes
// overlap). Inside the layer those three start over; the begin call saves the graphics state
// and the end call restores it, ending any state saved inside and not restored. The auxiliary
// information is not used. An end call without an open layer does nothing.
void CGContextBeginTransparencyLayer(CGContextRef c, const void* auxiliaryInfo);
void CGContextEndTransparencyLayer(CGContextRef c);
// Narrows later drawing to the mask image placed in `rect` as Core Graphics places images (its
// first row at the rectangle's greatest y): an opaque image masks by its brightness (white
// lets through), any other by its alpha. Lasts until the graphics state it was set in ends.
void CGContextClipToMask(CGContextRef c, CGRect rect, const Ref<UIImage>& mask);

void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy);
void CGContextRotateCTM(CGContextRef c, CGFloat angle);
