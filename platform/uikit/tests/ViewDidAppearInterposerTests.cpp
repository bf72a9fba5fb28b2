/*
 * Checks two hooks around view controllers: a global interposer that is called before a
 * controller's own `viewDidAppear`, and a navigation controller subclass that overrides stack
 * replacement. The first test has the interposer and the pushed controller write to one shared log
 * and compares the order. The second counts calls to the override, both for the root and for a
 * call made through a base reference.
 */
#include <gtest/gtest.h>

#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class RecordingController : public UIViewController {
public:
    std::vector<std::string>* log = nullptr;
    void viewDidAppear(bool animated) override {
        UIViewController::viewDidAppear(animated);
        if (log) log->push_back("viewDidAppear");
    }
};

class InterposerTest : public UIKitTest {};

TEST_F(InterposerTest, RunsBeforeEveryDeliveredViewDidAppear) {
    // The interposer stays registered after this body returns, so what it touches is static too.
    // `added` keeps a repeated run from registering it twice, which would log each appearance
    // twice.
    static std::vector<std::string> log;
    static const UIViewController* watched = nullptr;
    static bool added = false;
    if (!added) {
        added = true;
        UIViewController::addViewDidAppearInterposer([](UIViewController& c, bool animated) {
            if (&c == watched) log.push_back(animated ? "interposer:animated" : "interposer");
        });
    }
    log.clear();
    auto root = make<UIViewController>();
    auto nav = make<UINavigationController>(root);
    showWindow(nav);
    auto pushed = make<RecordingController>();
    pushed->log = &log;
    watched = pushed.get();
    nav->pushViewController(pushed, true);
    advance(1);
    runUntilIdle();
    // Clearing this stops the interposer from matching a later controller that happens to get the
    // same address.
    watched = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"interposer:animated", "viewDidAppear"}));
}

// A navigation controller subclass sees stack replacement through the base class.
class CountingNavigation : public UINavigationController {
public:
    using UINavigationController::UINavigationController;
    int replacements = 0;
    void setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool animated) override {
        ++replacements;
        UINavigationController::setViewControllers(controllers, animated);
    }
};

TEST_F(InterposerTest, StackReplacementIsOverridable) {
    auto nav = make<CountingNavigation>(make<UIViewController>());
    // A virtual call from the base constructor would not reach this override, so a count of 1 also
    // means the root is set after construction.
    EXPECT_EQ(nav->replacements, 1);  // the root is set through it
    Ref<UINavigationController> base = nav;
    base->setViewControllers({make<UIViewController>(), make<UIViewController>()});
    EXPECT_EQ(nav->replacements, 2);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
}

}  // namespace
