// The teacher photo slider: pages built per model, the page index and dots while scrolling,
// the timer's advance that stops at the last page, the stretch, and what each page reports.
#include "app/Base/Model/PhotoModel.h"
#include "app/Base/Model/Video.h"
#include "findteacher/Photo/TeacherPhotoView.h"
#include "findteacher/tests/FindTeacherTestSupport.h"

namespace photo_slider_tests {

// Puts a photo slider in a window, gives it photo and video models and checks the pages, dots,
// offsets and delegate calls that follow. Data goes in through setData(), but the pages are built
// in the layout after it, so the tests call layout() before they look at pages. Scrolling is done
// by setting the content offset, and the timer by advancing the test clock. Recorder is the
// slider's delegate and keeps photo and video reports apart, so a report sent the wrong way shows
// up.
class Recorder : public TeacherPhotoViewDelegate, public NSObject {
public:
    void PhotoMovieCellTapAction(const Ref<NSObject>& model) override { photos.push_back(model); }
    void MovieCellTapAction(const Ref<NSObject>& model) override { videos.push_back(model); }
    std::vector<Ref<NSObject>> photos, videos;
};

class TeacherPhotoSliderTest : public FindTeacherTest {
protected:
    void SetUp() override {
        FindTeacherTest::SetUp();
        root = make<UIViewController>();
        showWindow(root);
        slider = make<TeacherPhotoView>(CGRectMake(0, 0, 375, 200));
        recorder = make<Recorder>();
        slider->delegate = std::static_pointer_cast<TeacherPhotoViewDelegate>(recorder);
        root->view()->addSubview(slider);
    }
    std::vector<Ref<PhotoMovieCell>> pages() const {
        std::vector<Ref<PhotoMovieCell>> out;
        // Read afresh on each call, because a layout replaces the pages and a list taken earlier
        // would hold the old ones. Subviews of other types are passed over.
        for (auto& sub : slider->scrollView->subviews())
            if (auto page = std::dynamic_pointer_cast<PhotoMovieCell>(sub)) out.push_back(page);
        return out;
    }
    // Returned as the base type, like video(), so that both kinds can stand in one list for
    // setData().
    static Ref<NSObject> photo(const std::string& img) {
        auto p = make<PhotoModel>();
        p->img = img;
        return p;
    }
    static Ref<NSObject> video(const std::string& cover) {
        auto v = make<Video>();
        v->img = cover;
        v->play_url = "https://m.quorvel.example/video/1";
        return v;
    }
    Ref<TeacherPhotoView> slider;
    Ref<Recorder> recorder;
};

TEST_F(TeacherPhotoSliderTest, EachModelBecomesATaggedPageAndTheDotsFollowTheScroll) {
    slider->setData(std::vector<Ref<NSObject>>{photo("a.png"), video("b.png"), photo("c.png")});
    layout();
    auto built = pages();
    ASSERT_EQ(built.size(), 3u);
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i]->tag, TeacherPhotoView::kPageTag + static_cast<long>(i));
        EXPECT_DOUBLE_EQ(built[i]->frame().origin.x, 375.0 * static_cast<double>(i));
    }
    EXPECT_TRUE(slider->scrollView->scrollEnabled);
    EXPECT_DOUBLE_EQ(slider->scrollView->contentSize().width, 3 * 375);
    EXPECT_EQ(slider->pageControl->numberOfPages(), 3);
    EXPECT_DOUBLE_EQ(slider->pageControl->frame().size.width, 30);
    EXPECT_DOUBLE_EQ(slider->pageControl->center().y, 200 - 30);
    EXPECT_FALSE(built[0]->playBtn) << "a photo page has no play button";
    ASSERT_TRUE(built[1]->playBtn);
    EXPECT_DOUBLE_EQ(built[1]->playBtn->frame().size.width, PhotoMovieCell::kPlaySide);
    // 650 points is 1.73 pages, so the index is rounded to the nearest page, 2, and not cut down
    // to 1.
    slider->scrollView->setContentOffset({375 * 2 - 100, 0});
    EXPECT_EQ(slider->currentPageIndex, 2);
    EXPECT_EQ(slider->pageControl->currentPage(), 2);
    // The dots are pictures of their own, 4 points across with 2 between, the row centred.
    slider->pageControl->layoutIfNeeded();
    const auto& dots = slider->pageControl->dots();
    ASSERT_EQ(dots.size(), 3u);
    for (size_t i = 0; i < dots.size(); ++i) {
        ASSERT_TRUE(dots[i]->image());
        EXPECT_EQ(dots[i]->image()->name(), i == 2 ? "ic_white_greatcircle_currentstatus" : "ic_white_circle_next") << i;
        // Three dots and two gaps take 3 × 4 + 2 × 2 = 16 of the 30 points, which leaves 7 on each
        // side: the dots start at 7, 13 and 19.
        EXPECT_EQ(dots[i]->frame(), CGRectMake(7 + 6.0 * static_cast<double>(i), 5, 4, 4)) << i;
    }
    // Layout rebuilds the pages and goes back to the first one.
    slider->setNeedsLayout();
    layout();
    EXPECT_EQ(pages().size(), 3u);
    EXPECT_DOUBLE_EQ(slider->scrollView->contentOffset().x, 0);
}

TEST_F(TeacherPhotoSliderTest, NilChangesNothingAndOnePageDoesNotScroll) {
    slider->setData(std::vector<Ref<NSObject>>{photo("a.png")});
    layout();
    EXPECT_FALSE(slider->scrollView->scrollEnabled);
    EXPECT_EQ(slider->pageControl->numberOfPages(), 1);
    slider->setData(std::nullopt);
    // Nil and an empty list differ: nil leaves the old data in place, while an empty list replaces
    // it.
    EXPECT_EQ(slider->data.size(), 1u);
    slider->setData(std::vector<Ref<NSObject>>{});
    EXPECT_TRUE(slider->data.empty());
    EXPECT_FALSE(slider->needsLayout()) << "an empty list asks for no layout";
}

TEST_F(TeacherPhotoSliderTest, TheTimerAdvancesEveryFiveSecondsAndStopsAtTheLastPage) {
    slider->setData(std::vector<Ref<NSObject>>{photo("a.png"), photo("b.png"), photo("c.png"), photo("d.png")});
    layout();
    // Scrolled back to the first page by hand, so the slider knows it stands there.
    slider->scrollView->setContentOffset({10, 0});
    slider->scrollView->setContentOffset({0, 0});
    ASSERT_EQ(slider->currentPageIndex, 0);
    slider->initTimer();
    // The extra second gives the animated scroll time to land after the tick. The later waits are
    // whole ticks, so each check stays one second past a tick.
    advance(TeacherPhotoView::kTickSeconds + 1);
    EXPECT_DOUBLE_EQ(slider->scrollView->contentOffset().x, 375);
    advance(2 * TeacherPhotoView::kTickSeconds);
    // Two more ticks lead from the second page to the fourth and last, at 3 × 375 = 1125.
    EXPECT_DOUBLE_EQ(slider->scrollView->contentOffset().x, 3 * 375);
    advance(2 * TeacherPhotoView::kTickSeconds);
    EXPECT_DOUBLE_EQ(slider->scrollView->contentOffset().x, 3 * 375) << "no wrap to the first page";
    slider->scrollViewWillBeginDragging(slider->scrollView);
    // A drag by the user drops the timer, so it no longer moves the pages.
    EXPECT_FALSE(slider->timer);
}

TEST_F(TeacherPhotoSliderTest, PagesReportTheirModelAndPullingStretchesTheShownPage) {
    auto p = photo("a.png"), v = video("b.png");
    slider->setData(std::vector<Ref<NSObject>>{p, v});
    layout();
    auto built = pages();
    ASSERT_EQ(built.size(), 2u);
    // A photo page reports a tap on the page itself, a video page a tap on its play button, each
    // through its own delegate method.
    built[0]->tapAction(nullptr);
    built[1]->playBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(recorder->photos, std::vector<Ref<NSObject>>{p});
    EXPECT_EQ(recorder->videos, std::vector<Ref<NSObject>>{v});

    auto outer = make<UIScrollView>(CGRectMake(0, 0, 375, 600));
    // Adding the slider here takes it out of the root view. No layout follows, so the pages in
    // built are still the ones on show.
    outer->addSubview(slider);
    outer->setContentOffset({0, -40});
    slider->phscrollViewDidScroll(outer);
    // Pulled down by 40, the page starts 40 higher and is 200 + 40 = 240 high, so its bottom edge
    // stays at 200.
    EXPECT_DOUBLE_EQ(built[0]->frame().origin.y, -40);
    EXPECT_DOUBLE_EQ(built[0]->frame().size.height, 240);
}

}  // namespace photo_slider_tests
