/*
 * Gives screens their own navigation bar in place of the platform's, along with page statistics,
 * back and save buttons and the way to the login screen. viewDidLoad makes the bar and its item
 * when there is a navigation controller; the title and button methods then change the item and
 * have the bar reload its views. Without that item they leave the bar alone. Appearing and
 * disappearing open and close the page's log entries and set up the navigation controller's
 * back-swipe recognizer, which its screens share.
 */
#include "ui/base/screens/BaseViewController.h"

#include "foundation/statistics/VXLogStat.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/base/detail/BarTitleColor.h"

namespace {
// A child page laid out inside another screen, not a navigation or tab controller's screen.
bool isEmbeddedPage(const UIViewController& controller) {
    auto parent = controller.parentViewController();
    return parent && !cast<UINavigationController>(parent) && !cast<UITabBarController>(parent);
}
}  // namespace

// setEnableBackButton reads this image each time it makes the item, so a new image shows only
// after another call.
BaseViewController::BaseViewController() : backButtonItemImage(UIImage::imageNamed("ic_arrow_back_orange_n")) {}

// Also false without a navigation controller, and for a page embedded in a stack's screen, since
// the page itself is not on the stack.
bool BaseViewController::isFirstOfNavigationStack() const {
    auto nav = navigationController();
    if (!nav) return false;
    const auto& stack = nav->viewControllers();
    return !stack.empty() && stack.front().get() == this;
}

// --- life cycle

void BaseViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The status bar is the shown screen's: a page embedded in another screen (a pager's page,
    // loaded after its host asked for its own style) leaves it to the host.
    if (!isEmbeddedPage(*this)) UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    // Must come before the translucency and back button calls below, which have nothing to act on
    // until the bar and its item exist.
    customNavigationBar();
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = UIRectEdgeNone;
    extendedLayoutIncludesOpaqueBars = false;
    if (auto nav = navigationController()) {
        auto gesture = nav->interactivePopGestureRecognizer();
        // The root screen has nothing to swipe back to, so it takes no part in the gesture.
        if (isFirstOfNavigationStack()) gesture->delegate.reset();
        else gesture->delegate = std::dynamic_pointer_cast<UIGestureRecognizerDelegate>(self<BaseViewController>());
    }
    updateUIForTranslucent();
    setEnableBackButton(false);
    // Also true without a navigation controller; the back item is then made but not shown, as
    // there is no bar item to hold it.
    if (!isFirstOfNavigationStack()) setEnableBackButton(true);
}

void BaseViewController::customNavigationBar() {
    if (!navigationController()) return;
    auto bar = make<UINavigationBar>(CGRect{0, 0, view()->bounds().size.width, kNavBarHeight});
    // A flexible width and bottom margin keep the bar at the top with its height unchanged when
    // the view resizes.
    bar->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleBottomMargin;
    customNavBar = bar;
    customNavItem_ = make<UINavigationItem>();
    bar->pushNavigationItem(customNavItem_, false);
    view()->addSubview(bar);
    bar->barTintColor = UIColor::whiteColor();
    bar->setTintColor(UIColor_VXCommon::vx_grey_600());
}

void BaseViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // viewWillDisappear ends the page under the same class name, which pairs the two log entries.
    const std::string page = className();
    AnalyticsSDK::shared()->beginLogPageView(page);
    if (shouldReportPageStat()) VXLogStat::beginLogPageView(page, std::nullopt, sku());
    // The first-appearance hook runs once per screen object, not again when the user comes back to
    // it.
    if (!willAppearFlag_) {
        willAppearFlag_ = true;
        viewWillAppealedFistHangdle();
    }
    // Repeated on each appearance, because another screen of the stack may have shown the
    // platform's bar.
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, true);
}

void BaseViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (auto nav = navigationController()) {
        auto gesture = nav->interactivePopGestureRecognizer();
        // Set again on each appearance because the recognizer belongs to the navigation
        // controller, and the screen shown before may have left it in another state.
        gesture->enabled = !isFirstOfNavigationStack();
        gesture->delaysTouchesBegan = false;
    }
    if (!didAppearFlag_) {
        didAppearFlag_ = true;
        viewDidAppealedFistHangdle();
    }
}

void BaseViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    const std::string page = className();
    AnalyticsSDK::shared()->endLogPageView(page);
    auto nav = navigationController();
    if (shouldReportPageStat()) {
        // The screen counts as leaving when it or its navigation controller is being dismissed, or
        // when it is no longer on its parent's stack. For B on a stack of A, B: a pop leaves A, so
        // B reports 1; a push gives A, B, C, so B reports 0.
        bool leaving = isBeingDismissed() || (nav && nav->isBeingDismissed());
        if (auto parentNav = std::dynamic_pointer_cast<UINavigationController>(parentViewController())) {
            bool contained = false;
            for (auto& c : parentNav->viewControllers()) contained = contained || c.get() == this;
            leaving = leaving || !contained;
        }
        VXLogStat::endLogPageView(page, leaving ? 1 : 0);
    }
    // The recognizer outlives this screen's turn on top and must not go on asking it.
    if (nav) nav->interactivePopGestureRecognizer()->delegate.reset();
}

void BaseViewController::viewDidLayoutSubviews() {
    // Views added after the bar would otherwise cover it.
    if (isNavBarToTop && customNavBar)
        if (auto parent = customNavBar->superview()) parent->bringSubviewToFront(customNavBar);
    view()->layoutIfNeeded();
    UIViewController::viewDidLayoutSubviews();
}

// Marks both first appearances as done, so a call before the screen shows skips the two first-time
// hooks. After that it changes nothing.
void BaseViewController::enableNeedRefresh() {
    willAppearFlag_ = true;
    didAppearFlag_ = true;
}

// --- title and bar items

void BaseViewController::setTitle(const std::string& title) {
    titleText_ = title;
    // Each call makes a new label in the default colour, so setTitleColor has to come after it.
    auto label = make<UILabel>(CGRect{0, 0, 44, 44});
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentCenter;
    label->textColor = detail::barTitleColor();
    label->setFont(UIFont::systemFontOfSize(18));
    label->setText(title);
    titleLabel = label;
    // The label reaches the bar only once customNavigationBar has made the item, so titles belong
    // after the base viewDidLoad.
    if (customNavItem_) {
        customNavItem_->titleView = label;
        if (customNavBar) customNavBar->reloadItemViews();
    }
}

// Only the stored text goes; the label stays on the bar.
void BaseViewController::setTitle(std::nullopt_t) { titleText_.reset(); }

void BaseViewController::setTitleColor(const Ref<UIColor>& color) {
    if (color && titleLabel) titleLabel->textColor = color;
}

void BaseViewController::setCustomTitleView(const Ref<UIView>& view) {
    // Null is ignored, so it cannot be used to take a custom view away; setTitle replaces it with
    // a label.
    if (!view || !customNavItem_) return;
    customNavItem_->titleView = view;
    if (customNavBar) customNavBar->reloadItemViews();
}

// Either way the whole left side is replaced, including items a subclass has put there.
void BaseViewController::setEnableBackButton(bool enable) {
    if (enable) {
        enableBackButton_ = true;
        backItem_ = make<UIBarButtonItem>(backButtonItemImage, UIBarButtonItemStylePlain, self<BaseViewController>(),
                                          &BaseViewController::backAction);
        // Bar images are drawn as a shape filled with the tint, so a pattern of the same image
        // gives it back its own colours.
        backItem_->tintColor = UIColor::colorWithPatternImage(backButtonItemImage);
        addLeftBarButtonItem(backItem_);
    } else {
        addLeftBarButtonItem(nullptr);
    }
}

// Works on the right side as setEnableBackButton does on the left, and so displaces a control
// placed by setRightBtn.
void BaseViewController::setEnableSaveButton(bool enable) {
    if (enable) {
        enableSaveButton_ = true;
        editBtnItem_ = make<UIBarButtonItem>(std::string("保存"), UIBarButtonItemStylePlain, self<BaseViewController>(),
                                             &BaseViewController::saveBtnAction);
        editBtnItem_->tintColor = UIColor_VXCommon::vx_orange();
        addRightBarButtonItem(editBtnItem_);
    } else {
        addRightBarButtonItem(nullptr);
    }
}

void BaseViewController::setRightBtn(const Ref<UIControl>& control) {
    // Null keeps the present control.
    if (!control) return;
    rightBtn = control;
    if (auto button = std::dynamic_pointer_cast<UIButton>(control)) button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    rightItem_ = make<UIBarButtonItem>(std::static_pointer_cast<UIView>(control));
    addRightBarButtonItem(rightItem_);
}

// Replaces the left items rather than adding to them; null empties the side. The item comes back
// even without a bar, so the result does not tell whether it is shown.
Ref<UIBarButtonItem> BaseViewController::addLeftBarButtonItem(const Ref<UIBarButtonItem>& item) {
    if (!customNavItem_) return item;
    customNavItem_->setLeftBarButtonItems(item ? std::vector<Ref<UIBarButtonItem>>{item} : std::vector<Ref<UIBarButtonItem>>{});
    if (customNavBar) customNavBar->reloadItemViews();
    return item;
}

Ref<UIBarButtonItem> BaseViewController::addRightBarButtonItem(const Ref<UIBarButtonItem>& item) {
    if (!customNavItem_) return item;
    customNavItem_->setRightBarButtonItems(item ? std::vector<Ref<UIBarButtonItem>>{item} : std::vector<Ref<UIBarButtonItem>>{});
    if (customNavBar) customNavBar->reloadItemViews();
    return item;
}

// The list takes the place of the present left items; to add one, start from
// getLeftBarButtonItems.
void BaseViewController::addLeftBarButtonItems(const std::vector<Ref<UIBarButtonItem>>& items, bool animation) {
    if (!customNavItem_) return;
    customNavItem_->setLeftBarButtonItems(items, animation);
    if (customNavBar) customNavBar->reloadItemViews();
}

void BaseViewController::addRightBarButtonItems(const std::vector<Ref<UIBarButtonItem>>& items) {
    if (!customNavItem_) return;
    customNavItem_->setRightBarButtonItems(items, false);
    if (customNavBar) customNavBar->reloadItemViews();
}

std::vector<Ref<UIBarButtonItem>> BaseViewController::getLeftBarButtonItems() const {
    return customNavItem_ ? customNavItem_->leftBarButtonItems() : std::vector<Ref<UIBarButtonItem>>{};
}

std::vector<Ref<UIBarButtonItem>> BaseViewController::getRightBarButtonItems() const {
    return customNavItem_ ? customNavItem_->rightBarButtonItems() : std::vector<Ref<UIBarButtonItem>>{};
}

void BaseViewController::showNavgationLine() {
    // Without an image of its own the bar goes back to the platform's default line.
    if (customNavBar) customNavBar->shadowImage = nullptr;
}

void BaseViewController::hideNavgationLine() {
    // A single fully transparent pixel takes the place of the line.
    if (customNavBar) customNavBar->shadowImage = UIImage::imageWithSize(CGSize{1, 1}, 1, 0x00000000);
}

void BaseViewController::setTranslucent(bool translucent) {
    if (translucent == translucent_) return;
    translucent_ = translucent;
    // Before the view loads the value is only stored; viewDidLoad applies it.
    if (isViewLoaded()) updateUIForTranslucent();
}

void BaseViewController::updateUIForTranslucent() {
    if (customNavBar) customNavBar->translucent = translucent_;
}

void BaseViewController::enablePopGest(bool enable) {
    // viewDidAppear sets this again, so a call made before it is lost.
    if (auto nav = navigationController()) nav->interactivePopGestureRecognizer()->enabled = enable;
}

// --- actions and services

void BaseViewController::backAction(const Ref<NSObject>&) {
    auto nav = navigationController();
    if (!nav) return;
    bool portrait = UIApplication::sharedApplication()->statusBarOrientation() == UIInterfaceOrientationPortrait;
    // Only upright portrait animates the pop. On a queueing navigation controller the call may
    // wait for a running transition.
    nav->popViewControllerAnimated(portrait);
}

void BaseViewController::closeAction(const Ref<NSObject>&) { dismissViewControllerAnimated(true, nullptr); }

void BaseViewController::canceTextEdit() {
    // Asking for view() would load it just to end an edit that cannot have begun.
    if (isViewLoaded()) view()->endEditing(true);
}

void BaseViewController::loginAction(std::function<void()> handler) { loginAction(std::move(handler), {}); }

void BaseViewController::loginAction(std::function<void()> handler, const ScreenArgs::LoginFields& fields) {
    // The login screen lives above this library (kNewLoginViewController, registered by the
    // account module); the screen made must run its dismissBlock after a login.
    auto login = kNewLoginViewController.makeAs<BaseViewController>(fields);
    // With no login screen to show, the handler is dropped without being called.
    if (!login) return;
    login->dismissBlock = std::move(handler);
    // The login screen needs a navigation controller around it, or customNavigationBar would give
    // it no bar. The platform's bar is hidden before presenting so that it does not show above the
    // own one.
    auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(login));
    nav->setNavigationBarHidden(true, false);
    presentViewController(nav, true, nullptr);
}

bool BaseViewController::isConstainTagOfObject(const std::vector<Ref<UIView>>& objects, long tag) const {
    // Null entries are skipped. Views start with tag 0, so searching for 0 matches any view that
    // was never tagged.
    for (auto& object : objects)
        if (object && object->tag == tag) return true;
    return false;
}
