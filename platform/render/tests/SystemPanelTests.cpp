// What the system draws for the app: a page control's dots, a picker's wheel, segments and the
// keyboard's panel, probed by pixels of real renders.
#include <gtest/gtest.h>

#include <variant>

#include "platform/foundation/storage/Settings.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controls/UIPageControl.h"
#include "platform/uikit/controls/UIPickerView.h"
#include "platform/uikit/controls/UISegmentedControl.h"
#include "platform/uikit/bars/UIToolbar.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/controllers/UIViewController.h"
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
        if (c.pages == 2) { EXPECT_EQ(panelPixel(image, 42, 10), kBlue); }
    }
}

// Pixels of a rectangle of an image for which `keep` holds.
template <class Keep> int countPixels(const Ref<UIImage>& image, CGRect r, Keep keep) {
    int n = 0;
    for (CGFloat y = r.origin.y; y < CGRectGetMaxY(r); y += 0.5)
        for (CGFloat x = r.origin.x; x < CGRectGetMaxX(r); x += 0.5) n += keep(panelPixel(image, x, y)) ? 1 : 0;
    return n;
}
int channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }
bool isDark(uint32_t rgb) { return channel(rgb, 16) < 80 && channel(rgb, 8) < 80 && channel(rgb, 0) < 80; }
bool isGreyInk(uint32_t rgb) { return rgb != kWhite && !isDark(rgb); }

class DrawnWheel : public NSObject, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    long numberOfComponentsInPickerView(const Ref<UIPickerView>&) override { return 1; }
    long pickerView_numberOfRowsInComponent(const Ref<UIPickerView>&, long) override { return 4; }
    std::optional<std::string> pickerView_titleForRow_forComponent(const Ref<UIPickerView>&, long r, long) override {
        return std::string(r == 0 ? "十点" : "十一点");
    }
};

class WheelRenderTest : public PlatformTest {};

TEST_F(WheelRenderTest, TheSelectedRowIsDrawnBetweenTheBandsLinesAndTheRowsBelowItFade) {
    // 96 high: one row above the band, one below. Row 0 is selected, so nothing stands above it.
    auto wheel = make<DrawnWheel>();
    auto root = make<UIView>(CGRectMake(0, 0, 200, 96));
    root->setBackgroundColor(UIColor::whiteColor());
    auto picker = make<UIPickerView>(CGRectMake(0, 0, 200, 96));
    picker->dataSource = wheel;
    picker->delegate = wheel;
    root->addSubview(picker);
    auto image = ViewRenderer::renderView(root, 2);
    EXPECT_EQ(panelPixel(image, 100, 32.1), 0xCCCCCCu);  // the band's top line
    EXPECT_EQ(panelPixel(image, 100, 63.8), 0xCCCCCCu);  // and its bottom line
    EXPECT_EQ(countPixels(image, CGRectMake(0, 0, 200, 32), [](uint32_t p) { return p != kWhite; }), 0);
    const CGRect band = CGRectMake(0, 33, 200, 30), below = CGRectMake(0, 65, 200, 30);
    EXPECT_GT(countPixels(image, band, isDark), 20);  // the selected title in full black
    EXPECT_GT(countPixels(image, below, isGreyInk), 20);
    EXPECT_EQ(countPixels(image, below, isDark), 0);  // the next one faded
}

constexpr uint32_t kSystemTint = 0x007AFF;

TEST_F(WheelRenderTest, SegmentsDrawTheirOutlineLinesAndTitlesWithTheSelectedOneFilled) {
    for (bool redTitles : {false, true}) {
        SCOPED_TRACE(redTitles);
        auto root = make<UIView>(CGRectMake(0, 0, 200, 30));
        root->setBackgroundColor(UIColor::whiteColor());
        auto segments = make<UISegmentedControl>(std::vector<std::variant<std::string, Ref<UIImage>>>{"全部", "好评"});
        segments->setFrame(CGRectMake(0, 0, 200, 30));
        segments->setSelectedSegmentIndex(1);
        if (redTitles) {
            TextAttributes red, white;
            red.foregroundColor = UIColor::redColor();
            white.foregroundColor = UIColor::whiteColor();
            segments->setTitleTextAttributes(red, UIControlStateNormal);
            segments->setTitleTextAttributes(white, UIControlStateSelected);
        }
        root->addSubview(segments);
        auto image = ViewRenderer::renderView(root, 2);
        EXPECT_EQ(panelPixel(image, 0.5, 15), kSystemTint);  // the outline
        EXPECT_EQ(panelPixel(image, 100, 4), kSystemTint);   // the line between the segments
        EXPECT_EQ(panelPixel(image, 20, 4), kWhite);         // the first segment is not filled
        EXPECT_EQ(panelPixel(image, 180, 4), kSystemTint);   // the selected one is
        const CGRect first = CGRectMake(30, 5, 40, 20), second = CGRectMake(130, 5, 40, 20);
        const uint32_t ink = redTitles ? kRed : kSystemTint;
        EXPECT_GT(countPixels(image, first, [ink](uint32_t p) { return p == ink; }), 10);
        EXPECT_GT(countPixels(image, second, [](uint32_t p) { return p == kWhite; }), 10);
    }
}

TEST_F(WheelRenderTest, AToolbarPaintsItsPictureOrItsStylesColourUnderItsHairline) {
    for (bool pictured : {false, true}) {
        SCOPED_TRACE(pictured);
        auto root = make<UIView>(CGRectMake(0, 0, 100, 44));
        root->setBackgroundColor(UIColor::blackColor());
        auto bar = make<UIToolbar>(CGRectMake(0, 0, 100, 44));
        if (pictured) bar->setBackgroundImage(UIImage::imageWithSize({1, 1}, 1, 0xFF0000FF), UIBarPositionAny, UIBarMetricsDefault);
        root->addSubview(bar);
        auto image = ViewRenderer::renderView(root, 2);
        EXPECT_EQ(panelPixel(image, 50, 22), pictured ? kBlue : 0xF8F8F8u);
        EXPECT_NE(panelPixel(image, 50, 0.1), panelPixel(image, 50, 22));  // the hairline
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
