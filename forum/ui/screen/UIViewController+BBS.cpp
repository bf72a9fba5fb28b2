/*
 * Gives forum screens their page log, bar items and message shortcuts as free functions that take
 * the screen. Switching the log on installs two handlers, which name the page from the screen's
 * class and pass its start and end to the facade. The bar set-up functions first look for an
 * existing item and then place a new one, on the screen's own bar if it has one and otherwise on
 * its navigation item. The message shortcuts settle on a view, the given one or the screen's, and
 * hand over to the shared indicator, toast and error views.
 */
#include "forum/ui/screen/UIViewController+BBS.h"

#include <typeindex>
#include <unordered_map>

#include "forum/core/BBSFramework.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/screens/BaseViewController.h"

namespace UIViewController_BBS {

namespace {
bool& logStat() {
    static bool enabled = false;
    return enabled;
}

// The screen shortcuts the set-up items run: pop, or dismiss, with animation.
UITargetAction popAction(const Ref<UIViewController>& screen) {
    // The screen's item keeps this action, so the block holds the screen weakly; a strong hold
    // would tie the two together and keep the screen alive. A screen that is gone or has no
    // navigation controller makes the tap do nothing.
    Weak<UIViewController> weak = screen;
    return UITargetAction::block(screen, [weak](NSObject*) {
        auto me = weak.lock();
        if (auto navigation = me ? me->navigationController() : nullptr) navigation->popViewControllerAnimated(true);
    });
}
UITargetAction dismissAction(const Ref<UIViewController>& screen) {
    Weak<UIViewController> weak = screen;
    return UITargetAction::block(screen, [weak](NSObject*) {
        if (auto me = weak.lock()) me->dismissViewControllerAnimated(true);
    });
}

// The client's screens keep their items on a bar of their own, which comes with their view.
bool hasLeftItem(const Ref<UIViewController>& screen) {
    if (auto base = std::dynamic_pointer_cast<BaseViewController>(screen)) {
        // Called for its effect: the view has to be loaded before the bar's items are looked at,
        // or the list could be read before the screen has filled it.
        base->view();
        return !base->getLeftBarButtonItems().empty();
    }
    return screen->navigationItem()->leftBarButtonItem() != nullptr;
}
void setLeftItem(const Ref<UIViewController>& screen, const Ref<UIBarButtonItem>& item) {
    // On a screen with its own bar this adds to the left items and does not replace them, so the
    // callers ask hasLeftItem first, which also loads the view.
    if (auto base = std::dynamic_pointer_cast<BaseViewController>(screen)) base->addLeftBarButtonItem(item);
    else screen->navigationItem()->setLeftBarButtonItem(item);
}
void setBackItem(const Ref<UIViewController>& screen, const Ref<UIBarButtonItem>& item) {
    // The item goes on the top item of the screen's own bar; with no such bar, or nothing on it,
    // the navigation item takes it. hasBackItem follows the same path, and the two must stay
    // alike, or the check would look in one place and the item land in another.
    if (auto base = std::dynamic_pointer_cast<BaseViewController>(screen); base && base->view() && base->customNavBar)
        if (auto top = base->customNavBar->topItem()) {
            top->backBarButtonItem = item;
            return;
        }
    screen->navigationItem()->backBarButtonItem = item;
}
bool hasBackItem(const Ref<UIViewController>& screen) {
    if (auto base = std::dynamic_pointer_cast<BaseViewController>(screen); base && base->view() && base->customNavBar)
        if (auto top = base->customNavBar->topItem()) return top->backBarButtonItem != nullptr;
    return screen->navigationItem()->backBarButtonItem != nullptr;
}

Ref<UIView> viewOr(const Ref<UIViewController>& screen, const Ref<UIView>& view) {
    // The given view wins, then the screen's view; with neither the result is null, which the
    // toast and error shortcuts test for.
    return view ? view : screen ? screen->view() : nullptr;
}
}  // namespace

// --- page log

bool bbs_logStatEnabled() { return logStat(); }

void bbs_setLogStatEnabled(bool enabled) {
    if (enabled == logStat()) return;
    logStat() = enabled;
    // An empty handler gives the base its own handling back. Both handlers are switched together
    // so that page starts and ends stay paired.
    UIViewController::setBaseViewWillAppearHandler(enabled ? bbs_viewWillAppear : UIViewController::BaseAppearanceHandler());
    UIViewController::setBaseViewWillDisappearHandler(enabled ? bbs_viewWillDisappear
                                                              : UIViewController::BaseAppearanceHandler());
}

std::optional<std::string> pageName(const UIViewController& screen) {
    // Asked at every appearance of every screen: the answer is kept per class.
    static std::unordered_map<std::type_index, std::optional<std::string>> byClass;
    // The reference is to a polymorphic type, so typeid gives the screen's actual class, not
    // UIViewController.
    const std::type_index type(typeid(screen));
    if (auto known = byClass.find(type); known != byClass.end()) return known->second;
    std::optional<std::string> found;
    // The chain starts at the screen's own class, so the first match is the nearest. The test is
    // for a prefix: "BBSList" matches, "MyBBSList" does not.
    for (const auto& name : screen.classNameChain())
        if (name.rfind("BBS", 0) == 0) {
            found = name;
            break;
        }
    // A class without a match is stored too, as an empty answer, so its chain is not walked again.
    byClass.emplace(type, found);
    return found;
}

std::optional<std::string> vx_sku(const UIViewController& screen) {
    // Screens outside the BaseViewController family have no id to report.
    if (auto base = dynamic_cast<const BaseViewController*>(&screen)) return base->sku();
    return std::nullopt;
}

void bbs_viewWillAppear(UIViewController& screen, bool) {
    const auto page = pageName(screen);
    if (!page) return;
    BBSFramework::sharedInstance()->beginLogPageView(*page, vx_sku(screen));
}

void bbs_viewWillDisappear(UIViewController& screen, bool) {
    const auto page = pageName(screen);
    if (!page) return;
    auto navigation = screen.navigationController();
    // Tells a screen that is going away from one that is merely covered. Being dismissed counts as
    // leaving, whether it is the screen itself or the navigation controller around it.
    bool leaving = screen.isBeingDismissed() || (navigation && navigation->isBeingDismissed());
    if (auto parent = std::dynamic_pointer_cast<UINavigationController>(screen.parentViewController())) {
        bool contained = false;
        // A popped screen is no longer on its parent's stack, while one covered by a push still
        // is. With the stack [A, B], A disappearing under B reports 0; B disappearing once the
        // stack is [A] reports 1.
        for (auto& c : parent->viewControllers()) contained = contained || c.get() == &screen;
        leaving = leaving || !contained;
    }
    BBSFramework::sharedInstance()->endLogPageView(*page, leaving ? 1 : 0);
}

// --- bar items

Ref<UIBarButtonItem> bbsBackBarButtonItemWithTarget_action(UITargetAction action) {
    // The empty title leaves the back item without text.
    auto item = make<UIBarButtonItem>("", UIBarButtonItemStylePlain);
    item->action = std::move(action);
    return item;
}

void bbsSetupBackBarButtonItem(const Ref<UIViewController>& screen) {
    if (!screen || hasBackItem(screen)) return;
    setBackItem(screen, bbsBackBarButtonItemWithTarget_action(popAction(screen)));
}

Ref<UIBarButtonItem> bbsCustomBarButtonItemWithImage(const Ref<UIImage>& image, UITargetAction action) {
    auto item = make<UIBarButtonItem>();
    item->image = image;
    item->action = std::move(action);
    return item;
}

Ref<UIBarButtonItem> bbsCustomBarButtonItemWithButton(const Ref<UIButton>& button, const Ref<UIImage>& image,
                                                      UITargetAction action) {
    // The button must not be null. It gets a fixed size here because it becomes the item's custom
    // view.
    button->setFrame({0, 0, 42, 30});
    const auto tint = BBSFramework::sharedInstance()->navigationBarTintColor();
    button->setTintColor(tint);
    // As a template the picture serves as a shape filled with the tint set above, so its own
    // colours do not show.
    button->setImage(image ? image->imageWithRenderingMode(UIImageRenderingModeAlwaysTemplate) : nullptr, UIControlStateNormal);
    button->addAction(std::move(action), UIControlEventTouchUpInside);
    return make<UIBarButtonItem>(std::static_pointer_cast<UIView>(button));
}

Ref<UIBarButtonItem> bbsCustomBackBarButtonItemWithTarget_action(UITargetAction action) {
    // The left-bar button class brings the 11-point shift towards the bar's edge.
    return bbsCustomBarButtonItemWithImage_buttonClass<BBSLeftBarButton>(UIImage::imageNamed(BBSViewKit::kBackImage),
                                                                         std::move(action));
}

Ref<UIBarButtonItem> bbsDismissBarButtonItemWithTarget_action(UITargetAction action) {
    // Looks the same as the back item; what differs is the action, which
    // bbsSetupDismissBarButtonItem makes a dismissal instead of a pop.
    return bbsCustomBackBarButtonItemWithTarget_action(std::move(action));
}

void bbsSetupCustomBackBarButtonItem(const Ref<UIViewController>& screen) {
    if (!screen || hasLeftItem(screen)) return;
    setLeftItem(screen, bbsCustomBackBarButtonItemWithTarget_action(popAction(screen)));
}

void bbsSetupDismissBarButtonItem(const Ref<UIViewController>& screen) {
    if (!screen || hasLeftItem(screen)) return;
    setLeftItem(screen, bbsDismissBarButtonItemWithTarget_action(dismissAction(screen)));
}

// --- loading, toast and error shortcuts

Ref<BBS_CustomProgressHUD> bbs_showLoading(const Ref<UIViewController>& screen) {
    return bbs_showLoadingInSuperview(screen, nullptr);
}
Ref<BBS_CustomProgressHUD> bbs_showLoadingInSuperview(const Ref<UIViewController>& screen, const Ref<UIView>& view) {
    return BBSViewKit::showProgress(viewOr(screen, view));
}
// Works on the screen's own view, so it does not address an indicator put into another view
// through bbs_showLoadingInSuperview.
void bbs_hideLoading(const Ref<UIViewController>& screen) { BBSViewKit::hideProgress(viewOr(screen, nullptr)); }

void bbs_showProgressHUDWithText_animated(const Ref<UIViewController>& screen, const std::string& text, bool animated) {
    bbs_showProgressHUDWithText_superview_animated(screen, text, nullptr, animated);
}
void bbs_showProgressHUDWithText_superview_animated(const Ref<UIViewController>& screen, const std::string& text,
                                                    const Ref<UIView>& view, bool animated) {
    (void)animated;
    if (auto in = viewOr(screen, view)) HUDView::showMessage(text, in, 2.0);
}
void bbs_showProgressHUDWithConfig_animated(const Ref<UIViewController>& screen, const HUDConfig& config, bool animated) {
    bbs_showProgressHUDWithConfig_superview_animated(screen, config, nullptr, animated);
}
void bbs_showProgressHUDWithConfig_superview_animated(const Ref<UIViewController>& screen, const HUDConfig& config,
                                                      const Ref<UIView>& view, bool animated) {
    auto in = viewOr(screen, view);
    if (!in) return;
    // Shown at once, gone after two seconds.
    auto hud = HUDView::showHUDAddedTo(in, animated);
    // Text mode is set before the caller's config runs, so config can change it; the layout is
    // updated afterwards to take in whatever config set.
    hud->mode = HUDViewModeText;
    // Calling an empty std::function would throw, so a missing config is skipped and the plain
    // text HUD is shown.
    if (config) config(hud);
    hud->updateLayout();
    hud->hide(animated, 2.0);
}

Ref<BBSErrorView> bbs_showErrorViewWithType_callback(const Ref<UIViewController>& screen, long type,
                                                     BBSErrorView::Callback callback) {
    return BBSErrorView::showErrorViewInViewController(screen, type, std::move(callback));
}
void bbs_removeErrorView(const Ref<UIViewController>& screen) {
    if (auto view = viewOr(screen, nullptr)) BBSErrorView::removeErrorViewFromView(view);
}

}  // namespace UIViewController_BBS
