/*
 * Checks image service URLs, button image insets, bitmap helpers and the key attached to a view.
 * The URL tests go from the bare suffix, through its place in the address, to the address that an
 * image view requests. Button tests lay the button out before and after a change, because
 * positions are taken from the laid-out image view. Bitmap tests read pixels as alpha, red, green
 * and blue from the highest byte down.
 */
#include <gtest/gtest.h>

#include "foundation/common/detail/ImageServiceURL.h"
#include "foundation/kit/categories/UIButton+VXCKEdgeInsets.h"
#include "foundation/kit/categories/UIImage+VXCKUitls.h"
#include "foundation/kit/categories/UIImage+vxck.h"
#include "foundation/kit/categories/UIView+VXCKKey.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/testing/UIKitTest.h"

class KitImageTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
    }
};

TEST_F(KitImageTest, ImageServiceURLPlacesTheSuffixBeforeExtensionOrQuery) {
    // The suffix goes before a query. After an extension the extension is repeated, giving
    // a.jpg@….jpg; "pic" has none, so nothing is added after the suffix. Cutting appends _1e_1c.
    const std::string base = "http://img.example.com/p/";
    struct Case {
        std::string url;
        bool cut;
        std::string expected;
    } cases[] = {
        {base + "a.jpg", false, base + "a.jpg@100w_50h_1o_2x.jpg"},
        {base + "a.jpg", true, base + "a.jpg@100w_50h_1o_2x_1e_1c.jpg"},
        {base + "a.jpg?v=1", false, base + "a.jpg@100w_50h_1o_2x.jpg?v=1"},
        {base + "pic?v=1", false, base + "pic@100w_50h_1o_2x?v=1"},
        {base + "pic", false, base + "pic@100w_50h_1o_2x"},
    };
    for (const auto& c : cases) {
        std::string suffix = ::detail::imageServiceSuffix({100, 50}, 2, c.cut);
        EXPECT_EQ(::detail::imageServiceURLText(c.url, suffix), c.expected) << c.url;
    }
    // Sizes are cut down to whole numbers, 99.7 to 99, and a scale of 1 leaves out the _x part. A
    // zero size is written as it is.
    EXPECT_EQ(::detail::imageServiceSuffix({99.7, 50.2}, 1, false), "@99w_50h_1o");
    EXPECT_EQ(::detail::imageServiceSuffix({0, 0}, 1, false), "@0w_0h_1o");
    EXPECT_EQ(::detail::imageServiceSuffix({10, 10}, 3, false), "@10w_10h_1o_3x");
}

TEST_F(KitImageTest, NoURLShowsThePlaceholder) {
    auto view = make<UIImageView>(CGRectMake(0, 0, 10, 10));
    auto placeholder = UIImage::imageWithSize({4, 4}, 1, 0xFFFF0000);
    ::detail::setImageServiceImage(view, nullptr, placeholder, {10, 10}, false);
    EXPECT_EQ(view->image(), placeholder);
}

TEST_F(KitImageTest, EdgeInsetsMoveByTheOffsetInEachDirection) {
    struct Case {
        // Directions 0 to 3 move up, down, left and right. The opposite edge gets the negative
        // amount, so the content shifts without changing size; an unknown direction such as 7
        // gives no inset.
        long direction;
        UIEdgeInsets insets;
    } cases[] = {
        {0, {-10, 0, 10, 0}}, {1, {10, 0, -10, 0}}, {2, {0, -10, 0, 10}}, {3, {0, 10, 0, -10}}, {7, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIButton_VXCKEdgeInsets::edgeInsetsWithOffset(10, c.direction), c.insets) << c.direction;
}

TEST_F(KitImageTest, SetImagePointMovesTheImageOriginThere) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setImage(UIImage::imageWithSize({20, 20}, 1, 0xFF000000), UIControlStateNormal);
    button->setTitle(std::string("标题"), UIControlStateNormal);
    button->sizeToFit();
    // Layout has to run before the origin is read, since the image view's frame comes from it.
    button->layoutIfNeeded();
    CGPoint origin = button->imageView()->frame().origin;

    // Asking for the place the image already has gives zero insets, which proves that the point is
    // measured from the current origin.
    UIButton_VXCKEdgeInsets::VXCK_setImagePoint(button, origin);
    EXPECT_EQ(button->imageEdgeInsets, UIEdgeInsetsZero);

    UIButton_VXCKEdgeInsets::VXCK_setImagePoint(button, {origin.x + 4, origin.y + 3});
    // Moving 4 right and 3 down gives top 3 and left 4, with -3 and -4 on the opposite edges.
    EXPECT_EQ(button->imageEdgeInsets, (UIEdgeInsets{3, 4, -3, -4}));
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->imageView()->frame().origin.x, origin.x + 4);
    EXPECT_DOUBLE_EQ(button->imageView()->frame().origin.y, origin.y + 3);
}

TEST_F(KitImageTest, OneColourImagesHaveOnePixelPerPoint) {
    auto image = UIImage_VXCKUitls::vxck_imageWithColor(UIColor::colorWithRed(1, 0, 0, 1), {2, 3});
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->bitmap(), nullptr);
    EXPECT_EQ(image->bitmap()->width, 2);
    EXPECT_EQ(image->bitmap()->height, 3);
    // The last pixel of the 2 × 3 bitmap is checked, which shows that the fill reaches the far
    // corner.
    EXPECT_EQ(image->pixelAt(1, 2), 0xFFFF0000u);
    // A size with a zero side has no pixels and gives null rather than an empty image.
    EXPECT_EQ(UIImage_VXCKUitls::vxck_imageWithColor(UIColor::whiteColor(), {0, 3}), nullptr);

    auto resized = UIImage_VXCKUitls::vxck_imageToSize(image, {8, 5});
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(resized->bitmap()->width, 8);
    EXPECT_EQ(resized->bitmap()->height, 5);
}

TEST_F(KitImageTest, GreyCopyIsOpaqueGreyWithTheSourceScale) {
    auto source = UIImage::imageWithSize({3, 2}, 2, 0xFF00FF00);  // opaque green
    auto grey = UIImage_VXCKUitls::vxck_grayImage(source);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->scale(), 2);
    EXPECT_EQ(grey->bitmap()->width, 3);
    // One packed pixel is taken apart: the top byte is alpha and must be opaque, and the three
    // colour bytes must be equal. The value above 0 shows that green was weighed in and not lost
    // as black.
    uint32_t p = grey->bitmap()->pixels.at(0);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_EQ((p >> 16) & 0xFF, p & 0xFF);
    EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
    EXPECT_GT(p & 0xFF, 0u);
}

TEST_F(KitImageTest, RenderingModesAndMissingKitImages) {
    auto image = UIImage::imageWithSize({2, 2}, 1, 0xFF000000);
    EXPECT_EQ(UIImage_VXCKUitls::vxck_imageWithRenderingOriginal(image)->renderingMode(), UIImageRenderingModeAlwaysOriginal);
    EXPECT_EQ(UIImage_VXCKUitls::vxck_imageWithRenderingTemplate(image)->renderingMode(), UIImageRenderingModeAlwaysTemplate);
    // An unknown name gives null, so callers have to allow for a missing image.
    EXPECT_EQ(UIImage_vxck::vxck_imageNamed("no_such_kit_image"), nullptr);
}

TEST_F(KitImageTest, ViewKeyIsKeptByTheViewAndReleasedWithIt) {
    auto view = make<UIView>();
    Weak<NSObject> weakKey;
    {
        // The block drops the test's own reference at its end. From then on the view's hold is
        // what keeps the key alive, and weakKey watches it without adding to it.
        auto key = make<NSObject>();
        weakKey = key;
        UIView_VXCKKey::setVxck_key(view, key);
    }
    EXPECT_EQ(UIView_VXCKKey::vxck_key(view), weakKey.lock());
    ASSERT_FALSE(weakKey.expired());
    // A view that was never given a key answers null.
    EXPECT_EQ(UIView_VXCKKey::vxck_key(make<UIView>()), nullptr);
    view.reset();
    (void)UIView_VXCKKey::vxck_key(make<UIView>());  // any later access drops what the dead view kept
    EXPECT_TRUE(weakKey.expired());
}

TEST_F(KitImageTest, RemoteLoadsAskTheDownloaderForTheSuffixedURL) {
    auto view = make<UIImageView>(CGRectMake(0, 0, 100, 50));
    auto placeholder = UIImage::imageWithSize({4, 4}, 1, 0xFF0000FF);
    ::detail::setImageServiceImage(view, NSURL::URLWithString("http://127.0.0.1:9/p/a.jpg?v=1"), placeholder, {100, 50}, true);
    // The _2x part comes from the screen scale, as the call passes none. The suffix, the cut and
    // the query are combined here in one address.
    const std::string expected = "http://127.0.0.1:9/p/a.jpg@100w_50h_1o_2x_1e_1c.jpg?v=1";
    EXPECT_EQ(UIImageView_WebCache::imageURL(view), expected);
    EXPECT_EQ(view->image(), placeholder);
    // Nothing listens there: the load fails and the placeholder stays.
    ASSERT_TRUE(runUntil([&] { return ImageDownloader::sharedDownloader()->hasFailed(expected); }));
    // Lets work still queued after the failure finish, so that a late change to the image would be
    // seen by the next check.
    runUntilIdle();
    EXPECT_EQ(view->image(), placeholder);
}
