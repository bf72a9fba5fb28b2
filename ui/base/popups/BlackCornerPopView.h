#pragma once
// A transparent overlay over the whole host view holding a dark rounded bubble whose arrow
// sits on its top edge; the caller gives the bubble's frame, where along the top edge the
// arrow stands, and its own content. The bubble grows out of the arrow's tip when shown and
// shrinks back into it when dismissed; a touch outside the bubble dismisses it.
#include <string>

#include "platform/uikit/animation/CAAnimation.h"
#include "ui/widgets/indicators/AwardImageView.h"

class BlackCornerPopView : public UIView {
public:
    static constexpr double kShowDuration = 0.2;
    static constexpr double kHideDuration = 0.25;
    // The overlay goes just before the hide animation would end.
    static constexpr double kRemoveDelay = 0.24;

    BlackCornerPopView(CGRect blackViewFrame, double corner);
    void didInit() override;

    CGRect blackViewFrame;
    double percentage() const { return percentage_; }
    void setPercentage(double percentage);
    double distance = 0;
    void setDistance(double value) { distance = value; }
    void setViewSize(CGSize size);
    void setCornerPoint(CGPoint point);
    const Ref<AwardImageView>& backView() const { return backView_; }
    const Ref<UIView>& contentView() const { return contentView_; }
    // Nil keeps the current one.
    virtual void setContentView(const Ref<UIView>& view);

    void show();
    // The key window when nil.
    virtual void showInView(const Ref<UIView>& view);
    virtual void dissmiss();
    static Ref<CABasicAnimation> theAnimationWithDuration(double duration, double fromValue, double toValue);

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    double percentage_ = 0;
    Ref<AwardImageView> backView_;
    Ref<UIView> contentView_;
};
