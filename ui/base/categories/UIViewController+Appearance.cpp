/*
 * Styles the navigation bar that a screen sits under and sets the screen's title. The bar is
 * reached through the screen's navigation controller, so a screen outside one gets no styling but
 * can still be given a title.
 */
#include "ui/base/categories/UIViewController+Appearance.h"

#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "ui/base/categories/UINavigationBar+Appearance.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/base/detail/BarTitleColor.h"

namespace UIViewController_Appearance {

void configureCommonChannelNavigationBar(const Ref<UIViewController>& vc) {
    auto nav = vc ? vc->navigationController() : nullptr;
    if (!nav) return;
    auto bar = nav->navigationBar();
    bar->barTintColor = UIColor::whiteColor();
    bar->setTintColor(UIColor_VXCommon::vx_grey_600());
    // The line is coloured even though it is hidden next, so code that later shows it finds the
    // grey already in place.
    UINavigationBar_Appearance::setBottomLineColor(bar, UIColor_VXCommon::vx_grey_300());
    UINavigationBar_Appearance::setBottomLineHidden(bar, true);
}

void setCommonChannelNavigationTitle(const Ref<UIViewController>& vc, const std::string& title) {
    setNavigationTitle(vc, title, UIFont::systemFontOfSize(18), detail::barTitleColor());
}

void setNavigationTitle(const Ref<UIViewController>& vc, const std::string& title, const Ref<UIFont>& titleFont,
                        const Ref<UIColor>& titleColor) {
    if (!vc) return;
    if (auto nav = vc->navigationController()) {
        // The attributes are built from scratch and replace the bar's whole set. They belong to
        // the bar, which the controller's other screens share, while the title below belongs to
        // this screen alone.
        TextAttributes attributes;
        attributes.font = titleFont;
        attributes.foregroundColor = titleColor;
        nav->navigationBar()->titleTextAttributes = attributes;
    }
    vc->navigationItem()->title = title;
}

}  // namespace UIViewController_Appearance
