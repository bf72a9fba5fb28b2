#pragma once
// A font: a family or face name and a point size. Metrics (line height, ascender,
// descender) come from the current TextMeasurer, so layout and measuring agree.

#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIFont : public NSObject {
public:
    // The name the system font reports; named fonts keep the name they were asked for.
    static constexpr const char* kSystemFontName = ".SFUIText";
    static constexpr const char* kBoldSystemFontName = ".SFUIText-Semibold";

    UIFont(std::string fontName, CGFloat pointSize, bool bold = false, bool italic = false);

    static Ref<UIFont> systemFontOfSize(CGFloat size);
    static Ref<UIFont> boldSystemFontOfSize(CGFloat size);
    static Ref<UIFont> italicSystemFontOfSize(CGFloat size);
    // Any name is accepted; a name containing "Bold" or "Medium"/"Semibold" weighs bold.
    static Ref<UIFont> fontWithName(const std::string& name, CGFloat size);
    Ref<UIFont> fontWithSize(CGFloat size) const;

    const std::string& fontName() const { return fontName_; }
    std::string familyName() const;
    CGFloat pointSize() const { return pointSize_; }
    bool isBold() const { return bold_; }
    bool isItalic() const { return italic_; }

    CGFloat lineHeight() const;
    CGFloat ascender() const;
    // Negative, below the baseline.
    CGFloat descender() const;
    CGFloat leading() const;
    CGFloat capHeight() const;
    CGFloat xHeight() const;

    bool isEqual(const Ref<UIFont>& other) const;

private:
    std::string fontName_;
    CGFloat pointSize_;
    bool bold_;
    bool italic_;
};
