/*
 * Checks the controls for picking: a row of items, several rows side by side, a check box with a
 * title, and a round picture over a title. A test builds a control, drives it by a tap or a
 * setter, then compares frames, the items' selected flags and what the blocks were told. A control
 * that is tapped first goes through host(), which puts it in a shown window. The last fixture adds
 * a server that the picture's URL points to.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/UIScreen.h"
#include "sandbox/SandboxServer.h"
#include "ui/widgets/controls/SingleButton.h"
#include "ui/widgets/controls/VXButtonControl.h"
#include "ui/widgets/controls/VXMulSelectControl.h"
#include "ui/widgets/controls/VXSingleSelectControl.h"
#include "ui/widgets/tests/ControlsTestSupport.h"

namespace {
// Makes a new array object on each call. setDataArray compares the object and not the strings, so
// equal titles from two calls count as different data.
VXSingleSelectControl::Titles titles(std::vector<std::string> t) {
    return std::make_shared<const std::vector<std::string>>(std::move(t));
}

class ChoiceControlTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        useFixedAdvanceText();  // a CJK glyph is as wide as the font size
    }
    // Items of 50, 60 and 70 points in the 10-point font.
    Ref<VXSingleSelectControl> row(bool canNull = true) {
        auto control = make<VXSingleSelectControl>(CGRectMake(0, 0, 0, 30));
        control->font = UIFont::systemFontOfSize(10);
        // Set before the data: on a control without items, false already moves the index from −1
        // to 0, and the first build then selects that item.
        control->setCanNull(canNull);
        control->setDataArray(titles({"一二三四五", "一二三四五六", "一二三四五六七"}));
        return control;
    }
    struct Told {
        int events = 0;
        std::vector<long> blocks;
    };
    // Records the two report paths separately, since a change has to reach both equally often. The
    // blocks share ownership of the result, so it outlives this call. An actionBlock set earlier
    // is replaced.
    std::shared_ptr<Told> listen(const Ref<VXSingleSelectControl>& control) {
        auto told = std::make_shared<Told>();
        control->addBlock([told](NSObject*) { ++told->events; }, UIControlEventValueChanged);
        control->actionBlock = [told](long index) { told->blocks.push_back(index); };
        return told;
    }
};

// Reads the item views' own flags instead of selectedIndex(), so a test notices when the two
// disagree.
std::vector<bool> selection(const Ref<VXSingleSelectControl>& control) {
    std::vector<bool> out;
    for (const auto& item : control->items) out.push_back(item->isSelected());
    return out;
}

TEST_F(ChoiceControlTest, ItemsAreTheirTitlePlusPaddingOrFortyFourPoints) {
    auto control = row();
    std::vector<CGRect> frames;
    for (const auto& item : control->items) frames.push_back(item->frame());
    // Each title gets 12 points of padding and items stand 5 apart: 50 + 12 = 62, then 62 + 5 =
    // 67, then 67 + 72 + 5 = 144. The control ends with its last item, 144 + 82 = 226.
    EXPECT_EQ(frames, (std::vector<CGRect>{{0, 0, 62, 30}, {67, 0, 72, 30}, {144, 0, 82, 30}}));
    EXPECT_DOUBLE_EQ(control->frame().size.width, 226);

    struct Case {
        std::string title;
        CGFloat width;
    };
    // The 44-point minimum is decided on the bare title, before padding. Three glyphs are 33 wide
    // and give 44, although 33 + 12 would be 45. Four glyphs are exactly 44, no longer below the
    // minimum, and give 56.
    for (const Case& c : {Case{"一二三", 44}, Case{"一二三四", 56}, Case{"", 44}}) {
        SCOPED_TRACE(c.title);
        auto one = make<VXSingleSelectControl>(CGRectMake(0, 0, 0, 30));
        one->font = UIFont::systemFontOfSize(11);  // four glyphs: exactly 44
        one->setDataArray(titles({c.title}));
        EXPECT_DOUBLE_EQ(one->items[0]->frame().size.width, c.width);
        EXPECT_DOUBLE_EQ(one->frame().size.width, c.width);
    }
    auto none = make<VXSingleSelectControl>(CGRectMake(0, 0, 100, 30));
    none->setDataArray(titles({}));
    EXPECT_DOUBLE_EQ(none->frame().size.width, 0);
}

TEST_F(ChoiceControlTest, SelectionsReportByTheirRule) {
    struct Case {
        const char* name;
        bool canNull;
        long before;  // selected by call with events off first (−2: leave as built)
        std::function<void(ChoiceControlTest&, const Ref<VXSingleSelectControl>&)> act;
        int events;
        long index;
        std::vector<bool> selected;
    };
    // A call with the selected index is silent, while a tap on the selected item clears it if the
    // control may be empty. A call with −1 reports even when nothing was selected, and index 7 of
    // three items changes nothing.
    const std::vector<Case> cases{
        {"tap on an unselected item", true, -2, [](auto& t, auto& c) { t.tapView(c->items[1]); }, 1, 1, {false, true, false}},
        {"tap on the selected item, can be empty",
         true,
         1,
         [](auto& t, auto& c) { t.tapView(c->items[1]); },
         1,
         -1,
         {false, false, false}},
        {"tap on the selected item, never empty",
         false,
         1,
         [](auto& t, auto& c) { t.tapView(c->items[1]); },
         0,
         1,
         {false, true, false}},
        {"call with the selected index", true, 2, [](auto&, auto& c) { c->setSelectedIndex(2); }, 0, 2, {false, false, true}},
        {"call with −1 and nothing selected",
         true,
         -2,
         [](auto&, auto& c) { c->setSelectedIndex(-1); },
         1,
         -1,
         {false, false, false}},
        {"call with another index", true, 0, [](auto&, auto& c) { c->setSelectedIndex(2); }, 1, 2, {false, false, true}},
        {"events off", true, 0, [](auto&, auto& c) { c->setSelectedIndex(2, false); }, 0, 2, {false, false, true}},
        {"events off, −1", true, 0, [](auto&, auto& c) { c->setSelectedIndex(-1, false); }, 0, -1, {false, false, false}},
        {"an index naming no item", true, 0, [](auto&, auto& c) { c->setSelectedIndex(7); }, 0, 0, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto control = host(row(c.canNull));
        if (c.before != -2) control->setSelectedIndex(c.before, false);
        auto told = listen(control);
        c.act(*this, control);
        EXPECT_EQ(told->events, c.events);
        EXPECT_EQ(told->blocks.size(), static_cast<size_t>(c.events));
        for (long b : told->blocks) EXPECT_EQ(b, c.index);
        EXPECT_EQ(control->selectedIndex(), c.index);
        EXPECT_EQ(selection(control), c.selected);
        // The rows share one root view and one origin, so a row left behind would overlap the next
        // case's row.
        control->removeFromSuperview();
    }
}

TEST_F(ChoiceControlTest, ObserversHearTheNewIndexBeforeTheOldItemIsUnselected) {
    auto control = row();
    control->setSelectedIndex(0, false);
    std::vector<bool> seen;
    long index = -9;
    // Runs inside setSelectedIndex, halfway through the change: selectedIndex() is already 2 and
    // item 2 is flagged, but item 0 still has its flag. A receiver that needs the new choice has
    // to read the index, not the flags.
    control->actionBlock = [&](long i) {
        index = control->selectedIndex();
        seen = selection(control);
        (void)i;
    };
    control->setSelectedIndex(2);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(ChoiceControlTest, TheSameArrayKeepsTheSelectionAnotherRebuildsOnTheFirstItem) {
    auto control = row();
    auto held = control->dataArray();
    control->setSelectedIndex(2, false);
    auto told = listen(control);
    control->setDataArray(held);
    EXPECT_EQ(control->selectedIndex(), 2);
    EXPECT_EQ(selection(control), (std::vector<bool>{false, false, true}));

    control->setDataArray(titles(*held));  // equal titles, another array
    // The rebuild selects item 0 even though this control may be empty, and neither listener hears
    // of it.
    EXPECT_EQ(control->selectedIndex(), 0);
    EXPECT_EQ(selection(control), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(told->events, 0);
    EXPECT_TRUE(told->blocks.empty());

    auto fresh = make<VXSingleSelectControl>(CGRectMake(0, 0, 0, 30));
    EXPECT_EQ(fresh->selectedIndex(), -1);
    fresh->setCanNull(false);
    EXPECT_EQ(fresh->selectedIndex(), 0);
    fresh->setDataArray(titles({"不限", "男老师"}));  // the first build keeps the stored index
    EXPECT_EQ(selection(fresh), (std::vector<bool>{true, false}));
}

// canNull goes in before the data so that the groups start under it: each at −1 when they may be
// empty, otherwise each at 0.
Ref<VXMulSelectControl> groups(const std::vector<std::vector<std::string>>& data, bool canNull = true) {
    auto control = make<VXMulSelectControl>(CGRectMake(0, 0, 320, 40));
    control->font = UIFont::systemFontOfSize(8);
    control->canNull = canNull;
    control->setDataArray(data);
    control->layoutIfNeeded();
    return control;
}

TEST_F(ChoiceControlTest, GroupsStandSideBySideWithALineInTheMiddleOfEachGap) {
    // In the 8-point font eleven glyphs are 88 (a group of 100) and eight glyphs and a letter 68 (80).
    auto two = groups({{"一二三四五六七八九十一"}, {"一二三四五六七八a"}});
    ASSERT_EQ(two->items.size(), 2u);
    EXPECT_DOUBLE_EQ(two->items[0]->frame().origin.x, 0);
    EXPECT_DOUBLE_EQ(two->items[0]->frame().size.width, 100);
    // The gap is 15, so the second group starts at 115 and ends at 115 + 80 = 195. The line begins
    // at 100 + 7.5 = 107.5 and keeps 2 points clear of the top and bottom.
    EXPECT_DOUBLE_EQ(two->items[1]->frame().origin.x, 115);
    EXPECT_DOUBLE_EQ(two->frame().size.width, 195);
    ASSERT_EQ(two->lines.size(), 1u);
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    EXPECT_EQ(two->lines[0]->frame(), CGRectMake(107.5, 2, pixel, 36));
    EXPECT_EQ(two->items[1]->tag, 1);

    EXPECT_DOUBLE_EQ(groups({})->frame().size.width, 0);
    auto one = groups({{"不限", "一对一"}});
    EXPECT_TRUE(one->lines.empty());
    auto hidden = make<VXMulSelectControl>(CGRectMake(0, 0, 320, 40));
    hidden->showDividingline = false;
    hidden->setDataArray({{"a"}, {"b"}});
    EXPECT_TRUE(hidden->lines.empty());
}

TEST_F(ChoiceControlTest, GroupChangesReachTheBlockWithEveryGroupsIndex) {
    auto control = host(groups({{"不限", "男", "女"}, {"不限", "在线", "上门"}, {"综合", "价格"}}));
    EXPECT_EQ(control->selectIndexArray(), (std::vector<long>{-1, -1, -1}));
    std::vector<std::vector<long>> told;
    control->actionBlock = [&](const std::vector<long>& indexes) { told.push_back(indexes); };

    tapView(control->items[1]->items[2]);
    EXPECT_EQ(told, (std::vector<std::vector<long>>{{-1, 2, -1}}));

    told.clear();
    control->setSelectIndexArray({-1, 2, -1});  // equal: nothing
    control->setSelectIndexArray({-1, 2, -1}, false);
    EXPECT_TRUE(told.empty());

    // Two groups change: two calls, each with the whole array (stored before the groups change).
    control->setSelectIndexArray({0, 2, 1});
    // Groups 0 and 2 differ from the old array while group 1 keeps its 2, hence two calls. The
    // first call already shows the final state of both, so a receiver can't tell from it which
    // group changed.
    EXPECT_EQ(told, (std::vector<std::vector<long>>{{0, 2, 1}, {0, 2, 1}}));
    told.clear();
    control->setSelectIndexArray({1, 1, 1}, false);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(control->selectIndexArray(), (std::vector<long>{1, 1, 1}));
    EXPECT_EQ(control->items[2]->selectedIndex(), 1);

    auto never = groups({{"综合", "价格"}, {"全部", "直播"}}, false);
    EXPECT_EQ(never->selectIndexArray(), (std::vector<long>{0, 0}));
    EXPECT_TRUE(never->items[1]->items[0]->isSelected());
}

TEST_F(ChoiceControlTest, CheckBoxFlipsBeforeTheUsersActionAndSetsWithoutOne) {
    auto box = host(make<SingleButton>(CGRectMake(0, 0, 100, 30)));
    std::vector<bool> seen;
    box->addBlock([&](NSObject*) { seen.push_back(box->isSelected()); }, UIControlEventTouchUpInside);
    tap(box);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(box->checkButton()->isSelected());
    // The inner button takes no touches itself, so a tap on the icon goes to the box around it.
    EXPECT_FALSE(box->checkButton()->userInteractionEnabled);
    box->setSingleButtonSelected(false);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(box->checkButton()->isSelected());
}

TEST_F(ChoiceControlTest, CheckBoxPlacesTitleAndIconByAlignment) {
    // Title "一对一" in the 14-point font: 42 wide; an empty one still takes 40.
    struct Case {
        std::string title;
        unsigned long alignment;
        CGRect titleFrame;
        CGFloat iconX;
    };
    // The 18-point icon follows the title after 10 points, so the pair takes 42 + 10 + 18 = 70.
    // Alignment 0 starts it at the left edge, 1 centres it from (120 − 70) / 2 = 25, and 2 ends it
    // at the right edge. Alignment 3 stretches the title up to an icon at 100.
    const std::vector<Case> cases{
        {"一对一", 0, {0, 0, 42, 30}, 52},
        {"", 0, {0, 0, 40, 30}, 50},
        {"一对一", 1, {(120 - 42 - 18 - 10) / 2.0, 0, 42, 30}, (120 - 42 - 18 - 10) / 2.0 + 52},
        {"一对一", 2, {120 - 18 - 10 - 42, 0, 42, 30}, 102},
        {"一对一", 3, {0, 0, 100, 30}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        auto box = make<SingleButton>(CGRectMake(0, 0, 120, 30));
        box->setTitle(c.title);
        box->setAlignment(c.alignment);
        box->layoutIfNeeded();
        EXPECT_EQ(box->titleLable()->frame(), c.titleFrame);
        EXPECT_EQ(box->checkButton()->frame(), CGRectMake(c.iconX, 6, 18, 18));
    }
    auto odd = make<SingleButton>(CGRectMake(0, 0, 120, 30));
    // An alignment outside 0 to 3 moves nothing: the title keeps its first frame.
    odd->setAlignment(9);
    odd->layoutIfNeeded();
    EXPECT_EQ(odd->titleLable()->frame(), CGRectMake(0, 0, 60, 30));  // as made
}

TEST_F(ChoiceControlTest, RoundPictureSitsAboveTheTitle) {
    auto control = host(make<VXButtonControl>(CGRectMake(0, 0, 80, 100)));
    layout();
    // The picture is centred across, (80 − 60) / 2 = 10, with the same margin above it. Its radius
    // is half its side, and the title starts 5 below it: 10 + 60 + 5 = 75. At 40 points the same
    // sums give 20, 20 and 65.
    EXPECT_EQ(control->imageView()->frame(), CGRectMake(10, 10, 60, 60));
    EXPECT_DOUBLE_EQ(control->imageView()->layer()->cornerRadius, 30);
    EXPECT_DOUBLE_EQ(control->titleLabel()->frame().origin.y, 75);
    EXPECT_DOUBLE_EQ(control->titleLabel()->frame().origin.x, 5);
    EXPECT_DOUBLE_EQ(control->titleLabel()->frame().size.width, 70);
    control->setImageViewSize(CGSizeMake(40, 40));
    layout();
    EXPECT_EQ(control->imageView()->frame(), CGRectMake(20, 20, 40, 40));
    EXPECT_DOUBLE_EQ(control->imageView()->layer()->cornerRadius, 20);
    EXPECT_DOUBLE_EQ(control->titleLabel()->frame().origin.y, 65);
}

}  // namespace

class ButtonControlPictureTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body.
        ASSERT_NE(sandbox.start(), 0);
        Bytes data = UIImagePNGRepresentation(UIImage::imageWithSize(CGSize{8, 8}, 1, 0xFF3366CC));
        std::string png(data.begin(), data.end());
        // The bytes are captured by value because the route answers after SetUp has returned.
        sandbox.route("GET", "/teacher.png", [png](const SandboxRequest&) { return SandboxReply{200, "image/png", png, {}}; });
    }
    void TearDown() override {
        Singletons::resetAll();
        sandbox.stop();
        ControlsTest::TearDown();
    }
    SandboxServer sandbox;
};

TEST_F(ButtonControlPictureTest, LoadsThePictureWithNoPlaceholderAndShowsTheTitle) {
    auto control = host(make<VXButtonControl>(CGRectMake(0, 0, 80, 100)));
    control->setImageUrl(sandbox.baseURL() + "/teacher.png", "王老师");
    EXPECT_FALSE(control->imageView()->image());  // nothing in the meantime
    EXPECT_EQ(control->titleLabel()->text(), "王老师");
    // The picture arrives some time after the call. The check is fatal because the next line
    // dereferences the image.
    ASSERT_TRUE(runUntil([&] { return control->imageView()->image() != nullptr; }));
    EXPECT_DOUBLE_EQ(control->imageView()->image()->size().width, 8);
    EXPECT_EQ(sandbox.requests("/teacher.png").size(), 1u);
}
