#include "video/course/VideoCouresSummaryViewController.h"

#include "platform/uikit/UIFont.h"
#include "ui/widgets/UIColor+VXCommon.h"
#include "video/course/VideoCourseModels.h"

namespace {
Ref<UILabel> summaryLabel(const Ref<UIView>& parent, CGFloat size, const Ref<UIColor>& colour) {
    auto label = make<UILabel>(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = colour;
    label->setNumberOfLines(0);
    parent->addSubview(label);
    return label;
}
}  // namespace

void VideoCouresSummaryViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    scrollView = make<UIScrollView>(view()->bounds());
    scrollView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(scrollView);
    titleLabel = summaryLabel(scrollView, 16, UIColor_VXCommon::vx_grey_800());
    priceLabel = summaryLabel(scrollView, 15, UIColor_VXCommon::vx_orange());
    countLabel = summaryLabel(scrollView, 12, UIColor_VXCommon::vx_grey_500());
    teacherLabel = summaryLabel(scrollView, 13, UIColor_VXCommon::vx_grey_600());
    introduceLabel = summaryLabel(scrollView, 13, UIColor_VXCommon::vx_grey_600());
    redraw();
}

void VideoCouresSummaryViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    scrollView->setFrame(view()->bounds());
    redraw();
}

void VideoCouresSummaryViewController::loadViewWithDictionary(const Json& videoCourses) {
    if (videoCourses.is_object() && !videoCourses.empty()) videoCourseModel_ = VideoCourseModel::initWithDic(videoCourses);
    if (isViewLoaded()) redraw();
}

void VideoCouresSummaryViewController::setResultDic(const Json& result) {
    resultDic_ = result;
    if (isViewLoaded()) redraw();
}

void VideoCouresSummaryViewController::placeEvaluateStatus(CGFloat& y) {
    if (!videoCourseModel_) return;
    const CGFloat w = view()->bounds().size.width;
    if (!evaluateBand) {
        evaluateBand = make<UIView>(CGRectZero);
        evaluateBand->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
        scrollView->addSubview(evaluateBand);
    }
    const Json& additional = jsonObject(resultDic_, "additional");
    auto model = additional.is_object() ? VideoCourseGeneralCommentModel::initWithDic(additional) : nullptr;
    const CGFloat h = VideoEvaluateStatusView::heightForModel(model);
    evaluateBand->setFrame(CGRectMake(0, y, w, 10));
    if (!evaluateStatusView) {
        evaluateStatusView = make<VideoEvaluateStatusView>(CGRectMake(0, y + 10, w, h));
        scrollView->addSubview(evaluateStatusView);
    }
    evaluateStatusView->setFrame(CGRectMake(0, y + 10, w, h));
    evaluateStatusView->setDelegate(showEvaluatedelegate);
    evaluateStatusView->setModel(model);
    y += 10 + h;
}

void VideoCouresSummaryViewController::redraw() {
    auto course = videoCourseModel_;
    CGFloat w = view()->bounds().size.width, y = 15;
    auto place = [&](const Ref<UILabel>& label, const std::string& text, CGFloat gap) {
        label->setText(text);
        label->setHidden(text.empty());
        if (text.empty()) return;
        CGSize size = label->sizeThatFits(CGSizeMake(w - 30, 10000));
        label->setFrame(CGRectMake(15, y, w - 30, size.height));
        y += size.height + gap;
    };
    std::string price = course ? course->price.value_or("") : "";
    bool free = price.empty() || jsonAsDouble(Json(price)).value_or(0) == 0;
    place(titleLabel, course ? course->name.value_or("") : "", 8);
    place(priceLabel, course ? (free ? std::string("免费") : "￥" + price) : "", 6);
    place(countLabel, course ? course->student_count_desc.value_or("") : "", 12);
    auto teacher = course ? course->teacherModel : nullptr;
    place(teacherLabel, teacher && teacher->name ? "老师：" + *teacher->name : "", 12);
    place(introduceLabel, course ? course->introduce.value_or("") : "", 15);
    placeEvaluateStatus(y);
    scrollView->setContentSize(CGSizeMake(w, y));
}
