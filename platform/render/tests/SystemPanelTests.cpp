// What the system draws for the app: a page control's dots and the keyboard's panel, probed by
// pixels of real renders.
#include <gtest/gtest.h>

#include "platform/foundation/Settings.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIKeyboard.h"
#include "platform/uikit/UIPageControl.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// The un-premultiplied colour at a point of an image, as 0xRRGGBB (0 where fully clear).
uint32_t panelPixel(const Ref<UIImage>& image, CGFloat x, CGFloat y) {
    const auto& bmp = *image->bitmap();
    int px = int(x * image->scale()), py = int(y * image->scale());
    if (px < 0 || py < 0 || px >= bmp.width || py >= bmp.height) return 0;
    uint32_t v = bmp.pixels[size_t(py) * size_t(bmp.width) + size_t(px)];
    int a = int(v >> 24);
    if (a == 0) return 0;
    auto un = [a](uint32_t c) { return uint32_t((int(c & 0xFF) * 255 + a / 2) / a); };
    return un(v >> 16) << 16 | un(v >> 8) << 8 | un(v);
}

class PageDotsTest : public PlatformTest {
protected:
    // A 100 × 20 control on black, rendered at 2×.
    Ref<UIImage> render(long pages, long current, bool hidesForSinglePage = false, bool tinted = true) {
        auto root = make<UIView>(CGRectMake(0, 0, 100, 20));
        root->setBackgroundColor(UIColor::blackColor());
        auto dots = make<UIPageControl>(CGRectMake(0, 0, 100, 20));
        dots->hidesForSinglePage = hidesForSinglePage;
        dots->setNumberOfPages(pages);
        dots->setCurrentPage(current);
        if (tinted) {
            dots->pageIndicatorTintColor = UIColor::redColor();
            dots->currentPageIndicatorTintColor = UIColor::blueColor();
        }
        root->addSubview(dots);
        return ViewRenderer::renderView(root, 2);
    }
};

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0, kWhite = 0xFFFFFF;

TEST_F(PageDotsTest, SevenPointDotsNinePointsApartCentredWithTheCurrentOneInItsTint) {
    // Three dots: a row 3 × 7 + 2 × 9 = 39 wide from x 30.5, so centres at 34, 50 and 66.
    auto image = render(3, 1);
    EXPECT_EQ(panelPixel(image, 34, 10), kRed);
    EXPECT_EQ(panelPixel(image, 50, 10), kBlue);
    EXPECT_EQ(panelPixel(image, 66, 10), kRed);
    EXPECT_EQ(panelPixel(image, 50, 7), kBlue);   // 3 pt above the centre: inside the 3.5 pt radius
    EXPECT_EQ(panelPixel(image, 50, 5.5), kBlack);  // 4.5 pt above: outside
    EXPECT_EQ(panelPixel(image, 42, 10), kBlack);  // the gap between two dots
    EXPECT_EQ(panelPixel(image, 29.5, 10), kBlack);  // left of the row
    EXPECT_EQ(panelPixel(image, 70.5, 10), kBlack);  // right of the row

    // The system's own tints: the current page white, the others faint.
    image = render(2, 0, false, false);  // centres at 42 and 58
    EXPECT_EQ(panelPixel(image, 42, 10), kWhite);
    uint32_t other = panelPixel(image, 58, 10);
    EXPECT_NE(other, kBlack);
    EXPECT_LT(other & 0xFF, 0x80u);
}

TEST_F(PageDotsTest, NoPagesOrAHiddenSinglePageDrawNothing) {
    struct Case {
        long pages;
        bool hides;
        uint32_t centre;
    } cases[] = {{0, false, kBlack}, {1, true, kBlack}, {1, false, kBlue}, {2, true, kBlack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, hides " << c.hides);
        auto image = render(c.pages, 0, c.hides);
        // One dot sits at the centre; two put the gap there.
        EXPECT_EQ(panelPixel(image, 50, 10), c.centre);
        if (c.pages == 2) EXPECT_EQ(panelPixel(image, 42, 10), kBlue);
    }
}

class KeyboardPanelTest : public UIKitTest {};

// The panel's light grey, the white of its letter keys, and the app's white page above it.
bool isPanelGrey(uint32_t rgb) { return rgb == 0xD2D5DB; }

TEST_F(KeyboardPanelTest, AFirstResponderBringsThePanelUpOverTheAppAndResigningTakesItAway) {
    for (const char* profile : {"320x568@2", "375x667@2"}) {
        SCOPED_TRACE(profile);
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
        auto page = make<UIViewController>();
        showWindow(page);
        page->view()->setBackgroundColor(UIColor::whiteColor());
        auto field = make<UITextField>(CGRectMake(10, 100, 200, 30));
        page->view()->addSubview(field);
        CGSize screen = UIScreen::mainScreen()->bounds().size;
        CGFloat top = screen.height - UIKeyboard::kHeight;
        CGFloat keyWidth = (screen.width - 60) / 10;

        auto before = ViewRenderer::renderScreen();
        EXPECT_EQ(panelPixel(before, screen.width / 2, screen.height - 5), kWhite);

        ASSERT_TRUE(field->becomeFirstResponder());
        runUntilIdle();
        EXPECT_EQ(UIKeyboard::shared()->frame(), CGRectMake(0, top, screen.width, UIKeyboard::kHeight));
        auto shown = ViewRenderer::renderScreen();
        EXPECT_EQ(panelPixel(shown, screen.width / 2, top - 2), kWhite);      // the app, above the panel
        EXPECT_TRUE(isPanelGrey(panelPixel(shown, screen.width / 2, top + 5)));  // above the first row
        EXPECT_TRUE(isPanelGrey(panelPixel(shown, 3 + keyWidth + 3, top + 30)));  // between two keys
        EXPECT_EQ(panelPixel(shown, 3 + keyWidth / 2, top + 30), kWhite);  // the first letter key
        EXPECT_EQ(panelPixel(shown, screen.width / 2, top + 190), kWhite);  // the space bar
        EXPECT_TRUE(isPanelGrey(panelPixel(shown, screen.width / 2, screen.height - 1)));

        ASSERT_TRUE(field->resignFirstResponder());
        runUntilIdle();
        auto gone = ViewRenderer::renderScreen();
        EXPECT_EQ(panelPixel(gone, screen.width / 2, top + 5), kWhite);
        EXPECT_EQ(panelPixel(gone, 3 + keyWidth / 2, top + 30), kWhite);
        EXPECT_EQ(panelPixel(gone, screen.width / 2, screen.height - 1), kWhite);
    }
}

TEST_F(KeyboardPanelTest, AnInputsOwnKeyboardAndAccessoryBarShowInThePanel) {
    auto page = make<UIViewController>();
    showWindow(page);
    page->view()->setBackgroundColor(UIColor::whiteColor());
    auto field = make<UITextField>(CGRectMake(10, 100, 200, 30));
    auto pad = make<UIView>(CGRectMake(0, 0, 10, 180));
    pad->setBackgroundColor(UIColor::redColor());
    auto bar = make<UIView>(CGRectMake(0, 0, 10, 44));
    bar->setBackgroundColor(UIColor::blueColor());
    field->setInputView(pad);
    field->setInputAccessoryView(bar);
    page->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    runUntilIdle();
    CGSize screen = UIScreen::mainScreen()->bounds().size;
    auto image = ViewRenderer::renderScreen();
    EXPECT_EQ(panelPixel(image, screen.width - 5, screen.height - 224 - 2), kWhite);  // above the panel
    EXPECT_EQ(panelPixel(image, screen.width - 5, screen.height - 224 + 20), kBlue);  // the bar, full width
    EXPECT_EQ(panelPixel(image, screen.width - 5, screen.height - 100), kRed);        // the input's keyboard
    EXPECT_EQ(panelPixel(image, 5, screen.height - 1), kRed);
}

}  // namespace
