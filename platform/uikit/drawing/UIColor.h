#pragma once
// Colours as RGBA components in 0…1, or a pattern made of an image. A layer's colours are
// UIColor objects too (`color->CGColor()` gives the colour itself).

#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIImage;
class UIColor;
using CGColorRef = Ref<UIColor>;

class UIColor : public NSObject {
public:
    UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
    explicit UIColor(Ref<UIImage> pattern);

    static Ref<UIColor> colorWithRed(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
    static Ref<UIColor> colorWithWhite(CGFloat white, CGFloat alpha);
    static Ref<UIColor> colorWithHue(CGFloat hue, CGFloat saturation, CGFloat brightness, CGFloat alpha);
    static Ref<UIColor> colorWithPatternImage(const Ref<UIImage>& image);
    static Ref<UIColor> clearColor();
    static Ref<UIColor> blackColor();
    static Ref<UIColor> whiteColor();
    static Ref<UIColor> grayColor();
    static Ref<UIColor> darkGrayColor();
    static Ref<UIColor> lightGrayColor();
    static Ref<UIColor> redColor();
    static Ref<UIColor> greenColor();
    static Ref<UIColor> blueColor();
    static Ref<UIColor> yellowColor();
    static Ref<UIColor> orangeColor();
    static Ref<UIColor> purpleColor();
    static Ref<UIColor> brownColor();
    static Ref<UIColor> cyanColor();
    static Ref<UIColor> magentaColor();
    static Ref<UIColor> groupTableViewBackgroundColor();

    Ref<UIColor> colorWithAlphaComponent(CGFloat alpha) const;
    Ref<UIColor> CGColor() const;
    bool getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
    bool getWhite(CGFloat* white, CGFloat* alpha) const;

    CGFloat red() const { return red_; }
    CGFloat green() const { return green_; }
    CGFloat blue() const { return blue_; }
    CGFloat alpha() const { return alpha_; }
    const Ref<UIImage>& patternImage() const { return pattern_; }
    // Same components (to 1/1000) and the same pattern image.
    bool isEqual(const Ref<UIColor>& other) const;
    // "#RRGGBBAA", for inspection and logs.
    std::string description() const;

private:
    CGFloat red_ = 0, green_ = 0, blue_ = 0, alpha_ = 1;
    Ref<UIImage> pattern_;
};

// Compares two colours, nil equal only to nil.
bool UIColorEqual(const Ref<UIColor>& a, const Ref<UIColor>& b);
