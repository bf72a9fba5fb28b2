#pragma once
// The forum's loading indicator and its back arrow, as every forum screen uses them (the bar
// items are in forum/ui/screen/UIViewController+BBS.h).

#include "ui/base/hud/CustomProgressHUD.h"

// The forum's loading indicator: the client's own, counted apart from other screens' HUDs.
class BBS_CustomProgressHUD : public CustomProgressHUD {
public:
    using CustomProgressHUD::CustomProgressHUD;
};

namespace BBSViewKit {
inline Ref<BBS_CustomProgressHUD> showProgress(const Ref<UIView>& view) {
    return CustomProgressHUD::showInView<BBS_CustomProgressHUD>(view);
}
inline void hideProgress(const Ref<UIView>& view) { CustomProgressHUD::hideViewForView<BBS_CustomProgressHUD>(view); }

// The forum's back arrow, of the main resources.
inline constexpr const char* kBackImage = "ic_arrow_back_orange_n.png";
}  // namespace BBSViewKit
