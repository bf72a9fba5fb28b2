/*
 * Checks a list that lays out text tags in rows, together with a single tag view styled through
 * the appearance proxy. Setters on the list store values, and a layout pass turns them into tag
 * views, so most tests set, lay out and then read the subviews. Taps travel from a tag's button to
 * the list, which tells its delegate and may open the shared menu; copy and delete from that menu
 * act on the tapped tag's text. Widths are exact because the text measurer is fixed.
 */
#include <string>
#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/views/UIAppearance.h"
#include "platform/uikit/editing/UIMenuController.h"
#include "platform/uikit/editing/UIPasteboard.h"
#include "ui/widgets/labels/DWTagList.h"
#include "ui/widgets/labels/STagView.h"
#include "ui/widgets/tests/ControlsTestSupport.h"

namespace {
// Tag texts of the 10-point font under the fixed-advance measurer: a CJK glyph is 10 wide.
const std::string k40 = "北京上海", k60 = "广州深圳杭州", k100 = "一二三四五六七八九十";

// One tap calls both selection methods, so they are logged apart: the first with its index, the
// second with the text alone.
class Recorder : public DWTagListDelegate {
public:
    void selectedTag_tagIndex(const std::string& name, long index) override { taps.push_back({name, index}); }
    void selectedTag(const std::string& name) override { names.push_back(name); }
    void tagListTagsChanged(const Ref<DWTagList>&) override { ++changes; }
    std::vector<std::pair<std::string, long>> taps;
    std::vector<std::string> names;
    int changes = 0;
};

class TagListTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        useFixedAdvanceText();
    }
    // The font and the padding mode are set before the tags, and the layout is forced, so the
    // returned list already has its tag views in place.
    Ref<DWTagList> list(const std::vector<DWTagText>& tags, bool hold, CGFloat width = 300) {
        auto l = make<DWTagList>(CGRectMake(0, 0, width, 200));
        l->font = UIFont::systemFontOfSize(10);
        l->setWidthHoldPlace(hold);
        l->setTags(tags);
        l->layoutIfNeeded();
        return l;
    }
    // Keeps only tag views, in subview order, which is what lets the tests use a position here as
    // the tag's index.
    static std::vector<Ref<DWTagView>> tagViews(const Ref<DWTagList>& l) {
        std::vector<Ref<DWTagView>> out;
        for (const auto& v : l->subviews())
            if (auto t = cast<DWTagView>(v)) out.push_back(t);
        return out;
    }
    static std::vector<CGRect> frames(const Ref<DWTagList>& l) {
        std::vector<CGRect> out;
        for (const auto& t : tagViews(l)) out.push_back(t->frame());
        return out;
    }
};

TEST_F(TagListTest, RowsOfTagsByTheirPaddingMode) {
    // A tag is one text line high plus 6 points of vertical padding in all.
    const CGFloat h = UIFont::systemFontOfSize(10)->lineHeight() + 6;
    struct Case {
        const char* name;
        std::vector<DWTagText> tags;
        bool hold;
        CGFloat width;
        std::vector<CGRect> expected;
    };
    // With hold, the four texts take 200 of 300 points and the spare 100 is spread over 8 sides:
    // 12.5 each, so 40 becomes 65. Without hold, 40 + 2 * 7 = 54, and the next tag starts at 54 +
    // 5 = 59. That row ends at 197 + 74 = 271, which is why 271 fits and 270 wraps. Three tags use
    // a padding of 20 in either mode and do not fill the row: 80 + 100 + 80 = 260.
    const std::vector<Case> cases{
        {"hold: the spare width goes into the padding",
         {k40, k40, k60, k60},
         true,
         300,
         {{0, 0, 65, h}, {65, 0, 65, h}, {130, 0, 85, h}, {215, 0, 85, h}}},
        {"no hold: margin 5, padding 7",
         {k40, k40, k60, k60},
         false,
         300,
         {{0, 0, 54, h}, {59, 0, 54, h}, {118, 0, 74, h}, {197, 0, 74, h}}},
        {"an exact fit stays in the row",
         {k40, k40, k60, k60},
         false,
         271,
         {{0, 0, 54, h}, {59, 0, 54, h}, {118, 0, 74, h}, {197, 0, 74, h}}},
        {"one point more wraps",
         {k40, k40, k60, k60},
         false,
         270,
         {{0, 0, 54, h}, {59, 0, 54, h}, {118, 0, 74, h}, {0, h + 5, 74, h}}},
        {"three tags: padding 20 with hold", {k40, k60, k40}, true, 300, {{0, 0, 80, h}, {80, 0, 100, h}, {180, 0, 80, h}}},
        {"three tags: padding 20 without", {k40, k60, k40}, false, 300, {{0, 0, 80, h}, {85, 0, 100, h}, {190, 0, 80, h}}},
        // Texts wider than the list would give a negative padding: it stops at 0.
        {"hold with texts wider than the list",
         {k100, k100, k100, k100},
         true,
         300,
         {{0, 0, 100, h}, {100, 0, 100, h}, {200, 0, 100, h}, {0, h + 5, 100, h}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = list(c.tags, c.hold, c.width);
        EXPECT_EQ(frames(l), c.expected);
        const CGRect last = c.expected.back();
        // The fitted size keeps the full list width, however short the rows are, and adds a bottom
        // margin of 6 below the last tag.
        EXPECT_EQ(l->fittedSize(), CGSizeMake(c.width, CGRectGetMaxY(last) + 6));
        EXPECT_EQ(l->contentSize(), l->fittedSize());
        if (c.hold) {
            // Four texts of 100 in a width of 300 would give (300 - 400) / 8 = -12.5, so the lower
            // limit matters here.
            EXPECT_GE(l->horizontalPadding, 0);
        }
    }
}

TEST_F(TagListTest, AnEmptyListFitsItsBottomMarginAndAResizingListTakesItsSize) {
    auto empty = list({}, true);
    EXPECT_TRUE(tagViews(empty).empty());
    EXPECT_DOUBLE_EQ(empty->fittedSize().height, 6);

    auto l = make<DWTagList>(CGRectMake(10, 20, 300, 200));
    l->font = UIFont::systemFontOfSize(10);
    l->automaticResize = true;
    l->setTags({k40, k60});
    // No layout call is needed: setting the tags resizes the frame at once. The origin is kept,
    // and the height is one row, line height + 6, plus the bottom margin of 6.
    EXPECT_EQ(l->frame(), CGRectMake(10, 20, 300, UIFont::systemFontOfSize(10)->lineHeight() + 12));

    auto fromFile = DWTagList::fromInterfaceFile(CGRectMake(0, 0, 300, 100));
    // Padding mode depends on how the list was created: it is off when the list comes from an
    // interface file and on after plain construction.
    EXPECT_FALSE(fromFile->widthHoldPlace());
    EXPECT_FALSE(fromFile->automaticResize);
    EXPECT_TRUE(make<DWTagList>()->widthHoldPlace());

    auto noFont = list({k40, k60}, true);
    noFont->font = nullptr;  // measures in the default font instead of failing
    noFont->setNeedsLayout();
    noFont->layoutIfNeeded();
    EXPECT_EQ(tagViews(noFont).size(), 2u);
}

TEST_F(TagListTest, TapsReachTheDelegateExceptOnTheHotCityPrefix) {
    // The first two texts hold the same phrase, but only the first begins with it, so a plain
    // search for the phrase would wrongly silence the second.
    auto l = host(list({std::string("热门城市：北京"), std::string("北京热门城市"), k40, k60}, false));
    auto recorder = std::make_shared<Recorder>();
    l->tagDelegate = recorder;
    auto tags = tagViews(l);
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_DOUBLE_EQ(tags[0]->frame().size.width, 7 * 10 + 14);  // laid out like the others

    tap(tags[0]->button);
    EXPECT_TRUE(UIColorEqual(tags[0]->backgroundColor(), l->getBackgroundColor()));  // no highlight
    tap(tags[1]->button);
    tap(tags[3]->button);
    EXPECT_FALSE(tags[0]->button->userInteractionEnabled);
    // The indexes are positions in the whole list: the inert first tag still counts, and the last
    // tag reports 3.
    EXPECT_EQ(recorder->taps, (std::vector<std::pair<std::string, long>>{{"北京热门城市", 1}, {k60, 3}}));
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"北京热门城市", k60}));
    EXPECT_FALSE(UIMenuController::sharedMenuController()->isMenuVisible());
}

TEST_F(TagListTest, ViewOnlyTagsDoNotReact) {
    auto l = host(list({k40, k60}, false));
    auto recorder = std::make_shared<Recorder>();
    l->tagDelegate = recorder;
    l->setViewOnly(true);
    // The layout pass applies the new mode, so the tag views have to be fetched after it and not
    // before.
    layout();
    auto tags = tagViews(l);
    EXPECT_EQ(tags[0]->button->actionCount(UIControlEventAllEvents), 0u);
    tap(tags[0]->button);
    EXPECT_TRUE(recorder->taps.empty());
    l->setViewOnly(false);
    layout();
    // A figure of 8 would mean that the actions were added on top of earlier ones when the mode
    // was switched back.
    EXPECT_EQ(tagViews(l)[0]->button->actionCount(UIControlEventAllEvents), 4u);  // again, once each
}

TEST_F(TagListTest, PressingHighlightsAndADragBackRestoresTheNormalBackground) {
    auto l = host(list({k40, k60}, false));
    auto button = tagViews(l)[0]->button;
    auto tag = tagViews(l)[0];
    // Touch events are sent one by one, since a complete tap would go straight through the pressed
    // state without leaving it to be checked.
    button->sendActionsForControlEvents(UIControlEventTouchDown);
    EXPECT_TRUE(UIColorEqual(tag->backgroundColor(), l->highlightedBackgroundColor()));
    button->sendActionsForControlEvents(UIControlEventTouchDragExit);
    EXPECT_TRUE(UIColorEqual(tag->backgroundColor(), l->getBackgroundColor()));
    button->sendActionsForControlEvents(UIControlEventTouchDragInside);
    EXPECT_TRUE(UIColorEqual(tag->backgroundColor(), UIColor::colorWithRed(0.93, 0.93, 0.93, 1)));
}

TEST_F(TagListTest, TheMenuCopiesAndDeletesEveryOccurrence) {
    auto l = host(list({k40, k60, k40, std::string("物理")}, false));
    auto recorder = std::make_shared<Recorder>();
    l->tagDelegate = recorder;
    l->showTagMenu = true;
    auto menu = UIMenuController::sharedMenuController();

    tap(tagViews(l)[1]->button);
    ASSERT_TRUE(menu->isMenuVisible());
    // The menu points at the tag itself, so the rectangle is the tag's frame within the list.
    EXPECT_EQ(menu->targetRect(), tagViews(l)[1]->frame());
    EXPECT_EQ(menu->visibleEditActions(), (std::vector<std::string>{"copy:", "delete:"}));
    EXPECT_TRUE(menu->userTapEditAction("copy:"));
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), k60);

    // The third tag shares its text with the first. Deletion goes by text and not by position, so
    // both disappear, yet the delegate hears of one change.
    tap(tagViews(l)[2]->button);
    EXPECT_TRUE(menu->userTapEditAction("delete:"));
    EXPECT_EQ(l->textArray(), (std::vector<DWTagText>{k60, std::string("物理")}));
    EXPECT_EQ(recorder->changes, 1);
    layout();
    EXPECT_EQ(tagViews(l).size(), 2u);
    // Tags are numbered afresh after a deletion: the last one had index 3 and now has 1, which
    // keeps later taps in step with the text array.
    EXPECT_EQ(tagViews(l)[1]->tag, 1);
}

TEST_F(TagListTest, StyleValuesReachTheTagsAtTheNextPass) {
    auto l = list({k40, k60}, false);
    l->setTagBackgroundColor(UIColor::whiteColor());
    l->setBorderColor(UIColor::redColor());
    l->setCornerRadius(4);
    // The list was already laid out, so this does something only because the setters above asked
    // for a new pass.
    l->layoutIfNeeded();
    for (const auto& tag : tagViews(l)) {
        EXPECT_TRUE(UIColorEqual(tag->backgroundColor(), UIColor::whiteColor()));
        EXPECT_TRUE(UIColorEqual(tag->layer()->borderColor, UIColor::redColor()));
        EXPECT_DOUBLE_EQ(tag->layer()->cornerRadius, 4);
        EXPECT_EQ(tag->button->accessibilityLabel, tag->label->text());
    }
}

TEST_F(TagListTest, AttributedTagsMeasureWithTheListFont) {
    auto text = make<NSAttributedString>(k60);
    auto l = list({text, k40}, false);
    auto tags = tagViews(l);
    // The text carries no font of its own and is measured at 10 points per glyph: 60 + 2 * 20 =
    // 100.
    EXPECT_DOUBLE_EQ(tags[0]->frame().size.width, 100);  // padding 20: three tags or fewer
    EXPECT_EQ(tags[0]->label->text(), k60);
}

TEST_F(TagListTest, SpecialtyTagTakesItsStyleFromTheAppearanceAndPostsOnTap) {
    // Registered before the tag is put on screen, because UIKit applies appearance values to a
    // view as it enters a window.
    UIAppearance::configure<STagView>([](STagView& v) {
        v.setRadius(2);
        v.setTagColor(UIColor::orangeColor());
    });
    auto holder = host(make<UIView>(CGRectMake(0, 100, 200, 40)));
    auto tag = make<STagView>(CGRectMake(0, 0, 80, 24));
    tag->setupWithText("小学奥数");
    holder->addSubview(tag);
    layout();
    // The content is inset by 3 on the left, 2 on the right and 1 at the top and bottom: 80 - 5 =
    // 75 and 24 - 2 = 22. The button covers the label exactly, so the whole text can be tapped.
    EXPECT_EQ(tag->labelText->frame(), CGRectMake(3, 1, 75, 22));
    EXPECT_EQ(tag->button->frame(), CGRectMake(3, 1, 75, 22));
    EXPECT_DOUBLE_EQ(tag->layer()->borderWidth, 0.5);
    EXPECT_TRUE(UIColorEqual(tag->layer()->borderColor, UIColor::orangeColor()));
    EXPECT_EQ(tag->tagText(), "小学奥数");
    EXPECT_FLOAT_EQ(tag->textPadding(), 10);

    Ref<NSObject> posted, superview;
    auto observer = make<NSObject>();
    NSNotificationCenter::defaultCenter()->addObserver(
        observer,
        [&](const NSNotification& note) {
            posted = note.object;
            superview = note.userObject;
        },
        kAMTagViewNotification);
    // Notifications are delivered synchronously, so both captured references are set by the time
    // the tap returns.
    tap(tag->button);
    EXPECT_EQ(posted, tag);
    EXPECT_EQ(superview, holder);
}

}  // namespace
