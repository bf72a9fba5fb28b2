// A script walks two screens of a navigation controller and photographs each.
#include <cairo.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "platform/uikit/scrolling/UIScrollView.h"

#include "platform/location/CLLocationManager.h"
#include "platform/location/LocationDevice.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/render/driver/ScriptDriver.h"
#include "platform/sdk/alipay/AlipaySDK.h"
#include "platform/sdk/photopicker/MultiplePhotoPickerController.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/sdk/telephony/CTCallCenter.h"
#include "platform/sdk/unionpay/UPPayPlugin.h"
#include "platform/sdk/wechat/WXApi.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPClient.h"
#include "platform/store/SKPaymentQueue.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/events/UILongPressGestureRecognizer.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/editing/UIMenuController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/api/money/StoreServiceRoutes.h"

namespace {

// A screen of one colour with a title label and, when given, a button and a text field.
class ColourScreen : public UIViewController {
public:
    // An empty `button` leaves out both the button and the text field, and `field` then stays
    // unset.
    ColourScreen(Ref<UIColor> colour, std::string label, std::string button)
        : colour_(std::move(colour)),
          label_(std::move(label)),
          button_(std::move(button)) {}
    // Looked up at the moment of the tap, so it may be assigned after the view has loaded. The
    // fixture relies on this: its action needs the navigation controller, which is itself built
    // from this screen.
    std::function<void()> onButton;
    // Created in viewDidLoad, so it can be read once the view has loaded, and just on screens that
    // were given a button title.
    Ref<UITextField> field;

    void viewDidLoad() override {
        view()->setBackgroundColor(colour_);
        auto label = make<UILabel>(CGRectMake(20, 100, 300, 30));
        label->setText(label_);
        view()->addSubview(label);
        if (!button_.empty()) {
            auto button = UIButton::buttonWithType(UIButtonTypeCustom);
            button->setFrame(CGRectMake(20, 200, 200, 44));
            button->setTitle(button_, UIControlStateNormal);
            // The name scripts use as `#next`. It stays the same whatever title the button shows.
            button->accessibilityIdentifier = "next";
            // The block holds a plain `this`: the screen owns its view and through it the button,
            // so an owning capture here would close a reference cycle.
            button->addBlock(
                [this](NSObject*) {
                    if (onButton) onButton();
                },
                UIControlEventTouchUpInside);
            view()->addSubview(button);
            field = make<UITextField>(CGRectMake(20, 300, 300, 40));
            field->placeholder = std::string("手机号");
            view()->addSubview(field);
        }
    }

private:
    Ref<UIColor> colour_;
    std::string label_, button_;
};

// Channels run from 0 to 255; -1 in all three means the picture could not be read.
struct Rgb {
    int r, g, b;
};
// Reads one pixel of a PNG. The position is in pixels, not points, so callers multiply by the
// screen's scale first, and it must lie inside the picture.
Rgb pixelOf(const std::string& png, int x, int y) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    // Each caller sets a lower bound or an exact value on at least one channel, so -1 fails there
    // and an unreadable file cannot pass for a dark pixel.
    Rgb out{-1, -1, -1};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        // Cairo asks for a flush before the pixel memory is read directly, so that pending drawing
        // has reached it.
        cairo_surface_flush(s);
        // The stride counts bytes and may include padding at the end of a row, so the row is found
        // in bytes before the cast to 32-bit pixels.
        auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        uint32_t v = reinterpret_cast<uint32_t*>(row)[x];
        // Cairo keeps a pixel as one native 32-bit value with alpha on top, then red, green and
        // blue. For example 0xFFD2D5DB comes out as 210, 213, 219.
        out = {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
    }
    // On failure cairo returns a surface in an error state, not null, so this one call serves both
    // outcomes.
    cairo_surface_destroy(s);
    return out;
}

// Starts each test on a red screen whose button pushes a blue one, inside a navigation controller
// shown in a window. The driver's dump text collects in `dumped`, and its screenshots go under the
// test's home folder.
class ScriptDriverTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        first = make<ColourScreen>(UIColor::redColor(), "首页", "下一步");
        second = make<ColourScreen>(UIColor::blueColor(), "详情", "");
        // Differs from the screen's label "详情" on purpose of the match: texts are compared whole,
        // so `until "详情"` is met by the label of the second screen and not by the title in the
        // bar.
        second->setTitle("课程详情");
        first->setTitle("首页");
        nav = make<UINavigationController>(first);
        // The push is animated, so scripts that look at the second screen first wait for its text
        // with `until`. The controller's topViewController has already changed when the tap
        // returns.
        first->onButton = [this] { nav->pushViewController(second, true); };
        showWindow(nav);
        driver = make<ScriptDriver>(home() + "/shots");
        // Appends, so the text of several dumps in one test would add up here.
        driver->output = [this](const std::string& text) { dumped += text; };
    }
    // The fixture holds both screens itself, so `second` exists before it is pushed and `first`
    // can still be asked for its field's text after a script has run.
    Ref<ColourScreen> first, second;
    Ref<UINavigationController> nav;
    Ref<ScriptDriver> driver;
    std::string dumped;
};

TEST_F(ScriptDriverTest, WalksTwoScreensWithAScreenshotOfEach) {
    // An image name with no file behind it makes the renderer draw a placeholder, which the driver
    // counts by name. Adding it to the second screen alone means that just second.png should count
    // it.
    auto missing = make<UIImageView>(UIImage::imageNamed("ic_no_such_picture"));
    missing->setFrame(CGRectMake(20, 400, 40, 40));
    second->view()->addSubview(missing);
    ASSERT_TRUE(driver->run(R"(# the way to the detail screen and back
until "首页"
tap "手机号"
type "138"
screenshot first.png
until #next
tap #next
until "详情"
wait 0.5
screenshot second.png
dump
back
until "首页"
)")) << driver->error();
    // The script has been to the second screen and back by now, so the typed text has also
    // outlived the push and the pop.
    EXPECT_EQ(first->field->text(), "138");
    ASSERT_EQ(driver->screenshots().size(), 2u);
    CGFloat scale = UIScreen::mainScreen()->scale();
    // Above the keyboard's panel, which the typing on the first screen brought up.
    int x = static_cast<int>(300 * scale), y = static_cast<int>(400 * scale);
    // Screenshots are listed in the order they were written: index 0 is the red screen and index 1
    // the blue one. The sampled point at 300, 400 is clear of the labels, the button, the field
    // and the placeholder.
    Rgb a = pixelOf(driver->screenshots()[0], x, y), b = pixelOf(driver->screenshots()[1], x, y);
    EXPECT_TRUE(a.r > 240 && a.g < 15 && a.b < 15) << a.r << "," << a.g << "," << a.b;
    EXPECT_TRUE(b.r < 15 && b.g < 15 && b.b > 240) << b.r << "," << b.g << "," << b.b;
    // Two points above the bottom edge lies on the keyboard's panel, so its exact grey shows that
    // typing brought the keyboard up and that the screenshot includes it.
    Rgb keys = pixelOf(driver->screenshots()[0], x, static_cast<int>((UIScreen::mainScreen()->bounds().size.height - 2) * scale));
    EXPECT_TRUE(keys.r == 210 && keys.g == 213 && keys.b == 219) << keys.r << "," << keys.g << "," << keys.b;
    // The dump was taken before `back`, so it describes the second screen although the controller
    // is on the first one by the time of these checks.
    EXPECT_NE(dumped.find("UILabel"), std::string::npos);
    EXPECT_NE(dumped.find("text=\"详情\""), std::string::npos);
    // The first screen is gone; its title lives on in the back button.
    EXPECT_EQ(dumped.find("text=\"下一步\""), std::string::npos) << dumped;
    // Checks the back button's left and top edges and leaves its size open, since the text stops
    // after the second number.
    EXPECT_NE(dumped.find("UIButton (8, 0, "), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("text=\"首页\""), std::string::npos) << dumped;
    // `back` removed the second screen from the stack, leaving the root.
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(driver->placeholders(), (std::map<std::string, long>{{"ic_no_such_picture", 1}}))
        << "the second screenshot drew the one missing picture";
}

// Progress: each section (a comment after a blank line) is announced with its line and the
// screenshots before it; a comment inside a section is not; each screenshot is told as written.
TEST_F(ScriptDriverTest, SectionsAndScreenshotsAreAnnounced) {
    // Both hooks write to this one list, so its order also shows when a section was announced
    // relative to the screenshots around it.
    std::vector<std::string> said;
    driver->onSection = [&](long line, const std::string& title, size_t shots) {
        said.push_back(std::to_string(line) + " " + title + " " + std::to_string(shots));
    };
    // Keeps just the file name, because the folder in front of it depends on the test's home.
    driver->onScreenshot = [&](const std::string& path) { said.push_back("shot " + path.substr(path.rfind('/') + 1)); };
    ASSERT_TRUE(driver->run(R"(# Start: the first screen
screenshot a.png
# still the start
screenshot b.png

# Detail: the second screen
tap #next
until "详情"
screenshot c.png
)")) << driver->error();
    EXPECT_EQ(said, (std::vector<std::string>{"1 Start: the first screen 0", "shot a.png", "shot b.png",
                                              "6 Detail: the second screen 2", "shot c.png"}));
}

// A screen that draws its own bar, whose back item runs the screen's own back action.
class OwnBarScreen : public UIViewController {
public:
    // Counts runs of the screen's own back action, which tells them apart from a pop by the
    // navigation controller.
    long backTaps = 0;
    Ref<UINavigationBar> bar;
    void viewDidLoad() override {
        view()->setBackgroundColor(UIColor::whiteColor());
        bar = make<UINavigationBar>(CGRectMake(0, 20, 375, 44));
        auto item = make<UINavigationItem>("网页");
        // The driver looks for the left item of a bar the screen draws itself, and a tap on it has
        // to arrive at goBack through this target and action.
        item->setLeftBarButtonItem(
            make<UIBarButtonItem>("返回", UIBarButtonItemStylePlain, self<OwnBarScreen>(), &OwnBarScreen::goBack));
        bar->pushNavigationItem(item);
        view()->addSubview(bar);
    }
    // Does not pop the screen, so if the screen leaves the stack, the navigation controller's own
    // back must have done it.
    void goBack(const Ref<NSObject>&) { ++backTaps; }
};

TEST_F(ScriptDriverTest, BackTapsTheScreensOwnBackButtonBeforeTheNavigationControllers) {
    auto own = make<OwnBarScreen>();
    // Hides the controller's bar, leaving the bar that OwnBarScreen adds as the one on show.
    nav->setNavigationBarHidden(true);
    nav->pushViewController(own, false);
    ASSERT_TRUE(driver->run("back")) << driver->error();
    // The screen's action ran, through a tap on its button; it chose not to leave.
    EXPECT_EQ(own->backTaps, 1);
    // Still on top: the driver was satisfied with the tap and did not pop the screen in addition.
    EXPECT_EQ(nav->topViewController(), own);
    // Its bar hidden, the screen shows no back button: the navigation controller goes back.
    own->bar->setHidden(true);
    ASSERT_TRUE(driver->run("back")) << driver->error();
    // The count stays at one, since a hidden bar's button is neither found nor tapped.
    EXPECT_EQ(own->backTaps, 1);
    EXPECT_EQ(nav->topViewController(), first);
    // The first screen of a stack has nowhere to go back to, whatever its bar shows.
    auto root = make<OwnBarScreen>();
    // With a single screen on its stack the controller cannot go back. `back` fails on that before
    // it touches the item in the bar, so goBack does not run.
    showWindow(make<UINavigationController>(root));
    EXPECT_FALSE(driver->run("back"));
    EXPECT_EQ(root->backTaps, 0);
}

TEST_F(ScriptDriverTest, TapAtAPointTouchesWhatShowsThere) {
    // Settles the frames first; the points below are computed from the button's position.
    layout();
    auto button = findViewByAccessibilityId("next");
    ASSERT_NE(button, nullptr);
    // Converting to a null view gives window coordinates, which are the screen points that `tap x
    // y` takes. The test thus need not know where the controller places the screen's view.
    CGRect frame = button->convertRectToView(button->bounds(), nullptr);
    // std::to_string writes six decimals, such as "120.000000", so the point form is also
    // exercised with fractional numbers.
    auto tapLine = [](double x, double y) { return "tap " + std::to_string(x) + " " + std::to_string(y); };
    // Just below the button: nothing happens.
    ASSERT_TRUE(driver->run(tapLine(CGRectGetMidX(frame), CGRectGetMaxY(frame) + 5))) << driver->error();
    EXPECT_EQ(nav->topViewController(), first);
    // The hit comes after the miss because it pushes the second screen, and the button is then no
    // longer there to be missed.
    ASSERT_TRUE(driver->run(tapLine(CGRectGetMidX(frame), CGRectGetMidY(frame)))) << driver->error();
    EXPECT_EQ(nav->topViewController(), second);
}

// A row of code boxes typed into through a hidden field (a six-digit pay password), the field
// hidden itself or inside a hidden box: the keyboard that came up for it takes the keys; once the
// boxes' screen is hidden, nothing does.
TEST_F(ScriptDriverTest, TypeReachesAHiddenFieldOnlyInsideAShownView) {
    for (bool inHiddenBox : {false, true}) {
        // Names the variant in a failure message, since both passes run the same lines.
        SCOPED_TRACE(inHiddenBox ? "in a hidden box" : "hidden itself");
        auto boxes = make<UIView>(CGRectMake(20, 300, 240, 40));
        auto hidden = make<UITextField>(boxes->bounds());
        if (inHiddenBox) {
            // Here the field is not hidden itself, so the driver has to notice the hidden box
            // between the field and the shown `boxes`.
            auto box = make<UIView>(boxes->bounds());
            box->setHidden(true);
            box->addSubview(hidden);
            boxes->addSubview(box);
        } else {
            hidden->setHidden(true);
            boxes->addSubview(hidden);
        }
        first->view()->addSubview(boxes);
        layout();
        // Made first responder by hand, as pages with such boxes do, because a hidden view
        // receives no touches and so cannot be tapped into focus.
        ASSERT_TRUE(hidden->becomeFirstResponder());
        ASSERT_TRUE(driver->run("type \"123456\"")) << driver->error();
        EXPECT_EQ(hidden->text(), "123456");
        // Hides the container while the field remains inside it, so what decides is whether a
        // shown view still surrounds the field, not the focus alone.
        boxes->setHidden(true);
        EXPECT_FALSE(driver->run("type \"7\""));
        // The text is compared again because a refused `type` must not have entered a first
        // character before failing.
        EXPECT_EQ(hidden->text(), "123456");
        // Gives up focus and takes the boxes away, so the second pass starts without the first
        // pass's field holding the keyboard.
        hidden->resignFirstResponder();
        boxes->removeFromSuperview();
    }
}

TEST_F(ScriptDriverTest, TapReachesAnItemOfTheShownEditMenu) {
    layout();
    int chosen = 0;
    auto menu = UIMenuController::sharedMenuController();
    // The block is what the test observes; choosing the item through the script has to run it
    // exactly once.
    menu->menuItems = {make<UIMenuItem>("置顶", "addTop:", [&] { ++chosen; })};
    EXPECT_FALSE(driver->run("tap \"置顶\"")) << "a hidden menu offers nothing";
    // The target only places the menu, so an empty rectangle will do here.
    menu->setTargetRect({0, 0, 0, 0}, first->view());
    menu->setMenuVisible(true);
    ASSERT_TRUE(driver->run("tap \"置顶\"")) << driver->error();
    EXPECT_EQ(chosen, 1);
    // Choosing an item also closes the menu, as it does under a finger.
    EXPECT_FALSE(menu->isMenuVisible());
}

// A cover that goes at the touch that reaches it (a guide's last step).
class SelfRemovingCover : public UIView {
public:
    using UIView::UIView;
    // Removal happens while the touch is still being delivered, so the window lets go of the view
    // between the finger's coming down and its lifting.
    void touchesBegan(const UITouchSet&, const Ref<UIEvent>&) override { removeFromSuperview(); }
};

TEST_F(ScriptDriverTest, ATapAtAPointOnAViewThatGoesAtTheTouchStillTakes) {
    auto window = nav->view()->window();
    ASSERT_TRUE(window);
    // Weak, with the strong reference confined to the block below, so the window is left as the
    // owner. Expiry afterwards shows that the view was freed and that the driver did not hold on
    // to it.
    Weak<UIView> cover;
    {
        auto made = make<SelfRemovingCover>(window->bounds());
        window->addSubview(made);
        cover = made;
    }
    // The cover fills the window, so this point lands on it. Success means the tap counts as taken
    // when the finger comes down, even though the view is gone before it lifts.
    ASSERT_TRUE(driver->run("tap 100 300")) << driver->error();
    EXPECT_TRUE(cover.expired());
}

TEST_F(ScriptDriverTest, DismissClosesTheFrontMostPresentedScreenOnly) {
    auto sheet = make<ColourScreen>(UIColor::greenColor(), "弹窗", "");
    auto over = make<ColourScreen>(UIColor::greenColor(), "上层", "");
    // Two screens are stacked, `over` on `sheet` on `first`, to show that one `dismiss` closes one
    // layer. Closing from the bottom would take both.
    first->presentViewController(sheet, false, nullptr);
    sheet->presentViewController(over, false, nullptr);
    runUntilIdle();
    ASSERT_TRUE(driver->run("dismiss\n")) << driver->error();
    EXPECT_EQ(first->presentedViewController(), sheet);
    EXPECT_FALSE(sheet->presentedViewController());
    ASSERT_TRUE(driver->run("dismiss\ndismiss\n")) << driver->error();  // the second finds nothing to close
    EXPECT_FALSE(first->presentedViewController());
    // Dismissing leaves the navigation stack alone, also in the call that found nothing presented.
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

// A screen that turns: `rotate` turns the interface and the screenshot with it, and back again.
class TurningScreen : public ColourScreen {
public:
    TurningScreen() : ColourScreen(UIColor::blueColor(), "横屏", "") {}
    // The mask takes in portrait and both landscapes, so the turn there and the turn back are both
    // allowed.
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override {
        return UIInterfaceOrientationMaskAllButUpsideDown;
    }
};

struct PngSize {
    // Zero by zero stands for a picture that could not be read, which matches none of the expected
    // sizes.
    int width = 0, height = 0;
};
// Gives the size in pixels, so expected sizes in points are multiplied by the scale.
PngSize pngSize(const std::string& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    PngSize out;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        out = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return out;
}

TEST_F(ScriptDriverTest, RotateTurnsTheScreenAndItsScreenshotToLandscapeAndBack) {
    auto turning = make<TurningScreen>();
    // A mark pinned to the right edge: in landscape it moves to the turned screen's right edge.
    auto mark = make<UIView>(CGRectMake(375 - 40, 300, 40, 40));
    mark->setBackgroundColor(UIColor::greenColor());
    // The left margin absorbs the extra width while the mark keeps its size and its distance from
    // the right edge. At a width of 667 it spans 627 to 667; at 375 it spans 335 to 375.
    mark->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
    turning->view()->addSubview(mark);
    nav->pushViewController(turning, false);
    runUntilIdle();
    // Each `rotate` flips between portrait and landscape, so the second one undoes the first and
    // both pictures come from one run.
    ASSERT_TRUE(driver->run("rotate\nscreenshot turned.png\nrotate\nscreenshot upright.png\n")) << driver->error();
    ASSERT_EQ(driver->screenshots().size(), 2u);
    const int scale = static_cast<int>(UIScreen::mainScreen()->scale());
    PngSize turned = pngSize(driver->screenshots()[0]), upright = pngSize(driver->screenshots()[1]);
    // The 375 by 667 point screen swaps its sides: at a scale of 2 the turned picture would be
    // 1334 by 750 pixels.
    EXPECT_EQ(turned.width, 667 * scale);
    EXPECT_EQ(turned.height, 375 * scale);
    EXPECT_EQ(upright.width, 375 * scale);
    EXPECT_EQ(upright.height, 667 * scale);
    // The screen's colour reaches the turned right edge; the mark stands there, not at 375.
    Rgb far = pixelOf(driver->screenshots()[0], 600 * scale, 200 * scale);
    EXPECT_TRUE(far.r < 15 && far.g < 15 && far.b > 240) << far.r << "," << far.g << "," << far.b;
    // The centre of the mark in landscape: 627 + 20 = 647 across and 300 + 20 = 320 down.
    Rgb marked = pixelOf(driver->screenshots()[0], 647 * scale, 320 * scale);
    EXPECT_TRUE(marked.r < 15 && marked.g > 100 && marked.b < 15) << marked.r << "," << marked.g << "," << marked.b;
    // The centre again after turning back, 335 + 20 = 355, which shows that the margin shrank to
    // its old width.
    Rgb back = pixelOf(driver->screenshots()[1], 355 * scale, 320 * scale);
    EXPECT_TRUE(back.r < 15 && back.g > 100 && back.b < 15) << back.r << "," << back.g << "," << back.b;
}

// The multiple-photo picker takes several names on a line, in order, and `pick done` ends it.
TEST_F(ScriptDriverTest, PickFillsTheMultiplePhotoPickerInOrder) {
    // Notes how many images each finished picker delivered, so the list's length tells how often
    // picking ended and its values how much was picked.
    class Listener : public MultiplePhotoPickerControllerDelegate {
    public:
        std::vector<size_t> finished;
        void multiplePhotoPickerController_didFinishPickingImages(const Ref<MultiplePhotoPickerController>& picker,
                                                                  const std::vector<Ref<UIImage>>& images) override {
            finished.push_back(images.size());
            // Recording is an addition: the default handling still runs for each finished picker.
            MultiplePhotoPickerControllerDelegate::multiplePhotoPickerController_didFinishPickingImages(picker, images);
        }
    };
    auto listener = std::make_shared<Listener>();
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        // Encodes real JPEG data, because the picker is given paths and has to load a picture from
        // each.
        const Bytes jpeg = UIImageJPEGRepresentation(UIImage::imageWithSize({20, 20}, 1, 0xFF2080FF), 0.9);
        std::ofstream(home() + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
    }
    // Shows a new picker that accepts up to `most` images. Each round needs its own, since the one
    // before it has been closed.
    auto present = [&](unsigned long most) {
        auto picker = make<MultiplePhotoPickerController>();
        picker->maximumNumberOfSelection = most;
        picker->delegate = listener;
        first->presentViewController(picker, false, nullptr);
        runUntilIdle();
        return picker;
    };
    auto picker = present(2);
    // Two names meet the limit of two, so the picker finishes by itself and no `pick done` is
    // needed.
    ASSERT_TRUE(driver->run("pick \"" + home() + "/a.jpg\" \"" + home() + "/b.jpg\"\n")) << driver->error();
    EXPECT_EQ(listener->finished, (std::vector<size_t>{2})) << "full: it finishes";
    EXPECT_FALSE(first->presentedViewController());
    picker = present(3);
    // One image of a possible three leaves the picker open, and `pick done` ends it with what it
    // has.
    ASSERT_TRUE(driver->run("pick \"" + home() + "/c.jpg\"\npick done\n")) << driver->error();
    EXPECT_EQ(listener->finished, (std::vector<size_t>{2, 1}));
    EXPECT_FALSE(driver->run("pick \"" + home() + "/c.jpg\"\n")) << "no picker is shown";
}

TEST_F(ScriptDriverTest, ErrorsNameTheLineAndWhatWasMissing) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"until \"首页\"\ntap \"不存在\"", "line 2: tap \"不存在\": no shown view shows \"不存在\""},
        {"tap #nothing", "line 1: tap #nothing: no shown view has accessibility id \"nothing\""},
        {"\n\nuntil \"详情\"", "line 3: until \"详情\": \"详情\" not shown after 10 s"},
        {"until #nothing", "line 1: until #nothing: #nothing not shown after 10 s"},
        {"type \"x\"", "line 1: type \"x\": no text input is first responder (tap a field first)"},
        {"back", "line 1: back: nothing to go back from (no navigation controller with a screen below)"},
        {"screenshot ../out.png", "line 1: screenshot ../out.png: expected screenshot <name>.png (a file name, no folders)"},
        {"wait soon", "line 1: wait soon: expected wait <seconds>"},
        {"push [1, 2]", "line 1: push [1, 2]: expected push {json object}"},
        {"tap 登录", "line 1: tap 登录: expected tap \"text\", tap #id or tap x y"},
        {"tap 120", "line 1: tap 120: expected tap \"text\", tap #id or tap x y"},
        {"tap 120 -5", "line 1: tap 120 -5: no shown view takes touches there"},
        {"jump", "line 1: jump: unknown command \"jump\""},
        {"web \"/pages/a.html\"", "line 1: web \"/pages/a.html\": the application offers no web pages"},
        {"page", "line 1: page: expected page \"text\""},
        {"scroll #list", "line 1: scroll #list: expected scroll #id offset"},
        {"scroll #list -104", "line 1: scroll #list -104: no shown scroll view has accessibility id \"list\""},
        {"drag \"首页\"", "line 1: drag \"首页\": expected drag \"text\" \"text\""},
        {"drag \"首页\" \"不存在\"", "line 1: drag \"首页\" \"不存在\": no shown view shows \"不存在\""},
        {"release", "line 1: release: no finger rests (press first)"},
        {"press \"不存在\"", "line 1: press \"不存在\": no shown view shows \"不存在\""},
    };
    for (auto& c : cases) {
        // One driver runs the scripts in turn, so a failure must leave neither a resting finger
        // nor an old error that would show up in the next case.
        EXPECT_FALSE(driver->run(c.script)) << c.script;
        EXPECT_EQ(driver->error(), c.error);
    }
    // The screenshot name with a folder in it was refused before a picture was written.
    EXPECT_TRUE(driver->screenshots().empty());
}

// A drag is a long press that then moves: the press is recognised before the finger moves,
// follows it, and ends where the target view sits.
TEST_F(ScriptDriverTest, DragPressesLongOnOneViewAndLiftsOnTheOther) {
    // Keeps the recogniser's states in order and the finger's last place, which is what a
    // reordering list would act on.
    struct Recorder : NSObject {
        Ref<UIView> in;
        std::vector<UIGestureRecognizerState> states;
        CGPoint last{};
        void fired(const Ref<UILongPressGestureRecognizer>& g) {
            states.push_back(g->state());
            last = g->locationInView(in);
        }
    };
    auto recorder = make<Recorder>();
    // Positions are asked for in this view because the two labels' frames are given in its
    // coordinates.
    recorder->in = first->view();
    // Sits on the screen's root view, which sees touches that come down over either label; a label
    // takes no touches by default.
    first->view()->addGestureRecognizer(make<UILongPressGestureRecognizer>(recorder, &Recorder::fired));
    for (auto [text, frame] :
         {std::pair{"起点", CGRectMake(20, 500, 100, 30)}, std::pair{"终点", CGRectMake(200, 560, 100, 30)}}) {
        auto label = make<UILabel>(frame);
        label->setText(text);
        first->view()->addSubview(label);
    }
    ASSERT_TRUE(driver->run("drag \"起点\" \"终点\"")) << driver->error();
    const auto& states = recorder->states;
    const CGPoint last = recorder->last;
    // A full drag gives at least a beginning, one change and an end. The driver holds for 0.6 s
    // before moving, longer than UIKit's default long-press time of 0.5 s, so recognition comes
    // before the first change.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states.front(), UIGestureRecognizerStateBegan);
    EXPECT_EQ(states[1], UIGestureRecognizerStateChanged);
    EXPECT_EQ(states.back(), UIGestureRecognizerStateEnded);
    // The label "终点" starts at 200, 560 and is 100 by 30, so its centre is 200 + 50 = 250 and 560
    // + 15 = 575.
    EXPECT_EQ(last, (CGPoint{250, 575})) << "lifted at the target's centre";
}

// A press rests as long as the script lets the clock run (a press-to-talk button records through
// the waits and screenshots in between) and lifts inside the view it came down on.
TEST_F(ScriptDriverTest, APressRestsThroughWaitsAndLiftsInsideItsView) {
    // Stamps each event with the platform's clock, so that the length of the press can be worked
    // out from the two entries.
    struct Holder : NSObject {
        std::vector<std::pair<std::string, double>> events;
        void down() { events.push_back({"down", PlatformClock::now()}); }
        void upInside() { events.push_back({"up inside", PlatformClock::now()}); }
    };
    auto holder = make<Holder>();
    auto button = make<UIButton>(CGRectMake(40, 500, 240, 40));
    button->setTitle("按住 说话", UIControlStateNormal);
    // Both ends of the press are watched; the missing second entry is what shows that the finger
    // is still down.
    button->addTarget(holder, &Holder::down, UIControlEventTouchDown);
    button->addTarget(holder, &Holder::upInside, UIControlEventTouchUpInside);
    first->view()->addSubview(button);
    const double start = PlatformClock::now();
    // This run ends with the finger still resting. The driver keeps the touch in its own members,
    // so a later run can release it.
    ASSERT_TRUE(driver->run("press \"按住 说话\"\nwait 2.5\nscreenshot held.png")) << driver->error();
    ASSERT_EQ(holder->events.size(), 1u) << "still down through the wait and the screenshot";
    EXPECT_TRUE(button->isHighlighted());
    // A second press is turned away and must not disturb the first, which the release below still
    // finds.
    EXPECT_FALSE(driver->run("press \"按住 说话\""));
    EXPECT_EQ(driver->error(), "line 1: press \"按住 说话\": a finger already rests (release it first)");
    ASSERT_TRUE(driver->run("release")) << driver->error();
    ASSERT_EQ(holder->events.size(), 2u);
    // Lifting at the place where it came down makes this an "up inside", the event that buttons
    // act on.
    EXPECT_EQ(holder->events[1].first, "up inside");
    // At least the 2.5 s of the `wait` lie between the two events, so the clock really ran on
    // under the finger.
    EXPECT_GE(holder->events[1].second - holder->events[0].second, 2.5);
    EXPECT_GE(holder->events[0].second, start);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ScriptDriverTest, WaitRunsTheClockAndLifeCycleCommandsReachTheApplication) {
    bool fired = false;
    // Due after two seconds: the first wait reaches 1.5 and must not fire it, and the second
    // brings the clock to exactly 2.
    NSTimer::scheduledTimerWithTimeInterval(2, false, [&](const Ref<NSTimer>&) { fired = true; });
    ASSERT_TRUE(driver->run("wait 1.5")) << driver->error();
    EXPECT_FALSE(fired);
    ASSERT_TRUE(driver->run("wait 0.5\nbackground")) << driver->error();
    EXPECT_TRUE(fired);
    // Both commands sat in one script, so the timer fired in the wait before the application went
    // to the background.
    EXPECT_EQ(UIApplication::sharedApplication()->applicationState(), UIApplicationStateBackground);
    ASSERT_TRUE(driver->run("foreground\nrotate")) << driver->error();
    EXPECT_EQ(UIApplication::sharedApplication()->applicationState(), UIApplicationStateActive);
    // This is the device's orientation, which starts in portrait; a single `rotate` takes it to
    // landscape left.
    EXPECT_EQ(UIDevice::currentDevice()->orientation(), UIDeviceOrientationLandscapeLeft);
}

TEST_F(ScriptDriverTest, ScrollMovesTheNamedScrollViewAndTellsItsDelegate) {
    // Collects the vertical offset at each callback, so a list that jumps without telling its
    // delegate would be noticed.
    struct Delegate : UIScrollViewDelegate {
        std::vector<double> seen;
        void scrollViewDidScroll(const Ref<UIScrollView>& s) override { seen.push_back(s->contentOffset().y); }
    };
    auto delegate = std::make_shared<Delegate>();
    auto list = make<UIScrollView>(CGRectMake(0, 64, 320, 400));
    list->accessibilityIdentifier = "list";
    // The content is 2000 high in a 400 high frame, so offsets up to 1600 are within range and
    // 250.5 is not cut down.
    list->setContentSize({320, 2000});
    list->setDelegate(delegate);
    first->view()->addSubview(list);
    ASSERT_TRUE(driver->run("scroll #list 250.5")) << driver->error();
    EXPECT_DOUBLE_EQ(list->contentOffset().y, 250.5);
    // Exactly one entry: the delegate hears of the move once and already sees the final offset.
    EXPECT_EQ(delegate->seen, std::vector<double>{250.5});
    EXPECT_FALSE(driver->run("scroll #list soon"));
    // An offset that is present but not a number gets its own message, unlike a missing one, which
    // gets the usage line.
    EXPECT_EQ(driver->error(), "line 1: scroll #list soon: the offset is no number");
}

TEST_F(ScriptDriverTest, ScrollMovesTheLargestListWithinItsContent) {
    // Scrollable as well, but its 100 by 50 frame covers far less than the 375 by 300 of `list`.
    // It is added first, so taking the first scroll view found would pick the wrong one.
    auto small = make<UIScrollView>(CGRectMake(0, 100, 100, 50));
    small->setContentSize({100, 500});
    auto list = make<UIScrollView>(CGRectMake(0, 200, 375, 300));
    list->setContentSize({375, 1000});
    first->view()->addSubview(small);
    first->view()->addSubview(list);
    ASSERT_TRUE(driver->run("scroll 400")) << driver->error();
    EXPECT_EQ(list->contentOffset().y, 400);
    EXPECT_EQ(small->contentOffset().y, 0);
    ASSERT_TRUE(driver->run("scroll 2000")) << driver->error();
    // 400 + 2000 would be 2400, but the offset stops where the content ends: 1000 - 300 = 700.
    EXPECT_EQ(list->contentOffset().y, 700);
    ASSERT_TRUE(driver->run("scroll -5000")) << driver->error();
    // 700 - 5000 is stopped at the top in the same way.
    EXPECT_EQ(list->contentOffset().y, 0);
    EXPECT_FALSE(driver->run("scroll down"));
}

// Has its own empty fixture because the tab bar controller must be the window's root in place of
// the navigation controller.
class ScriptDriverTabsTest : public UIKitTest {};

TEST_F(ScriptDriverTabsTest, TapsATabByItsTitleAndTheDumpListsTheTabs) {
    auto lessons = make<ColourScreen>(UIColor::whiteColor(), "课程列表", "");
    auto messages = make<ColourScreen>(UIColor::whiteColor(), "消息列表", "");
    // Tab titles differ from the labels on the screens, so "消息" can only mean the tab and "消息列表"
    // only the page behind it.
    lessons->tabBarItem()->title = "课程";
    lessons->tabBarItem()->image = UIImage::imageNamed("tab_lessons");
    messages->tabBarItem()->title = "消息";
    messages->tabBarItem()->badgeValue = std::string("3");
    auto tabs = make<UITabBarController>();
    tabs->setViewControllers({lessons, messages});
    showWindow(tabs);
    auto driver = make<ScriptDriver>(home() + "/shots");
    std::string dumped;
    // Replaces the text instead of appending, which is enough for the one dump this script makes.
    driver->output = [&](const std::string& text) { dumped = text; };
    ASSERT_TRUE(driver->run("tap \"消息\"\nuntil \"消息列表\"\ndump\nscreenshot tabs.png")) << driver->error();
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    // Each tab is a view of its own: the selected one says so, the badge is a label inside.
    EXPECT_NE(dumped.find("UITabBarButton (187.5, 0, 187.5, 49) text=\"消息\" state=selected\n"), std::string::npos) << dumped;
    // Two tabs share the 375 points, 187.5 each. The closing line break right after the text makes
    // sure that the unselected tab carries no state.
    EXPECT_NE(dumped.find("UITabBarButton (0, 0, 187.5, 49) text=\"课程\"\n"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("UILabel (0, 0, 18, 18) text=\"3\"\n"), std::string::npos) << dumped;
    // The badge's red shows near the top of the second tab.
    CGFloat scale = UIScreen::mainScreen()->scale();
    // The item's frame is relative to the bar, so it is converted to screen points before the
    // scale is applied.
    CGRect bar = tabs->tabBar()->convertRectToView(tabs->tabBar()->frameForItemAtIndex(1), nullptr);
    // The second tab's middle is at 187.5 + 93.75 = 281.25, so the sample is taken at 289.25, a
    // little right of the centre, where the badge sits.
    Rgb red = pixelOf(driver->screenshots().at(0), static_cast<int>((CGRectGetMidX(bar) + 8) * scale),
                      static_cast<int>((bar.origin.y + 4) * scale));
    EXPECT_TRUE(red.r > 200 && red.g < 120 && red.b < 120) << red.r << "," << red.g << "," << red.b;
}

}  // namespace

namespace {
// Keeps fixes and failures in separate lists, so one test can check that each `locate` form
// reached the right callback.
struct FixRecorder : CLLocationManagerDelegate {
    std::vector<CLLocationCoordinate2D> fixes;
    std::vector<long> errors;
    void locationManager_didUpdateLocations(const Ref<CLLocationManager>&, const std::vector<Ref<CLLocation>>& l) override {
        // Core Location orders a batch from oldest to newest, so the last entry is the current
        // position.
        fixes.push_back(l.back()->coordinate);
    }
    void locationManager_didFailWithError(const Ref<CLLocationManager>&, const Ref<NSError>& e) override {
        errors.push_back(e->code);
    }
};
// Stores the payload as the application gets it; true tells the caller that the notification was
// handled.
struct PushReceiver : UIApplicationDelegate {
    Json received;
    bool application_didReceiveRemoteNotification(const Ref<UIApplication>&, const Json& info) override {
        received = info;
        return true;
    }
};
}  // namespace

TEST_F(ScriptDriverTest, LocateShareAndPushDeliverTheServicesAnswers) {
    // Permission is granted up front, so that starting the updates leads to positions and not to a
    // refusal.
    PermissionProvider::forKind(PermissionKindLocation)->status = PlatformAuthorizationAuthorizedWhenInUse;
    auto manager = make<CLLocationManager>();
    auto fixes = std::make_shared<FixRecorder>();
    manager->delegate = fixes;
    manager->startUpdatingLocation();
    ASSERT_TRUE(driver->run("locate 39.9042 116.4074\nlocate fail")) << driver->error();
    ASSERT_EQ(fixes->fixes.size(), 1u);
    // Checking the longitude would also reveal swapped coordinates, since 39.9042 would then
    // appear here.
    EXPECT_DOUBLE_EQ(fixes->fixes[0].longitude, 116.4074);
    EXPECT_EQ(fixes->errors, std::vector<long>{kCLErrorLocationUnknown});

    std::vector<ShareResponseState> outcomes;
    auto share = ShareSDK::shared();
    // Two shares wait at the same time; each `share` command ends one of them, so the outcomes
    // arrive in the order of the commands.
    for (int i = 0; i < 2; ++i)
        share->shareContent(SharePlatformTypeWechatFriend, nullptr, false, nullptr, Json::object(),
                            [&](long, ShareResponseState s, const Json&, const Ref<NSError>&, bool) { outcomes.push_back(s); });
    ASSERT_TRUE(driver->run("share cancel\nshare succeed")) << driver->error();
    auto centre = make<CTCallCenter>();
    // Atomic because a call centre's handler is not tied to the main thread.
    std::atomic<int> calls{0};
    // The comparison adds 1 for an incoming call and 0 for another state, so other changes would
    // not raise the count.
    centre->callEventHandler = [&](const Ref<CTCall>& call) { calls += call->callState == CTCallStateIncoming; };
    ASSERT_TRUE(driver->run("call incoming")) << driver->error();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outcomes, (std::vector<ShareResponseState>{ShareResponseStateCancel, ShareResponseStateSuccess}));

    auto receiver = std::make_shared<PushReceiver>();
    UIApplication::sharedApplication()->delegate = receiver;
    // The object contains spaces and quotes, so the command has to take the rest of the line as
    // JSON and not split it into words.
    ASSERT_TRUE(driver->run(R"(push {"aps": {"alert": "新消息"}, "type": 3})")) << driver->error();
    EXPECT_EQ(jsonLong(receiver->received, "type"), 3);

    // The numbers are checked as well as their count: 95 parses but lies beyond the 90 degrees a
    // latitude can have.
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"locate 39.9", "line 1: locate 39.9: expected locate <latitude> <longitude> or locate fail"},
        {"locate 95 10", "line 1: locate 95 10: expected locate <latitude> <longitude> or locate fail"},
        {"locate 1 2 3", "line 1: locate 1 2 3: expected locate <latitude> <longitude> or locate fail"},
        {"share maybe", "line 1: share maybe: expected share succeed, share fail or share cancel"},
        {"call outgoing", "line 1: call outgoing: expected call incoming"},
    };
    for (auto& c : cases) {
        EXPECT_FALSE(driver->run(c.script)) << c.script;
        EXPECT_EQ(driver->error(), c.error);
    }
    // Still the single fix from the start, so none of the refused `locate` lines moved the device.
    EXPECT_EQ(fixes->fixes.size(), 1u);
}

namespace {
// Plays the application's part in a WeChat payment: the answer arrives as a URL to open, goes on
// to WXApi, and comes back decoded in onResp, where its code is kept.
struct DriverPayClient : UIApplicationDelegate, WXApiDelegate {
    std::vector<int> codes;
    std::optional<bool> application_openURL_sourceApplication_annotation(const Ref<UIApplication>&, const std::string& url,
                                                                         const std::string&, const Json&) override {
        // handleOpenURL takes an owning pointer to its delegate, which the object gets from the
        // weak reference to itself.
        return WXApi::handleOpenURL(NSURL::URLWithString(url), std::shared_ptr<WXApiDelegate>(shared_from_me.lock()));
    }
    void onResp(const Ref<BaseResp>& resp) override { codes.push_back(resp->errCode); }
    // Weak so that the object does not keep itself alive. It has to be set right after creation,
    // before the first answer arrives.
    Weak<DriverPayClient> shared_from_me;
};
// Keeps UnionPay's result strings exactly as they are delivered.
struct DriverPluginResults : UPPayPluginDelegate {
    std::vector<std::string> results;
    void UPPayPluginResult(const std::string& result) override { results.push_back(result); }
};
// Logs each transaction update as a pair, so a payment's whole course can be compared at once.
struct DriverStoreObserver : SKPaymentTransactionObserver {
    std::vector<std::pair<long, long>> seen;  // state, error code or -1
    void paymentQueue_updatedTransactions(const Ref<SKPaymentQueue>&, const std::vector<Ref<SKPaymentTransaction>>& ts) override {
        for (const auto& t : ts) seen.push_back({long(t->transactionState), t->error ? t->error->code : -1});
    }
};
}  // namespace

// Each pay command ends the hand-over that waits, else the next one.
TEST_F(ScriptDriverTest, PayCommandsEndTheWaitingHandOverElseTheNext) {
    auto client = std::make_shared<DriverPayClient>();
    client->shared_from_me = client;
    UIApplication::sharedApplication()->delegate = client;
    ASSERT_TRUE(driver->run("wechat old")) << driver->error();
    // An old WeChat is installed but does not support the SDK, so the two questions have different
    // answers.
    EXPECT_TRUE(WXApi::isWXAppInstalled());
    EXPECT_FALSE(WXApi::isWXAppSupportApi());
    ASSERT_TRUE(driver->run("wechat installed")) << driver->error();
    ASSERT_TRUE(WXApi::registerApp("wxdriver"));
    // This request is left waiting, and the first command below finds it.
    ASSERT_TRUE(WXApi::sendReq(make<PayReq>()));
    // The first command ends the waiting payment with code -1. By then none waits, so the cancel
    // is kept for the next request and `codes` holds one entry for now.
    ASSERT_TRUE(driver->run("vendorpay wechat fail -1 \"签名错误\"\nvendorpay wechat cancel")) << driver->error();
    EXPECT_EQ(client->codes, std::vector<int>{-1});
    ASSERT_TRUE(WXApi::sendReq(make<PayReq>()));
    runUntilIdle();
    // The kept cancel answered the second request as -2, WeChat's code for a user who backs out.
    EXPECT_EQ(client->codes, (std::vector<int>{-1, -2}));
    ASSERT_TRUE(driver->run("vendorpay wechat refuse")) << driver->error();
    // A refusal shows at the start: sendReq itself returns false and there is no answer to wait
    // for.
    EXPECT_FALSE(WXApi::sendReq(make<PayReq>()));

    std::vector<std::string> statuses;
    // No payment waits yet, so both the result and its two-second delay are stored for the
    // payOrder call below.
    ASSERT_TRUE(driver->run("alipay absent\nvendorpay alipay paid after 2")) << driver->error();
    AlipaySDK::defaultService()->payOrder("order", "qvdriver",
                                          [&](const Json& r) { statuses.push_back(jsonString(r, "resultStatus")); });
    // Runs what is due now without letting the two seconds pass, so the list must still be empty.
    runUntilIdle();
    EXPECT_TRUE(statuses.empty());
    ASSERT_TRUE(driver->run("wait 2")) << driver->error();
    // 9000 is Alipay's status for a completed payment.
    EXPECT_EQ(statuses, std::vector<std::string>{"9000"});

    auto plugin = std::make_shared<DriverPluginResults>();
    ASSERT_TRUE(UPPayPlugin::startPay("tn1", "01", keyWindow()->rootViewController(), plugin));
    // The quoted form passes a UnionPay result string through unchanged, which lets a script try
    // values outside the named outcomes.
    ASSERT_TRUE(driver->run("vendorpay unionpay \"unknown\"\nwait 1")) << driver->error();
    EXPECT_EQ(plugin->results, std::vector<std::string>{"unknown"});

    // The store signs each purchase's receipt at its own service, as the phone's store does.
    SandboxServer store;
    ASSERT_GT(store.start(), 0);
    StoreServiceRoutes::install(store);
    // The store queue reads its service address from the settings, so this must be in place before
    // the first purchase.
    Settings::shared()->set("store.serviceURL", store.baseURL() + "/");
    auto observer = std::make_shared<DriverStoreObserver>();
    // Registered before the payment is added, so the first update, the one for purchasing, is not
    // missed.
    SKPaymentQueue::defaultQueue()->addTransactionObserver(observer);
    auto payment = make<SKPayment>();
    payment->productIdentifier = "com.quorvel.student.coin6";
    SKPaymentQueue::defaultQueue()->addPayment(payment);
    // The failure ends the payment that waits, and the purchase is kept for the one added next.
    ASSERT_TRUE(driver->run("store next failed\nstore next purchased")) << driver->error();
    SKPaymentQueue::defaultQueue()->addPayment(payment);
    // The receipt is fetched over HTTP, so the test waits until no request is active and then runs
    // the callbacks that its end queued.
    ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
    runUntilIdle();
    // In StoreKit's states 0 is purchasing, 1 purchased and 2 failed. The first payment goes from
    // 0 to 2 with error code 0, the second from 0 to 1 with no error, written as -1.
    EXPECT_EQ(observer->seen, (std::vector<std::pair<long, long>>{{0, -1}, {2, 0}, {0, -1}, {1, -1}}));

    // Covers a missing outcome, unknown vendors and words, and outcomes given to the wrong vendor:
    // `refuse` is not for Alipay, and a quoted result is not for WeChat. Just the refusal is
    // checked, not its wording.
    struct Case {
        const char* script;
    } cases[] = {{"vendorpay wechat"},
                 {"vendorpay paypal paid"},
                 {"vendorpay wechat maybe"},
                 {"vendorpay alipay refuse"},
                 {"vendorpay wechat \"x\""},
                 {"vendorpay wechat paid 3"},
                 {"vendorpay wechat fail x"},
                 {"vendorpay alipay paid after -1"},
                 {"wechat new"},
                 {"alipay maybe"},
                 {"store next lost"},
                 {"store failed"}};
    for (const auto& c : cases) EXPECT_FALSE(driver->run(c.script)) << c.script;
}

TEST_F(ScriptDriverTest, WebPagesGoThroughTheApplicationsHooks) {
    std::vector<std::string> opened, scripts;
    driver->openWebPage = [&](const std::string& address) -> std::string {
        // Recorded before the answer is chosen, so a refused address would be listed too; the
        // comparison below is made before "bad" is tried.
        opened.push_back(address);
        return address == "bad" ? "no such page" : "";
    };
    driver->runPageScript = [&](const std::string& script) -> std::string {
        scripts.push_back(script);
        return "";
    };
    ASSERT_TRUE(driver->run("web \"/pages/teacher.html\"\npage \"document.title\"")) << driver->error();
    EXPECT_EQ(opened, std::vector<std::string>{"/pages/teacher.html"});
    EXPECT_EQ(scripts, std::vector<std::string>{"document.title"});
    EXPECT_FALSE(driver->run("web \"bad\""));
    // The hook's own words become the reason in the error, after the line and the command.
    EXPECT_EQ(driver->error(), "line 1: web \"bad\": no such page");
}

TEST_F(ScriptDriverTest, ScreensByNameGoThroughTheApplicationsHook) {
    // Run before the hook is set, because an unset hook has to fail the command and not pass
    // silently.
    EXPECT_FALSE(driver->run("screen \"Any\""));
    EXPECT_EQ(driver->error(), "line 1: screen \"Any\": the application opens no screens by name");
    std::vector<std::string> shown;
    driver->openScreen = [&](const std::string& name, const std::string& arguments) -> std::string {
        // The arguments are empty when the script gives just a name, which keeps the two forms
        // apart in the list.
        shown.push_back(arguments.empty() ? name : name + " " + arguments);
        return name == "Missing" ? "no such screen" : "";
    };
    // The quotes let a name contain a space, and the object arrives as the text written in the
    // script.
    ASSERT_TRUE(driver->run("screen \"LiveList\"\nscreen \"Filter 2\" {\"sex\": \"1\"}")) << driver->error();
    EXPECT_EQ(shown, (std::vector<std::string>{"LiveList", "Filter 2 {\"sex\": \"1\"}"}));
    EXPECT_FALSE(driver->run("screen \"Missing\""));
    EXPECT_EQ(driver->error(), "line 1: screen \"Missing\": no such screen");
    // What follows the name must be one JSON object.
    EXPECT_FALSE(driver->run("screen \"Filter\" {\"sex\": 1"));
    EXPECT_EQ(driver->error(), "line 1: screen \"Filter\" {\"sex\": 1: expected screen \"Name\" {json object}");
    // LiveList, Filter 2 and Missing reached the hook. The line with the unclosed object did not,
    // so it was refused before the call.
    EXPECT_EQ(shown.size(), 3u);
}

namespace {

// A paging scroll view keeps its pages aside in the tree: a tap by text reaches the one shown,
// even when a page scrolled aside holds the same text further to the front.
TEST_F(ScriptDriverTest, TapByTextReachesTheMatchOnScreenBeforeOneScrolledAside) {
    auto pages = make<UIScrollView>(CGRectMake(0, 100, 320, 200));
    // The clipping is what hides the second page: the label at 330 to 360 would still fit on a
    // screen 375 points wide, but the scroll view ends at 320.
    pages->setClipsToBounds(true);
    // Twice the frame's width, so two pages lie side by side and the first one is showing.
    pages->setContentSize(CGSizeMake(640, 200));
    bool tapped = false;
    auto shown = UIButton::buttonWithType(UIButtonTypeCustom);
    shown->setFrame(CGRectMake(20, 20, 100, 40));
    shown->setTitle(std::string("评价"), UIControlStateNormal);
    shown->addBlock([&](NSObject*) { tapped = true; }, UIControlEventTouchUpInside);
    pages->addSubview(shown);
    // Added after the button and therefore further to the front, so a search by front-most order
    // alone would choose this label and the button would not be tapped.
    auto aside = make<UILabel>(CGRectMake(330, 20, 30, 15));
    aside->setText("评价");
    pages->addSubview(aside);
    first->view()->addSubview(pages);
    layout();
    ASSERT_TRUE(driver->run("tap \"评价\"")) << driver->error();
    EXPECT_TRUE(tapped);
    // Waiting for a text still finds one that is only aside.
    shown->removeFromSuperview();
    // `until` is less strict than `tap` prefers to be: with the button gone, the label in the
    // clipped part is enough to end the wait.
    ASSERT_TRUE(driver->run("until \"评价\"")) << driver->error();
}

}  // namespace
