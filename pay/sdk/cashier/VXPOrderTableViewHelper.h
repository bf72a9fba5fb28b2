#pragma once
// The pay page's method list: the order summary, then the server's groups of pay methods that
// are switched on, a notice over it when the pay service has one, and the service-call footer.

#include <functional>
#include <vector>

#include "pay/sdk/models/VXPPayInfoModel.h"
#include "pay/sdk/models/VXPSystemNoticeModel.h"
#include "pay/sdk/table/VXPTableViewBaseHelper.h"
#include "platform/uikit/controls/UIButton.h"

class VXPOrderTableViewHelper : public VXPTableViewBaseHelper {
public:
    using VXPTableViewBaseHelper::VXPTableViewBaseHelper;
    void initBase() override;

    Ref<VXPPayInfoModel> payModel;
    Ref<VXPSystemNoticeModel> noticeModel() const { return noticeModel_; }
    // Each section's record: the pay information first, then the groups shown.
    std::vector<Ref<NSObject>> modelArray;
    std::function<void(const NSIndexPath&, const Ref<VXPPayMethodBankModel>&)> selectCallbackWithModel;

    void setModel(const Ref<VXPPayInfoModel>& model);
    void setNoticeModel(const Ref<VXPSystemNoticeModel>& notice);
    void closeNoticeAction();
    void helpBtnPressed(const Ref<UIButton>& button);
    void callAction();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

    // What the pay page's two tables share: section 0's notice header (a clear point without a
    // notice), registered as "titleView", and the gap under every section.
    static constexpr const char* kNoticeHeaderId = "titleView";
    static CGFloat noticeHeaderHeight(const Ref<VXPSystemNoticeModel>& notice);
    static Ref<UIView> noticeHeaderView(const Ref<UITableView>& tableView, const Ref<VXPSystemNoticeModel>& notice,
                                        const Ref<VXPTableViewBaseHelper>& owner, void (VXPTableViewBaseHelper::*close)());
    static Ref<UIView> sectionGapView();

private:
    Ref<VXPPayMethodModel> groupAt(long section) const;
    Ref<VXPSystemNoticeModel> noticeModel_;
};
