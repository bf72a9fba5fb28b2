#pragma once
// The pop-up on which the student cancels (type 0) or appeals against (type 1) an order with
// one reason of a fixed list; it sends the request, tells the server's answer and asks the
// owning web page to reload after a success.

#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/popups/CustomPopView.h"

class CancelOrderPopView : public CustomPopView, public UITableViewDataSource, public UITableViewDelegate {
public:
    enum : unsigned long { kTypeCancel = 0, kTypeAppeal = 1 };
    static constexpr const char* kCancelReasonText = "手机端取消订单其他原因";
    static constexpr const char* kRefundDescription =
        "退款将退回至原支付渠道。退至Quorvel钱包余额，实时到账。退至其它支付渠道预计3-5个工作日到账。";

    explicit CancelOrderPopView(unsigned long type) : type_(type) {}
    void didInit() override;

    unsigned long type() const { return type_; }
    const std::vector<std::string>& items() const { return items_; }
    long selectedIndex() const { return selectedIndex_; }
    // The code sent for a reason row: row + 1, and 100 for the last row (其他); 0 out of range.
    long reasonCodeAt(long row) const;

    std::string purchase_id;
    void setPurchase_id(const std::string& id) { purchase_id = id; }
    void showWithVC(const Ref<UIViewController>& vc);
    void cancleBtnPressed(const Ref<UIButton>& sender);
    void donePressed(const Ref<UIButton>& sender);

    Ref<UILabel> titleLabel, tipLabel;
    Ref<UITableView> reasonTable;
    Ref<UIButton> closeButton, doneButton;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void answered(long code, const std::string& message);
    unsigned long type_;
    std::vector<std::string> items_;
    long selectedIndex_ = -1;
    Weak<UIViewController> vc_;
};
