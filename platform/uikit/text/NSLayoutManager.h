#pragma once
// Lays attributed text out in a container, line by line, through the TextMeasurer: where
// each character stands, so that a tap can be turned into the character under it (the
// link taps of labels) and text can be measured with its own fonts, kern and attachments.
// Lines break where the Unicode line-breaking rules allow (as plain text does); a word wider
// than the line by character; "\n" always breaks. A container width of 0 does not wrap. When
// the lines allowed leave text over, a truncating line-break mode ends the last line with "…"
// (at its tail, whichever of the truncating modes is given).

#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/text/NSRange.h"
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/text/NSText.h"

class UIFont;

class NSAttributedString;

class NSLayoutManager : public NSObject {
public:
    struct Line {
        NSRange range;     // UTF-16 range the line shows (its line feed included)
        CGRect rect;       // used part of the line fragment
        CGFloat baseline;  // y of the baseline
        // A truncated line's "…": where it stands, in the attributes of `ellipsisAttributesIndex`.
        bool truncated = false;
        CGRect ellipsisRect = CGRectZero;
        unsigned long ellipsisAttributesIndex = 0;
    };

    // maximumNumberOfLines 0: no limit. The container height, when not 0, also stops lines.
    // Runs without a font take `fallbackFont` (a label's own font), else the platform's 12 pt.
    NSLayoutManager(Ref<NSAttributedString> text, CGSize containerSize, long maximumNumberOfLines = 0,
                    Ref<UIFont> fallbackFont = nullptr, NSLineBreakMode lineBreakMode = NSLineBreakByWordWrapping);

    const std::vector<Line>& lines() const { return lines_; }
    // The union of the lines' rectangles, from (0, 0).
    CGRect usedRect() const { return used_; }
    // The character whose box contains the point, or NSNotFound (between lines, past a
    // line's end, or below the last line).
    unsigned long characterIndexForPoint(CGPoint point) const;
    // characterIndexForPoint:inTextContainer:fractionOfDistanceBetweenInsertionPoints: — the
    // laid-out character closest to the point: on the line nearest to it vertically, the
    // character nearest horizontally. NSNotFound only when nothing is laid out.
    unsigned long characterIndexNearestToPoint(CGPoint point) const;
    // The box of one laid-out character (zero when it is not laid out).
    CGRect boundingRectForCharacterAtIndex(unsigned long index) const;
    // The union of the boxes of a range's laid-out characters.
    CGRect boundingRectForCharacterRange(NSRange range) const;

private:
    struct Glyph {
        unsigned long index;   // UTF-16 start
        unsigned long length;  // 1 or 2 code units
        CGRect rect;
    };
    void layout(CGSize container, long maxLines, const Ref<UIFont>& fallbackFont, NSLineBreakMode mode);

    Ref<NSAttributedString> text_;
    std::vector<Line> lines_;
    std::vector<Glyph> glyphs_;
    CGRect used_ = CGRectZero;
};
