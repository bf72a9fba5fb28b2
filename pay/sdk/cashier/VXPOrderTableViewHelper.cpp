/*
 * Feeds the pay page's ordinary table from one pay record. setModel flattens the record into
 * modelArray, where the index is the section number: slot 0 stands for the order summary and the
 * later slots for pay groups that are not closed. The table then asks for counts, cells and
 * heights, which read the groups back through groupAt, and a tap on a method leaves through
 * selectCallbackWithModel. The notice is stored apart from the pay record, so either may arrive
 * first, and each setter reloads the table. The static notice and gap functions also serve the
 * study-coin table.
 */
#include "pay/sdk/cashier/VXPOrderTableViewHelper.h"

#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "pay/sdk/cashier/VXPOrderCells.h"
#include "pay/sdk/cashier/VXPServiceCallView.h"
#include "pay/sdk/cashier/VXPSystemInvokeManager.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/table/VXPTableViewTitleHeaderFooterView.h"
#include "pay/sdk/ui/UIView+vxpObject.h"
#include "pay/sdk/ui/VXPUIApperance.h"

namespace {
constexpr const char* kOrderCellId = "order";
constexpr const char* kPayMethodCellId = "payMethod";
constexpr CGFloat kMethodRowHeight = 40;
constexpr CGFloat kGroupHeaderHeight = 30;
constexpr CGFloat kSectionGapHeight = 10;
}  // namespace

// The table is held weakly, so it may be gone by now, and nothing is set up then. The class and
// identifier pairs registered here must match the casts made after each dequeue below.
void VXPOrderTableViewHelper::initBase() {
    VXPTableViewBaseHelper::initBase();
    auto table = tableView.lock();
    if (!table) return;
    table->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    table->separatorStyle = UITableViewCellSeparatorStyleNone;
    table->registerClass<VXPOrderOrderInfoCell>(kOrderCellId);
    table->registerClass<VXPOrderPayMethodCell>(kPayMethodCellId);
    table->registerClassForHeaderFooterView<VXPTableViewTitleHeaderFooterView>(kNoticeHeaderId);
}

void VXPOrderTableViewHelper::setModel(const Ref<VXPPayInfoModel>& model) {
    payModel = model;
    modelArray.clear();
    if (model) {
        modelArray.push_back(model);
        // A closed or missing group takes no slot, so section numbers shift: with the first group
        // closed and the second open, the second becomes section 1. The section handed to
        // selectCallbackWithModel is therefore a position among the groups shown, not a fixed kind
        // of group.
        for (const auto& group : {model->masterPayMethodModel, model->otherPayMethodModel})
            if (group && !group->isClose) modelArray.push_back(group);
    }
    // The data is stored before this check, so a missing table loses only the redraw and the
    // footer.
    auto table = tableView.lock();
    if (!table) return;
    table->reloadData();
    auto footer = make<VXPServiceCallView>();
    footer->callButton->addTarget(self<VXPOrderTableViewHelper>(), &VXPOrderTableViewHelper::callAction,
                                  UIControlEventTouchUpInside);
    table->setTableFooterView(footer);
}

void VXPOrderTableViewHelper::setNoticeModel(const Ref<VXPSystemNoticeModel>& notice) {
    noticeModel_ = notice;
    if (auto table = tableView.lock()) table->reloadData();
}

// Drops only this table's reference to the notice; the reload then brings the header down to its
// one-point height.
void VXPOrderTableViewHelper::closeNoticeAction() { setNoticeModel(nullptr); }

void VXPOrderTableViewHelper::helpBtnPressed(const Ref<UIButton>& button) {
    auto group = cast<VXPPayMethodModel>(UIView_vxpObject::vxp_object(button));
    if (!group) return;
    VXPViewControllerManager::showAlertWithTitle(group->helpTitle.value_or(""), group->helpContent.value_or(""),
                                                 std::string("我知道了"));
}

void VXPOrderTableViewHelper::callAction() { VXPSystemInvokeManager::call(VXPServiceCallView::servicePhone()); }

Ref<VXPPayMethodModel> VXPOrderTableViewHelper::groupAt(long section) const {
    // Slot 0 holds the pay record, not a group, so it is refused along with out-of-range sections.
    // With three slots, sections 1 and 2 give groups while 0 and 3 give null.
    if (section <= 0 || section >= long(modelArray.size())) return nullptr;
    return cast<VXPPayMethodModel>(modelArray[section]);
}

long VXPOrderTableViewHelper::numberOfSectionsInTableView(const Ref<UITableView>&) { return long(modelArray.size()); }

long VXPOrderTableViewHelper::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    if (section == 0) return 1;
    auto group = groupAt(section);
    return group ? long(group->payMethodList.size()) : 0;
}

Ref<UITableViewCell> VXPOrderTableViewHelper::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                              const NSIndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = cast<VXPOrderOrderInfoCell>(tableView->dequeueReusableCellWithIdentifier(kOrderCellId, indexPath));
        cell->setModel(payModel ? payModel->orderInfoModel : nullptr, false);
        return cell;
    }
    auto cell = cast<VXPOrderPayMethodCell>(tableView->dequeueReusableCellWithIdentifier(kPayMethodCellId, indexPath));
    auto group = groupAt(indexPath.section);
    if (group && indexPath.row < long(group->payMethodList.size())) cell->setModel(group->payMethodList[indexPath.row]);
    return cell;
}

std::optional<CGFloat> VXPOrderTableViewHelper::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                  const NSIndexPath& indexPath) {
    if (indexPath.section == 0) return VXPOrderOrderInfoCell::cellHeightWithModel(payModel ? payModel->orderInfoModel : nullptr);
    auto group = groupAt(indexPath.section);
    // isClose is read again here although setModel left closed groups out, so a group closed later
    // gets rows of height 0 when heights are next asked for.
    return group && group->isClose ? 0 : kMethodRowHeight;
}

CGFloat VXPOrderTableViewHelper::noticeHeaderHeight(const Ref<VXPSystemNoticeModel>& notice) {
    return notice ? VXPTableViewTitleHeaderFooterView::viewHeightWithTitle(notice->content.value_or("")) : 1;
}

Ref<UIView> VXPOrderTableViewHelper::noticeHeaderView(const Ref<UITableView>& tableView, const Ref<VXPSystemNoticeModel>& notice,
                                                      const Ref<VXPTableViewBaseHelper>& owner,
                                                      void (VXPTableViewBaseHelper::*close)()) {
    if (!notice) {
        auto clear = make<UIView>();
        clear->setBackgroundColor(UIColor::clearColor());
        return clear;
    }
    // The header is used without a null check, so the calling helper must first have registered
    // its class under kNoticeHeaderId on this table.
    auto header =
        cast<VXPTableViewTitleHeaderFooterView>(tableView->dequeueReusableHeaderFooterViewWithIdentifier(kNoticeHeaderId));
    header->layer()->borderWidth = 0.5;
    header->layer()->borderColor = UIColor_VXCKUtil::vxck_colorWithHexString("ffb74d");
    header->titleLabel->setText(notice->content.value_or(""));
    header->closeButton()->addTarget(owner, close, UIControlEventTouchUpInside);
    return header;
}

Ref<UIView> VXPOrderTableViewHelper::sectionGapView() {
    auto gap = make<UIView>();
    gap->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    return gap;
}

std::optional<CGFloat> VXPOrderTableViewHelper::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    if (section != 0) return kGroupHeaderHeight;
    return noticeHeaderHeight(noticeModel_);
}

Ref<UIView> VXPOrderTableViewHelper::tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) {
    // The close method is passed as a base-class member pointer so that both tables can share
    // noticeHeaderView. That holds only because the owner given is this same helper, which really
    // has the method.
    if (section == 0)
        return noticeHeaderView(tableView, noticeModel_, self<VXPTableViewBaseHelper>(),
                                static_cast<void (VXPTableViewBaseHelper::*)()>(&VXPOrderTableViewHelper::closeNoticeAction));
    auto view = make<VXPOrderSectionView>();
    view->setModel(groupAt(section));
    view->helpBtn->addTarget(self<VXPOrderTableViewHelper>(), &VXPOrderTableViewHelper::helpBtnPressed,
                             UIControlEventTouchUpInside);
    return view;
}

std::optional<CGFloat> VXPOrderTableViewHelper::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return kSectionGapHeight;
}

Ref<UIView> VXPOrderTableViewHelper::tableView_viewForFooterInSection(const Ref<UITableView>&, long) { return sectionGapView(); }

void VXPOrderTableViewHelper::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
    // Deselecting comes first so that the highlight clears even after a tap on the order summary,
    // where groupAt gives null and the method stops.
    tableView->deselectRowAtIndexPath(indexPath, true);
    auto group = groupAt(indexPath.section);
    if (!group || indexPath.row >= long(group->payMethodList.size())) return;
    if (selectCallbackWithModel) selectCallbackWithModel(indexPath, group->payMethodList[indexPath.row]);
}
