// The interface turning with the device: screens that allow an orientation turn the screen, the
// window and their views, and hear the rotation calls in the platform's order; screens that do
// not keep the interface as it is. The device's notification is posted once per change either way.
#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Whole points as text, so a size can stand inside the log lines and a mismatch reads clearly.
std::string sizeText(CGSize s) { return std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)); }

// Answers the orientation questions as told and writes down the rotation calls it hears.
class Turning : public UIViewController {
public:
    // The log is a plain pointer to a vector owned by the test, shared by several controllers so
    // that their calls appear in one order. It must outlive the controller, which writes to it
    // whenever a callback comes.
    Turning(std::string name, UIInterfaceOrientationMask mask, std::vector<std::string>* log,
            UIInterfaceOrientation preferred = UIInterfaceOrientationPortrait)
        : name_(std::move(name)),
          mask_(mask),
          preferred_(preferred),
          log_(log) {}
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return mask_; }
    UIInterfaceOrientation preferredInterfaceOrientationForPresentation() const override { return preferred_; }
    bool shouldAutorotate() const override { return autorotates; }
    void viewWillTransitionToSize(CGSize size) override { log_->push_back(name_ + ".size " + sizeText(size)); }
    void willRotateToInterfaceOrientation(UIInterfaceOrientation o, double) override {
        // Notes the view's size at the moment of the call: the expected lines show the old size
        // here, which proves that the call comes before the views are resized.
        log_->push_back(name_ + ".willRotate " + std::to_string(o) + " in " + sizeText(view()->bounds().size));
    }
    void viewDidLayoutSubviews() override {
        std::string line = name_ + ".layout " + sizeText(view()->bounds().size);
        // Layout may run more than once for a turn. A line equal to the one just before it is
        // dropped, so repeated passes at the same size count once.
        if (log_->empty() || log_->back() != line) log_->push_back(line);
    }
    void didRotateFromInterfaceOrientation(UIInterfaceOrientation from) override {
        // Reads the status bar as well, to show that it already has the new orientation when this
        // call arrives.
        log_->push_back(name_ + ".didRotate " + std::to_string(from) + " status " +
                        std::to_string(UIApplication::sharedApplication()->statusBarOrientation()));
    }
    // Public and changeable, so a test can hold the interface and release it while the screen is
    // showing.
    bool autorotates = true;

private:
    std::string name_;
    UIInterfaceOrientationMask mask_;
    UIInterfaceOrientation preferred_;
    std::vector<std::string>* log_;
};

class RotationTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // Counts device changes apart from the calls in the log, since the notification comes even
        // when the interface stays as it is.
        NSNotificationCenter::defaultCenter()->addObserverForName(UIDeviceOrientationDidChangeNotification, nullptr, nullptr,
                                                                  [this](const NSNotification&) { ++deviceChanges; });
    }
    // The controller inside a navigation controller inside a tab bar controller, as an app holds its screens.
    void showInContainers(const Ref<UIViewController>& screen) {
        // The containers have to pass the orientation questions down to the screen and the
        // rotation calls on to it, so the tests cover that path too.
        auto nav = make<UINavigationController>(screen);
        auto tabs = make<UITabBarController>();
        tabs->setViewControllers({nav});
        window = showWindow(tabs);
        runUntilIdle();
        // Drops what was logged while the screen first appeared, so that the checks see the turns
        // alone.
        log.clear();
    }
    // Returns the lines logged since the last call and empties the log, so each check covers a
    // single step.
    std::vector<std::string> take() {
        auto out = log;
        log.clear();
        return out;
    }
    std::vector<std::string> log;
    Ref<UIWindow> window;
    int deviceChanges = 0;
};

// One step of a case: the device orientation to turn to, and the state and calls expected after
// it.
struct Turn {
    UIDeviceOrientation device;
    const char* screen;  // the screen's (and the window's) size after it
    // Device and interface landscape are named from opposite sides: turning the device to
    // landscape left puts the interface in landscape right.
    UIInterfaceOrientation statusBar;
    // Empty when the screen does not support the turn. The numbers in the lines are interface
    // orientations: 1 is portrait, 3 landscape right and 4 landscape left.
    std::vector<std::string> calls;
};

struct RotationCase {
    const char* name;
    UIInterfaceOrientationMask mask;
    // The turns build on one another, so their order matters: a turn starts from the orientation
    // the one before it left, as the "didRotate 3" of the second landscape turn shows.
    std::vector<Turn> turns;
};

// The full sequence for portrait to landscape right: the new size is announced, the rotation
// begins at the old size, the view is laid out, and the end is reported with the orientation it
// came from.
const std::vector<std::string> kToLandscapeRight = {"screen.size 667x375", "screen.willRotate 3 in 375x667",
                                                    "screen.layout 667x375", "screen.didRotate 1 status 3"};
const std::vector<std::string> kBackFromLandscapeRight = {"screen.size 375x667", "screen.willRotate 1 in 667x375",
                                                          "screen.layout 375x667", "screen.didRotate 3 status 1"};

TEST_F(RotationTest, EachScreenTurnsToWhatItSupportsWithTheCallsInOrder) {
    // A turn from one landscape to the other keeps the size at 667x375, so its expected calls have
    // no layout line. The portrait-only case expects no calls at all.
    const std::vector<RotationCase> cases = {
        {"portrait only",
         UIInterfaceOrientationMaskPortrait,
         {{UIDeviceOrientationLandscapeLeft, "375x667", UIInterfaceOrientationPortrait, {}},
          {UIDeviceOrientationPortraitUpsideDown, "375x667", UIInterfaceOrientationPortrait, {}},
          {UIDeviceOrientationPortrait, "375x667", UIInterfaceOrientationPortrait, {}}}},
        {"all but upside down",
         UIInterfaceOrientationMaskAllButUpsideDown,
         {{UIDeviceOrientationLandscapeLeft, "667x375", UIInterfaceOrientationLandscapeRight, kToLandscapeRight},
          // Face up says nothing of how the interface stands; upside down is not supported.
          {UIDeviceOrientationFaceUp, "667x375", UIInterfaceOrientationLandscapeRight, {}},
          {UIDeviceOrientationPortraitUpsideDown, "667x375", UIInterfaceOrientationLandscapeRight, {}},
          {UIDeviceOrientationLandscapeRight,
           "667x375",
           UIInterfaceOrientationLandscapeLeft,
           {"screen.size 667x375", "screen.willRotate 4 in 667x375", "screen.didRotate 3 status 4"}},
          {UIDeviceOrientationPortrait,
           "375x667",
           UIInterfaceOrientationPortrait,
           {"screen.size 375x667", "screen.willRotate 1 in 667x375", "screen.layout 375x667", "screen.didRotate 4 status 1"}}}},
        {"landscape only",
         UIInterfaceOrientationMaskLandscape,
         {{UIDeviceOrientationPortraitUpsideDown, "375x667", UIInterfaceOrientationPortrait, {}},
          {UIDeviceOrientationLandscapeLeft, "667x375", UIInterfaceOrientationLandscapeRight, kToLandscapeRight},
          {UIDeviceOrientationPortrait, "667x375", UIInterfaceOrientationLandscapeRight, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the setup made for the test, or for the case before, and starts anew, so that a
        // case does not begin in the orientation the last one left.
        TearDown();
        SetUp();
        // The counter is a member of the fixture and is not reset by SetUp, so it is cleared by
        // hand.
        deviceChanges = 0;
        auto screen = make<Turning>("screen", c.mask, &log);
        showInContainers(screen);
        int turns = 0;
        for (const auto& t : c.turns) {
            SCOPED_TRACE(std::to_string(t.device));
            rotate(t.device);
            // The notification is expected after every turn in the table, including those the
            // interface does not follow.
            EXPECT_EQ(++turns, deviceChanges);
            EXPECT_EQ(t.screen, sizeText(UIScreen::mainScreen()->bounds().size));
            // The screen, the window and the controller's view are checked one by one, because a
            // turn has to reach all three.
            EXPECT_EQ(t.screen, sizeText(window->bounds().size));
            EXPECT_EQ(t.screen, sizeText(screen->view()->bounds().size));
            EXPECT_EQ(t.statusBar, UIApplication::sharedApplication()->statusBarOrientation());
            EXPECT_EQ(t.calls, take());
        }
        // The same orientation again is no change: no notification, no call.
        rotate(c.turns.back().device);
        // The device already stands this way after the last turn, so the count stays where it was.
        EXPECT_EQ(turns, deviceChanges);
        EXPECT_TRUE(take().empty());
    }
}

TEST_F(RotationTest, AScreenThatDoesNotAutorotateKeepsTheInterfaceUntilItIsAskedAgain) {
    auto screen = make<Turning>("screen", UIInterfaceOrientationMaskAllButUpsideDown, &log);
    // The mask would allow landscape, so this flag alone is what holds the interface back.
    screen->autorotates = false;
    showInContainers(screen);
    rotate(UIDeviceOrientationLandscapeLeft);
    EXPECT_EQ("375x667", sizeText(UIScreen::mainScreen()->bounds().size));
    // No call is logged for the refused turn, not even the announcement of a new size.
    EXPECT_TRUE(take().empty());
    // Released, it follows the device when the interface is offered the orientation again.
    screen->autorotates = true;
    // The device has not moved since the refused turn; this asks the screen again about the
    // orientation it already has.
    UIViewController::attemptRotationToDeviceOrientation();
    EXPECT_EQ("667x375", sizeText(UIScreen::mainScreen()->bounds().size));
    EXPECT_EQ(kToLandscapeRight, take());
    // One turn of the device and one notification: asking again does not post another.
    EXPECT_EQ(1, deviceChanges);
}

TEST_F(RotationTest, AScreenPresentedFullScreenTurnsToItsPreferredOrientationAndTheDismissalTurnsBack) {
    // The root supports portrait alone, so the landscape seen below can come just from the screen
    // presented over it.
    auto root = make<Turning>("root", UIInterfaceOrientationMaskPortrait, &log);
    showInContainers(root);
    // Its preferred orientation decides how it is presented; the device itself has not been turned
    // at this point.
    auto player = make<Turning>("player", UIInterfaceOrientationMaskLandscape, &log, UIInterfaceOrientationLandscapeRight);
    root->presentViewController(player, false);
    runUntilIdle();
    // The screen under it hears the turn; the presented one is laid out turned from the start.
    EXPECT_EQ("667x375", sizeText(UIScreen::mainScreen()->bounds().size));
    EXPECT_EQ("667x375", sizeText(player->view()->frame().size));
    EXPECT_EQ(UIInterfaceOrientationLandscapeRight, UIApplication::sharedApplication()->statusBarOrientation());
    // The root logs a full turn to landscape although its own mask is portrait, since the
    // presented screen now decides. The player logs a single layout at the turned size and no
    // rotation calls.
    EXPECT_EQ((std::vector<std::string>{"root.size 667x375", "root.willRotate 3 in 375x667", "root.layout 667x375",
                                        "root.didRotate 1 status 3", "player.layout 667x375"}),
              take());
    // The presented screen decides now: the device's turns follow what it supports.
    rotate(UIDeviceOrientationLandscapeRight);
    // Portrait is not in the player's mask, so the interface stays in landscape left and this turn
    // adds nothing to the log.
    rotate(UIDeviceOrientationPortrait);
    EXPECT_EQ(UIInterfaceOrientationLandscapeLeft, UIApplication::sharedApplication()->statusBarOrientation());
    // One landscape to the other, for the first of the two turns: the size does not change and no
    // layout is logged. The root, now covered, hears nothing.
    EXPECT_EQ((std::vector<std::string>{"player.size 667x375", "player.willRotate 4 in 667x375", "player.didRotate 3 status 4"}),
              take());
    // With the player gone the root's portrait mask counts again, which turns the interface back
    // without a turn of the device.
    player->dismissViewControllerAnimated(false);
    runUntilIdle();
    EXPECT_EQ("375x667", sizeText(UIScreen::mainScreen()->bounds().size));
    EXPECT_EQ("375x667", sizeText(root->view()->bounds().size));
    EXPECT_EQ(UIInterfaceOrientationPortrait, UIApplication::sharedApplication()->statusBarOrientation());
    // The turn starts from 4, landscape left, where the device had last brought the player, and
    // not from 3, in which it was presented.
    EXPECT_EQ((std::vector<std::string>{"root.size 375x667", "root.willRotate 1 in 667x375", "root.layout 375x667",
                                        "root.didRotate 4 status 1"}),
              take());
    // The two rotate() calls. Presenting and dismissing turned the interface as well but posted no
    // device change.
    EXPECT_EQ(2, deviceChanges);
}

}  // namespace
