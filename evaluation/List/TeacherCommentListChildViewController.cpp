#include "evaluation/List/TeacherCommentListChildViewController.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

constexpr CGFloat kHeaderHeight = 180;

struct Bar {
    const char* text;
    const char* count;
    const char* rate;
};
constexpr Bar kBars[] = {{"5星", "five", "five_rate"},
                         {"4星", "four", "four_rate"},
                         {"3星", "three", "three_rate"},
                         {"2星", "two", "two_rate"},
                         {"1星", "one", "one_rate"}};

CGFloat widthFactor() {
    auto screen = UIScreen::mainScreen();
    const CGSize size = screen->bounds().size;
    if ((screen->scale() == 2 && size.height == 667) || screen->scale() == 3) return size.width / 320;
    return 1;
}

bool smallScreen() {
    const CGFloat h = UIScreen::mainScreen()->bounds().size.height;
    return h == 480 || h == 568;
}

CGFloat bottom(const Ref<UIView>& v) { return v->frame().origin.y + v->frame().size.height; }

double number(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return std::atof(v.get<std::string>().c_str());
    return 0;
}

}  // namespace

void TeacherCommentListChildViewController::viewDidLoad() {
    BaseCommentListViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    filtetSelectIndex = 0;
    setupHeadContentView();
    setHeaderContentView(headContentView);
    setIsPopButton(true);
    inWay = "老师评价页";
}

void TeacherCommentListChildViewController::setupHeadContentView() {
    const CGFloat V = view()->bounds().size.width, k = widthFactor();
    const CGFloat scale = UIScreen::mainScreen()->scale();
    headContentView = make<UIView>(CGRect{0, 0, V, kHeaderHeight});
    headContentView->setBackgroundColor(UIColor::whiteColor());
    auto strip = make<UIView>(CGRect{0, 0, V, 10});
    strip->setBackgroundColor(vx_grey_100());
    headContentView->addSubview(strip);

    goodRateLabel = make<UILabel>(CGRect{0, 25, 128 * k, 25});
    goodRateLabel->setFont(UIFont::boldSystemFontOfSize(24));
    goodRateLabel->textColor = vx_grey_500();
    goodRateLabel->setBackgroundColor(UIColor::clearColor());
    goodRateLabel->textAlignment = NSTextAlignmentCenter;
    headContentView->addSubview(goodRateLabel);
    rateImgView = make<StarImageView>(CGRect{64 * k - 35, bottom(goodRateLabel) + 10, 67, 13}, true);
    rateImgView->setScore(0);
    rateImgView->setHidden(true);
    headContentView->addSubview(rateImgView);
    rateLabel = make<UILabel>(CGRect{0, bottom(rateImgView) + 10, 128 * k, 16});
    rateLabel->setFont(UIFont::systemFontOfSize(11 * k));
    rateLabel->textColor = vx_grey_500();
    rateLabel->setBackgroundColor(UIColor::clearColor());
    rateLabel->textAlignment = NSTextAlignmentCenter;
    rateLabel->setHidden(true);
    headContentView->addSubview(rateLabel);
    auto divider = make<UILabel>(CGRect{128 * k, 20, 0.5, 100});
    divider->setBackgroundColor(vx_grey_200());
    headContentView->addSubview(divider);

    const CGFloat barX = 128 * k + 0.5 + (smallScreen() ? 15 : 20) * k;
    const CGFloat barWidth = (smallScreen() ? 177 : 172) * k - 15;
    CGFloat y = 20;
    for (long i = 0; i < 5; ++i) {
        auto bar = make<StarRateIProgressView>(CGRect{barX, y, barWidth, 20});
        bar->tag = kFirstBarTag + i;
        headContentView->addSubview(bar);
        y += 20;
    }
    auto hairline = make<UIView>(CGRect{0, 130 - 0.5 / scale, V, 1 / scale});
    hairline->setBackgroundColor(vx_grey_200());
    headContentView->addSubview(hairline);

    std::vector<Ref<UIButton>> buttons;
    for (const auto& segment : kSegments) {
        auto button = make<commentTypeBtn>(CGRect{0, 0, 100, 40});
        button->setTitle(segment.title, UIControlStateNormal);
        button->addTarget(self<TeacherCommentListChildViewController>(), &TeacherCommentListChildViewController::commentTypeChange,
                          UIControlEventTouchUpInside);
        buttons.push_back(button);
    }
    segmentControl = make<LineSegmentControl>(CGRect{0, bottom(hairline), V, 50}, buttons);
    segmentControl->setLineWidth(60);
    segmentControl->setLineColor(vx_orange());
    segmentControl->setTitleSelectColor(vx_grey_600());
    if (smallScreen()) {
        segmentControl->setSpaceOffset(10);
        segmentControl->setEdgeOffset(10);
    }
    segmentControl->setCurrentIndex(0, false);
    headContentView->addSubview(segmentControl);
}

Ref<UILabel> TeacherCommentListChildViewController::noRateLabel() {
    if (!noRateLabel_) {
        noRateLabel_ = make<UILabel>(CGRect{0, 10, 128 * widthFactor(), 120});
        noRateLabel_->setFont(UIFont::boldSystemFontOfSize(14));
        noRateLabel_->textColor = UIColor::colorWithRed(156 / 255.0, 156 / 255.0, 156 / 255.0, 1);
        noRateLabel_->setBackgroundColor(UIColor::clearColor());
        noRateLabel_->textAlignment = NSTextAlignmentCenter;
        headContentView->addSubview(noRateLabel_);
    }
    return noRateLabel_;
}

std::string TeacherCommentListChildViewController::selectedCommentType() const {
    const long count = long(std::size(kSegments));
    return kSegments[std::clamp(filtetSelectIndex, 0L, count - 1)].commentType;
}

void TeacherCommentListChildViewController::commentTypeChange(const Ref<UIButton>& sender) {
    AnalyticsSDK::shared()->event("commentFilterClick");
    if (!sender || sender->tag == filtetSelectIndex + LineSegmentControl::kButtonTagBase) return;
    filtetSelectIndex = sender->tag - LineSegmentControl::kButtonTagBase;
    next_cursor = 1;
    requestServer();
}

void TeacherCommentListChildViewController::requestServer() {
    if (!isViewLoaded()) return;
    BaseCommentListViewController::requestServer();
    tableView()->scrollEnabled = true;
    requestComments(Json(selectedCommentType()), teacher_id_ ? Json(*teacher_id_) : Json(), Json(""));
}

void TeacherCommentListChildViewController::setResultDic(const Json& result) {
    BaseCommentListViewController::setResultDic(result);
    canCommentArray = jsonArray(result, "can_comment_list").is_array() ? jsonArray(result, "can_comment_list") : Json::array();
    typeArray.clear();
    typeArray = CommentType::initWithNSArrayDic(jsonArray(jsonObject(result, "additional"), "comment_type"));
    updateHeaderContentView();
}

void TeacherCommentListChildViewController::updateHeaderContentView() {
    const Json& additional = jsonObject(resultDic(), "additional");
    const Json& score = jsonObject(additional, "total_score");
    const bool hasScore = score.is_object();
    for (long i = 0; i < 5; ++i) {
        auto bar = std::dynamic_pointer_cast<StarRateIProgressView>(headContentView->viewWithTag(kFirstBarTag + i));
        if (!bar) continue;
        const Bar& row = kBars[i];
        bar->setStarText(row.text, hasScore ? number(jsonValue(score, row.rate)) : 0,
                         hasScore ? jsonText(score, row.count, "0") : "0");
    }
    const std::string total = jsonText(additional, "user_total_number", "0");
    if (std::atol(total.c_str()) == 0) {
        noRateLabel()->setText("暂无评分");
        noRateLabel()->setHidden(false);
        for (const auto& v : {Ref<UIView>(rateLabel), Ref<UIView>(goodRateLabel), Ref<UIView>(rateImgView)}) v->setHidden(true);
        return;
    }
    if (noRateLabel_) noRateLabel_->setHidden(true);
    rateLabel->setHidden(false);
    goodRateLabel->setHidden(false);
    rateImgView->setHidden(false);
    rateLabel->setText("来自" + total + "条学习评价");
    const std::string average = jsonText(additional, "average", "0");
    const double value = number(jsonValue(additional, "average"));
    if (value <= 0) {
        goodRateLabel->setText("暂无评分");
        rateImgView->setHidden(true);
        return;
    }
    rateImgView->setScore(float(value));
    auto text = make<NSMutableAttributedString>(average + "分");
    TextAttributes unit;
    unit.font = UIFont::systemFontOfSize(14);
    text->addAttributes(unit, NSRange{text->length() - 1, 1});
    goodRateLabel->setAttributedText(text);
}

void TeacherCommentListChildViewController::commentBtnItemPressed() {
    refreshTheVC = true;
    BaseCommentListViewController::commentBtnItemPressed();
}
