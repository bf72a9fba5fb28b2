#pragma once
// The two states of a list page besides its list: the weak failure tip that goes by itself
// (tag 7817) and the no-data view with a reload button (tag 7818). Both are found again by
// their tags, so a page shows at most one of each.

#include <functional>
#include <string>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace UIViewController_ListPage {
inline constexpr long kWeakTipTag = 7817;
inline constexpr long kNoDataViewTag = 7818;
inline constexpr const char* kNetworkErrorText = "连接失败，请检查网络";
inline constexpr const char* kNoDataImageName = "ic_find_data_n.png";

void showNetworkError(const Ref<UIViewController>& controller);
void showNetworkErrorInView(const Ref<UIViewController>& controller, const Ref<UIView>& view);
void showWeakTipInView(const Ref<UIViewController>& controller, const Ref<UIView>& view, const std::string& tipText,
                       const Ref<UIColor>& textColor, CGFloat fontSize);
// Does nothing.
void showNoDataView(const Ref<UIViewController>& controller, std::function<void()> reload);
// Shows the no-data view in the view unless one is there (an existing one keeps its texts).
void showNoDataViewInView(const Ref<UIViewController>& controller, const Ref<UIView>& view, const std::string& title,
                          const std::string& subTitle, std::function<void()> reload);
void hideNoDataView(const Ref<UIViewController>& controller);
void hideNoDataViewFromView(const Ref<UIViewController>& controller, const Ref<UIView>& view);
}  // namespace UIViewController_ListPage
