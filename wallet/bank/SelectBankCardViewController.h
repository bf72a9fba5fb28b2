#pragma once
// "选择银行卡": the student's saved quick-pay cards of a recharge; a tapped card goes back to the
// recharge by its index, "添加银行卡" starts a new card.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class sendCardIndexDelegate {
public:
    virtual ~sendCardIndexDelegate() = default;
    virtual void sendCardIndex(long index) = 0;
};

class SelectBankCardViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    Json cardInfoArray = Json::array();
    Json dic = Json::object();  // the recharge order, handed to the new card
    std::string operationType;
    Weak<sendCardIndexDelegate> sendDelegate;
    Ref<UITableView> tableView;
    Ref<UIButton> addBankCardBtn;

    // No list changes nothing; a list is kept and shown.
    void setCardInfoArray(const Json& cards);

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void addBankCardAction();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Ref<UIView> footer();
};
