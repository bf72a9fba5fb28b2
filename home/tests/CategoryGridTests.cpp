/*
 * Tests the category icons at two levels. The sprite tests drive a single view by hand, giving it
 * time and frame steps through tick and reading the outcome from a journal delegate. The grid
 * tests build a whole cell, whose icons register with the shared SpriteHelper, and let advance run
 * the clock. Because that helper is shared between cells, the tests that set up a cell stop its
 * timer at their end.
 */
#include <gtest/gtest.h>

#include "home/View/categories/CategoryBtn.h"
#include "home/View/categories/CategoryCell.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
// Counts the start, stop and finish calls separately and keeps the frame positions in order, so a
// repeated finish or a skipped frame shows up.
struct Journal : CategoryImageViewDelegate {
    int started = 0, stopped = 0, finished = 0;
    std::vector<long> frames;
    void spriteWillStart(const Ref<CategoryImageView>&) override { ++started; }
    void spriteDidStop(const Ref<CategoryImageView>&) override { ++stopped; }
    void spriteFinished(const Ref<CategoryImageView>&) override { ++finished; }
    void spritePlaying_onIndex(const Ref<CategoryImageView>&, long i) override { frames.push_back(i); }
};

class CategoryGridTest : public UIKitTest {
protected:
    // A view of `frames` frames, started, with a journal as its delegate.
    Ref<CategoryImageView> playing(long frames, long repeats) {
        // The delegate is set before start, so that the start call itself is counted.
        auto view = make<CategoryImageView>(CGRect{0, 0, 40, 40});
        view->formatImg("Category_%d_%d.jpg", frames, repeats, 1);
        view->delegate = journal;
        view->start();
        return view;
    }
    // Ticks of the shared clock: the time step, then the frame step. An eighth of a second
    // adds up exactly, so pass ends fall on whole ticks.
    static void tick(const Ref<CategoryImageView>& view, int n, double dt = 0.125) {
        // The order matters to the expected counts: time moves first, and the frame step then sees
        // the new time.
        for (int i = 0; i < n; ++i) {
            view->updateTimer(dt);
            view->updateImage();
        }
    }
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// Eight ticks of 0.125 s fill the one-second pass exactly, and the ninth ends it. The 24 further
// ticks would cover more passes if the view were still running.
TEST_F(CategoryGridTest, OnePassOfFourFramesStepsThroughThemAndFinishesOnce) {
    auto view = playing(4, 1);
    EXPECT_EQ(view->imageNameArray.front(), "Category_1_0.jpg");
    EXPECT_EQ(view->fromIndex(), 0);
    EXPECT_EQ(view->toIndex(), 3);
    EXPECT_EQ(journal->started, 1);
    tick(view, 8);
    EXPECT_EQ(journal->finished, 0);
    tick(view, 1);  // one second in: the pass is over
    EXPECT_EQ(journal->frames, (std::vector<long>{0, 1, 2, 3}));
    EXPECT_EQ(journal->finished, 1);
    EXPECT_EQ(view->playState(), CategoryImageView::Stopped);
    tick(view, 24);
    EXPECT_EQ(journal->finished, 1) << "a stopped view takes no more time steps";
}

TEST_F(CategoryGridTest, RepeatCountsDelaysAndPausesShapeThePasses) {
    // In the table, repeats of 0 means without end, and passes is the expected passesDone after
    // the given ticks. A pass costs 8 ticks to fill its second and one more to end, so 45 ticks
    // make 5 passes. A delay of 0.5 adds 4 ticks: 12 fill the delay and the pass, and the 13th
    // finishes it.
    struct Case {
        const char* name;
        long repeats;
        double delay;
        int ticks;
        int finished;
        double passes;
    };
    const Case cases[] = {
        // The frame step's wrap past the last frame counts a pass as well, so a count of two
        // ends with the first second.
        {"two passes: not over within the first second", 2, 0, 8, 0, 1},
        {"two passes: over after the first second", 2, 0, 9, 1, 1},
        // A pass ends on the tick after its second is full and that tick adds no time.
        {"without end it never finishes", 0, 0, 45, 0, 5},
        {"a delay holds the first pass back", 1, 0.5, 12, 0, 0},
        {"and the pass follows the delay", 1, 0.5, 13, 1, 0},
    };
    for (const auto& c : cases) {
        // Renewed before playing, which hands the current journal to the view; otherwise finishes
        // would add up from case to case.
        journal = std::make_shared<Journal>();
        auto view = playing(4, c.repeats);
        if (c.delay > 0) view->setDelay(c.delay);
        tick(view, c.ticks);
        EXPECT_EQ(journal->finished, c.finished) << c.name;
        EXPECT_EQ(view->passesDone(), c.passes) << c.name;
    }
}

// Pausing freezes curTime but not the picture: one tick after the pause the time is equal and the
// frame is one further on.
TEST_F(CategoryGridTest, PausingStopsTimeButTheFrameStepStillAdvances) {
    auto view = playing(4, 1);
    tick(view, 3);
    const double time = view->curTime;
    view->pause();
    const long frame = view->curImageIndex;
    tick(view, 1);
    EXPECT_EQ(view->curTime, time);
    EXPECT_EQ(view->curImageIndex, frame + 1);
    // A view never started nor reset takes no frame step at all.
    auto idle = make<CategoryImageView>(CGRect{0, 0, 40, 40});
    // Two names are given so that there is a second frame to move to; staying at 0 then shows that
    // the step was refused, not that it had nowhere to go.
    idle->imageNameArray = {"a.jpg", "b.jpg"};
    idle->updateImage();
    EXPECT_EQ(idle->curImageIndex, 0);
}

// Five frames allow positions 0 to 4, so 5 and -2 are refused. With -1 on either side the ends
// become 0 and 5, and the direction follows the order of the two arguments: -1 to 0 runs forward,
// 3 to -1 runs backward.
TEST_F(CategoryGridTest, RangesOutsideTheFramesAreRefusedAndMinusOneMeansTheWholeList) {
    auto view = playing(5, 1);
    struct Case {
        long from, to;
        bool accepted;
        long wantFrom, wantTo;
        bool reverse;
    };
    const Case cases[] = {
        {0, 5, false, 0, 4, false}, {5, 0, false, 0, 4, false}, {-2, 0, false, 0, 4, false},
        {4, 1, true, 4, 1, true},   {-1, 0, true, 0, 5, false}, {3, -1, true, 5, 0, true},
    };
    for (const auto& c : cases) {
        // Starting a refused case from 0 to 4 lets the checks below prove that the refusal left
        // both the range and the direction alone.
        if (!c.accepted) view->setFromIndex(0, 4);
        EXPECT_EQ(view->setFromIndex(c.from, c.to), c.accepted) << c.from << ".." << c.to;
        EXPECT_EQ(view->fromIndex(), c.wantFrom) << c.from << ".." << c.to;
        EXPECT_EQ(view->toIndex(), c.wantTo) << c.from << ".." << c.to;
        EXPECT_EQ(view->isReverseOrder, c.reverse) << c.from << ".." << c.to;
    }
    // A frame shows its picture; a missing frame file leaves the picture as it was.
    view->showImgWithIndex(2);
    const auto shown = view->image();
    ASSERT_TRUE(shown);
    // Points one entry at a file that does not exist, so showing position 3 has nothing to load
    // and must keep the earlier picture.
    view->imageNameArray[3] = "Category_1_99.jpg";
    view->showImgWithIndex(3);
    EXPECT_EQ(view->image(), shown);
    view->showImgWithIndex(-1);
    EXPECT_EQ(view->image(), shown);
    EXPECT_EQ(CategoryImageView::dataFilePath("a.jpg", 7), std::nullopt);
}

// Follows the ring through one full round, from icon 0 at set-up to icon 7 and back to 0, and then
// sends a tap to one of the entries.
TEST_F(CategoryGridTest, TheGridPlaysOneIconAtATimeInARingAndReportsTaps) {
    struct Taps : CategoryCellDelegate {
        std::vector<long> taps;
        void categoryCell_didSelectBtn(const Ref<CategoryCell>&, long i) override { taps.push_back(i); }
    };
    auto cell = make<CategoryCell>(CGRect{0, 0, 375, 180});
    auto taps = std::make_shared<Taps>();
    cell->delegate = taps;
    cell->setupCategoryBtn();
    ASSERT_EQ(cell->tmpSpriteArr.size(), 8u);
    EXPECT_EQ(SpriteHelper::sharedInstance()->sprites.size(), 8u);
    EXPECT_EQ(cell->tmpSpriteArr[0]->playState(), CategoryImageView::Playing);
    // The first icon alone may play after set-up; the rest wait until the ring reaches them.
    for (size_t i = 1; i < 8; ++i) EXPECT_NE(cell->tmpSpriteArr[i]->playState(), CategoryImageView::Playing) << i;
    EXPECT_EQ(cell->tmpSpriteArr[5]->imageNameArray.size(), 9u);
    EXPECT_TRUE(cell->tmpSpriteArr[1]->isTransFormLR);

    // About a second per icon: after eight the first plays again with 25 frames.
    for (long expected : {1, 2, 3, 4, 5, 6, 7, 0}) {
        // Steps of a twelfth of a second: at least 12 must pass before the turn moves on. The cap
        // of 40, a little over three seconds, makes a stuck ring fail instead of looping for ever.
        int ticks = 0;
        while (cell->spriteViewIndex != expected && ticks++ < 40) advance(1.0 / 12);
        EXPECT_EQ(cell->spriteViewIndex, expected);
        EXPECT_GE(ticks, 12) << "each icon plays for about a second";
        EXPECT_EQ(cell->tmpSpriteArr[static_cast<size_t>(expected)]->playState(), CategoryImageView::Playing);
    }
    // Icons switch to the ring's counts when their turn comes round, which is why these sizes are
    // read after the loop and not at set-up.
    EXPECT_EQ(cell->tmpSpriteArr[6]->imageNameArray.size(), 8u) << "later passes take the ring's frame counts";
    EXPECT_EQ(cell->tmpSpriteArr[0]->imageNameArray.size(), 25u);
    EXPECT_EQ(SpriteHelper::sharedInstance()->currentSpite, cell->tmpSpriteArr[0]);

    // Tag 1002 belongs to the third entry, and the delegate must receive its position counted from
    // 0, which is 2.
    auto third = std::dynamic_pointer_cast<UIButton>(cell->viewWithTag(1002));
    ASSERT_TRUE(third);
    third->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(taps->taps, std::vector<long>{2});
    SpriteHelper::sharedInstance()->stopTimer();
}

TEST_F(CategoryGridTest, TheAppsFramesShowFirstAndChangeAsTheIconPlays) {
    // Every frame a pass may ask for is one of the app's pictures.
    for (long i = 0; i < CategoryCell::kEntries; ++i)
        for (long count : {CategoryCell::kSetUpFrames[i], CategoryCell::kRingFrames[i]})
            for (long k = 1; k <= count; ++k) {
                // File numbers start at 1 for both entry and frame, so position 0 with 25 frames
                // asks for Category_1_1.jpg to Category_1_25.jpg. Both the set-up counts and the
                // ring counts are walked, as either may be the longer.
                const std::string frame = "/Category_" + std::to_string(i + 1) + "_" + std::to_string(k) + ".jpg";
                EXPECT_TRUE(CategoryImageView::dataFilePath(frame, 3)) << frame;
            }
    EXPECT_FALSE(CategoryImageView::dataFilePath("/Category_1_26.jpg", 3)) << "no frame past the longest pass";

    auto cell = make<CategoryCell>(CGRect{0, 0, 375, 180});
    cell->setupCategoryBtn();
    for (const auto& sprite : cell->tmpSpriteArr) {
        ASSERT_TRUE(sprite->image()) << "every icon shows its first frame at once";
        EXPECT_FALSE(sprite->image()->isPlaceholder());
    }
    // Both pictures are taken before time moves, one from the playing icon and one from a waiting
    // icon, to compare with afterwards.
    const auto first = cell->tmpSpriteArr[0]->image(), second = cell->tmpSpriteArr[1]->image();
    // Half a second is enough for the frame to change but less than the second an icon plays, so
    // the turn is still with the first icon.
    advance(0.5);
    EXPECT_NE(cell->tmpSpriteArr[0]->image(), first) << "the playing icon has moved on";
    EXPECT_EQ(cell->tmpSpriteArr[1]->image(), second) << "the others wait for their turn";
    SpriteHelper::sharedInstance()->stopTimer();
}

// In an 80-pt button the 29-pt icon would centre at 25.5 and is expected at 26. It ends at 44,
// which leaves 6 above the name at 50.
TEST_F(CategoryGridTest, TheEntryButtonPutsItsPictureAboveItsName) {
    auto button = make<CategoryBtn>(CGRect{0, 0, 80, 80});
    EXPECT_EQ(button->iconView->frame(), (CGRect{26, 15, 29, 29}));
    EXPECT_EQ(button->nameLabel->frame(), (CGRect{0, 50, 80, 15}));
    button->setName(std::string("钢琴"));
    EXPECT_EQ(button->nameLabel->text(), "钢琴");
    // The colour is set for the selected state while the button is not selected, so the label must
    // pick it up when the state changes.
    button->setTitleColor(UIColor::redColor(), UIControlStateSelected);
    button->setSelected(true);
    EXPECT_TRUE(button->nameLabel->textColor->isEqual(UIColor::redColor()));
}
}  // namespace
