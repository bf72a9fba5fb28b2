#pragma once
// What every forum screen shares: the page log (while it is on, each screen whose class or a
// superclass is a forum class reports its page starts and ends through the forum's facade,
// under the nearest such class's name), the forum's bar items and the buttons that place them,
// and shortcuts to the forum's loading indicator, toast and error view.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "forum/ui/BBSErrorView.h"
#include "forum/ui/screen/BBSLeftBarButton.h"
#include "forum/ui/BBSViewKit.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/hud/HUDView.h"

namespace UIViewController_BBS {

// --- page log
bool bbs_logStatEnabled();
// Puts the log's handlers in the place of the base appear and disappear handling, or gives the
// base its own back; setting the value it has already changes nothing.
void bbs_setLogStatEnabled(bool enabled);
void bbs_viewWillAppear(UIViewController& screen, bool animated);
void bbs_viewWillDisappear(UIViewController& screen, bool animated);
// The name of the nearest class, from the screen's own up, whose name begins with "BBS".
std::optional<std::string> pageName(const UIViewController& screen);
// The item id a screen reports with its page starts (none in the base).
std::optional<std::string> vx_sku(const UIViewController& screen);

// --- bar items
Ref<UIBarButtonItem> bbsBackBarButtonItemWithTarget_action(UITargetAction action);
void bbsSetupBackBarButtonItem(const Ref<UIViewController>& screen);
// The image item: a plain one without a button class; with one, a 42 × 30 button of that class
// tinted with the forum's bar tint holding the image as a template. A class that is not a
// button gives nothing.
template <class Button>
Ref<UIBarButtonItem> bbsCustomBarButtonItemWithImage_buttonClass(const Ref<UIImage>& image, UITargetAction action);
Ref<UIBarButtonItem> bbsCustomBarButtonItemWithImage(const Ref<UIImage>& image, UITargetAction action);
Ref<UIBarButtonItem> bbsCustomBarButtonItemWithButton(const Ref<UIButton>& button, const Ref<UIImage>& image,
                                                      UITargetAction action);
Ref<UIBarButtonItem> bbsCustomBackBarButtonItemWithTarget_action(UITargetAction action);
Ref<UIBarButtonItem> bbsDismissBarButtonItemWithTarget_action(UITargetAction action);
// Each gives the screen its item unless it already has a left one (a screen with a bar of its
// own keeps its items there).
void bbsSetupCustomBackBarButtonItem(const Ref<UIViewController>& screen);
void bbsSetupDismissBarButtonItem(const Ref<UIViewController>& screen);

template <class T, class A> Ref<UIBarButtonItem> bbsCustomBackBarButtonItem(const Ref<T>& target, A action) {
    return bbsCustomBackBarButtonItemWithTarget_action(UITargetAction::make(target, action));
}

// --- loading, toast and error shortcuts (a nil view is the screen's view)
Ref<BBS_CustomProgressHUD> bbs_showLoading(const Ref<UIViewController>& screen);
Ref<BBS_CustomProgressHUD> bbs_showLoadingInSuperview(const Ref<UIViewController>& screen, const Ref<UIView>& view);
void bbs_hideLoading(const Ref<UIViewController>& screen);
void bbs_showProgressHUDWithText_animated(const Ref<UIViewController>& screen, const std::string& text, bool animated);
void bbs_showProgressHUDWithText_superview_animated(const Ref<UIViewController>& screen, const std::string& text,
                                                    const Ref<UIView>& view, bool animated);
using HUDConfig = std::function<void(const Ref<HUDView>&)>;
void bbs_showProgressHUDWithConfig_animated(const Ref<UIViewController>& screen, const HUDConfig& config, bool animated);
void bbs_showProgressHUDWithConfig_superview_animated(const Ref<UIViewController>& screen, const HUDConfig& config,
                                                      const Ref<UIView>& view, bool animated);
Ref<BBSErrorView> bbs_showErrorViewWithType_callback(const Ref<UIViewController>& screen, long type,
                                                     BBSErrorView::Callback callback);
void bbs_removeErrorView(const Ref<UIViewController>& screen);

template <class Button>
Ref<UIBarButtonItem> bbsCustomBarButtonItemWithImage_buttonClass(const Ref<UIImage>& image, UITargetAction action) {
    if constexpr (std::is_void_v<Button>) return bbsCustomBarButtonItemWithImage(image, std::move(action));
    else if constexpr (std::is_base_of_v<UIButton, Button>)
        return bbsCustomBarButtonItemWithButton(make<Button>(), image, std::move(action));
    else return nullptr;
}

}  // namespace UIViewController_BBS
