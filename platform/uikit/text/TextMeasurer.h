#pragma once
// The one place text is measured. The default measurer asks pango (Noto CJK through
// fontconfig), the engine the renderer draws with, so measured and drawn widths agree. Tests
// of layout arithmetic switch to the fixed-advance measurer: every CJK glyph is as wide as the
// font size, every other character a fixed fraction of it.
//
// Line breaking and truncation are done here, on top of a measurer's widths, so both
// measurers break text by the same rules: where the Unicode line-breaking rules allow (after
// spaces, between CJK characters, never before "，" or "。"), a word wider than the line by
// character; "\n" always breaks.

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/text/NSText.h"

class UIFont;

struct FontMetrics {
    CGFloat ascender = 0;
    CGFloat descender = 0;  // negative
    CGFloat leading = 0;
    CGFloat lineHeight = 0;
    CGFloat capHeight = 0;
    CGFloat xHeight = 0;
};

struct TextLine {
    std::string text;  // as shown: an ellipsis included when truncated
    size_t start = 0;  // byte range of the source text the line shows
    size_t length = 0;
    CGFloat width = 0;
    bool truncated = false;
};

struct TextLayout {
    std::vector<TextLine> lines;
    CGSize size;  // widest line × (lines × line height + spacing)
    CGFloat lineHeight = 0;
    bool truncated = false;  // some text did not fit the lines allowed
};

class TextMeasurer : public NSObject {
public:
    static constexpr const char* kEllipsis = "\u2026";

    // The measurer in use (pango unless a test switched it).
    static Ref<TextMeasurer> current();
    static void setCurrent(const Ref<TextMeasurer>& measurer);
    // Back to the pango measurer.
    static void useDefault();
    // Starts loading the system's font configuration on a thread of its own, so that a launch
    // does its other work meanwhile; the first pango measurer waits for it. Once per process.
    static void loadFontConfigurationInBackground();

    // Width of one line of text, no wrapping.
    virtual CGFloat widthOfText(const std::string& text, const UIFont& font) = 0;
    virtual FontMetrics metricsOfFont(const UIFont& font) = 0;

    // Lays text out in `maxWidth` (≤ 0: unbounded) over at most `maxLines` lines (0: no
    // limit). When text is left over, the last line ends as `mode` says: truncated with an
    // ellipsis (tail, head, middle) or clipped; wrapping modes just stop.
    TextLayout layoutText(const std::string& text, const UIFont& font, CGFloat maxWidth, long maxLines = 0,
                          NSLineBreakMode mode = NSLineBreakByWordWrapping, CGFloat lineSpacing = 0);
    // The lines `text` breaks into at `width`.
    std::vector<std::string> linesOfText(const std::string& text, const UIFont& font, CGFloat width);
    // Single-line size: widest hard line × line count × line height.
    CGSize sizeOfText(const std::string& text, const UIFont& font);

    TextMeasurer();

private:
    TextLayout layoutUncached(const std::string& text, const UIFont& font, CGFloat maxWidth, long maxLines, NSLineBreakMode mode,
                              CGFloat lineSpacing);

    // The layouts asked for lately, by everything that decides them: a list re-lays the same
    // texts at the same widths on every pass. Bounded, the least recently used goes first.
    struct LayoutCache;
    std::shared_ptr<LayoutCache> layouts_;
};

class PangoTextMeasurer : public TextMeasurer {
public:
    PangoTextMeasurer();
    ~PangoTextMeasurer() override;
    CGFloat widthOfText(const std::string& text, const UIFont& font) override;
    FontMetrics metricsOfFont(const UIFont& font) override;

    struct State;

private:
    std::unique_ptr<State> state_;
};

class FixedAdvanceTextMeasurer : public TextMeasurer {
public:
    // Other-than-CJK characters are `fraction` × the font size wide.
    explicit FixedAdvanceTextMeasurer(CGFloat fraction = 0.5) : fraction_(fraction) {}
    CGFloat widthOfText(const std::string& text, const UIFont& font) override;
    // ascender = size, descender = −0.2 × size, line height = 1.2 × size.
    FontMetrics metricsOfFont(const UIFont& font) override;
    CGFloat fraction() const { return fraction_; }

private:
    CGFloat fraction_;
};
