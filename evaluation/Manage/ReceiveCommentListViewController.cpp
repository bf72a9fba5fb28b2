/*
 * Supplies the request, the score header and the refusal message to the base class's paging, and
 * delays the first request until the list is about to appear.
 */
#include "evaluation/Manage/ReceiveCommentListViewController.h"

#include "network/api/APIClient+Course.h"
#include "ui/base/hud/HUDView.h"

void ReceiveCommentListViewController::viewDidLoad() {
    StudentCommentListViewController::viewDidLoad();
    headContentView =
        make<CommentScoreHeaderView>(CGRect{0, 0, view()->bounds().size.width, CommentScoreHeaderView::kSummaryHeight});
    headContentView->rateLabel->setText("共0人评价");
    tableView_->setTableHeaderView(headContentView);
}

void ReceiveCommentListViewController::viewWillAppear(bool animated) {
    StudentCommentListViewController::viewWillAppear(animated);
    // Later appearances, such as returning from a pushed screen, keep the loaded rows and scroll
    // position.
    if (!firstApper) return;
    firstApper = false;
    requestServer();
}

APIOperation ReceiveCommentListViewController::sendRequest(NetToolSuccess success, VXCNFailureHandler failure) {
    APIClient::networkGetMyCreditWithFacetype(0, Json(cursor()), std::move(success), std::move(failure));
    // No operation is handed back, so the base has nothing to cancel for this list.
    return nullptr;
}

void ReceiveCommentListViewController::updateHeaderView() {
    headContentView->updateWithAdditional(jsonObject(resultDic, "additional"));
    // Assigned again so the table takes up the header's current height.
    tableView_->setTableHeaderView(headContentView);
}

void ReceiveCommentListViewController::refused(const Ref<Response>& response) {
    HUDView::showMessage(response->message, view(), 1.5);
}
