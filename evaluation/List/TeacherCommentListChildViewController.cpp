/*
 * Adds a score summary and a row of filter segments to the shared evaluation list for one teacher.
 * A segment tap changes filtetSelectIndex, restarts paging and sends a request for that segment's
 * comment type. The reply comes back through setResultDic, which lets the base take it first and
 * then refreshes the arrays and the score header from it.
 */
#include "evaluation/List/TeacherCommentListChildViewController.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kTeacherHeaderHeight = 180;
}  // namespace

void TeacherCommentListChildViewController::viewDidLoad() {
    BaseCommentListViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    // Matches the segment that setupHeadContentView selects, so the first request and the
    // highlighted segment agree.
    filtetSelectIndex = 0;
    setupHeadContentView();
    setHeaderContentView(headContentView);
    setIsPopButton(true);
    inWay = "老师评价页";
}

void TeacherCommentListChildViewController::setupHeadContentView() {
    const CGFloat V = view()->bounds().size.width;
    const CGFloat scale = UIScreen::mainScreen()->scale();
    headContentView = make<CommentScoreHeaderView>(CGRect{0, 0, V, kTeacherHeaderHeight});
    goodRateLabel = headContentView->goodRateLabel;
    rateLabel = headContentView->rateLabel;
    rateImgView = headContentView->rateImgView;
    // One physical pixel thick and centred on the summary's bottom edge: at scale 2 it starts 0.25
    // points above the edge and is 0.5 points high.
    auto hairline = make<UIView>(CGRect{0, CommentScoreHeaderView::kSummaryHeight - 0.5 / scale, V, 1 / scale});
    hairline->setBackgroundColor(vx_grey_200());
    headContentView->addSubview(hairline);

    std::vector<Ref<UIButton>> buttons;
    // Buttons are made in the order of kSegments, because a button's position is later used as the
    // index into that table.
    for (const auto& segment : kSegments) {
        auto button = make<commentTypeBtn>(CGRect{0, 0, 100, 40});
        button->setTitle(segment.title, UIControlStateNormal);
        button->addTarget(self<TeacherCommentListChildViewController>(),
                          &TeacherCommentListChildViewController::commentTypeChange, UIControlEventTouchUpInside);
        buttons.push_back(button);
    }
    segmentControl =
        make<LineSegmentControl>(CGRect{0, hairline->frame().origin.y + hairline->frame().size.height, V, 50}, buttons);
    segmentControl->setLineWidth(60);
    segmentControl->setLineColor(vx_orange());
    segmentControl->setTitleSelectColor(vx_grey_600());
    if (CommentScoreHeaderView::smallScreen()) {
        segmentControl->setSpaceOffset(10);
        segmentControl->setEdgeOffset(10);
    }
    segmentControl->setCurrentIndex(0, false);
    headContentView->addSubview(segmentControl);
}

Ref<UILabel> TeacherCommentListChildViewController::noRateLabel() { return headContentView->noRateLabel(); }

std::string TeacherCommentListChildViewController::selectedCommentType() const {
    const long count = long(std::size(kSegments));
    // An index outside the table is pulled to its nearest end: -1 gives the first segment's type.
    return kSegments[std::clamp(filtetSelectIndex, 0L, count - 1)].commentType;
}

void TeacherCommentListChildViewController::commentTypeChange(const Ref<UIButton>& sender) {
    AnalyticsSDK::shared()->event("commentFilterClick");
    // A tap on the segment already selected is still counted as an event but sends no request.
    if (!sender || sender->tag == filtetSelectIndex + LineSegmentControl::kButtonTagBase) return;
    filtetSelectIndex = sender->tag - LineSegmentControl::kButtonTagBase;
    // Paging is reset before the request so the new filter starts from its first page instead of
    // the old filter's cursor.
    resetPaging();
    requestServer();
}

void TeacherCommentListChildViewController::requestServer() {
    // Before the view is loaded there is no table to work on, so the call does nothing.
    if (!isViewLoaded()) return;
    BaseCommentListViewController::requestServer();
    tableView()->scrollEnabled = true;
    requestComments(Json(selectedCommentType()), teacher_id_ ? Json(*teacher_id_) : Json(), Json(""));
}

void TeacherCommentListChildViewController::setResultDic(const Json& result) {
    // The base goes first because updateHeaderContentView reads the reply back through
    // resultDic().
    BaseCommentListViewController::setResultDic(result);
    // Anything other than an array becomes an empty one, so canCommentArray can be iterated
    // without a type check.
    canCommentArray = jsonArray(result, "can_comment_list").is_array() ? jsonArray(result, "can_comment_list") : Json::array();
    typeArray.clear();
    typeArray = CommentType::initWithNSArrayDic(jsonArray(jsonObject(result, "additional"), "comment_type"));
    updateHeaderContentView();
}

void TeacherCommentListChildViewController::updateHeaderContentView() {
    headContentView->updateWithAdditional(jsonObject(resultDic(), "additional"));
}

void TeacherCommentListChildViewController::commentBtnItemPressed() {
    refreshTheVC = true;
    BaseCommentListViewController::commentBtnItemPressed();
}
