#pragma once
// The look and the title of the platform navigation bar on channel pages.
#include <string>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace UIViewController_Appearance {
// White bar, grey items, and a hidden hairline of the light grey.
void configureCommonChannelNavigationBar(const Ref<UIViewController>& vc);
// The title in the system font of 18 pt and #333333.
void setCommonChannelNavigationTitle(const Ref<UIViewController>& vc, const std::string& title);
// The bar's title attributes become the font and colour given (each only when not nil); the
// screen's navigation item gets the text as its title.
void setNavigationTitle(const Ref<UIViewController>& vc, const std::string& title, const Ref<UIFont>& titleFont,
                        const Ref<UIColor>& titleColor);
}  // namespace UIViewController_Appearance
