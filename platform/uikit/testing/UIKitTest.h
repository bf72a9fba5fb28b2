#pragma once
// The UIKit fixture: PlatformTest plus a fresh application, screen and first responder, and
// the operations a test inspects and drives the interface with. Everything runs on the
// manual clock: touches are delivered through hit testing and gesture recognisers in the
// platform's order, and the loop is run after each act.

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/UIWindow.h"

class UIAlertView;
class UIActionSheet;
class UIAlertController;
class UINavigationController;

class UIKitTest : public PlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // --- set-up helpers
    // Every CJK glyph = font size, others = fraction × size.
    void useFixedAdvanceText(double fraction = 0.5);
    // A shown key window with `root` (the window is kept by the fixture).
    Ref<UIWindow> showWindow(const Ref<UIViewController>& root);

    // --- application life cycle
    bool launch(const Ref<UIApplicationDelegate>& delegate, const Json& options = Json::object());
    void resignActive();
    void enterBackground();
    void enterForeground();
    void becomeActive();
    void terminate();
    void memoryWarning();
    // Turns the device; the interface follows when the shown screen allows it.
    void rotate(UIDeviceOrientation orientation);

    // --- inspect
    Ref<UIWindow> keyWindow() const;
    // The key window's views that are shown (not hidden, alpha ≥ 0.01, all ancestors shown),
    // front-most last, in tree order.
    std::vector<Ref<UIView>> visibleViews(const Ref<UIView>& root = nullptr) const;
    Ref<UIView> findViewByText(const std::string& text, const Ref<UIView>& root = nullptr) const;
    Ref<UIView> findViewByTag(long tag, const Ref<UIView>& root = nullptr) const;
    Ref<UIView> findViewByAccessibilityId(const std::string& id, const Ref<UIView>& root = nullptr) const;
    template <class T> std::vector<Ref<T>> findViewsOfClass(const Ref<UIView>& root = nullptr) const {
        std::vector<Ref<T>> out;
        for (auto& v : visibleViews(root))
            if (auto t = std::dynamic_pointer_cast<T>(v)) out.push_back(t);
        return out;
    }
    template <class T> Ref<T> findViewOfClass(const Ref<UIView>& root = nullptr) const {
        auto all = findViewsOfClass<T>(root);
        return all.empty() ? nullptr : all.front();
    }
    // The controller the user sees: the key window's topmost presented controller, and
    // inside navigation and tab bar controllers the top / selected one.
    Ref<UIViewController> visibleController() const;
    std::string visibleControllerClassName() const;
    // The navigation controller of the visible controller (nil when none).
    Ref<UINavigationController> visibleNavigationController() const;
    std::vector<std::string> navigationStackClassNames() const;
    // The chain of presented controllers above the key window's root, bottom first.
    std::vector<Ref<UIViewController>> presentedControllers() const;
    std::vector<Ref<UIAlertView>> shownAlerts() const;
    std::vector<Ref<UIActionSheet>> shownActionSheets() const;
    Ref<UIAlertController> shownAlertController() const;
    struct WindowInfo {
        Ref<UIWindow> window;
        double level;
        bool key;
    };
    std::vector<WindowInfo> windows() const;

    // --- act (each runs the loop until idle afterwards)
    // A tap at the centre of the view, delivered through hit testing in its window. Returns
    // the view the touch went to (nil when none took it).
    Ref<UIView> tap(const Ref<UIView>& view);
    Ref<UIView> tapAt(CGPoint windowPoint, const Ref<UIWindow>& window = nullptr);
    bool tapText(const std::string& text);
    void longPress(const Ref<UIView>& view, double seconds = 0.6);
    // A drag from one window point to another in `steps` moves of `stepSeconds` each.
    void drag(CGPoint from, CGPoint to, int steps = 10, double stepSeconds = 0.016, const Ref<UIWindow>& window = nullptr);
    // The finger rests `holdSeconds` (a long press) before the drag, in the key window.
    void longPressDrag(CGPoint from, CGPoint to, double holdSeconds = 0.6, int steps = 10, double stepSeconds = 0.016);
    void swipeBack();
    // A tap on the drawn button of the front-most alert (an alert view, else the alert
    // controller shown), by its index or title; true when a button took the touch.
    void pressAlertButton(long index);
    bool pressAlertButton(const std::string& title);
    // A tap on the drawn row of the front-most action sheet (or action-sheet controller).
    void pressActionSheetButton(long index);
    // The drawn button of that index in a shown alert, sheet or alert controller's view.
    Ref<UIView> alertButton(const Ref<UIView>& alert, long index) const;
    // Presses the back button of the visible navigation controller (pops, animated).
    void tapBack();

    // Lays out the key window now.
    void layout();

private:
    void touchAndMove(CGPoint from, CGPoint to, double holdSeconds, int steps, double stepSeconds, const Ref<UIWindow>& window);
    std::vector<Ref<UIWindow>> windows_;
};
