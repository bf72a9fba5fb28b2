/*
 * Checks text measuring, line padding, tag stripping and input limits against a text model with
 * fixed glyph widths, so that the expected numbers can be worked out by hand. The fixture turns
 * that model on before each test and builds the 10 pt labels; the tests pass labels, fields and
 * views to static helpers, then compare the result or what the view holds afterwards. The limit
 * tests also depend on the current keyboard language, which is set through a static call and so
 * has to be chosen before the helper runs.
 */
#include <gtest/gtest.h>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/categories/UITextField+utils.h"

namespace {

// Fixed advance: a CJK glyph is the font size wide, others half; a line is 1.2 × size high.
class TextMeasureTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText(0.5);
    }
    Ref<UILabel> label(const std::string& text, CGRect frame, long lines = 1) {
        auto l = make<UILabel>(frame);
        l->setFont(UIFont::systemFontOfSize(10));
        l->setNumberOfLines(lines);
        l->setText(text);
        return l;
    }
};

TEST_F(TextMeasureTest, WidthsAndHeightsRoundAsCallersSizeWithThem) {
    auto font = UIFont::systemFontOfSize(14);
    EXPECT_EQ(NSString_utils::stringLengthWithFont("老师abc", font), 49);  // 2 × 14 + 3 × 7
    EXPECT_EQ(NSString_utils::stringLengthWithFont("a", font), 7);
    EXPECT_EQ(NSString_utils::stringLengthWithFont("", font), 0);
    // Two glyphs a line at 30 pt: two lines of 16.8, plus one, rounded up.
    EXPECT_EQ(NSString_utils::stringHeightWithFont("老师老师", font, {30, 0}), 35);

    auto one = label("好", {0, 0, 100, 12});
    EXPECT_EQ(UILabel_utils::labelHeight(one), 13);  // 12 + 1
    // With no text there is no line to count, so only the added 1 remains.
    EXPECT_EQ(UILabel_utils::labelHeight(label("", {0, 0, 100, 12})), 1);
    // Four CJK glyphs at 10 and two letters at 5 make 50; the zero frame width does not limit the
    // result.
    EXPECT_EQ(UILabel_utils::labelLength(label("学生上门ab", {0, 0, 0, 12})), 50);
    EXPECT_FLOAT_EQ(UILabel_utils::labelLength(one, "abc"), 15);
    // The font argument wins over the label's own: three letters at half of 20 give 30, against 15
    // at the label's 10 pt.
    EXPECT_FLOAT_EQ(UILabel_utils::labelLength(one, "abc", UIFont::systemFontOfSize(20)), 30);
}

TEST_F(TextMeasureTest, ALineFeedMeasuresWithTheLabelsOwnFit) {
    auto l = label("老师\nabc", {0, 0, 0, 40}, 0);
    // The huge width leaves only the line feed to break the text, and the expected value comes
    // from the label itself, rounded up.
    EXPECT_EQ(UILabel_utils::labelLength(l), std::ceil(l->sizeThatFits({1e300, 40}).width));
}

TEST_F(TextMeasureTest, AlignPadsTheSpareLines) {
    auto top = label("好", {0, 0, 100, 36}, 3);
    // The 36 pt frame holds three lines of 12 and the text fills one, so two spare lines are
    // added, each a line feed with a space.
    UILabel_utils::alignTop(top);
    EXPECT_EQ(top->text(), "好\n \n ");
    auto bottom = label("好", {0, 0, 100, 36}, 3);
    UILabel_utils::alignBottom(bottom);
    EXPECT_EQ(bottom->text(), " \n \n好");
    // The frame has the same room as above, but without a line limit the text stays unpadded.
    auto unlimited = label("好", {0, 0, 100, 36}, 0);
    UILabel_utils::alignTop(unlimited);
    EXPECT_EQ(unlimited->text(), "好");
}

TEST_F(TextMeasureTest, FilterHTMLRemovesEveryExactTag) {
    struct Case {
        const char* html;
        const char* text;
    };
    // A '<' with no '>' after it stays, in the middle of the text or at its end. The repeated
    // opening tag shows that a tag found twice goes both times.
    const Case cases[] = {
        {"<p>第一段</p><p>第二段</p>", "第一段第二段"},
        {"a < b", "a < b"},
        {"<b>粗</b>体<b>", "粗体"},
        {"末尾<b", "末尾<b"},
        {"无标签", "无标签"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UILabel_utils::filterHTML(c.html), c.text) << c.html;
}

TEST_F(TextMeasureTest, HtmlBecomesTheLabelsAttributedText) {
    auto l = label("", {0, 0, 200, 40});
    // The bold tags leave nothing in the string, while the line break tag turns into a line feed.
    UILabel_utils::setHtml(l, "<b>好评</b>率<br>98%");
    ASSERT_TRUE(l->attributedText());
    EXPECT_EQ(l->attributedText()->string(), "好评率\n98%");
    UILabel_utils::setHtml(l, "");  // an empty document is read as no text
    EXPECT_EQ(l->text(), "");
}

TEST_F(TextMeasureTest, LimitsCutInUTF16AndWaitForAChineseComposition) {
    struct Case {
        const char* name;
        const char* keyboard;
        const char* typed;
        const char* composing;  // nullptr: no open composition
        const char* kept;
        long remaining;  // -1: the input closure is not called
        int warnings;
        bool stillEditing;
    };
    // The limit is 8 UTF-16 units. The emoji takes two, so seven digits plus the emoji make 9; a
    // cut at 8 would split the pair, and 7 units are kept. With zh-Hans the open composition
    // leaves 12 units uncut and neither closure runs, while ja-JP cuts the same text to 8.
    const Case cases[] = {
        {"full", "en-US", "12345678", nullptr, "12345678", 0, 0, true},
        {"one over", "en-US", "123456789", nullptr, "12345678", -1, 1, false},
        {"room left", "en-US", "1234", nullptr, "1234", 4, 0, true},
        {"pinyin waits", "zh-Hans", "1234567", "nihao", "1234567nihao", -1, 0, true},
        {"other keyboards cut at once", "ja-JP", "1234567", "nihao", "1234567n", -1, 1, false},
        {"pair left out whole", "en-US", "1234567😀", nullptr, "1234567", -1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UITextInputMode::setCurrentPrimaryLanguage(c.keyboard);
        auto field = make<UITextField>(CGRect{0, 0, 200, 30});
        auto window = showWindow(make<UIViewController>());
        window->addSubview(field);
        // Editing has to be under way first, because a cut is expected to end it and the last
        // column checks for that.
        field->becomeFirstResponder();
        field->insertText(c.typed);
        if (c.composing) field->setMarkedText(c.composing);
        // No case has a real count of -1, so finding it unchanged shows that the closure did not
        // run.
        long remaining = -1;
        int warnings = 0;
        UITextField_utils::setTextFieldLimitNumber(
            field, 8, [&](long r) { remaining = r; }, [&] { ++warnings; });
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(field->isFirstResponder(), c.stillEditing);
        // The text counts as changed except while a zh-Hans composition is open.
        EXPECT_EQ(UITextField_utils::isTextChanged(field), !(c.composing && std::string(c.keyboard) == "zh-Hans"));
    }
}

TEST_F(TextMeasureTest, TextViewLimitAndSizes) {
    UITextInputMode::setCurrentPrimaryLanguage("en-US");
    auto view = make<UITextView>(CGRect{0, 0, 100, 40});
    view->setFont(UIFont::systemFontOfSize(10));
    view->setText("一二三四五六七八九");
    int warnings = 0;
    // Nine CJK characters are nine UTF-16 units, so exactly one is cut and one warning is given.
    UITextView_utils::setTextViewLimitNumber(view, 8, nullptr, [&] { ++warnings; });
    EXPECT_EQ(view->text(), "一二三四五六七八");
    EXPECT_EQ(warnings, 1);
    EXPECT_GT(UITextView_utils::textViewHeight(view), 0);
    EXPECT_GT(UITextView_utils::textViewContentHeight(view), 0);
}

}  // namespace
