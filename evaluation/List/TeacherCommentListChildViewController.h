#pragma once
// One teacher's evaluations: a score header (average, stars, number of evaluations, a bar per
// star level) above four fixed course-kind segments, the tag filter of the list base, page by
// page from comment/teacherComment2.

#include "evaluation/List/BaseCommentListViewController.h"
#include "evaluation/View/CommentScoreHeaderView.h"
#include "evaluation/View/commentTypeBtn.h"
#include "ui/widgets/controls/LineSegmentControl.h"

class TeacherCommentListChildViewController : public BaseCommentListViewController {
public:
    struct Segment {
        const char* title;
        const char* commentType;
    };
    static constexpr Segment kSegments[] = {{"全部", "0"}, {"1对1", "1"}, {"班课", "3"}, {"视频课", "4"}};
    static constexpr long kFirstBarTag = CommentScoreHeaderView::kFirstBarTag;

    std::vector<Ref<CommentType>> typeArray;
    Json canCommentArray = Json::array();
    long filtetSelectIndex = 0;
    Ref<CommentScoreHeaderView> headContentView;
    Ref<UILabel> goodRateLabel, rateLabel;
    Ref<StarImageView> rateImgView;
    Ref<LineSegmentControl> segmentControl;

    void viewDidLoad() override;
    void requestServer() override;
    void setResultDic(const Json& result) override;
    void setupHeadContentView();
    void updateHeaderContentView();
    Ref<UILabel> noRateLabel();
    // The segment's comment_type.
    std::string selectedCommentType() const;
    void commentTypeChange(const Ref<UIButton>& sender);
    // The write-evaluation action: the base's, after marking the list for a reload on return.
    void commentBtnItemPressed() override;
};
