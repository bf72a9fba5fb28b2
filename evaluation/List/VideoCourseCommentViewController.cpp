/*
 * Puts a score strip above the base class's list and fills both from one response. requestServer
 * asks for the page at the current cursor, keeps the response's "additional" object in gModel,
 * refreshes the strip and then hands the whole result to the base. gModel has to be set before
 * that hand-over, because noCommentData reads it to choose which empty state to show.
 */
#include "evaluation/List/VideoCourseCommentViewController.h"

#include <cstdio>

#include "network/api/APIClient+VideoCourse.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/indicators/StarImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void VideoCourseCommentViewController::viewDidLoad() {
    BaseCommentListViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    setIsPopButton(false);
    setupHeaderView();
}

void VideoCourseCommentViewController::viewWillAppear(bool animated) {
    BaseCommentListViewController::viewWillAppear(animated);
    // Taken again at each appearance, so the table fills the whole view even if its size has
    // changed since loading.
    tableView()->setFrame(view()->bounds());
}

void VideoCourseCommentViewController::setupHeaderView() {
    const CGFloat w = view()->bounds().size.width;
    headerContent = make<UIView>(CGRect{0, 0, w, 50});
    headerContent->setBackgroundColor(vx_grey_100());
    // Starting at 10 leaves a grey gap above the white strip; 10 + 40 gives the header's full
    // height of 50.
    auto strip = make<UIView>(CGRect{0, 10, w, 40});
    strip->setBackgroundColor(UIColor::whiteColor());
    auto title = make<UILabel>(CGRect{10, 13, 30, 15});
    title->setText("评价");
    title->setFont(UIFont::systemFontOfSize(13));
    title->textColor = vx_grey_500();
    strip->addSubview(title);
    starView = make<StarImageView>(CGRect{45, 14, 67, 13}, true);
    starView->disance = 2;
    strip->addSubview(starView);
    averageLabel = make<UILabel>(CGRect{45 + 67 + 5, 13, 50, 15});
    averageLabel->setFont(UIFont::systemFontOfSize(13));
    averageLabel->textColor = vx_grey_500();
    strip->addSubview(averageLabel);
    // The width stays 0 until updateHeader measures the text.
    countLabel = make<UILabel>(CGRect{w - 10, 13, 0, 15});
    countLabel->setFont(UIFont::systemFontOfSize(12));
    countLabel->textColor = vx_grey_400();
    countLabel->textAlignment = NSTextAlignmentRight;
    strip->addSubview(countLabel);
    headerContent->addSubview(strip);
    auto line = make<UIView>(CGRect{10, 49.5, w - 10, 0.5});
    line->setBackgroundColor(vx_grey_100());
    headerContent->addSubview(line);
    setHeaderContentView(headerContent);
}

void VideoCourseCommentViewController::requestServer() {
    // Before the view is loaded there is no header or table for an answer to fill, so the call is
    // dropped.
    if (!isViewLoaded()) return;
    BaseCommentListViewController::requestServer();
    // An empty state left by an earlier result would otherwise lie over the rows of the next one.
    if (noEvaluateView) {
        noEvaluateView->removeFromSuperview();
        noEvaluateView.reset();
    }
    LoadFailedView::hideFailedViewForView(view());
    if (isFirstPage()) CustomProgressHUD::showInView(view());
    // Must come before op is overwritten; afterwards nothing here could reach the earlier request.
    APIClient::cancelWithObject(op);
    Weak<VideoCourseCommentViewController> weak = weakSelf<VideoCourseCommentViewController>();
    op = APIClient::networkVideoCommentListWithCourseNumber(
        videoNumber ? Json(*videoNumber) : Json(), commentTagValue ? Json(*commentTagValue) : Json(), Json(cursor()),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (response->code != ResponseCodeSuccess) return;
            me->gModel = VideoCourseGeneralCommentModel::initWithDic(jsonObject(response->result, "additional"));
            me->updateHeader();
            me->setResultDic(response->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            me->failPage();
            me->updateFailedTableView();
        });
}

void VideoCourseCommentViewController::updateHeader() {
    const double average = gModel && gModel->average ? *gModel->average : 0;
    const long count = gModel ? long(gModel->user_total_number) : 0;
    starView->setScore(float(average));
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", average);
    averageLabel->setText(text);
    countLabel->setText(std::to_string(count) + "人评价");
    // Keeps the right edge 10 from the border: with a header 375 wide and text 50 wide, x is 315
    // and the label ends at 365.
    const CGFloat width = NSString_Drawing::sizeWithFont(countLabel->text(), countLabel->font()).width;
    countLabel->setFrame({headerContent->frame().size.width - 10 - width, 13, width, 15});
}

// A total above 0 means the course has evaluations although this list came out empty, as a tag
// filter can cause, so the base's empty state is used. Otherwise the video page's own view covers
// the table.
void VideoCourseCommentViewController::noCommentData() {
    if (gModel && gModel->user_total_number > 0) return BaseCommentListViewController::noCommentData();
    if (noEvaluateView) noEvaluateView->removeFromSuperview();
    noEvaluateView = make<VideoNOEvaluateView>(tableView()->bounds());
    // The condition groups as (gModel && is_free), so a course without a model gets state 2, like
    // a paid one.
    noEvaluateView->setNoEvaluationState(gModel && gModel->is_free ? 0 : 2);
    noEvaluateView->setDelegate(weakSelf<VideoNOEvaluateViewDelegate>());
    tableView()->addSubview(noEvaluateView);
}
