#include "platform/sdk/maps/AnnotationView.h"

#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/drawing/UIGraphics.h"

AnnotationView::AnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier)
    : annotation_(annotation),
      reuseIdentifier_(std::move(reuseIdentifier)) {
    opaque = false;
    setBackgroundColor(UIColor::clearColor());
}

void AnnotationView::setImage(const Ref<UIImage>& image) {
    image_ = image;
    CGRect b = bounds();
    if (image) b.size = image->size();
    setBounds(b);
    setNeedsDisplay();
    if (auto map = superview()) map->setNeedsLayout();
}

void AnnotationView::setCenterOffset(CGPoint offset) {
    centerOffset_ = offset;
    if (auto map = superview()) map->setNeedsLayout();
}

void AnnotationView::drawRect(CGRect) {
    if (image_) UIGraphicsDrawImage(image_, bounds());
}

PinAnnotationView::PinAnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier)
    : AnnotationView(annotation, std::move(reuseIdentifier)) {
    setBounds(CGRectMake(0, 0, kWidth, kHeight));
    // The tip stands on the coordinate.
    setCenterOffset({0, -kHeight / 2});
}

void PinAnnotationView::drawRect(CGRect rect) {
    if (image()) return AnnotationView::drawRect(rect);
    static const double colours[][3] = {{0.86, 0.16, 0.13}, {0.20, 0.68, 0.25}, {0.58, 0.28, 0.80}};
    long colour = pinColor;
    const double* c = colours[colour >= 0 && colour <= 2 ? colour : 0];
    CGContextRef ctx = UIGraphicsGetCurrentContext();
    CGFloat w = bounds().size.width, h = bounds().size.height;
    CGContextSetRGBStrokeColor(ctx, 0.25, 0.25, 0.25, 1);
    CGContextSetLineWidth(ctx, 2);
    CGContextMoveToPoint(ctx, w / 2, w);
    CGContextAddLineToPoint(ctx, w / 2, h);
    CGContextStrokePath(ctx);
    CGContextSetRGBFillColor(ctx, c[0], c[1], c[2], 1);
    CGContextFillEllipseInRect(ctx, CGRectMake(0, 0, w, w));
}

UserLocationView::UserLocationView(const Ref<MapAnnotation>& annotation) : AnnotationView(annotation, "userLocation") {
    setBounds(CGRectMake(0, 0, kSide, kSide));
    canShowCallout = false;
}

void UserLocationView::drawRect(CGRect) {
    CGContextRef ctx = UIGraphicsGetCurrentContext();
    CGContextSetRGBFillColor(ctx, 1, 1, 1, 1);
    CGContextFillEllipseInRect(ctx, bounds());
    CGContextSetRGBFillColor(ctx, 0.16, 0.47, 0.96, 1);
    CGContextFillEllipseInRect(ctx, CGRectInset(bounds(), 3, 3));
}
