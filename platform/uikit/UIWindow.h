#pragma once
// A window: the root of a view tree, at a level (normal, status bar, alert). Windows start
// hidden; makeKeyAndVisible shows one and makes it key. The root controller's view fills it.

#include "platform/uikit/views/UIView.h"

class UIViewController;
class UIScreen;

using UIWindowLevel = CGFloat;
inline constexpr UIWindowLevel UIWindowLevelNormal = 0;
inline constexpr UIWindowLevel UIWindowLevelStatusBar = 1000;
inline constexpr UIWindowLevel UIWindowLevelAlert = 2000;

inline constexpr const char* UIWindowDidBecomeVisibleNotification = "UIWindowDidBecomeVisibleNotification";
inline constexpr const char* UIWindowDidBecomeHiddenNotification = "UIWindowDidBecomeHiddenNotification";
inline constexpr const char* UIWindowDidBecomeKeyNotification = "UIWindowDidBecomeKeyNotification";
inline constexpr const char* UIWindowDidResignKeyNotification = "UIWindowDidResignKeyNotification";

class UIWindow : public UIView {
public:
    UIWindow();
    explicit UIWindow(CGRect frame);
    ~UIWindow() override;

    UIWindowLevel windowLevel = UIWindowLevelNormal;
    Ref<UIScreen> screen() const;

    Ref<UIViewController> rootViewController() const { return rootViewController_; }
    // Puts the controller's view in the window, sized to it; a visible window calls the
    // appearance callbacks (the old root's disappear, the new one's appear).
    virtual void setRootViewController(const Ref<UIViewController>& controller);

    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    virtual void becomeKeyWindow() {}
    virtual void resignKeyWindow() {}
    void setHidden(bool hidden) override;

    Ref<UIWindow> window() const override;
    // The application after the window.
    Ref<UIResponder> nextResponder() const override;

    // Delivers a touch event: to the recognisers on the touched view and its ancestors, then
    // to the view itself unless a recogniser took the touches.
    virtual void sendEvent(const Ref<UIEvent>& event);

    // Converts between this window and another (or the screen for nil).
    CGPoint convertPointToWindow(CGPoint point, const Ref<UIWindow>& window) const;

    // The controller at the top: the root's deepest presented controller.
    Ref<UIViewController> topPresentedController() const;
    // The root and each screen presented above it, the root first.
    std::vector<Ref<UIViewController>> presentedChain() const;

    void didInit() override;

private:
    Ref<UIViewController> rootViewController_;
};
