/*
 * Describes a font by name, size and two style flags, and asks the current TextMeasurer for its
 * metrics. Nothing measured is stored here, so the metrics follow a change of measurer.
 */
#include "platform/uikit/text/UIFont.h"

#include "platform/uikit/text/TextMeasurer.h"

UIFont::UIFont(std::string fontName, CGFloat pointSize, bool bold, bool italic)
    : fontName_(std::move(fontName)),
      pointSize_(pointSize > 0 ? pointSize : 0),
      bold_(bold),
      italic_(italic) {}

Ref<UIFont> UIFont::systemFontOfSize(CGFloat size) { return make<UIFont>(kSystemFontName, size); }
Ref<UIFont> UIFont::boldSystemFontOfSize(CGFloat size) { return make<UIFont>(kBoldSystemFontName, size, true); }
Ref<UIFont> UIFont::italicSystemFontOfSize(CGFloat size) {
    return make<UIFont>(std::string(kSystemFontName) + "-Italic", size, false, true);
}
Ref<UIFont> UIFont::fontWithName(const std::string& name, CGFloat size) {
    // The search is case-sensitive, so "Semibold" is not found by "Bold" and needs its own test.
    // Medium weights count as bold too.
    bool bold = name.find("Bold") != std::string::npos || name.find("Medium") != std::string::npos ||
                name.find("Semibold") != std::string::npos || name.find("Heavy") != std::string::npos;
    bool italic = name.find("Italic") != std::string::npos || name.find("Oblique") != std::string::npos;
    return make<UIFont>(name, size, bold, italic);
}
// Carries the flags over instead of reading them from the name again, as they may have been set
// separately.
Ref<UIFont> UIFont::fontWithSize(CGFloat size) const { return make<UIFont>(fontName_, size, bold_, italic_); }

std::string UIFont::familyName() const {
    // Cuts at the first dash: "Foo-BoldItalic" gives "Foo".
    auto dash = fontName_.find('-');
    return dash == std::string::npos ? fontName_ : fontName_.substr(0, dash);
}
CGFloat UIFont::lineHeight() const { return TextMeasurer::current()->metricsOfFont(*this).lineHeight; }
CGFloat UIFont::ascender() const { return TextMeasurer::current()->metricsOfFont(*this).ascender; }
CGFloat UIFont::descender() const { return TextMeasurer::current()->metricsOfFont(*this).descender; }
CGFloat UIFont::leading() const { return TextMeasurer::current()->metricsOfFont(*this).leading; }
CGFloat UIFont::capHeight() const { return TextMeasurer::current()->metricsOfFont(*this).capHeight; }
CGFloat UIFont::xHeight() const { return TextMeasurer::current()->metricsOfFont(*this).xHeight; }
bool UIFont::isEqual(const Ref<UIFont>& other) const {
    // Null is never equal, and sizes must match exactly.
    return other && other->fontName_ == fontName_ && other->pointSize_ == pointSize_ && other->bold_ == bold_ &&
           other->italic_ == italic_;
}
