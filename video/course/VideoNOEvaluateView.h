#pragma once
// The empty state of a video course's evaluations: a light page with a white block showing the
// no-evaluation picture and "暂无评价". States 0, 1 and 2 are kept for the caller; 0 and 2 show
// the picture and the text alone.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class VideoNOEvaluateViewDelegate {
public:
    virtual ~VideoNOEvaluateViewDelegate() = default;
};

class VideoNOEvaluateView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    long noEvaluationState() const { return state_; }
    void setNoEvaluationState(long state);
    void setDelegate(const Weak<VideoNOEvaluateViewDelegate>& delegate);
    Ref<UIView> block;
    Ref<UIImageView> imageView;
    Ref<UILabel> textLabel;
    void layoutSubviews() override;

private:
    long state_ = 0;
    Weak<VideoNOEvaluateViewDelegate> delegate_;
};
