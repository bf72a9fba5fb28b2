#pragma once
// Filling a screen's navigation bar: styled titles, the back arrow, a dismiss button and bar
// buttons built from kit items.
#include <string>
#include <vector>

#include "foundation/kit/VXCKNaviButtonItem.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace UIViewController_VXCKNaviItem {
// Narrower buttons are widened to this and their content moved outwards.
inline constexpr CGFloat kMinButtonWidth = 35;

void VXCK_setNaviTitle(const Ref<UIViewController>& vc, const std::string& title);
void VXCK_setNaviAttributedTitle(const Ref<UIViewController>& vc, const Ref<NSAttributedString>& title);
void VXCK_setNaviBackArrow(const Ref<UIViewController>& vc);
void VXCK_setNaviDismissWithTitle(const Ref<UIViewController>& vc, const std::string& title);
void VXCK_onBack(const Ref<UIViewController>& vc);
void VXCK_onDismiss(const Ref<UIViewController>& vc);
void VXCK_setNaviLeftWithNaviItem(const Ref<UIViewController>& vc, const Ref<VXCKNaviButtonItem>& item);
void VXCK_setNaviRightWithNaviItem(const Ref<UIViewController>& vc, const Ref<VXCKNaviButtonItem>& item);
void VXCK_setNaviLeftWithNaviItems(const Ref<UIViewController>& vc, const std::vector<Ref<VXCKNaviButtonItem>>& items);
void VXCK_setNaviRightWithNaviItems(const Ref<UIViewController>& vc, const std::vector<Ref<VXCKNaviButtonItem>>& items);
Ref<UIButton> VXCK_naviButtonWithNaviItem(const Ref<UIViewController>& vc, const Ref<VXCKNaviButtonItem>& item, bool right);
void VXCK_naviButtonItemAction(const Ref<UIViewController>& vc, const Ref<NSObject>& sender);
}  // namespace UIViewController_VXCKNaviItem
