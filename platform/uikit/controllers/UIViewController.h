#pragma once
// A screen's controller: its view, loaded on first use; appearance callbacks in the
// platform's order for push, pop, present, dismiss, tab switch and child containment; parent,
// presenting and presented controllers.

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/events/UIResponder.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/controllers/UIViewControllerTransitioning.h"

class UINavigationController;
class UINavigationItem;
class UITabBarController;
class UITabBarItem;
class UIBarButtonItem;

typedef enum {
    UIStatusBarStyleDefault = 0,
    UIStatusBarStyleLightContent = 1,
} UIStatusBarStyle;

typedef enum {
    UIStatusBarAnimationNone = 0,
    UIStatusBarAnimationFade = 1,
    UIStatusBarAnimationSlide = 2,
} UIStatusBarAnimation;

typedef enum {
    UIInterfaceOrientationUnknown = 0,
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeLeft = 4,
    UIInterfaceOrientationLandscapeRight = 3,
} UIInterfaceOrientation;

enum : unsigned {
    UIInterfaceOrientationMaskPortrait = 1 << UIInterfaceOrientationPortrait,
    UIInterfaceOrientationMaskLandscapeLeft = 1 << UIInterfaceOrientationLandscapeLeft,
    UIInterfaceOrientationMaskLandscapeRight = 1 << UIInterfaceOrientationLandscapeRight,
    UIInterfaceOrientationMaskPortraitUpsideDown = 1 << UIInterfaceOrientationPortraitUpsideDown,
    UIInterfaceOrientationMaskLandscape =
        (1 << UIInterfaceOrientationLandscapeLeft) | (1 << UIInterfaceOrientationLandscapeRight),
    UIInterfaceOrientationMaskAll = 0x1E,
    UIInterfaceOrientationMaskAllButUpsideDown = 0x1A,
};
using UIInterfaceOrientationMask = unsigned;

enum : unsigned {
    UIRectEdgeNone = 0,
    UIRectEdgeTop = 1 << 0,
    UIRectEdgeLeft = 1 << 1,
    UIRectEdgeBottom = 1 << 2,
    UIRectEdgeRight = 1 << 3,
    UIRectEdgeAll = 0xF,
};
using UIRectEdge = unsigned;

typedef enum {
    UIModalPresentationFullScreen = 0,
    UIModalPresentationPageSheet = 1,
    UIModalPresentationFormSheet = 2,
    UIModalPresentationCurrentContext = 3,
    UIModalPresentationCustom = 4,
    UIModalPresentationOverFullScreen = 5,
    UIModalPresentationOverCurrentContext = 6,
    UIModalPresentationPopover = 7,
    UIModalPresentationNone = -1,
} UIModalPresentationStyle;

typedef enum {
    UIModalTransitionStyleCoverVertical = 0,
    UIModalTransitionStyleFlipHorizontal = 1,
    UIModalTransitionStyleCrossDissolve = 2,
    UIModalTransitionStylePartialCurl = 3,
} UIModalTransitionStyle;

class UIViewController : public UIResponder {
public:
    UIViewController();
    ~UIViewController() override;

    // --- the view
    // Loads it on first use (loadView, then viewDidLoad).
    Ref<UIView> view();
    void setView(const Ref<UIView>& view);
    bool isViewLoaded() const { return view_ != nullptr; }
    Ref<UIView> viewIfLoaded() const { return view_; }
    void loadViewIfNeeded() { (void)view(); }
    // Default: a plain view of the screen's bounds, flexible width and height.
    virtual void loadView();
    virtual void viewDidLoad() {}
    // The base handling runs the exchanged-in handler, if any (setBaseViewWillAppearHandler).
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void didReceiveMemoryWarning() {}

    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }
    bool isMovingToParentViewController() const { return movingToParent_; }
    bool isMovingFromParentViewController() const { return movingFromParent_; }

    // --- title and bar items
    const std::string& title() const { return title_; }
    // Also titles the navigation item (and the tab bar item, when this has one).
    virtual void setTitle(const std::string& title);
    Ref<UINavigationItem> navigationItem();
    Ref<UITabBarItem> tabBarItem();
    void setTabBarItem(const Ref<UITabBarItem>& item);
    bool hidesBottomBarWhenPushed = false;
    std::vector<Ref<UIBarButtonItem>> toolbarItems;
    bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated);

    // --- stored layout flags
    UIRectEdge edgesForExtendedLayout = UIRectEdgeAll;
    bool extendedLayoutIncludesOpaqueBars = false;
    bool automaticallyAdjustsScrollViewInsets = true;
    bool modalPresentationCapturesStatusBarAppearance = false;
    bool definesPresentationContext = false;
    bool providesPresentationContextTransitionStyle = false;
    CGSize preferredContentSize;

    // --- status bar and orientation answers
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyleDefault; }
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual UIStatusBarAnimation preferredStatusBarUpdateAnimation() const { return UIStatusBarAnimationFade; }
    // Counts calls (the application re-reads the answers of the top controller).
    virtual void setNeedsStatusBarAppearanceUpdate();
    virtual bool shouldAutorotate() const { return true; }
    virtual UIInterfaceOrientationMask supportedInterfaceOrientations() const { return UIInterfaceOrientationMaskPortrait; }
    virtual UIInterfaceOrientation preferredInterfaceOrientationForPresentation() const { return UIInterfaceOrientationPortrait; }
    virtual bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) const {
        return orientation == UIInterfaceOrientationPortrait;
    }
    virtual void willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) {
        (void)orientation, (void)duration;
    }
    virtual void didRotateFromInterfaceOrientation(UIInterfaceOrientation from) { (void)from; }
    virtual void viewWillTransitionToSize(CGSize size) { (void)size; }
    // Offers the device's orientation to the interface again (call after the answers above change).
    static void attemptRotationToDeviceOrientation();

    // --- relations
    Ref<UIViewController> parentViewController() const { return parent_.lock(); }
    Ref<UINavigationController> navigationController() const;
    Ref<UITabBarController> tabBarController() const;
    Ref<UIViewController> presentingViewController() const;
    // The one this (or, when this presents none, an ancestor) presents.
    Ref<UIViewController> presentedViewController() const;

    // --- child containment
    const std::vector<Ref<UIViewController>>& childViewControllers() const { return children_; }
    // Calls willMoveToParentViewController(this) on the child.
    virtual void addChildViewController(const Ref<UIViewController>& child);
    // Calls didMoveToParentViewController(nil).
    virtual void removeFromParentViewController();
    virtual void willMoveToParentViewController(const Ref<UIViewController>& parent) { (void)parent; }
    virtual void didMoveToParentViewController(const Ref<UIViewController>& parent) { (void)parent; }
    // Swaps two children's views in from's superview, with appearance callbacks; both must be
    // children of this controller. The completion runs after the duration.
    void transitionFromViewController(const Ref<UIViewController>& from, const Ref<UIViewController>& to, double duration,
                                      UIViewAnimationOptions options, std::function<void()> animations,
                                      std::function<void(bool)> completion);
    // Whether appearance callbacks reach children automatically (containers say yes).
    virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }
    // For containers that forward appearance by hand.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

    // --- presentation
    UIModalPresentationStyle modalPresentationStyle = UIModalPresentationFullScreen;
    UIModalTransitionStyle modalTransitionStyle = UIModalTransitionStyleCoverVertical;
    // Asked for an animator when this controller is presented or dismissed with animation.
    Weak<UIViewControllerTransitioningDelegate> transitioningDelegate;
    // An animator's context ends its transition here; a late call of an earlier one does nothing.
    void completeCustomTransition(uint64_t serial);
    // Presents from the controller at the root of this one's parents. The completion runs after
    // the transition: after kTransitionDuration on the clock when animated, at once when not.
    // As the platform does, a controller that already presents one, one whose view is in no
    // window, or one in a transition refuses (a warning on stderr; no completion).
    virtual void presentViewController(const Ref<UIViewController>& controller, bool animated,
                                       std::function<void()> completion = nullptr);
    // Dismisses the controller this one presented (or, when it presented none, itself).
    virtual void dismissViewControllerAnimated(bool animated, std::function<void()> completion = nullptr);
    // The length of an animated transition on the clock.
    static constexpr double kTransitionDuration = 0.35;

    // --- responder chain: the view's superview after the controller
    Ref<UIResponder> nextResponder() const override;

    // Where the controller is in its appearance life.
    typedef enum { Disappeared, Appearing, Appeared, Disappearing } AppearanceState;
    AppearanceState appearanceState() const { return appearance_; }

    // Containers and windows drive appearance through these (each is a no-op when the
    // controller is already in that state), forwarding to children that are showing.
    void callViewWillAppear(bool animated);
    void callViewDidAppear(bool animated);
    // Runs, in the order added, before every viewDidAppear that callViewDidAppear delivers:
    // the stand-in for exchanging the method's implementation on every controller class.
    static void addViewDidAppearInterposer(std::function<void(UIViewController& controller, bool animated)> interposer);
    // The run-time exchange of the base viewWillAppear: / viewWillDisappear: with a library's
    // own (a page log): while a handler is set, every call that reaches the base handling runs
    // it, so a screen's override that passes the call on is seen and one that does not is not.
    // An empty handler gives the base its own handling back.
    using BaseAppearanceHandler = std::function<void(UIViewController& controller, bool animated)>;
    static void setBaseViewWillAppearHandler(BaseAppearanceHandler handler);
    static void setBaseViewWillDisappearHandler(BaseAppearanceHandler handler);
    void callViewWillDisappear(bool animated);
    void callViewDidDisappear(bool animated);
    void setMovingToParent(bool v) { movingToParent_ = v; }
    void setMovingFromParent(bool v) { movingFromParent_ = v; }
    // Children whose appearance follows this controller's (the visible ones).
    virtual std::vector<Ref<UIViewController>> appearanceChildren() const;
    // Runs viewWillLayoutSubviews / viewDidLayoutSubviews around the view's layout.
    void viewLayoutWillRun();
    void viewLayoutDidRun();
    long statusBarUpdateCount() const { return statusBarUpdates_; }
    // While positive, views entering or leaving a window do not drive child appearance.
    static inline int suppressAutomaticAppearance = 0;
    // The view side of automatic child appearance (a child's view entering or leaving a window).
    void viewWindowWillChange(bool entering);
    void viewWindowDidChange(bool entering);
    // Ends a running animated transition now (a new one starting meanwhile does this).
    void finishPendingTransition();

    void didInit() override;

private:
    friend class UINavigationController;
    friend class UITabBarController;
    void setParent(const Ref<UIViewController>& parent) { parent_ = parent; }
    Ref<UIView> containerViewForPresentation();

    Ref<UIView> view_;
    std::string title_;
    Ref<UINavigationItem> navigationItem_;
    Ref<UITabBarItem> tabBarItem_;
    Weak<UIViewController> parent_;
    std::vector<Ref<UIViewController>> children_;
    Ref<UIViewController> presented_;
    Weak<UIViewController> presenting_;
    AppearanceState appearance_ = Disappeared;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    bool movingToParent_ = false;
    bool movingFromParent_ = false;
    bool editing_ = false;
    bool loadingView_ = false;
    bool transitioning_ = false;
    std::function<void()> pendingTransition_;
    uint64_t transitionSerial_ = 0;  // tells an animator's late completion from the current transition's
    // An animator's transition in place of the standard one (see UIViewControllerTransitioning.h).
    void runCustomTransition(const Ref<UIViewControllerAnimatedTransitioning>& animator, const Ref<UIViewController>& from,
                             const Ref<UIViewController>& to, const Ref<UIView>& container, std::function<void()> finish);
    bool presenterViewRemoved_ = false;
    void runTransition(bool animated, std::function<void()> finish);
    long statusBarUpdates_ = 0;
};
