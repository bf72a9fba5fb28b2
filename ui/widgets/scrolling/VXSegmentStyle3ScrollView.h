#pragma once
// The ready-styled category bar: the item strip with 15-point titles, an orange pill behind
// the selected title, a thin divider before one item, white fades at both edges that follow
// the scroll position, and a hairline at the bottom. It sends the value-changed event for
// every selection the strip reports; the owner reads scrollView()->selectedIndex().
#include "platform/uikit/controls/UIControl.h"
#include "ui/widgets/scrolling/VXMulItemsScrollView.h"

class VXSegmentStyle3ScrollView : public UIControl {
public:
    static constexpr CGFloat kFadeWidth = 40;

    explicit VXSegmentStyle3ScrollView(CGRect frame = CGRectZero);
    ~VXSegmentStyle3ScrollView() override;
    void didInit() override;

    // Made on first use.
    Ref<VXMulItemsScrollView> scrollView();
    Ref<UIView> leftGradientView();
    Ref<UIView> rightGradientView();

private:
    void setUpView();
    void contentOffsetChanged(CGPoint offset);

    Ref<VXMulItemsScrollView> scrollView_;
    Ref<UIView> leftGradientView_;
    Ref<UIView> rightGradientView_;
};
