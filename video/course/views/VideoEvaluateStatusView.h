#pragma once
// The evaluation summary of a video course on its detail page: a title, the average as stars
// and a number, how many users evaluated, the evaluation tags, a "发表评价" button when the user
// may evaluate and a hint to join the course. The state it shows follows from the summary model
// at every layout pass.

#include <cstdint>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "video/course/VideoCourseModels.h"

class StarImageView;
class VideoEvaluateStatusView;

class ShowAddEvaluationViewDelegate {
public:
    virtual ~ShowAddEvaluationViewDelegate() = default;
    virtual void gotoEvaluateVideoClassWith(const Ref<VideoEvaluateStatusView>& /*view*/, long /*startNumber*/) {}
};

class VideoEvaluateStatusView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    const Ref<VideoCourseGeneralCommentModel>& model() const { return model_; }
    void setModel(const Ref<VideoCourseGeneralCommentModel>& model);
    int32_t evaluationState() const { return evaluationState_; }
    // Draws the given state until the next layout pass derives it from the model again.
    void setEvaluationState(int32_t state);
    Weak<ShowAddEvaluationViewDelegate> delegate;
    void setDelegate(const Weak<ShowAddEvaluationViewDelegate>& d) { delegate = d; }

    void layoutSubviews() override;

    // The state for a summary; a combination the table does not name keeps `current`.
    static int32_t stateForModel(const Ref<VideoCourseGeneralCommentModel>& model, int32_t current);
    static CGFloat heightForModel(const Ref<VideoCourseGeneralCommentModel>& model);
    // The tags area's height for a list of tags ({"name", "type"}): 36 per row + 10, 0 for none.
    static CGFloat heightWithSelectedSubject(const Json& tags);
    // Where each tag's label goes on a screen of the given width.
    static std::vector<CGRect> tagFrames(const Json& tags, CGFloat screenWidth);

    Ref<UIView> topView, midView, bottomView;
    Ref<UILabel> label1, score, evaluateCountLabel, infoLabel;
    Ref<StarImageView> starImageView;
    Ref<UIButton> evaluateButton;
    std::vector<Ref<UILabel>> btns;

private:
    void drawState();
    void layoutTags();
    void senderButtonAction(const Ref<NSObject>& sender);

    Ref<VideoCourseGeneralCommentModel> model_;
    int32_t evaluationState_ = 0;
};
