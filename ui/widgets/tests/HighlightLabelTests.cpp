// The highlight label: which words match and how they are coloured, the letter rectangles
// under the fixed-advance measurer, and taps dispatched by the matched text's prefix.

#include <gtest/gtest.h>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/labels/VXAttributedHighlightLabel.h"

namespace {

class Listener : public NSObject, public AMAttributedHighlightLabelDelegate {
public:
    std::vector<std::string> heard;
    void selectedMention(const std::string& s) override { heard.push_back("mention " + s); }
    void selectedHashtag(const std::string& s) override { heard.push_back("hashtag " + s); }
    void selectedLink(const std::string& s) override { heard.push_back("link " + s); }
};

class LinksOnly : public NSObject, public AMAttributedHighlightLabelDelegate {
public:
    std::vector<std::string> heard;
    void selectedLink(const std::string& s) override { heard.push_back("link " + s); }
};

class HighlightLabelTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // Every Latin letter of the 10-point font is 5 points wide; a line is 12 high.
        useFixedAdvanceText();
        screen = make<UIViewController>();
        showWindow(screen);
    }
    Ref<VXAttributedHighlightLabel> label(CGRect frame = CGRectMake(0, 0, 300, 40)) {
        auto l = make<VXAttributedHighlightLabel>(frame);
        l->setFont(UIFont::systemFontOfSize(10));
        l->userInteractionEnabled = true;
        screen->view()->addSubview(l);
        return l;
    }
    static Ref<UIColor> colourAt(const Ref<VXAttributedHighlightLabel>& l, unsigned long index) {
        return l->attributedText()->attributesAtIndex(index).text.foregroundColor;
    }
    // The centre of a letter's touch rectangle.
    static CGPoint letter(const Ref<VXAttributedHighlightLabel>& l, unsigned long index) {
        const CGRect r = l->rectForLetterAtIndex(index);
        return {CGRectGetMidX(r), CGRectGetMidY(r)};
    }
    Ref<UIViewController> screen;
};

TEST_F(HighlightLabelTest, WordsThatHoldAMatchBecomeTouchableAndOnlyLinksAreColouredAtOnce) {
    struct Case {
        std::string text;
        unsigned long location, length;  // the touchable word (length 0: none)
        std::string matched;
        bool linkColoured;
    };
    for (const Case& c : {
             Case{"看 http://m.quorvel.cn/t/12 吧", 2, 24, "http://m.quorvel.cn/t/12", true},
             Case{"hi @Tom!", 3, 5, "@Tom", false},
             Case{"(@ann), hello", 0, 7, "@ann)", false},
             Case{"#数学 好", 0, 0, "", false},
             Case{"www.quorvel.cn", 0, 0, "", false},
             Case{"", 0, 0, "", false},
             Case{"a  #b_1", 3, 4, "#b_1", false},
             Case{"HTTP://A.CN", 0, 11, "HTTP://A.CN", false},
             Case{"@élève", 0, 6, "@élève", false},
         }) {
        SCOPED_TRACE(c.text);
        auto l = label();
        l->setString(c.text);
        EXPECT_EQ(l->text(), c.text);
        ASSERT_EQ(l->touchableWords().size(), c.length);
        ASSERT_EQ(l->touchableWordsRange().size(), c.length);
        ASSERT_EQ(l->touchableLocations().size(), c.length);
        for (unsigned long i = 0; i < c.length; ++i) {
            EXPECT_EQ(l->touchableWords()[i], c.matched);
            EXPECT_EQ(l->touchableWordsRange()[i], NSMakeRange(c.location, c.length));
        }
        if (c.text.empty()) continue;
        // The whole word takes the link colour; everything else the base colour.
        for (unsigned long i = 0; i < l->attributedText()->length(); ++i) {
            const bool inWord = i >= c.location && i < c.location + c.length;
            EXPECT_TRUE(UIColorEqual(colourAt(l, i), inWord && c.linkColoured ? l->linkTextColor : l->textColor)) << i;
        }
    }
}

TEST_F(HighlightLabelTest, LetterRectanglesFollowLinesAlignmentAndTheCentredTextBlock) {
    struct Case {
        CGSize frame;
        NSTextAlignment alignment;
        long numberOfLines;
        unsigned long index;
        CGRect rect;
    };
    // "0123456789abcde" wraps after ten letters in 50 points: two lines, 12 points each.
    for (const Case& c : {
             Case{{50, 40}, NSTextAlignmentLeft, 0, 3, {15, 8, 5, 12}},
             Case{{50, 40}, NSTextAlignmentLeft, 0, 12, {10, 20, 5, 12}},
             // The first line's length counts one letter more (55 points): centring moves
             // it 2.5 points left.
             Case{{50, 40}, NSTextAlignmentCenter, 0, 3, {12.5, 8, 5, 12}},
             Case{{50, 40}, NSTextAlignmentCenter, 0, 12, {22.5, 20, 5, 12}},
             Case{{50, 40}, NSTextAlignmentRight, 0, 12, {35, 20, 5, 12}},
             // A frame lower than the text: the lines shown are those that fit, less one.
             Case{{50, 20}, NSTextAlignmentLeft, 0, 12, {10, 16, 5, 12}},
             // A text that fits shows every line counted, whatever numberOfLines says.
             Case{{50, 40}, NSTextAlignmentLeft, 1, 12, {10, 20, 5, 12}},
             Case{{200, 40}, NSTextAlignmentLeft, 0, 12, {60, 14, 5, 12}},
         }) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height << " align " << c.alignment << " index "
                                        << c.index);
        auto l = label(CGRectMake(0, 0, c.frame.width, c.frame.height));
        l->lineBreakMode = NSLineBreakByCharWrapping;
        l->setNumberOfLines(c.numberOfLines);
        l->textAlignment = c.alignment;
        l->setString("0123456789abcde");
        const CGRect r = l->rectForLetterAtIndex(c.index);
        EXPECT_DOUBLE_EQ(r.origin.x, c.rect.origin.x);
        EXPECT_DOUBLE_EQ(r.origin.y, c.rect.origin.y);
        EXPECT_DOUBLE_EQ(r.size.width, c.rect.size.width);
        EXPECT_DOUBLE_EQ(r.size.height, c.rect.size.height);
    }
    auto empty = label(CGRectMake(5, 5, 80, 30));
    empty->setString("");
    EXPECT_EQ(empty->rectForLetterAtIndex(0), empty->bounds());
}

TEST_F(HighlightLabelTest, ATapReportsTheMatchedTextByItsPrefixAndLeavesTheWordInItsKindsColour) {
    struct Case {
        std::string text;
        unsigned long at;
        std::vector<std::string> heard;
        unsigned long wordStart, wordLength;
        int colour;  // 0 mention, 1 hashtag, 2 link, 3 none
    };
    for (const Case& c : {
             Case{"hi @Tom!", 4, {"mention @Tom"}, 3, 5, 0},
             Case{"加油 #math2 呀", 5, {"hashtag #math2"}, 3, 6, 1},
             Case{"看 https://m.quorvel.cn/a 吧", 6, {"link https://m.quorvel.cn/a"}, 2, 22, 2},
             Case{"see HTTP://A.CN", 6, {}, 4, 11, 3},
         }) {
        SCOPED_TRACE(c.text);
        auto l = label();
        auto listener = make<Listener>();
        l->delegate = listener;
        l->setString(c.text);
        tapAt(l->convertPoint(letter(l, c.at), nullptr));
        EXPECT_EQ(listener->heard, c.heard);
        EXPECT_FALSE(l->currentSelectedString());
        const Ref<UIColor> expected[] = {l->mentionTextColor, l->hashtagTextColor, l->linkTextColor, nullptr};
        for (unsigned long i = c.wordStart; i < c.wordStart + c.wordLength; ++i)
            EXPECT_TRUE(UIColorEqual(colourAt(l, i), expected[c.colour])) << i;
        EXPECT_TRUE(UIColorEqual(colourAt(l, 0), l->textColor));
    }
}

TEST_F(HighlightLabelTest, PressingShowsTheSelectedColourAndCancellingRestoresWithoutTelling) {
    auto l = label();
    auto listener = make<Listener>();
    l->delegate = listener;
    l->setString("问 @小明abc 吧");
    // "@" with no name letters after it: the Chinese name is not in the set.
    EXPECT_TRUE(l->touchableWords().empty());
    l->setString("ask @ming_1 now");
    const CGPoint inWord = letter(l, 6);
    l->handleTouchBegan(inWord);
    ASSERT_TRUE(l->currentSelectedString());
    EXPECT_EQ(*l->currentSelectedString(), "@ming_1");
    EXPECT_EQ(l->currentSelectedRange(), NSMakeRange(4, 7));
    EXPECT_TRUE(UIColorEqual(colourAt(l, 4), l->selectedMentionTextColor));
    l->handleTouchCancelled(inWord);
    EXPECT_TRUE(UIColorEqual(colourAt(l, 4), l->mentionTextColor));
    EXPECT_FALSE(l->currentSelectedString());
    EXPECT_TRUE(listener->heard.empty());

    // Outside every rectangle nothing happens; a press then a release reports once.
    l->handleTouchEnded(CGPointMake(290, 35));
    EXPECT_TRUE(listener->heard.empty());
    l->handleTouchBegan(inWord);
    l->handleTouchEnded(CGPointMake(290, 35));
    EXPECT_EQ(listener->heard, std::vector<std::string>{"mention @ming_1"});

    // A new text clears the lists and the pressed word, and the word gets its base colour.
    l->handleTouchBegan(inWord);
    l->setString("ask @ming_1 now");
    EXPECT_FALSE(l->currentSelectedString());
    EXPECT_TRUE(UIColorEqual(colourAt(l, 4), l->textColor));
}

TEST_F(HighlightLabelTest, ADelegateThatDoesNotAnswerOrNoDelegateOnlyRecolours) {
    auto l = label();
    auto links = make<LinksOnly>();
    l->delegate = links;
    l->setString("@amy #tag");
    l->handleTouchEnded(letter(l, 1));
    l->handleTouchEnded(letter(l, 6));
    EXPECT_TRUE(links->heard.empty());
    EXPECT_TRUE(UIColorEqual(colourAt(l, 0), l->mentionTextColor));
    EXPECT_TRUE(UIColorEqual(colourAt(l, 5), l->hashtagTextColor));
    l->delegate.reset();
    l->setString("http://a.cn");
    l->handleTouchEnded(letter(l, 3));
    EXPECT_TRUE(UIColorEqual(colourAt(l, 3), l->linkTextColor));

    // The recogniser's states pick the step: changed does nothing, began presses.
    auto fresh = label();
    fresh->setString("#x");
    ASSERT_FALSE(fresh->gestureRecognizers().empty());
    EXPECT_FALSE(make<VXAttributedHighlightLabel>(CGRectZero)->userInteractionEnabled);
}

}  // namespace
