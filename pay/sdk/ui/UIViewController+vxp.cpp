#include "pay/sdk/ui/UIViewController+vxp.h"

#include <algorithm>

#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"

namespace UIViewController_vxp {

void vxp_setBack(const Ref<UIViewController>& controller) {
    vxp_setBackWithImage(controller, VXPUIApperance::shareInstance()->naviBackImage);
}

void vxp_setBackWithImage(const Ref<UIViewController>& controller, const Ref<UIImage>& image) {
    if (!controller) return;
    auto item = make<UIBarButtonItem>();
    item->image = UIImage_vxp::vxp_imageWithRenderingOriginal(image);
    item->style = UIBarButtonItemStylePlain;
    Weak<UIViewController> weak = controller;
    item->action = UITargetAction::block(
        controller,
        [weak](NSObject*) {
            if (auto c = weak.lock()) vxp_onBack(c);
        },
        "vxp_onBack");
    item->imageInsets = UIEdgeInsets{5, 0, 0, 0};
    controller->navigationItem()->setLeftBarButtonItem(item);
}

void vxp_onBack(const Ref<UIViewController>& controller) {
    if (auto own = std::dynamic_pointer_cast<VXPViewControllerBackOverride>(controller)) return own->vxp_onBack();
    vxp_defaultOnBack(controller);
}

void vxp_defaultOnBack(const Ref<UIViewController>& controller) {
    if (!controller) return;
    auto back = std::dynamic_pointer_cast<VXPViewControllerBackProtocol>(controller);
    if (back && back->vxp_backCallback) return back->vxp_backCallback(1, nullptr, std::nullopt);
    if (auto navigation = controller->navigationController()) navigation->popViewControllerAnimated(true);
}

void vxp_popCurrentViewController(const Ref<UIViewController>& controller) {
    auto navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    auto at = std::find(stack.begin(), stack.end(), controller);
    if (at == stack.end() || at == stack.begin()) return;
    navigation->popToViewController(*(at - 1), true);
}

}  // namespace UIViewController_vxp
