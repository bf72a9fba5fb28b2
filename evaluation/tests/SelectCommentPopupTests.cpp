// The course picker: bubble size and placement by course count and orientation, the drawn
// arrow, the row lines, and what the dismiss block is told for a row and for a touch outside.

#include <gtest/gtest.h>

#include <vector>

#include "evaluation/View/TeacherDetailSelectCommentPopupView.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Numbers the purchases and names from 0, so a test can tell which row was chosen: courses(2)
// gives P0 and P1.
Json courses(size_t n) {
    Json list = Json::array();
    for (size_t i = 0; i < n; ++i)
        list.push_back(Json{{"purchase_id", "P" + std::to_string(i)}, {"course_name", "课程" + std::to_string(i)}});
    return list;
}

// Each test gets a plain screen in a window, and the pickers are laid out against that screen's
// bounds.
class SelectCommentPopupTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        screen = make<UIViewController>();
        showWindow(screen);
    }
    // Builds a picker whose tip is at x 60. With orient 1 the tip lies 49 points above the bottom
    // of the view, otherwise 5 points below its top. The block keeps the address in told, so that
    // vector must outlive the picker; with nullptr the answers are dropped.
    Ref<TeacherDetailSelectCommentPopupView> picker(size_t n, long orient, std::vector<Json>* told = nullptr) {
        const CGRect b = screen->view()->bounds();
        return make<TeacherDetailSelectCommentPopupView>(screen, CGPoint{60, orient == 1 ? b.size.height - 49 : 5},
                                                         CGRect{0, 0, b.size.width, b.size.height - 44}, courses(n), orient,
                                                         [told](const Json& chosen) {
                                                             if (told) told->push_back(chosen);
                                                         });
    }
    Ref<UIViewController> screen;
};

TEST_F(SelectCommentPopupTest, BubbleGrowsToTwoRowsThenScrolls) {
    struct Case {
        size_t count;
        double height;
    };
    // Up to three courses, each one adds 44 points: 88, 132, 176. Five courses stay at 176. The
    // table is 44 less than the bubble throughout, so it stops growing at 132.
    for (const auto& c : {Case{1, 88}, Case{2, 132}, Case{3, 176}, Case{5, 176}}) {
        SCOPED_TRACE(c.count);
        auto pop = picker(c.count, 1);
        EXPECT_EQ(pop->bubble->frame().size.height, c.height);
        EXPECT_EQ(pop->tableView->frame().size.height, c.height - 44);
        // Taken away before the next case, so that pickers do not pile up on the one screen.
        pop->removeFromSuperview();
    }
}

TEST_F(SelectCommentPopupTest, OrientPlacesTheBubbleTheTitleAndTheArrow) {
    const double H = screen->view()->bounds().size.height;
    auto down = picker(2, 1);
    EXPECT_EQ(down->superview(), screen->view());  // in the screen's view from the start, unseen
    EXPECT_EQ(down->alpha(), 0);
    // The tip is at H - 49, so a bubble of 132 has to start that much higher for its bottom edge
    // to meet the tip.
    EXPECT_EQ(down->bubble->frame().origin.y, H - 49 - 132);  // its bottom edge carries the arrow
    EXPECT_EQ(down->titleLabel->frame().origin.y, 0);
    EXPECT_EQ(down->tableView->frame().origin.y, 36);
    auto up = picker(2, 0);
    EXPECT_EQ(up->bubble->frame().origin.y, 5);
    // With the arrow on top the title starts 8 points down instead of at 0.
    EXPECT_EQ(up->titleLabel->frame().origin.y, 8);

    // The arrow is drawn under the tip only: white 4 points above the bottom edge at x 60, clear at x 90.
    down->show();
    // Lets the fade-in finish before the bubble is drawn.
    advance(0.4);
    // Scale 1 makes one pixel equal one point, so the view coordinates below can be used as pixel
    // positions.
    auto image = ViewRenderer::renderView(down->bubble, 1);
    const int bottom = static_cast<int>(down->bubble->bounds().size.height) - 4;
    // The shift leaves the top byte of the pixel, taken here as its opacity from 0 to 255.
    EXPECT_GT(image->pixelAt(60, bottom) >> 24, 200u);
    EXPECT_LT(image->pixelAt(90, bottom) >> 24, 50u);
    // The same column higher up is filled, so the clear pixel at x 90 belongs to the arrow's strip
    // and not to a bubble that is too narrow.
    EXPECT_GT(image->pixelAt(90, 20) >> 24, 200u);
}

TEST_F(SelectCommentPopupTest, RowsShowTheNamesAndTheLastHasNoLine) {
    auto pop = picker(2, 1);
    pop->show();
    advance(0.4);
    layout();
    EXPECT_TRUE(pop->isShow());
    EXPECT_EQ(pop->alpha(), 1);
    auto first = pop->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    auto last = pop->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->textLabel()->text(), "课程0");
    EXPECT_EQ(last->textLabel()->text(), "课程1");
    // Tag 111 finds the separator line within a row.
    EXPECT_FALSE(first->contentView()->viewWithTag(111)->isHidden());
    EXPECT_TRUE(last->contentView()->viewWithTag(111)->isHidden());
}

TEST_F(SelectCommentPopupTest, ARowIsToldBeforeTheFadeAndATouchOutsideTellsNothing) {
    std::vector<Json> told;
    auto pop = picker(3, 1, &told);
    pop->show();
    advance(0.4);
    layout();
    auto row = pop->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(row);
    tap(row);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["purchase_id"], "P1");
    // The block has already run although the picker still counts as shown: the answer comes at the
    // touch, not at the end of the fade.
    EXPECT_TRUE(pop->isShow());  // still fading
    tap(pop->titleLabel);        // a late touch while it fades answers nothing more
    advance(0.3);
    EXPECT_FALSE(pop->isShow());
    EXPECT_FALSE(pop->superview());
    EXPECT_EQ(told.size(), 1u);

    // The dimmed ground, the title: nothing chosen.
    for (bool onTitle : {false, true}) {
        SCOPED_TRACE(onTitle);
        // Emptied on each pass, so the count of 1 below belongs to this picker alone.
        told.clear();
        auto other = picker(2, 1, &told);
        other->show();
        advance(0.4);
        layout();
        if (onTitle) tap(other->titleLabel);
        else tapAt({10, 20});
        ASSERT_EQ(told.size(), 1u);
        // Closing without a choice still calls the block once, with a null Json, so a caller must
        // check for null before it reads a purchase.
        EXPECT_TRUE(told[0].is_null());
        advance(0.3);
        EXPECT_FALSE(other->superview());
    }
}

}  // namespace
