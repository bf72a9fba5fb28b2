#pragma once
// A video course's evaluations: a header with the stars, the average and the number of
// evaluators, the tag filter and pages from comment/getTeacherCommentByCourse, and the video
// page's own empty state when nobody has evaluated yet.

#include "evaluation/List/BaseCommentListViewController.h"
#include "video/course/VideoCourseModels.h"
#include "video/course/VideoNOEvaluateView.h"

class StarImageView;

class VideoCourseCommentViewController : public BaseCommentListViewController, public VideoNOEvaluateViewDelegate {
public:
    std::optional<std::string> videoNumber;
    Ref<VideoCourseGeneralCommentModel> gModel;
    Ref<UIView> headerContent;
    Ref<StarImageView> starView;
    Ref<UILabel> averageLabel, countLabel;
    Ref<VideoNOEvaluateView> noEvaluateView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setupHeaderView();
    void requestServer() override;
    void updateHeader();
    void noCommentData() override;
};
