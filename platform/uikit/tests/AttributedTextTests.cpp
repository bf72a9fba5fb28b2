// Attributed text: attributes over UTF-16 ranges, editing keeps them in place, measuring
// with its own fonts, and the character under a point for link taps.

#include <gtest/gtest.h>

#include "platform/testing/PlatformTest.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSTextAttachment.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"

namespace {

class AttributedTextTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // 10-pt font: Latin letters 5 pt, CJK 10 pt, line height 12.
        TextMeasurer::setCurrent(make<FixedAdvanceTextMeasurer>());
        font = UIFont::systemFontOfSize(10);
        base.font = font;
    }
    void TearDown() override {
        TextMeasurer::useDefault();
        PlatformTest::TearDown();
    }
    Ref<UIFont> font;
    TextAttributes base;
};

TEST_F(AttributedTextTest, AttributesHoldOverUTF16RangesThroughEdits) {
    auto text = make<NSMutableAttributedString>("a😀 @张三 go", base);
    EXPECT_EQ(text->length(), 10u);  // the emoji is two units
    TextAttributes red;
    red.foregroundColor = UIColor::redColor();
    text->addAttributes(red, NSMakeRange(4, 3));  // "@张三"
    NSRange run;
    EXPECT_TRUE(UIColorEqual(text->attributesAtIndex(5, &run).text.foregroundColor, UIColor::redColor()));
    EXPECT_EQ(run, NSMakeRange(4, 3));
    EXPECT_EQ(text->attributesAtIndex(5).text.font, font);  // added, not replaced

    text->replaceCharactersInRange(NSMakeRange(0, 3), "xy");  // "a😀" → "xy": one unit fewer
    text->attributesAtIndex(4, &run);
    EXPECT_EQ(run, NSMakeRange(3, 3));
    EXPECT_EQ(text->string(), "xy @张三 go");

    text->removeAttribute(NSForegroundColorAttributeName, NSMakeRange(0, text->length()));
    text->attributesAtIndex(0, &run);
    EXPECT_EQ(run, NSMakeRange(0, text->length()));  // runs merge back into one

    // Ranges past the end are clipped, never a crash.
    text->addAttributes(red, NSMakeRange(7, 100));
    EXPECT_EQ(text->attributedSubstringFromRange(NSMakeRange(7, 100))->string(), "go");
    EXPECT_EQ(text->attributesAtIndex(500, &run).text.font, nullptr);
    EXPECT_EQ(run, NSMakeRange(text->length(), 0));
}

TEST_F(AttributedTextTest, MeasuringUsesEachRunsFontKernAndAttachments) {
    auto text = make<NSMutableAttributedString>("ab", base);
    TextAttributes big;
    big.font = UIFont::systemFontOfSize(20);
    big.kern = 2;
    text->appendAttributedString(make<NSAttributedString>("中", big));
    auto attachment = make<NSTextAttachment>();
    attachment->bounds = CGRectMake(0, -4, 16, 16);
    text->appendAttributedString(NSAttributedString::attributedStringWithAttachment(attachment));
    CGRect r = text->boundingRectWithSize(CGSizeMake(1000, 1000), NSStringDrawingUsesLineFragmentOrigin);
    EXPECT_EQ(r.size.width, 5 + 5 + 20 + 2 + 16);
    EXPECT_EQ(r.size.height, 20 + 4);  // the 20-pt font's ascent and descent

    // Wrapping at spaces in a narrow container.
    auto words = make<NSAttributedString>("aaaa bbbb cc", base);
    auto manager = make<NSLayoutManager>(words, CGSizeMake(50, 0));
    ASSERT_EQ(manager->lines().size(), 2u);
    EXPECT_EQ(manager->lines()[0].range, NSMakeRange(0, 10));  // "aaaa bbbb "
    EXPECT_EQ(manager->usedRect().size, CGSizeMake(45, 24));
}

TEST_F(AttributedTextTest, TheCharacterUnderAPointFindsTheLinkTapped) {
    auto text = make<NSMutableAttributedString>("see 中文 www.a.cn now", base);
    TextAttributes link;
    link.link = std::string("http://www.a.cn");
    text->addAttributes(link, NSMakeRange(7, 8));
    auto manager = make<NSLayoutManager>(text, CGSizeMake(1000, 0));
    struct Case {
        CGPoint point;
        unsigned long index;
    };
    // s e e ␠ = 0–20, 中 20–30, 文 30–40, ␠ 40–45, w starts at 45.
    for (const auto& c : std::vector<Case>{
             {{1, 5}, 0}, {{21, 5}, 4}, {{39, 11}, 5}, {{46, 1}, 7}, {{500, 5}, NSNotFound}, {{10, 30}, NSNotFound}})
        EXPECT_EQ(manager->characterIndexForPoint(c.point), c.index) << c.point.x << "," << c.point.y;
    unsigned long hit = manager->characterIndexForPoint(CGPointMake(60, 6));
    ASSERT_NE(hit, NSNotFound);
    EXPECT_EQ(text->attributesAtIndex(hit).text.link, "http://www.a.cn");

    // Centred text moves the boxes with it.
    auto style = make<NSParagraphStyle>();
    style->alignment = NSTextAlignmentCenter;
    TextAttributes centred = base;
    centred.paragraphStyle = style;
    auto centredManager = make<NSLayoutManager>(make<NSAttributedString>("ab", centred), CGSizeMake(100, 0));
    EXPECT_EQ(centredManager->characterIndexForPoint(CGPointMake(46, 5)), 0u);
    EXPECT_EQ(centredManager->boundingRectForCharacterRange(NSMakeRange(0, 2)), CGRectMake(45, 0, 10, 12));
}

// Points beside, between or below the characters still name the closest one: past a line's end
// its last character, below the text the last line, above it the first.
TEST_F(AttributedTextTest, TheNearestCharacterToAnyPoint) {
    auto words = make<NSAttributedString>("aaaa bbbb cc", base);
    auto manager = make<NSLayoutManager>(words, CGSizeMake(50, 0));
    ASSERT_EQ(manager->lines().size(), 2u);  // "aaaa bbbb " and "cc"
    struct Case {
        CGPoint point;
        unsigned long index;
    } cases[] = {{{1, 5}, 0}, {{-20, 5}, 0}, {{1, -30}, 0}, {{300, 5}, 9}, {{300, 18}, 11}, {{6, 90}, 11}, {{1, 90}, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(manager->characterIndexNearestToPoint(c.point), c.index) << c.point.x << "," << c.point.y;
    auto empty = make<NSLayoutManager>(make<NSAttributedString>("", base), CGSizeMake(50, 0));
    EXPECT_EQ(empty->characterIndexNearestToPoint({1, 1}), NSNotFound);
}

TEST_F(AttributedTextTest, ParagraphsStartAtTheirHeadIndentsAndWrapInsideThem) {
    auto style = make<NSParagraphStyle>();
    style->firstLineHeadIndent = 15;
    style->headIndent = 5;
    TextAttributes indented = base;
    indented.paragraphStyle = style;
    // Two paragraphs; the first wraps in a 50-pt container: 15 + "aaaa " fits, "bbbb" goes on at 5.
    auto text = make<NSAttributedString>("aaaa bbbb\ncc", indented);
    auto manager = make<NSLayoutManager>(text, CGSizeMake(50, 0));
    ASSERT_EQ(manager->lines().size(), 3u);
    EXPECT_EQ(manager->lines()[0].range, NSMakeRange(0, 5));
    struct Case {
        unsigned long index;
        CGFloat x;
    };
    for (Case c : {Case{0, 15}, Case{5, 5}, Case{10, 15}})
        EXPECT_EQ(manager->boundingRectForCharacterAtIndex(c.index).origin.x, c.x) << c.index;
    EXPECT_EQ(manager->usedRect().size.width, 35);  // the first line: 15 + "aaaa" (its space hangs)

    // An indent wider than the container leaves each character a line of its own, at the edge.
    style->firstLineHeadIndent = 80;
    auto narrow = make<NSLayoutManager>(make<NSAttributedString>("ab", indented), CGSizeMake(50, 0));
    EXPECT_EQ(narrow->lines().size(), 2u);
    EXPECT_EQ(narrow->boundingRectForCharacterAtIndex(0).origin.x, 50);
}

// Text left over by the lines allowed ends the last line with "…" in a truncating mode: as much
// of the rest of its paragraph as fits before it, trailing spaces dropped; other modes just stop.
TEST_F(AttributedTextTest, TruncatingModesEndTheLastLineWithAnEllipsis) {
    struct Case {
        const char* text;
        CGFloat width;
        long lines;
        NSLineBreakMode mode;
        NSRange lastRange;  // what the last line shows of the text
        bool truncated;
        CGFloat usedWidth;  // the widest line, its "…" (5 pt) included
    };
    for (const auto& c : std::vector<Case>{
             {"abcdefghij", 32, 1, NSLineBreakByTruncatingTail, {0, 5}, true, 30},
             {"abcdefghij", 60, 1, NSLineBreakByTruncatingTail, {0, 10}, false, 50},
             {"abcdefghij", 32, 1, NSLineBreakByWordWrapping, {0, 6}, false, 30},
             {"ab\ncd\nef", 100, 2, NSLineBreakByTruncatingTail, {3, 2}, true, 15},
             {"aaaa bbbb cccc", 50, 1, NSLineBreakByTruncatingMiddle, {0, 9}, true, 50},
             {"ab cdefgh", 22, 1, NSLineBreakByTruncatingTail, {0, 2}, true, 15},
         }) {
        auto manager =
            make<NSLayoutManager>(make<NSAttributedString>(c.text, base), CGSizeMake(c.width, 0), c.lines, nullptr, c.mode);
        ASSERT_FALSE(manager->lines().empty()) << c.text;
        const auto& last = manager->lines().back();
        EXPECT_EQ(last.range, c.lastRange) << c.text << " in " << c.width;
        EXPECT_EQ(last.truncated, c.truncated) << c.text << " in " << c.width;
        EXPECT_EQ(manager->usedRect().size.width, c.usedWidth) << c.text << " in " << c.width;
        if (c.truncated) {
            EXPECT_EQ(last.ellipsisRect.size.width, 5);
            EXPECT_EQ(CGRectGetMaxX(last.ellipsisRect), CGRectGetMaxX(last.rect)) << "the ellipsis ends the line";
        }
    }
}

}  // namespace
