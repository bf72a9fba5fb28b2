#pragma once
// A dark tip bubble with an upward arrow: it grows out of its arrow at a point, answers
// touches only on the bubble (the rest of its container passes through) and shrinks away on
// a tap when asked to.

#include <string>

#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseView.h"
#include "ui/widgets/indicators/AwardImageView.h"

class ShowInfoCornerView : public BaseView {
public:
    ShowInfoCornerView();
    void didInit() override;

    static constexpr const char* kAnimationKey = "animateTransform";

    const std::string& dataStr() const { return dataStr_; }
    void setDataStr(const std::string& text);
    bool isDissmissWhenTap = false;
    // From the bubble's left edge to its arrow tip.
    double distance = 80;
    void setDistance(double value) { distance = value; }
    // Moves the bubble's own arrow too; callers set the arrow through this.
    void setCornerDistance(double value);
    void setViewSize(CGSize size);
    // The point the arrow tip marks.
    void setCGPoint(CGPoint point);

    const Ref<AwardImageView>& backView() const { return backView_; }
    const Ref<UILabel>& textLabel() const { return label_; }

    void show();
    // Over the given view, or the key window when none.
    void showInView(const Ref<UIView>& view);
    void tapDissmiss();
    void dissmiss();

    Ref<UIView> hitTest(CGPoint point, const Ref<UIEvent>& event) override;

private:
    void setupSubview();
    void tableViewAnimation();
    std::string dataStr_;
    Ref<AwardImageView> backView_;
    Ref<UILabel> label_;
};
