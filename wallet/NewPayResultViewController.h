#pragma once
// The app's own page after a payment: a band that says paid or not, and from the server's
// pay-success detail the amount, a tip, the order detail and next-step buttons, a share banner
// and either the consultation or the invitation block. Everything is one table header, built
// once when the view loads.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class NewPayResultViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat kHeaderHeight = 304;

    unsigned long payStatus = 0;  // 0 paid, anything else not paid
    std::optional<Json> data;     // the pay-success detail; none when it could not be had
    std::string purchaseId;
    unsigned long courseType = 1;

    // Fetches the detail and pushes the page on the target's navigation controller; the
    // reply's "success" decides paid or not when it answers, else the caller's flag does.
    static void toPayResultWithPurchaseId(const std::string& purchaseId, const Ref<UIViewController>& target, bool haveHud,
                                          bool isSuccess);

    // --- what the page built (for its tests and its actions)
    Ref<UITableView> tableView;
    Ref<UIView> headerView;
    Ref<UIView> resultBand;
    Ref<UILabel> resultLabel;
    Ref<UILabel> priceLabel;
    Ref<UILabel> tipsLabel;
    Ref<UIButton> orderDetailBtn;
    Ref<UIButton> learnFlowBtn;
    Ref<UIButton> shareBannerBtn;
    Ref<UIImageView> consultView;  // the consultation or the invitation block
    Ref<UILabel> blockTextLabel;
    Ref<UIButton> blockBtn;  // "免费咨询" or "邀请小伙伴一起涨知识"
    Ref<UIButton> activityDetailBtn;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void backAction(const Ref<NSObject>& sender) override;
    std::optional<std::string> sku() const override { return purchaseId; }

    void orderDetailAction();
    void learnFlowAction();
    void shareBannerAction();
    void consultAction();
    void inviteAction();
    void activityDetailAction();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;

private:
    void buildHeader();
    CGFloat buildInfoBlock(CGFloat top);
    CGFloat buildConsultBlock(CGFloat top, bool invitation);
    void openLink(const std::string& url);
    void requestReserveNotice();
};
