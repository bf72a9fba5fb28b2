/*
 * Checks the full-screen picture browser from single page to whole screen. Page tests give one
 * zooming page a picture and read its fit, zoom limits and loading state. Browser tests present it
 * over a root controller with a delegate that supplies pictures and records callbacks, then
 * scroll, tap or press and look at pages, kept images and the flying view. Pictures load
 * asynchronously, so tests wait for a page or image before using it, and advance the clock to
 * finish a flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "media/PictureBrowser/VXPictueBrowser.h"
#include "media/PictureBrowser/VXPicture.h"
#include "media/PictureBrowser/VXPictureZoomAnimator.h"
#include "media/PictureBrowser/VXZoomingScrollView.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/hud/HUDView.h"

namespace {

// Acts as both data source and recorder. A null thumbView means there is no thumbnail to fly from,
// and the same view is answered whatever the index.
class Pictures : public NSObject, public VXPictureBrowserDelegate {
public:
    std::vector<Ref<VXPicture>> photos;
    Ref<UIImageView> thumbView;
    std::vector<unsigned long> displayed;
    int willFinish = 0;

    std::optional<unsigned long> numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) override { return photos.size(); }
    // An index past the end gives null instead of reading outside the vector.
    Ref<VXPicture> photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long i) override {
        return i < photos.size() ? photos[i] : nullptr;
    }
    Ref<UIImageView> photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long) override { return thumbView; }
    void photoBrowser_didDisplayPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long i) override { displayed.push_back(i); }
    void photoBrowserWillFinishModalPresentation(const Ref<VXPictueBrowser>&) override { ++willFinish; }
};

Ref<VXPicture> picture(CGSize size) { return VXPicture::photoWithImage(UIImage::imageWithSize(size, 1, 0xFF336699)); }

class PageTest : public UIKitTest {
protected:
    Ref<VXZoomingScrollView> page = make<VXZoomingScrollView>(CGRect{{0, 0}, {320, 568}});
    // Loading ends in either an image or an error view, so both stop the wait; the failure test
    // relies on that. The assertion leaves this helper only, and the calling test carries on.
    void show(const Ref<VXPicture>& p) {
        page->setPhoto(p);
        ASSERT_TRUE(runUntil([&] { return page->isDisplayingImage() || page->loadingError(); }));
    }
};

// The scale is the smaller of 1 and the tighter side's ratio, and the origin is half of the free
// space rounded down. For 101 × 51 that is 219 / 2 = 109.5 → 109 and 517 / 2 = 258.5 → 258; for
// 1280 × 960 the scale is 320 / 1280 = 0.25, giving a height of 240 and y = 164.
TEST_F(PageTest, FittingNeverEnlargesAndCentresOnFlooredHalves) {
    struct Case {
        CGSize image;
        CGFloat scale;
        CGRect frame;
    };
    for (auto c :
         {Case{{100, 100}, 1, {{110, 234}, {100, 100}}}, Case{{1280, 960}, 0.25, {{0, 164}, {320, 240}}},
          Case{{321, 100}, 320.0 / 321, {{0, 234}, {320, 100 * 320.0 / 321}}}, Case{{101, 51}, 1, {{109, 258}, {101, 51}}}}) {
        auto fit = VXZoomingScrollView::fit({320, 568}, c.image);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_NEAR(fit.frame.origin.x, c.frame.origin.x, 1e-9);
        EXPECT_NEAR(fit.frame.origin.y, c.frame.origin.y, 1e-4);
        EXPECT_NEAR(fit.frame.size.width, c.frame.size.width, 1e-9);
    }
}

TEST_F(PageTest, ASmallPictureZoomsToTwiceOnADoubleTapAndBack) {
    show(picture({100, 100}));
    EXPECT_EQ(page->photoImageView->frame(), (CGRect{{110, 234}, {100, 100}}));
    EXPECT_EQ(page->minimumZoomScale, 1);
    EXPECT_EQ(page->maximumZoomScale, 3);
    EXPECT_TRUE(page->loadingIndicator->isHidden());
    page->handleDoubleTap({50, 50});
    advance(1);
    EXPECT_DOUBLE_EQ(page->zoomScale(), 2);
    // The second double tap is at another point, which shows that being zoomed in, and not the
    // place of the tap, decides the way back to 1.
    page->handleDoubleTap({10, 10});
    advance(1);
    EXPECT_DOUBLE_EQ(page->zoomScale(), 1);
}

TEST_F(PageTest, ALargePictureFitsWithAMaximumOfThreeTimesItsOwnSize) {
    show(picture({1280, 960}));
    EXPECT_EQ(page->photoImageView->frame(), (CGRect{{0, 164}, {320, 240}}));
    EXPECT_EQ(page->contentSize(), (CGSize{320, 240}));
    // Zoom is counted from the fitted size. At a fit of 0.25, three times the picture's own size
    // is 3 / 0.25 = 12.
    EXPECT_DOUBLE_EQ(page->maximumZoomScale, 12);
}

TEST_F(PageTest, LoadingRingTextsAndTheFailureImage) {
    page->showLoadingIndicator();
    EXPECT_EQ(page->loadingIndicator->progressLabel->text(), "0%");
    page->setProgress(0.456);
    EXPECT_EQ(page->loadingIndicator->progressLabel->text(), "46%");
    // Past the end the text shows the value as given, while the ring's own progress is held to 1.
    page->setProgress(1.2);
    EXPECT_EQ(page->loadingIndicator->progressLabel->text(), "120%");
    EXPECT_EQ(page->loadingIndicator->progress(), 1);

    show(VXPicture::photoWithURL(nullptr));  // no source: fails
    ASSERT_TRUE(page->loadingError());
    EXPECT_TRUE(page->loadingIndicator->isHidden());
    CGRect f = page->loadingError()->frame();
    EXPECT_EQ(f.origin.x, std::floor((320 - f.size.width) / 2));
    // A page used again for another picture must carry nothing over, so the error view, index and
    // photo are all cleared.
    page->prepareForReuse();
    EXPECT_EQ(page->loadingError(), nullptr);
    EXPECT_EQ(page->index, VXZoomingScrollView::kNoIndex);
    EXPECT_EQ(page->photo(), nullptr);
}

class BrowserTest : public UIKitTest {
protected:
    Ref<UIViewController> root = make<UIViewController>();
    Ref<Pictures> pictures = make<Pictures>();
    Ref<VXPictueBrowser> browser;

    void SetUp() override {
        UIKitTest::SetUp();
        showWindow(root);
    }
    // The start index is set before presentation, so the first page laid out is the wanted one.
    // Each check of the condition moves the clock by 0.1, which lets the transition finish; the
    // wait ends once the browser is presented and no longer on its way in.
    void open(size_t count, unsigned long index) {
        for (size_t i = 0; i < count; ++i) pictures->photos.push_back(picture({200, 150}));
        browser = make<VXPictueBrowser>(pictures);
        browser->setCurrentPhotoIndex(index);
        browser->presentInViewController(root, nullptr);
        ASSERT_TRUE(runUntil([&] {
            advance(0.1);
            return root->presentedViewController() == browser && !browser->isBeingPresented();
        }));
        layout();
    }
    // Page i begins at i times the pager's width, gap included. Setting the offset stands in for a
    // finished drag, and running until idle lets the page change and its callbacks settle.
    void scrollTo(unsigned long index) {
        auto pager = browser->pagingScrollView();
        pager->setContentOffset({pager->bounds().size.width * double(index), 0});
        runUntilIdle();
    }
};

TEST_F(BrowserTest, CurrentIndexIsHeldToTheCount) {
    pictures->photos = {picture({10, 10}), picture({10, 10}), picture({10, 10})};
    auto b = make<VXPictueBrowser>(pictures);
    // The last valid index for three pictures is 2. With no pictures the result must be 0, since
    // count − 1 would wrap round in an unsigned type.
    b->setCurrentPhotoIndex(7);
    EXPECT_EQ(b->currentIndex(), 2u);
    auto empty = make<VXPictueBrowser>(make<Pictures>());
    empty->setCurrentPhotoIndex(5);
    EXPECT_EQ(empty->currentIndex(), 0u);
}

TEST_F(BrowserTest, PagesSitTwentyPointsApartAndDidDisplayComesOncePerChange) {
    open(3, 1);
    EXPECT_EQ(browser->animator, nullptr);  // no thumbnail view: cross-dissolve
    EXPECT_EQ(browser->modalTransitionStyle, UIModalTransitionStyleCrossDissolve);
    CGFloat W = browser->pagingScrollView()->bounds().size.width;
    // The pager is 20 wider than the view, and each page is inset by 10 on both sides. On a
    // 375-point view W is 395, so page 1 starts at 405 and is 375 wide.
    EXPECT_EQ(W, browser->view()->bounds().size.width + 20);
    EXPECT_EQ(browser->frameForPageAtIndex(1), (CGRect{{W + 10, 0}, {W - 20, browser->view()->bounds().size.height}}));
    EXPECT_EQ(pictures->displayed, (std::vector<unsigned long>{1}));
    // A further layout on the same page must not report it again.
    layout();
    EXPECT_EQ(pictures->displayed, (std::vector<unsigned long>{1}));
    scrollTo(2);
    EXPECT_EQ(browser->currentIndex(), 2u);
    EXPECT_EQ(pictures->displayed, (std::vector<unsigned long>{1, 2}));
    ASSERT_TRUE(browser->pageDisplayedAtIndex(2));
}

TEST_F(BrowserTest, ImagesAreKeptOnlyForTheCurrentPictureAndItsNeighbours) {
    open(10, 5);
    // Picture 4 has to hold an image before the scroll; otherwise finding it empty afterwards
    // would not prove that it was released.
    ASSERT_TRUE(runUntil([&] { return pictures->photos[6]->underlyingImage && pictures->photos[4]->underlyingImage; }));
    scrollTo(6);
    // Moving from 5 to 6 shifts the kept range from 4–6 to 5–7. The image of a kept picture is not
    // checked here because 7 may still be loading; it is waited for below.
    for (unsigned long i = 0; i < 10; ++i) {
        bool kept = i >= 5 && i <= 7;
        EXPECT_EQ(browser->photoInSlot(i) != nullptr, kept) << i;
        if (!kept) {
            EXPECT_EQ(pictures->photos[i]->underlyingImage, nullptr) << i;
        }
    }
    ASSERT_TRUE(runUntil([&] { return pictures->photos[7]->underlyingImage != nullptr; }));
    // Jumps far apart as well as to a neighbour, so pages keep leaving and returning; neither the
    // recycled nor the visible ones may pile up beyond two.
    for (unsigned long i : {0ul, 3ul, 8ul, 9ul, 2ul}) {
        scrollTo(i);
        EXPECT_LE(browser->recycledPageCount(), 2u);
        EXPECT_LE(browser->visiblePages().size(), 2u);
    }
}

TEST_F(BrowserTest, ASingleTapClosesWithTheShrinkingFlightWhenThereIsNoThumbnail) {
    open(2, 0);
    auto page = browser->pageDisplayedAtIndex(0);
    ASSERT_TRUE(page);
    ASSERT_TRUE(runUntil([&] { return page->isDisplayingImage(); }));
    // The animator was null while opening without a thumbnail, and is there once the tap has begun
    // the closing.
    page->handleSingleTap({1, 1});
    EXPECT_EQ(pictures->willFinish, 1);
    ASSERT_TRUE(browser->animator);
    // The animator holds the flying view weakly. This strong reference keeps it alive so that its
    // end state can be read after it has left its superview.
    auto flying = browser->animator->flyingView.lock();
    ASSERT_TRUE(flying);
    // The page's own image is hidden during the flight so that the picture isn't seen twice, and
    // has to come back afterwards.
    EXPECT_TRUE(page->photoImageView->isHidden());
    advance(0.4);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(flying->alpha(), 0);
    EXPECT_LE(flying->frame().size.width, 150);
    EXPECT_FALSE(page->photoImageView->isHidden());
    EXPECT_EQ(flying->superview(), nullptr);
}

TEST_F(BrowserTest, OpeningFromAThumbnailFliesToThePage) {
    auto thumb = make<UIImageView>(CGRect{{20, 100}, {80, 80}});
    root->view()->addSubview(thumb);
    pictures->thumbView = thumb;
    // Fitted to a width of 375, the scale is 375 / 640 and the height 480 × 375 / 640 = 281.25.
    pictures->photos = {picture({640, 480})};
    browser = make<VXPictueBrowser>(pictures);
    browser->presentInViewController(root, nullptr);
    // The clock isn't advanced while waiting, so the flight is caught before it ends and its
    // hidden thumbnail can be checked.
    ASSERT_TRUE(runUntil([&] { return browser->animator && browser->animator->flyingView.lock(); }));
    auto flying = browser->animator->flyingView.lock();
    // Animations set their end values at once: the flight's target is the page's fitted frame
    // on the 375-point screen.
    EXPECT_EQ(flying->frame(), (CGRect{{0, 192}, {375, 281.25}}));
    EXPECT_TRUE(thumb->isHidden());
    EXPECT_EQ(flying->image(), pictures->photos[0]->underlyingImage);
    advance(0.4);
    EXPECT_FALSE(thumb->isHidden());
    EXPECT_EQ(root->presentedViewController(), browser);
    EXPECT_FALSE(browser->isBeingPresented());
    auto page = browser->pageDisplayedAtIndex(0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->photoImageView->frame().size, (CGSize{375, 281.25}));
}

TEST_F(BrowserTest, LongPressSavesTheCurrentPicture) {
    PermissionProvider::forKind(PermissionKindPhotos)->status = PlatformAuthorizationAuthorized;
    open(1, 0);
    auto page = browser->pageDisplayedAtIndex(0);
    ASSERT_TRUE(runUntil([&] { return page->isDisplayingImage(); }));
    longPress(page->photoImageView);
    auto sheets = shownActionSheets();
    ASSERT_EQ(sheets.size(), 1u);
    // Of the two buttons, the one that isn't cancel saves; this finds it whichever comes first.
    pressActionSheetButton(sheets[0]->cancelButtonIndex == 0 ? 1 : 0);
    // Saving finishes later, so its message is the signal that the album folder can be looked at.
    ASSERT_TRUE(runUntil([&] {
        auto hud = findViewOfClass<HUDView>(browser->view());
        return hud && hud->labelText == "保存成功";
    }));
    std::string album = PhotoLibraryFiles::folder() + "/" + PhotoLibraryFiles::kSavedPhotosAlbum;
    // Must come first and stop the test, because is_empty throws when the path does not exist.
    ASSERT_TRUE(std::filesystem::exists(album));
    EXPECT_FALSE(std::filesystem::is_empty(album));
}

TEST(ZoomAnimatorTest, RotationTable) {
    auto angle = [](UIInterfaceOrientation from, UIInterfaceOrientation to) {
        // For a plain rotation a is the cosine and b the sine, so atan2(b, a) gives back the
        // signed angle.
        CGAffineTransform t = VXPictureZoomAnimator::transformForFromOrientation(from, to);
        return std::atan2(t.b, t.a);
    };
    EXPECT_NEAR(angle(UIInterfaceOrientationLandscapeLeft, UIInterfaceOrientationPortrait), -M_PI / 2, 1e-12);
    EXPECT_NEAR(angle(UIInterfaceOrientationLandscapeRight, UIInterfaceOrientationPortrait), M_PI / 2, 1e-12);
    // A half turn may come out as π or −π, which are the same rotation, so only its size is
    // compared.
    EXPECT_NEAR(std::abs(angle(UIInterfaceOrientationPortraitUpsideDown, UIInterfaceOrientationPortrait)), M_PI, 1e-12);
    EXPECT_NEAR(angle(UIInterfaceOrientationPortrait, UIInterfaceOrientationLandscapeRight), -M_PI / 2, 1e-12);
    EXPECT_EQ(VXPictureZoomAnimator::transformForFromOrientation(UIInterfaceOrientationPortrait, UIInterfaceOrientationPortrait),
              CGAffineTransformIdentity);
    EXPECT_EQ(VXPictureZoomAnimator::transformForFromOrientation(UIInterfaceOrientationUnknown, UIInterfaceOrientationPortrait),
              CGAffineTransformIdentity);
}

}  // namespace
