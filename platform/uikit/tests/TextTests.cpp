#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdlib>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/detail/CairoText.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

using Lines = std::vector<std::string>;

class TextTest : public UIKitTest {};

TEST_F(TextTest, FixedAdvanceWrapsAndTruncatesByTheRules) {
    useFixedAdvanceText(0.5);
    auto m = TextMeasurer::current();
    auto font = UIFont::systemFontOfSize(10);  // CJK 10 wide, others 5
    EXPECT_EQ(m->widthOfText("中文ab", *font), 30);
    EXPECT_EQ(font->lineHeight(), 12);

    struct Case {
        const char* text;
        double width;
        long lines;
        NSLineBreakMode mode;
        Lines expected;
        bool truncated;
    } cases[] = {
        {"hello world", 0, 0, NSLineBreakByWordWrapping, {"hello world"}, false},
        {"hello world", 30, 0, NSLineBreakByWordWrapping, {"hello", "world"}, false},
        {"中文字符测试", 30, 0, NSLineBreakByWordWrapping, {"中文字", "符测试"}, false},
        {"abcdefghij", 20, 0, NSLineBreakByWordWrapping, {"abcd", "efgh", "ij"}, false},
        {"ab\n\ncd", 0, 0, NSLineBreakByWordWrapping, {"ab", "", "cd"}, false},
        {"中文字符测试", 30, 1, NSLineBreakByTruncatingTail, {"中文…"}, true},
        {"hello world", 30, 1, NSLineBreakByTruncatingHead, {"…world"}, true},
        {"abcdefgh", 25, 1, NSLineBreakByTruncatingMiddle, {"ab…gh"}, true},
        {"abcdefgh", 25, 1, NSLineBreakByClipping, {"abcde"}, true},
        {"hello world again", 30, 2, NSLineBreakByTruncatingTail, {"hello", "world…"}, true},
        {"hello world again", 30, 2, NSLineBreakByWordWrapping, {"hello", "world"}, true},
        {"short", 100, 1, NSLineBreakByTruncatingTail, {"short"}, false},
    };
    for (const auto& c : cases) {
        auto layout = m->layoutText(c.text, *font, c.width, c.lines, c.mode);
        Lines got;
        for (auto& l : layout.lines) got.push_back(l.text);
        EXPECT_EQ(got, c.expected) << c.text << " @" << c.width;
        EXPECT_EQ(layout.truncated, c.truncated) << c.text << " @" << c.width;
        for (auto& l : layout.lines) {
            if (c.width > 0) {
                EXPECT_LE(l.width, c.width) << l.text;
            }
        }
    }
}

TEST_F(TextTest, BoundingRectAndLabelSizeUseTheMeasurer) {
    useFixedAdvanceText(0.5);
    TextAttributes attrs;
    attrs.font = UIFont::systemFontOfSize(10);
    std::string text = "中文字符测试中文";  // 80 wide
    CGRect r = NSString_Drawing::boundingRectWithSize(text, {30, 1e9}, NSStringDrawingUsesLineFragmentOrigin, attrs);
    EXPECT_EQ(r.size, CGSizeMake(30, 36));
    r = NSString_Drawing::boundingRectWithSize(
        text, {30, 25}, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingTruncatesLastVisibleLine, attrs);
    EXPECT_EQ(r.size.height, 24) << "stops at the lines that fit the height";
    EXPECT_EQ(NSString_Drawing::sizeWithAttributes(text, attrs), CGSizeMake(80, 12));

    auto label = make<UILabel>(CGRectMake(0, 0, 30, 100));
    label->setFont(attrs.font);
    label->setText(text);
    label->setNumberOfLines(0);
    EXPECT_EQ(label->sizeThatFits({30, 0}), CGSizeMake(30, 36));
    EXPECT_EQ(label->visibleLines(), (Lines{"中文字", "符测试", "中文"}));
    label->setNumberOfLines(2);
    EXPECT_EQ(label->visibleLines(), (Lines{"中文字", "符测…"}));
    EXPECT_TRUE(label->isTruncated());
    label->setNumberOfLines(1);
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.5;
    label->setFrame(CGRectMake(0, 0, 60, 20));
    EXPECT_LE(label->effectiveFontSize() * 8, 60);
    EXPECT_GE(label->effectiveFontSize(), 5);
}

TEST_F(TextTest, PangoMeasuresCJKWiderThanLatinAndWrapsToo) {
    auto m = TextMeasurer::current();
    auto font = UIFont::systemFontOfSize(16);
    CGFloat cjk = m->widthOfText("中文中文", *font);
    CGFloat latin = m->widthOfText("iiii", *font);
    EXPECT_GT(cjk, 50);  // about a font size each
    EXPECT_LT(cjk, 80);
    EXPECT_LT(latin, cjk);
    EXPECT_GT(font->lineHeight(), 16);
    auto bold = UIFont::boldSystemFontOfSize(16);
    EXPECT_GE(m->widthOfText("Bold words", *bold), m->widthOfText("Bold words", *font));

    auto layout = m->layoutText("家教老师在线辅导数学英语", *font, cjk, 0, NSLineBreakByWordWrapping);
    ASSERT_EQ(layout.lines.size(), 3u);
    for (auto& l : layout.lines) EXPECT_LE(l.width, cjk + 0.01);
    auto cut = m->layoutText("家教老师在线辅导数学英语", *font, cjk, 1, NSLineBreakByTruncatingTail);
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.truncated);
    EXPECT_NE(cut.lines[0].text.find(TextMeasurer::kEllipsis), std::string::npos);
    EXPECT_LE(cut.lines[0].width, cjk + 0.01);
}

// Text at a size scaled to the screen (15 points × 375/320) is as wide as its characters' own
// advances, so a label exactly that wide shows it whole, drawn and measured alike; a point less cuts it.
TEST_F(TextTest, ALabelExactlyAsWideAsItsTextAtAFractionalSizeShowsItWhole) {
    const CGFloat size = 15 * 375.0 / 320;
    auto font = UIFont::systemFontOfSize(size);
    auto m = TextMeasurer::current();
    EXPECT_DOUBLE_EQ(m->widthOfText("选择课程", *font), 4 * size);
    // Latin text too: its width is the sum of its glyphs' advances, not of whole points.
    const CGFloat word = m->widthOfText("Quorvel", *font);
    EXPECT_NE(word, std::round(word));
    for (const char* text : {"选择课程", "Quorvel"}) {
        SCOPED_TRACE(text);
        auto label = make<UILabel>(CGRectMake(0, 0, m->widthOfText(text, *font), 24));
        label->setFont(font);
        label->setText(text);
        EXPECT_EQ(label->visibleLines(), std::vector<std::string>{text});
        EXPECT_FALSE(label->isTruncated());
        label->setFrame(CGRectMake(0, 0, m->widthOfText(text, *font) - 1, 24));
        EXPECT_TRUE(label->isTruncated());
    }
}

// A font's ascent and descent are taken from the font itself: they are the figures pango's own
// metrics report for the same description, at whole and fractional sizes, in every weight and style.
TEST_F(TextTest, FontMetricsArePangosForTheFont) {
    auto surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    auto cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    const std::string family = Settings::shared()->string("uikit.fontFamily", "Noto Sans CJK SC");
    auto measurer = make<PangoTextMeasurer>();
    for (CGFloat size : {8.0, 9.5, 11.0, 12.0, 13.0, 14.5, 15.0, 17.0, 20.0, 24.0, 33.3}) {
        for (auto font :
             {UIFont::systemFontOfSize(size), UIFont::boldSystemFontOfSize(size), UIFont::italicSystemFontOfSize(size)}) {
            PangoFontDescription* d = uikit_detail::describeFont(family, *font);
            PangoFontMetrics* want = pango_context_get_metrics(pango_layout_get_context(layout), d, nullptr);
            FontMetrics got = measurer->metricsOfFont(*font);
            EXPECT_DOUBLE_EQ(got.ascender, double(pango_font_metrics_get_ascent(want)) / PANGO_SCALE) << size;
            EXPECT_DOUBLE_EQ(got.descender, -double(pango_font_metrics_get_descent(want)) / PANGO_SCALE) << size;
            EXPECT_DOUBLE_EQ(got.lineHeight, got.ascender - got.descender);
            pango_font_metrics_unref(want);
            pango_font_description_free(d);
        }
    }
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The configuration the client loads picks, for every kind of font it asks for, the very font
// and rendering rules fontconfig's own load picks; a configuration file that cannot be read
// gives none, so the caller falls back on that load.
TEST_F(TextTest, TheFontConfigurationChoosesAsTheSystemsOwnLoad) {
    FcConfig* ours = uikit_detail::loadSystemFontConfiguration();
    ASSERT_TRUE(ours);
    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_TRUE(system);
    auto count = [](FcConfig* config) {
        FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
        return set ? set->nfont : 0;
    };
    EXPECT_GT(count(ours), 0);
    EXPECT_EQ(count(ours), count(system));
    auto match = [](FcConfig* config, const char* family, double pixels, int weight, int slant, const char* lang) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
        FcPatternAddInteger(pattern, FC_WEIGHT, weight);
        FcPatternAddInteger(pattern, FC_SLANT, slant);
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* font = FcFontMatch(config, pattern, &result);
        FcPatternDestroy(pattern);
        return font;
    };
    for (const char* family : {"Noto Sans CJK SC", "sans-serif", "serif", "monospace", "DejaVu Sans", "Unknown Face"})
        for (double pixels : {8.0, 11.0, 14.0, 17.0, 24.0})
            for (int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD})
                for (int slant : {FC_SLANT_ROMAN, FC_SLANT_ITALIC})
                    for (const char* lang : {"zh-cn", "en"}) {
                        FcPattern* a = match(ours, family, pixels, weight, slant, lang);
                        FcPattern* b = match(system, family, pixels, weight, slant, lang);
                        ASSERT_TRUE(a && b);
                        // The whole match: the file and face, and the hinting, antialiasing,
                        // subpixel order and filter, embolding and matrix the rules set.
                        EXPECT_TRUE(FcPatternEqual(a, b)) << family << " " << pixels << " " << weight << " " << slant;
                        FcPatternDestroy(a);
                        FcPatternDestroy(b);
                    }
    FcConfigDestroy(ours);
    FcConfigDestroy(system);

    const char* before = std::getenv("FONTCONFIG_FILE");
    const std::string kept = before ? before : "";
    setenv("FONTCONFIG_FILE", "/nonexistent/fonts.conf", 1);
    EXPECT_EQ(uikit_detail::loadSystemFontConfiguration(), nullptr);
    if (before) {
        setenv("FONTCONFIG_FILE", kept.c_str(), 1);
    } else {
        unsetenv("FONTCONFIG_FILE");
    }
}

// Layouts are kept between calls: each input that decides one is part of what it is kept by,
// so asking again with one of them changed, after the others were asked, gives that input's own
// layout and never a neighbour's.
TEST_F(TextTest, AKeptLayoutAnswersOnlyItsOwnInputs) {
    struct Ask {
        CGFloat size;
        bool bold;
        CGFloat width;
        long lines;
        NSLineBreakMode mode;
        CGFloat spacing;
    };
    const std::string text = "家教老师在线辅导数学英语 online tutoring";
    const std::vector<Ask> asks = {
        {16, false, 80, 0, NSLineBreakByWordWrapping, 0},   {16, true, 80, 0, NSLineBreakByWordWrapping, 0},
        {17, false, 80, 0, NSLineBreakByWordWrapping, 0},   {16, false, 120, 0, NSLineBreakByWordWrapping, 0},
        {16, false, 80, 2, NSLineBreakByWordWrapping, 0},   {16, false, 80, 2, NSLineBreakByTruncatingTail, 0},
        {16, false, 80, 2, NSLineBreakByTruncatingHead, 0}, {16, false, 80, 0, NSLineBreakByWordWrapping, 4},
    };
    auto layout = [&](const Ref<TextMeasurer>& m, const Ask& a) {
        auto font = a.bold ? UIFont::boldSystemFontOfSize(a.size) : UIFont::systemFontOfSize(a.size);
        return m->layoutText(text, *font, a.width, a.lines, a.mode, a.spacing);
    };
    auto kept = TextMeasurer::current();
    for (const auto& a : asks) layout(kept, a);
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < asks.size(); ++i) {
            auto fresh = make<PangoTextMeasurer>();
            auto want = layout(fresh, asks[i]), got = layout(kept, asks[i]);
            Lines wantLines, gotLines;
            for (auto& l : want.lines) wantLines.push_back(l.text);
            for (auto& l : got.lines) gotLines.push_back(l.text);
            EXPECT_EQ(gotLines, wantLines) << "ask " << i;
            EXPECT_DOUBLE_EQ(got.size.width, want.size.width) << "ask " << i;
            EXPECT_DOUBLE_EQ(got.size.height, want.size.height) << "ask " << i;
        }
    }
}

// Closing punctuation never starts a line: where "，" or "。" would be the first thing a line
// carries, the character before it goes down with it. Plain and attributed text agree.
TEST_F(TextTest, NoLineStartsWithClosingPunctuation) {
    auto m = TextMeasurer::current();
    auto font = UIFont::systemFontOfSize(15);
    for (const std::string mark : {"，", "。"}) {
        const std::string text = "数学语文英语" + mark + "物理化学";
        // Room for the six characters before the mark, not for the mark.
        CGFloat room = m->widthOfText("数学语文英语", *font) + 1;
        ASSERT_LT(room, m->widthOfText("数学语文英语" + mark, *font));
        auto plain = m->layoutText(text, *font, room);
        ASSERT_GE(plain.lines.size(), 2u);
        EXPECT_EQ(plain.lines[0].text, "数学语文英") << mark;
        for (auto& line : plain.lines) EXPECT_NE(line.text.rfind(mark, 0), 0u) << "a line starts with " << mark;

        TextAttributes attributes;
        attributes.font = font;
        auto attributed = make<NSAttributedString>(text, attributes);
        auto manager = make<NSLayoutManager>(attributed, CGSizeMake(room, 0));
        ASSERT_GE(manager->lines().size(), 2u);
        EXPECT_EQ(manager->lines()[0].range, NSMakeRange(0, 5)) << mark;
        for (auto& line : manager->lines())
            EXPECT_NE(attributed->utf16()[line.range.location], attributed->utf16()[6]) << "a line starts with " << mark;
    }
    // Spaces still break Latin words, and a word too long for the line still breaks by character.
    EXPECT_EQ(m->linesOfText("hello world", *font, m->widthOfText("hello w", *font)), (Lines{"hello", "world"}));
    EXPECT_EQ(m->linesOfText("abcdefgh", *font, m->widthOfText("abcd", *font) + 0.5).front(), "abcd");
}

}  // namespace
