#include "forum/groups/pages/BBSGroupForbidUserViewController.h"

#include "forum/groups/BBSGroupsAPI.h"
#include "forum/groups/cells/BBSGroupsReasonCell.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr long kDayTags[] = {10, 20, 30};
constexpr int64_t kDays[] = {1, 3, 10};
constexpr int64_t kSecondsPerDay = 86400;

void showFormPrompt(const Ref<UIViewController>& form, const std::string& text) {
    auto navigation = form->navigationController();
    if (navigation && navigation->view()) HUDView::showMessage(text, navigation->view());
}
}  // namespace

void BBSGroupForbidUserViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    Json reasons = Json::array({Json{{"itemName", "禁言理由："}, {"forbidContent", kReasons[0]}}});
    for (size_t i = 1; i < std::size(kReasons); ++i) reasons.push_back(kReasons[i]);
    customDataDic = Json{{"sectionOne", Json::array({"禁言账号：", "禁言时间："})}, {"sectionTwo", reasons}};
    UIViewController_BBS::bbsSetupCustomBackBarButtonItem(self<BBSGroupForbidUserViewController>());
    setTitle("选择禁言原因");
    tableView->showsVerticalScrollIndicator = false;
    tableView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    footerView = make<UIView>(CGRect{0, 0, view()->bounds().size.width, 120});
    forbidButton = UIButton::buttonWithType(UIButtonTypeCustom);
    forbidButton->setTitle("禁言账号", UIControlStateNormal);
    forbidButton->setTitleColor(UIColor_VXCommon::bbs_orange_50(), UIControlStateNormal);
    forbidButton->titleLabel()->setAlpha(0.5);
    forbidButton->setBackgroundColor(UIColor_VXCommon::bbs_orange_300());
    forbidButton->layer()->cornerRadius = 2;
    forbidButton->setEnabled(false);
    forbidButton->addTarget(self<BBSGroupForbidUserViewController>(), &BBSGroupForbidUserViewController::forbidUserAccount,
                            UIControlEventTouchUpInside);
    footerView->addSubview(forbidButton);
    tableView->setTableFooterView(footerView);
}

void BBSGroupForbidUserViewController::bbsBackTofrontPage(const Ref<UIButton>&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}
void BBSGroupForbidUserViewController::forbaidPageBackFrontPage(const Ref<UIButton>& button) { bbsBackTofrontPage(button); }

void BBSGroupForbidUserViewController::viewWillLayoutSubviews() {
    BBSTableViewController::viewWillLayoutSubviews();
    if (!footerView) return;
    const double width = tableView->bounds().size.width;
    footerView->setFrame({0, footerView->frame().origin.y, width, 120});
    forbidButton->setFrame({22, 20, width - 44, 40});
}

Ref<UITableViewCell> BBSGroupForbidUserViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& path) {
    const char* kind = path.section == 0 ? (path.row == 0 ? kReasonUserName : kReasonTime)
                                         : (path.row == 0 ? kReasonContentLabel : kReasonItemAndContent);
    auto cell = std::dynamic_pointer_cast<BBSGroupsReasonCell>(table->dequeueReusableCellWithIdentifier(kind));
    if (!cell) cell = make<BBSGroupsReasonCell>(UITableViewCellStyleDefault, std::string(kind));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    const Json& sectionOne = customDataDic["sectionOne"];
    if (path.section == 0 && path.row == 0) {
        cell->itemNameLabel->setText(jsonAsText(sectionOne[0]).value_or(""));
        cell->nameLabel->setText(speechUserName);
    } else if (path.section == 0) {
        cell->itemNameLabel->setText(jsonAsText(sectionOne[1]).value_or(""));
        auto me = self<BBSGroupForbidUserViewController>();
        const Ref<UIButton> buttons[] = {cell->bbsTimeOneButton, cell->bbsTimeTwoButton, cell->bbsTimeThreeButton};
        for (size_t i = 0; i < 3; ++i) {
            buttons[i]->tag = kDayTags[i];
            buttons[i]->addTarget(me, &BBSGroupForbidUserViewController::chooseTime, UIControlEventTouchUpInside);
        }
    } else {
        const Json& reason = customDataDic["sectionTwo"][static_cast<size_t>(path.row)];
        if (path.row == 0) {
            cell->itemNameLabel->setText(jsonText(reason, "itemName"));
            cell->bbsContentLabel->setText(jsonText(reason, "forbidContent"));
        } else {
            cell->bbsContentLabel->setText(jsonAsText(reason).value_or(""));
        }
        const bool chosen = forbidReason && *forbidReason == kReasons[path.row];
        if (chosen) cell->bbsSelectImageview->setImage(UIImage::imageNamed(BBSGroupsReasonCell::kCheckOn));
        else cell->bbsSelectImageview->setImage(UIImage::imageNamed(BBSGroupsReasonCell::kCheckOff));
    }
    return cell;
}

std::optional<CGFloat> BBSGroupForbidUserViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath& path) {
    if (path.section == 0) return 40;
    return path.row == 0 ? 90 : 55;
}

void BBSGroupForbidUserViewController::chooseTime(const Ref<UIButton>& button) {
    button->setSelected(true);
    button->layer()->borderColor = UIColor_VXCommon::bbs_orange();
    for (size_t i = 0; i < 3; ++i) {
        if (kDayTags[i] == button->tag) {
            forbidTime = kDays[i];
            continue;
        }
        if (auto row = button->superview()) {
            if (auto other = std::dynamic_pointer_cast<UIButton>(row->viewWithTag(kDayTags[i]))) {
                other->setSelected(false);
                other->layer()->borderColor = UIColor::lightGrayColor();
            }
        }
    }
    updateForbidButtonStatus();
}

void BBSGroupForbidUserViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    if (path.section == 1 && path.row >= 0 && path.row < static_cast<long>(std::size(kReasons))) {
        forbidReason = kReasons[path.row];
        if (auto cell = std::dynamic_pointer_cast<BBSGroupsReasonCell>(table->cellForRowAtIndexPath(path)))
            cell->bbsSelectImageview->setImage(UIImage::imageNamed(BBSGroupsReasonCell::kCheckOn));
    }
    updateForbidButtonStatus();
}

void BBSGroupForbidUserViewController::tableView_didDeselectRowAtIndexPath(const Ref<UITableView>& table,
                                                                           const NSIndexPath& path) {
    if (path.section != 1) return;
    if (auto cell = std::dynamic_pointer_cast<BBSGroupsReasonCell>(table->cellForRowAtIndexPath(path)))
        cell->bbsSelectImageview->setImage(UIImage::imageNamed(BBSGroupsReasonCell::kCheckOff));
}

void BBSGroupForbidUserViewController::updateForbidButtonStatus() {
    if (forbidTime > 0 && forbidReason && !forbidReason->empty()) {
        forbidButton->setEnabled(true);
        forbidButton->setBackgroundColor(UIColor::orangeColor());
    }
}

void BBSGroupForbidUserViewController::tell(bool success) {
    if (auto delegate = forbidDelegate.lock())
        delegate->forbidUserController_userID_groupID_isSuccess(self<BBSGroupForbidUserViewController>(), forbidUserId, groupID,
                                                                success);
}

void BBSGroupForbidUserViewController::forbidUserAccount(const Ref<UIButton>&) {
    auto me = self<BBSGroupForbidUserViewController>();
    if (forbidTime * kSecondsPerDay <= 0) return showFormPrompt(me, "请选择禁言时间");
    if (!forbidReason || forbidReason->empty()) return showFormPrompt(me, "请选择禁言原因");
    BBSViewKit::showProgress(view());
    Weak<BBSGroupForbidUserViewController> weak = me;
    BBSGroupsAPI::forbidUserWithUserID(
        forbidUserId, groupID, forbidTime * kSecondsPerDay, forbidReason,
        [weak](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            BBSViewKit::hideProgress(me->view());
            if (jsonLong(reply, "code") == BBSReplyCode::success) {
                me->tell(true);
                showFormPrompt(me, "禁言成功");
                if (auto navigation = me->navigationController()) navigation->popViewControllerAnimated(true);
            } else {
                me->tell(false);
                const std::string message = jsonText(reply, "message");
                showFormPrompt(me, message.empty() ? "禁言失败" : message);
            }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            BBSViewKit::hideProgress(me->view());
            showFormPrompt(me, "网络错误");
            me->tell(false);
        });
}
