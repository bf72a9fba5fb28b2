#pragma once
// The choice of a bound card inside a pay alert: the cards, those whose per-payment limit does not
// cover the order dimmed and not choosable, and the add-card row, which closes the alerts and
// opens adding a card.

#include <functional>

#include "pay/sdk/models/VXPPayInfoModel.h"
#include "pay/sdk/screens/VXPBaseViewController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/scrolling/UITableView.h"

class VXPSelectCardViewController : public VXPBaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    // initWithPayInfo:andCurrSelectCardId:
    VXPSelectCardViewController(Ref<VXPPayInfoModel> pay, int64_t cardId) : payModel(std::move(pay)), currCardId(cardId) {}
    ~VXPSelectCardViewController() override;

    Ref<VXPPayInfoModel> payModel;
    int64_t currCardId = 0;
    std::function<void(int64_t cardId)> selectCardCallback;
    void setSelectCardCallback(std::function<void(int64_t)> callback) { selectCardCallback = std::move(callback); }
    Ref<UINavigationController> navi;
    void setNavi(const Ref<UINavigationController>& navigation) { navi = navigation; }
    Ref<UITableView> tableView() const { return tableView_; }

    // (cards + 1) rows of 35 points, and 30 more.
    CGFloat viewHeight() const;
    // The card's limit covers the order's price.
    bool canUseCard(const Ref<VXPPayCardModel>& card) const;

    void loadView() override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Ref<UITableView> tableView_;
};
