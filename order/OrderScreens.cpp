#include "order/OrderScreens.h"

#include "order/buy/BuyOne2OneLessonViewController.h"
#include "order/detail/CancelOrderPopView.h"
#include "order/detail/OrderDetailsWebViewController.h"
#include "order/lists/MyOrdersViewController.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "routing/bridge/WebPageServices.h"

void registerOrderScreens() {
    kMyOrdersViewController.registerMaker([](unsigned long segmentIndex, unsigned long type) -> Ref<UIViewController> {
        auto orders = make<MyOrdersViewController>();
        orders->setSegmentIndex(segmentIndex);
        orders->setType(type);
        return orders;
    });
    // A lesson's order page from the timetable, the live lessons and a teacher's orders.
    kOrderDetailsWebViewController.registerMaker(
        [](ScreenArgs::Text url, bool isHideBuy, std::string teacherNumber) -> Ref<UIViewController> {
            auto page = make<OrderDetailsWebViewController>();
            page->setUrl(url);
            page->isHideBuy = isHideBuy;
            page->teacherNumber = std::move(teacherNumber);
            return page;
        });
    // The teacher page opens it for a one-to-one course without a detail address of its own.
    kBuyOne2OneLessonViewController.registerMaker([](Ref<TeacherDetailCourseListModel> group, long row) -> Ref<UIViewController> {
        auto buy = make<BuyOne2OneLessonViewController>();
        buy->courseListModel = std::move(group);
        buy->selectedCourseIndex = row < 0 ? 0 : static_cast<unsigned long>(row);
        return buy;
    });
    WebPageServices::shareInstance()->showCancelOrderPopView = [](long type, const std::string& purchaseId,
                                                                  const Ref<UIViewController>& screen) {
        auto pop = make<CancelOrderPopView>(type == 1 ? CancelOrderPopView::kTypeAppeal : CancelOrderPopView::kTypeCancel);
        pop->setPurchase_id(purchaseId);
        pop->showWithVC(screen);
    };
}
