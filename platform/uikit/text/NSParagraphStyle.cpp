/*
 * Copies and compares text attributes by value. NSParagraphStyle's copy and isEqual list its
 * fields one by one, and TextAttributes' equality builds on isEqual for the style, so two
 * attribute sets holding separate but equal style objects still match.
 */
#include "platform/uikit/text/NSParagraphStyle.h"

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"

Ref<NSParagraphStyle> NSParagraphStyle::defaultParagraphStyle() { return make<NSParagraphStyle>(); }

// The copy is created as an NSMutableParagraphStyle, though returned as the base type. A field
// added to the class has to be added here and in isEqual, or copies lose it and comparisons ignore
// it.
Ref<NSParagraphStyle> NSParagraphStyle::copy() const {
    auto c = make<NSMutableParagraphStyle>();
    c->alignment = alignment;
    c->lineBreakMode = lineBreakMode;
    c->lineSpacing = lineSpacing;
    c->paragraphSpacing = paragraphSpacing;
    c->paragraphSpacingBefore = paragraphSpacingBefore;
    c->firstLineHeadIndent = firstLineHeadIndent;
    c->headIndent = headIndent;
    c->tailIndent = tailIndent;
    c->minimumLineHeight = minimumLineHeight;
    c->maximumLineHeight = maximumLineHeight;
    c->lineHeightMultiple = lineHeightMultiple;
    return c;
}

// Numbers are compared exactly, with no rounding tolerance.
bool NSParagraphStyle::isEqual(const NSParagraphStyle& o) const {
    return alignment == o.alignment && lineBreakMode == o.lineBreakMode && lineSpacing == o.lineSpacing &&
           paragraphSpacing == o.paragraphSpacing && paragraphSpacingBefore == o.paragraphSpacingBefore &&
           firstLineHeadIndent == o.firstLineHeadIndent && headIndent == o.headIndent && tailIndent == o.tailIndent &&
           minimumLineHeight == o.minimumLineHeight && maximumLineHeight == o.maximumLineHeight &&
           lineHeightMultiple == o.lineHeightMultiple;
}

bool TextAttributes::operator==(const TextAttributes& o) const {
    auto sameFont = [](const Ref<UIFont>& a, const Ref<UIFont>& b) { return (!a && !b) || (a && a->isEqual(b)); };
    // Two absent styles are equal, an absent and a present one are not; the null checks must come
    // before the dereference.
    auto sameStyle = [](const Ref<NSParagraphStyle>& a, const Ref<NSParagraphStyle>& b) {
        return (!a && !b) || (a && b && a->isEqual(*b));
    };
    // Optional members distinguish unset from zero: no kern differs from a kern of 0.
    return sameFont(font, o.font) && UIColorEqual(foregroundColor, o.foregroundColor) &&
           UIColorEqual(backgroundColor, o.backgroundColor) && sameStyle(paragraphStyle, o.paragraphStyle) && kern == o.kern &&
           underlineStyle == o.underlineStyle && UIColorEqual(underlineColor, o.underlineColor) &&
           strikethroughStyle == o.strikethroughStyle && UIColorEqual(strikethroughColor, o.strikethroughColor) &&
           baselineOffset == o.baselineOffset && strokeWidth == o.strokeWidth && UIColorEqual(strokeColor, o.strokeColor) &&
           link == o.link;
}
