#include "order/OrderScreens.h"

#include "order/CancelOrderPopView.h"
#include "order/MyOrdersViewController.h"
#include "routing/actions/RouterTargets.h"
#include "routing/bridge/WebPageServices.h"

void registerOrderScreens() {
    RouterTargets::MyOrdersViewController.registerMaker([](unsigned long segmentIndex, unsigned long type) -> Ref<UIViewController> {
        auto orders = make<MyOrdersViewController>();
        orders->setSegmentIndex(segmentIndex);
        orders->setType(type);
        return orders;
    });
    WebPageServices::shareInstance()->showCancelOrderPopView = [](long type, const std::string& purchaseId,
                                                                  const Ref<UIViewController>& screen) {
        auto pop = make<CancelOrderPopView>(type == 1 ? CancelOrderPopView::kTypeAppeal : CancelOrderPopView::kTypeCancel);
        pop->setPurchase_id(purchaseId);
        pop->showWithVC(screen);
    };
}
