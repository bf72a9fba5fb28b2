/*
 * Checks the photo editor and the crop screen on a 320 × 568 screen, with expected numbers worked
 * out for that size. The fixture shows a plain root controller, and each test presents its screen
 * on it without animation and lays it out before measuring. Actions are made by calling the button
 * methods and pressing action sheet buttons, while recording delegates keep what comes back. Where
 * a zoom or a dismissal is animated, the clock is advanced before the result is read.
 */
#include <gtest/gtest.h>

#include "media/Category/UIImage+imagePickerOrientation.h"
#include "media/PhotoEdit/EditPhotoViewController.h"
#include "media/PhotoEdit/PECropViewController.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/screens/BaseNavigationController.h"

namespace {

// Keeps the reported images in order, null ones included, because a null image is how the editor
// reports a deletion.
class Changes : public NSObject, public EditPhotoViewControllerDelegate {
public:
    std::vector<Ref<UIImage>> photos;
    void photoHasChanged(const Ref<UIImage>& image) override { photos.push_back(image); }
};

class PhotoEditTest : public UIKitTest {
protected:
    Ref<UIViewController> root = make<UIViewController>();
    // The profile is reloaded before the window is shown, so the root and all that is presented on
    // it are laid out for 320 points.
    void SetUp() override {
        UIKitTest::SetUp();
        Settings::shared()->set("device.screen", std::string("320x568@2"));
        UIScreen::mainScreen()->reloadProfile();
        showWindow(root);
    }
    // The image is set before presentation and the layout runs after it, so the scroll view's
    // frame and starting zoom can be read on return.
    Ref<EditPhotoViewController> editor(CGSize photo, const Ref<Changes>& changes) {
        auto e = make<EditPhotoViewController>();
        e->setOriginImage(UIImage::imageWithSize(photo, 1, 0xFF445566));
        e->delegate = changes;
        root->presentViewController(e, false);
        layout();
        return e;
    }
};

TEST_F(PhotoEditTest, ALargePhotoStartsWholeAndADoubleTapZoomsToTwiceTheFit) {
    auto changes = make<Changes>();
    auto e = editor({3000, 2000}, changes);
    ASSERT_EQ(e->scrollView->frame(), (CGRect{{0, 64}, {320, 440}}));
    // Width is the tighter side: 320 / 3000 ≈ 0.107 against 440 / 2000 = 0.22. The photo is then
    // about 213.3 high, and the 226.7 left over is split into a top offset of about −113.3.
    double fit = 320.0 / 3000;
    EXPECT_DOUBLE_EQ(e->scrollView->zoomScale(), fit);
    EXPECT_DOUBLE_EQ(e->scrollView->contentOffset().y, -(440 - 2000 * fit) / 2);  // centred vertically
    e->toggleZoomAtPoint({160, 220});
    advance(1);
    EXPECT_DOUBLE_EQ(e->scrollView->zoomScale(), 2 * fit);
    e->toggleZoomAtPoint({160, 220});
    advance(1);
    EXPECT_DOUBLE_EQ(e->scrollView->zoomScale(), fit);
}

TEST_F(PhotoEditTest, ASmallPhotoStaysAtItsSizeAndZoomsToTheMaximum) {
    auto changes = make<Changes>();
    auto e = editor({200, 100}, changes);
    EXPECT_EQ(e->scrollView->zoomScale(), 1);
    // Negative offsets centre a photo smaller than the view: (320 − 200) / 2 = 60 and (440 − 100)
    // / 2 = 170.
    EXPECT_EQ(e->scrollView->contentOffset(), (CGPoint{-60, -170}));
    e->toggleZoomAtPoint({100, 50});
    advance(1);
    // Twice the starting scale would be 2, so the zoom stops at the maximum of 1.5.
    EXPECT_EQ(e->scrollView->zoomScale(), 1.5);
}

TEST_F(PhotoEditTest, FourTurnsComeBackAndDeleteAsksFirst) {
    auto changes = make<Changes>();
    auto e = editor({300, 200}, changes);
    // A report comes with each turn. The first swaps 300 × 200 into 200 × 300, and the fourth is
    // upright again.
    for (int i = 0; i < 4; ++i) e->turnLeftBtnPressed();
    ASSERT_EQ(changes->photos.size(), 4u);
    EXPECT_EQ(changes->photos[0]->imageOrientation, UIImageOrientationLeft);
    EXPECT_EQ(changes->photos[0]->size(), (CGSize{200, 300}));
    EXPECT_EQ(changes->photos[3]->imageOrientation, UIImageOrientationUp);

    e->delBtnPressed();
    auto sheets = shownActionSheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0]->title, "确定要");
    // Cancelling must leave both the count of reports and the presented editor as they were; the
    // destructive button below then adds the fifth report and closes the editor.
    pressActionSheetButton(sheets[0]->cancelButtonIndex);
    EXPECT_EQ(changes->photos.size(), 4u);
    EXPECT_EQ(root->presentedViewController(), e);
    e->delBtnPressed();
    pressActionSheetButton(shownActionSheets()[0]->destructiveButtonIndex);
    advance(1);
    ASSERT_EQ(changes->photos.size(), 5u);
    EXPECT_EQ(changes->photos[4], nullptr);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// Keeps the cropped image with its rectangle and drops the transform. It dismisses nothing itself,
// which is why the test can go on using the crop screen after done() and cancel().
class Crops : public NSObject, public PECropViewControllerDelegate {
public:
    std::vector<std::pair<Ref<UIImage>, CGRect>> results;
    int cancels = 0;
    bool cropViewController_didFinishCroppingImage_transform_cropRect(const Ref<PECropViewController>&, const Ref<UIImage>& image,
                                                                      CGAffineTransform, CGRect rect) override {
        results.push_back({image, rect});
        return true;
    }
    bool cropViewControllerDidCancel(const Ref<PECropViewController>&) override { return ++cancels, true; }
};

TEST_F(PhotoEditTest, CropScreenRatiosRectanglesAndTheCroppedImage) {
    // 400 × 200 in four stripes: the centred square holds the middle two.
    auto b = std::make_shared<UIImageBitmap>();
    b->width = 400, b->height = 200;
    // Pixels are appended row by row, and x / 100 picks the stripe: x = 250 gives 2, which is
    // 0xFF0000FF.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            b->pixels.push_back(std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}[size_t(x / 100)]);
    auto crops = make<Crops>();
    auto crop = make<PECropViewController>();
    crop->delegate = crops;
    crop->setImage(make<UIImage>(b, 1));
    crop->toolbarHidden = true;
    // Both rectangles are given before the screen is presented, so cropRect() is still zero below
    // and the chosen one shows up only after layout.
    crop->setCropRect({{5, 5}, {50, 50}});
    crop->setImageCropRect({{100, 0}, {200, 200}});  // the later one wins
    EXPECT_EQ(crop->cropRect(), CGRectZero);
    auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(crop));
    root->presentViewController(nav, false);
    layout();
    EXPECT_TRUE(nav->isToolbarHidden());
    EXPECT_EQ(crop->zoomedCropRect(), (CGRect{{100, 0}, {200, 200}}));

    crop->done();
    ASSERT_EQ(crops->results.size(), 1u);
    auto image = crops->results[0].first;
    EXPECT_EQ(image->size(), (CGSize{200, 200}));
    // The crop starts at x = 100, so its column 50 is column 150 of the source, in the second
    // stripe, and its column 150 is column 250, in the third.
    EXPECT_EQ(image->pixelAt(50, 100), 0xFF00FF00u);
    EXPECT_EQ(image->pixelAt(150, 100), 0xFF0000FFu);
    crop->cancel();
    EXPECT_EQ(crops->cancels, 1);

    // "3 x 2" locks the single-precision ratio; "4 x 3" then changes only the rectangle.
    crop->constrain();
    pressActionSheetButton(2);
    // Widening the float keeps its rounding, so a comparison with the double 2.0 / 3 would fail.
    EXPECT_EQ(crop->cropView->lockedAspectRatio(), double(0.6666667f));
    CGRect before = crop->cropView->cropRect();
    crop->constrain();
    pressActionSheetButton(4);
    EXPECT_EQ(crop->cropView->lockedAspectRatio(), double(0.6666667f));
    // Height is width × 3 / 4 with width and origin unchanged, even though the lock still holds 2
    // / 3.
    EXPECT_DOUBLE_EQ(crop->cropView->cropRect().size.height, before.size.width * 0.75);
    EXPECT_EQ(crop->cropView->cropRect().origin, before.origin);

    // The two buttons come again on every appearance.
    crop->viewDidAppear(false);
    // Presentation was the first appearance and the call above is the second, so one button from
    // each is counted.
    int done = 0;
    for (auto& v : crop->view()->subviews())
        if (auto button = std::dynamic_pointer_cast<UIButton>(v); button && button->titleForState(UIControlStateNormal) == "完成")
            ++done;
    EXPECT_EQ(done, 2);
}

}  // namespace
