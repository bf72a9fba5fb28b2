/*
 * Checks the banner's endless scrolling through its page layout, its delegate reports and its
 * timed steps. The fixture builds a view 320 wide with a recorder attached, and the tests move
 * simulated time forward with advance instead of waiting. What was shown and tapped is then read
 * from the recorder in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/widgets/scrolling/QVLBannerFocusView.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
// Keeps the reported positions in order, so a test can compare the whole sequence and not just a
// count.
struct FocusRecorder : QVLBannerFocusViewDelegate {
    std::vector<unsigned long> shown, taps;
    void focusView_didShowImageAtIndex(const Ref<QVLBannerFocusView>&, unsigned long index) override { shown.push_back(index); }
    void focusView_didTapImageAtIndex(const Ref<QVLBannerFocusView>&, unsigned long index) override { taps.push_back(index); }
};

class BannerFocusViewTest : public UIKitTest {
protected:
    Ref<QVLBannerFocusView> focus(const std::vector<std::string>& items) {
        auto view = make<QVLBannerFocusView>(CGRect{0, 0, 320, 150});
        // Attached before the items are set, because the first picture is reported during that
        // update and would otherwise be missed.
        view->delegate = std::static_pointer_cast<QVLBannerFocusViewDelegate>(recorder);
        view->updateWithFocusItems(items);
        return view;
    }
    // The image view carrying that picture's tag on that page.
    static Ref<UIImageView> onPage(const Ref<QVLBannerFocusView>& view, long page) {
        // Page origins are whole multiples of the view's width of 320, so exact comparison works.
        // A page without a view gives null.
        for (auto& image : view->imageViews)
            if (image->frame().origin.x == 320 * page) return image;
        return nullptr;
    }
    std::shared_ptr<FocusRecorder> recorder = std::make_shared<FocusRecorder>();
};

// Three pictures fill five pages in the order 2, 0, 1, 2, 0, so a scroll past either end lands on
// a copy of the picture that comes next.
TEST_F(BannerFocusViewTest, CopiesWrapBothWaysAndTheStepsComeEveryFourSeconds) {
    auto view = focus({"", "", ""});  // grey pages: nothing to download
    ASSERT_EQ(view->imageViews.size(), 5u) << "three pictures and two copies";
    EXPECT_EQ(view->scrollView()->contentSize().width, 320 * 5);
    EXPECT_EQ(onPage(view, 0)->tag, QVLBannerFocusView::kImageTagBase + 2) << "the last picture before the first";
    EXPECT_EQ(onPage(view, 4)->tag, QVLBannerFocusView::kImageTagBase + 0) << "the first after the last";
    EXPECT_EQ(recorder->shown, std::vector<unsigned long>{0});

    // Tapping a copy reports the picture it repeats.
    for (long page : {0L, 4L}) {
        auto copy = onPage(view, page);
        ASSERT_FALSE(copy->gestureRecognizers().empty());
        // The handler is called directly with the copy's own recogniser; page 0 must report
        // picture 2 and page 4 picture 0.
        view->imageTapped(std::dynamic_pointer_cast<UITapGestureRecognizer>(copy->gestureRecognizers()[0]));
    }
    EXPECT_EQ(recorder->taps, (std::vector<unsigned long>{2, 0}));

    // One step every 4 s: none just before, one at the interval.
    for (int i = 0; i < 3; ++i) {
        const size_t before = recorder->shown.size();
        // Advancing 3.9 s and then 0.1 s pins the step to the interval: an early step fails the
        // first check, a late one the second.
        advance(QVLBannerFocusView::kDefaultInterval - 0.1);
        ASSERT_EQ(recorder->shown.size(), before) << "step " << i;
        advance(0.1);
        ASSERT_EQ(recorder->shown.size(), before + 1) << "step " << i;
    }
    EXPECT_EQ(recorder->shown, (std::vector<unsigned long>{0, 1, 2, 0})) << "from the last picture back to the first";
}

// With fewer than two pictures there is nothing to step to. An empty banner still counts one page
// in its page control, and a single picture gets a copy after it but none before it.
TEST_F(BannerFocusViewTest, NoneOrOnePictureNeitherScrollsNorSteps) {
    auto none = focus({});
    EXPECT_TRUE(none->imageViews.empty());
    EXPECT_EQ(none->pageControl()->numberOfPages(), 1);
    EXPECT_FALSE(none->scrollView()->scrollEnabled);
    EXPECT_FALSE(none->isAutoScrollPending());

    auto one = focus({""});
    ASSERT_EQ(one->imageViews.size(), 2u) << "the picture on page 1 and its copy on page 2";
    EXPECT_TRUE(onPage(one, 1));
    EXPECT_TRUE(onPage(one, 2));
    EXPECT_FALSE(one->autoScrollEnabled());
    // Ten seconds is more than two default intervals, so a step wrongly scheduled would have had
    // time to show.
    advance(10);
    EXPECT_FALSE(one->isAutoScrollPending());

    // An interval of 0 or less becomes 4 when the next step is scheduled.
    auto two = focus({"", ""});
    two->autoScrollTimeInterval = 0;
    two->resumeAutoScroll();
    // The corrected value is written back to the property, not merely used for the one step.
    EXPECT_EQ(two->autoScrollTimeInterval, QVLBannerFocusView::kDefaultInterval);
    EXPECT_TRUE(two->isAutoScrollPending());
    two->pauseAutoScroll();
    EXPECT_FALSE(two->isAutoScrollPending());
}
}  // namespace
