#pragma once
// A blurred backdrop: clear itself, over a blur of what lies behind it. From system version 8
// the platform's extra-light visual-effect view does it; on version 7 a translucent toolbar
// is kept for its tint, and the same platform blur shows behind the view.

#include "platform/uikit/bars/UIToolbar.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/views/UIVisualEffectView.h"

class VXBlurView : public UIView {
public:
    explicit VXBlurView(CGRect frame = CGRectZero);
    void didInit() override;

    const Ref<UIColor>& blurTintColor() const { return blurTintColor_; }
    // Reaches the toolbar's bar tint (version 7); on 8 and later it changes nothing drawn.
    void setBlurTintColor(const Ref<UIColor>& color);
    // Ignored from version 7 on: the view stays clear over its blur.
    void setBackgroundColor(const Ref<UIColor>& color) override;

    // Only on system version 7.
    Ref<UIToolbar> toolbar;
    const Ref<UIVisualEffectView>& effectView() const { return effectView_; }

    void layoutSubviews() override;

private:
    static long systemMajorVersion();
    Ref<UIColor> blurTintColor_;
    Ref<UIVisualEffectView> effectView_;
};
