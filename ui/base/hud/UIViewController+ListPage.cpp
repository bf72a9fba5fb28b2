/*
 * Shows and removes a list page's weak tip and no-data view, keeping no state but the tags on the
 * views: the calls look a view up by its tag and decide from that whether to make a new one. The
 * controller only supplies its own view to the short forms, and the InView forms work on whichever
 * view they get, doing nothing for null.
 */
#include "ui/base/hud/UIViewController+ListPage.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/QVLDataTipView.h"

namespace UIViewController_ListPage {
namespace {
constexpr double kWeakTipSeconds = 2;
}

void showNetworkError(const Ref<UIViewController>& controller) {
    if (controller) showNetworkErrorInView(controller, controller->view());
}

void showNetworkErrorInView(const Ref<UIViewController>& controller, const Ref<UIView>& view) {
    showWeakTipInView(controller, view, kNetworkErrorText, nullptr, 16);
}

void showWeakTipInView(const Ref<UIViewController>&, const Ref<UIView>& view, const std::string& tipText,
                       const Ref<UIColor>& textColor, CGFloat fontSize) {
    if (!view) return;
    auto tip = std::dynamic_pointer_cast<HUDView>(view->viewWithTag(kWeakTipTag));
    if (tip) {
        // Reused as it is; the hide it scheduled before still runs at its own time.
        tip->hide(false);
    } else {
        tip = HUDView::HUDWithView(view);
        tip->tag = kWeakTipTag;
        tip->labelFont = UIFont::systemFontOfSize(fontSize);
        // A null colour keeps the HUD's own label colour, as the network error tip does.
        if (textColor) tip->labelColor = textColor;
        tip->mode = HUDViewModeText;
        tip->labelText = tipText;
        tip->removeFromSuperViewOnHide = true;
    }
    // A new tip has no superview yet. A reused one gets in here only if the hide above took it out
    // of the view, and it then shows with its old text, font and colour.
    if (!tip->superview()) {
        view->addSubview(tip);
        view->bringSubviewToFront(tip);
        tip->show(true);
        tip->hide(true, kWeakTipSeconds);
    }
}

void showNoDataView(const Ref<UIViewController>&, std::function<void()>) {}

void showNoDataViewInView(const Ref<UIViewController>&, const Ref<UIView>& view, const std::string& title,
                          const std::string& subTitle, std::function<void()> reload) {
    if (!view) return;
    if (!std::dynamic_pointer_cast<QVLDataTipView>(view->viewWithTag(kNoDataViewTag))) {
        // The reload callback moves into the new view; when a no-data view is already there, the
        // callback passed in is dropped with the texts.
        auto tip =
            QVLDataTipView::dataTipViewWithView(view, UIImage::imageNamed(kNoDataImageName), title, subTitle, std::move(reload));
        tip->setBackgroundColor(UIColor::whiteColor());
        tip->tag = kNoDataViewTag;
    }
    // Raises a weak tip above the no-data view. Only a direct child qualifies, because
    // bringSubviewToFront works on a view's own subviews.
    if (auto weakTip = view->viewWithTag(kWeakTipTag); weakTip && weakTip->superview() == view)
        view->bringSubviewToFront(weakTip);
}

void hideNoDataView(const Ref<UIViewController>& controller) {
    if (controller) hideNoDataViewFromView(controller, controller->view());
}

void hideNoDataViewFromView(const Ref<UIViewController>&, const Ref<UIView>& view) {
    if (!view) return;
    if (auto found = view->viewWithTag(kNoDataViewTag)) found->removeFromSuperview();
}
}  // namespace UIViewController_ListPage
