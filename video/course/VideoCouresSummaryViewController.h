#pragma once
// The "详情" tab of a course page: the course's title, price, learners, teacher and
// introduction, built from the detail reply.

#include "platform/foundation/Json.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIViewController.h"
#include "video/course/views/VideoEvaluateStatusView.h"

class VideoCourseModel;

class VideoCouresSummaryViewController : public UIViewController {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    const Ref<VideoCourseModel>& videoCourseModel() const { return videoCourseModel_; }
    // A non-empty object builds the course; anything else keeps the last one.
    void loadViewWithDictionary(const Json& videoCourses);
    void setResultDic(const Json& result);

    Ref<UIScrollView> scrollView;
    Ref<UILabel> titleLabel, priceLabel, countLabel, teacherLabel, introduceLabel;
    // The evaluation summary under the introduction, from the reply's "additional".
    Weak<ShowAddEvaluationViewDelegate> showEvaluatedelegate;
    Ref<UIView> evaluateBand;
    Ref<VideoEvaluateStatusView> evaluateStatusView;

private:
    void redraw();
    void placeEvaluateStatus(CGFloat& y);
    Ref<VideoCourseModel> videoCourseModel_;
    Json resultDic_;
};
