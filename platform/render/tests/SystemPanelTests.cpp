// What the system draws for the app: a page control's dots, a picker's wheel, segments, the
// keyboard's panel and a table's index strip and row accessories, probed by pixels of real
// renders and driven by real touches.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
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
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/text/UILabel.h"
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
    EXPECT_EQ(panelPixel(image, 50, 7), kBlue);      // 3 pt above the centre: inside the 3.5 pt radius
    EXPECT_EQ(panelPixel(image, 50, 5.5), kBlack);   // 4.5 pt above: outside
    EXPECT_EQ(panelPixel(image, 42, 10), kBlack);    // the gap between two dots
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
        if (c.pages == 2) {
            EXPECT_EQ(panelPixel(image, 42, 10), kBlue);
        }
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
        if (pictured)
            bar->setBackgroundImage(UIImage::imageWithSize({1, 1}, 1, 0xFF0000FF), UIBarPositionAny, UIBarMetricsDefault);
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
        EXPECT_EQ(panelPixel(shown, screen.width / 2, top - 2), kWhite);          // the app, above the panel
        EXPECT_TRUE(isPanelGrey(panelPixel(shown, screen.width / 2, top + 5)));   // above the first row
        EXPECT_TRUE(isPanelGrey(panelPixel(shown, 3 + keyWidth + 3, top + 30)));  // between two keys
        EXPECT_EQ(panelPixel(shown, 3 + keyWidth / 2, top + 14), kWhite);         // the first letter key, above its label
        EXPECT_EQ(panelPixel(shown, 3 + 2 * keyWidth * 1.6 + 12 + 4, top + 190), kWhite);  // the space bar's left end
        EXPECT_TRUE(isPanelGrey(panelPixel(shown, screen.width / 2, screen.height - 1)));

        ASSERT_TRUE(field->resignFirstResponder());
        runUntilIdle();
        auto gone = ViewRenderer::renderScreen();
        EXPECT_EQ(panelPixel(gone, screen.width / 2, top + 5), kWhite);
        EXPECT_EQ(panelPixel(gone, 3 + keyWidth / 2, top + 30), kWhite);
        EXPECT_EQ(panelPixel(gone, screen.width / 2, screen.height - 1), kWhite);
    }
}

TEST_F(KeyboardPanelTest, LetterKeysCarryTheirLettersAndTheSpaceAndReturnKeysTheirTitles) {
    auto page = make<UIViewController>();
    showWindow(page);
    auto field = make<UITextField>(CGRectMake(10, 100, 200, 30));
    field->returnKeyType = UIReturnKeySearch;
    page->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    runUntilIdle();
    CGSize screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat top = screen.height - UIKeyboard::kHeight, key = (screen.width - 60) / 10;
    auto image = ViewRenderer::renderScreen();
    // Each letter key of the first row holds its letter's ink between white edges.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        CGRect cap = CGRectMake(3 + i * (key + 6), top + 12, key, 39);
        EXPECT_GT(countPixels(image, CGRectInset(cap, 6, 8), isDark), 6);
        EXPECT_EQ(panelPixel(image, CGRectGetMinX(cap) + 2, CGRectGetMidY(cap)), kWhite);
    }
    // "q" and "w" differ: the keys are labelled, not stamped with one mark.
    auto inkOf = [&](int i) {
        std::vector<bool> ink;
        for (CGFloat y = top + 20; y < top + 44; y += 0.5)
            for (CGFloat x = 3 + i * (key + 6) + 4; x < 3 + i * (key + 6) + key - 4; x += 0.5)
                ink.push_back(isDark(panelPixel(image, x, y)));
        return ink;
    };
    EXPECT_NE(inkOf(0), inkOf(1));
    // The search key is the blue action key with a white title.
    const CGFloat enter = key * 2.8;
    CGRect ret = CGRectMake(screen.width - 3 - enter, top + 12 + 3 * 54, enter, 39);
    EXPECT_EQ(panelPixel(image, CGRectGetMinX(ret) + 3, CGRectGetMidY(ret)), kSystemTint);
    EXPECT_GT(countPixels(image, CGRectInset(ret, 10, 8), [](uint32_t p) { return p == kWhite; }), 10);
    // The space bar's title sits in its middle.
    EXPECT_GT(countPixels(image, CGRectMake(screen.width / 2 - 20, top + 12 + 3 * 54 + 8, 40, 23), isDark), 6);
}

TEST_F(KeyboardPanelTest, TheNumberKeyboardTypesShowTheirPadsWithTheKeyboardsFrameInItsNotices) {
    struct Case {
        UIKeyboardType type;
        UIKeyboard::Layout layout;
        bool ownKeyInked;  // the key left of 0: none, "." or "+*#"
    } cases[] = {
        {UIKeyboardTypeNumberPad, UIKeyboard::Layout::NumberPad, false},
        {UIKeyboardTypePhonePad, UIKeyboard::Layout::PhonePad, true},
        {UIKeyboardTypeDecimalPad, UIKeyboard::Layout::DecimalPad, true},
        {UIKeyboardTypeEmailAddress, UIKeyboard::Layout::Letters, false},
    };
    auto page = make<UIViewController>();
    showWindow(page);
    page->view()->setBackgroundColor(UIColor::whiteColor());
    CGSize screen = UIScreen::mainScreen()->bounds().size;
    std::vector<CGRect> announced;
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(
        UIKeyboardWillShowNotification, nullptr, nullptr, [&](const NSNotification& n) {
            announced.push_back(UIKeyboardFrameFromUserInfo(n.userInfo, UIKeyboardFrameEndUserInfoKey));
        });
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        announced.clear();
        auto field = make<UITextField>(CGRectMake(10, 100, 200, 30));
        field->keyboardType = c.type;
        page->view()->addSubview(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        runUntilIdle();
        auto keyboard = UIKeyboard::shared();
        EXPECT_EQ(keyboard->layout(), c.layout);
        const CGFloat height = UIKeyboard::heightOfLayout(c.layout, screen);
        const CGRect frame = CGRectMake(0, screen.height - height, screen.width, height);
        EXPECT_EQ(keyboard->frame(), frame);
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0], frame);

        auto image = ViewRenderer::renderScreen();
        const CGFloat column = (screen.width - 1) / 3, row = (height - 2) / 4;
        auto key = [&](int x, int y) {
            return CGRectMake(x * (column + 0.5), frame.origin.y + 0.5 + y * (row + 0.5), column, row);
        };
        if (c.layout == UIKeyboard::Layout::Letters) {
            // Where the pad's first key lies, the letters leave the gap between their rows.
            EXPECT_TRUE(isPanelGrey(panelPixel(image, column / 2, frame.origin.y + 5)));
        } else {
            // Keys edge to edge, white, a hairline between columns; every digit key inked.
            EXPECT_EQ(panelPixel(image, column / 2, frame.origin.y + 5), kWhite);
            EXPECT_EQ(panelPixel(image, column + 2, frame.origin.y + 5), kWhite);
            EXPECT_NE(panelPixel(image, column + 0.25, frame.origin.y + 5), kWhite);
            for (int d = 0; d < 10; ++d) {
                SCOPED_TRACE(d);
                CGRect cap = d == 0 ? key(1, 3) : key((d - 1) % 3, (d - 1) / 3);
                EXPECT_GT(countPixels(image, CGRectInset(cap, 20, 5), isDark), 10);
            }
            // The keys beside the 0 are grey: the pad's own key and delete.
            EXPECT_TRUE(isPanelGrey(panelPixel(image, 4, screen.height - 4)));
            EXPECT_TRUE(isPanelGrey(panelPixel(image, screen.width - 4, screen.height - 4)));
            EXPECT_EQ(countPixels(image, CGRectInset(key(0, 3), 10, 5), isDark) > 0, c.ownKeyInked);
            EXPECT_GT(countPixels(image, CGRectInset(key(2, 3), 10, 5), isDark), 10);
        }
        ASSERT_TRUE(field->resignFirstResponder());
        runUntilIdle();
        field->removeFromSuperview();
    }
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());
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

// Near the system tint (anti-aliased edges drift from it).
bool isTint(uint32_t rgb) {
    int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
    return r < 90 && g > 70 && g < 170 && b > 200;
}
bool isChevronGrey(uint32_t rgb) {
    int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
    return rgb != 0xFFFFFF && r > 150 && r < 235 && std::abs(r - g) < 8 && b >= r;
}

// Sections for some letters only; the index lists the whole alphabet and each title goes to the
// section of its letter or the last one before it.
class LetterSections : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::string> letters{"A", "C", "M", "Q", "Z"};
    std::vector<std::string> asked;  // the titles the index asked about, in order

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return static_cast<long>(letters.size()); }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return 6; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& t, const NSIndexPath& p) override {
        auto cell = t->dequeueReusableCellWithIdentifier("Row", p);
        cell->textLabel()->setText(letters[p.section] + std::to_string(p.row));
        cell->accessoryType = UITableViewCellAccessoryDisclosureIndicator;
        return cell;
    }
    std::optional<std::string> tableView_titleForHeaderInSection(const Ref<UITableView>&, long s) override { return letters[s]; }
    std::vector<std::string> sectionIndexTitlesForTableView(const Ref<UITableView>&) override {
        std::vector<std::string> all;
        for (char c = 'A'; c <= 'Z'; ++c) all.push_back(std::string(1, c));
        return all;
    }
    std::optional<long> tableView_sectionForSectionIndexTitle_atIndex(const Ref<UITableView>&, const std::string& title,
                                                                      long) override {
        asked.push_back(title);
        long section = 0;
        for (long s = 0; s < static_cast<long>(letters.size()); ++s)
            if (letters[s] <= title) section = s;
        return section;
    }
};

class TableDecorationTest : public UIKitTest {
protected:
    Ref<LetterSections> source = make<LetterSections>();
    Ref<UITableView> table;

    void showTable() {
        auto page = make<UIViewController>();
        showWindow(page);
        CGSize screen = UIScreen::mainScreen()->bounds().size;
        table = make<UITableView>(CGRectMake(0, 20, screen.width, screen.height - 20));
        table->setBackgroundColor(UIColor::whiteColor());
        table->registerClass<UITableViewCell>("Row");
        table->setDataSource(source);
        table->setDelegate(source);
        page->view()->addSubview(table);
        layout();
    }
    // The window point of an index title.
    CGPoint indexPoint(long entry) {
        auto index = table->sectionIndexView();
        CGRect r = index->rectForEntryAtIndex(entry);
        return index->convertPointToView({CGRectGetMidX(r), CGRectGetMidY(r)}, nullptr);
    }
};

TEST_F(TableDecorationTest, TheIndexStripDrawsItsTitlesAtTheRightEdgeAndATapOnMScrollsToSectionM) {
    showTable();
    auto index = table->sectionIndexView();
    ASSERT_NE(index, nullptr);
    const CGFloat width = table->bounds().size.width;
    EXPECT_EQ(index->frame(),
              CGRectMake(width - UITableViewIndex::kWidth, 0, UITableViewIndex::kWidth, table->bounds().size.height));
    EXPECT_EQ(index->titles().size(), 26u);

    auto image = ViewRenderer::renderScreen();
    // Each title's letter in the tint, inside the strip; nothing of the tint left of it.
    const CGFloat stripX = width - UITableViewIndex::kWidth;
    for (long entry : {0L, 12L, 25L}) {
        SCOPED_TRACE(entry);
        CGPoint p = indexPoint(entry);
        EXPECT_GT(countPixels(image, CGRectMake(stripX, p.y - 6, UITableViewIndex::kWidth, 12), isTint), 4);
    }
    EXPECT_EQ(countPixels(image, CGRectMake(stripX - 30, 20, 30, table->bounds().size.height), isTint), 0);
    // The cells move their chevrons in from under the strip.
    auto cell = table->cellForRowAtIndexPath(NSIndexPath(0, 0));
    ASSERT_NE(cell->builtInAccessoryView(), nullptr);
    EXPECT_EQ(CGRectGetMaxX(cell->builtInAccessoryView()->frame()), width - UITableViewIndex::kWidth - 15);

    tapAt(indexPoint(12));  // "M"
    EXPECT_EQ(source->asked, std::vector<std::string>{"M"});
    EXPECT_EQ(table->contentOffset().y, table->rectForSection(2).origin.y);
    EXPECT_NE(table->cellForRowAtIndexPath(NSIndexPath(0, 2)), nullptr);
    // The strip stays where it was on screen while the rows moved under it.
    EXPECT_EQ(index->frame().origin.y, table->contentOffset().y);
    CGPoint m = indexPoint(12);
    EXPECT_GT(countPixels(ViewRenderer::renderScreen(), CGRectMake(stripX, m.y - 6, UITableViewIndex::kWidth, 12), isTint), 4);
}

TEST_F(TableDecorationTest, AFingerDraggedDownTheStripVisitsEachTitleOnceAndEndsAtItsSection) {
    showTable();
    drag(indexPoint(0), indexPoint(16), 32);  // "A" to "Q"
    ASSERT_FALSE(source->asked.empty());
    EXPECT_EQ(source->asked.front(), "A");
    EXPECT_EQ(source->asked.back(), "Q");
    for (size_t i = 1; i < source->asked.size(); ++i) EXPECT_LT(source->asked[i - 1], source->asked[i]);
    EXPECT_EQ(table->contentOffset().y, std::min(table->rectForSection(3).origin.y, table->maximumContentOffset().y));
}

// A row of each accessory type in a 44-point cell of a 375-point table.
TEST_F(TableDecorationTest, AccessoriesAreDrawnWhereTheSystemPlacesThemAndNarrowTheContentByTheirWidth) {
    struct Case {
        UITableViewCellAccessoryType type;
        CGFloat contentWidth;
        CGRect glyph;  // in the cell
        bool (*ink)(uint32_t);
    } cases[] = {
        {UITableViewCellAccessoryDisclosureIndicator, 375 - 33, CGRectMake(375 - 23, 15.5, 8, 13), isChevronGrey},
        {UITableViewCellAccessoryCheckmark, 375 - 39, CGRectMake(375 - 29, 16.5, 14, 11), isTint},
        {UITableViewCellAccessoryDetailButton, 375 - 47, CGRectMake(375 - 37, 11, 22, 22), isTint},
        {UITableViewCellAccessoryDetailDisclosureButton, 375 - 67, CGRectMake(375 - 57, 11, 42, 22), isTint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        auto root = make<UIView>(CGRectMake(0, 0, 375, 44));
        root->setBackgroundColor(UIColor::whiteColor());
        auto cell = make<UITableViewCell>(UITableViewCellStyleDefault, "c");
        cell->setFrame(root->bounds());
        cell->textLabel()->setText("设置");
        root->addSubview(cell);
        cell->layoutIfNeeded();
        // Written after the first layout, as a screen marks a chosen row: the next picture shows it.
        cell->accessoryType = c.type;
        auto image = ViewRenderer::renderView(root, 2);
        EXPECT_EQ(cell->contentView()->frame().size.width, c.contentWidth);
        EXPECT_GT(countPixels(image, c.glyph, c.ink), 6);
        EXPECT_EQ(countPixels(image, CGRectMake(200, 0, CGRectGetMinX(c.glyph) - 201, 44), c.ink), 0);
    }
    // A view of the cell's own takes the place of the type, 15 points in from the edge.
    auto cell = make<UITableViewCell>(UITableViewCellStyleDefault, "c");
    cell->setFrame(CGRectMake(0, 0, 375, 44));
    cell->accessoryType = UITableViewCellAccessoryDisclosureIndicator;
    cell->setAccessoryView(make<UIView>(CGRectMake(0, 0, 50, 20)));
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->builtInAccessoryView(), nullptr);
    EXPECT_EQ(cell->accessoryView()->frame(), CGRectMake(375 - 15 - 50, 12, 50, 20));
    EXPECT_EQ(cell->contentView()->frame().size.width, 375 - 65);
}

}  // namespace
