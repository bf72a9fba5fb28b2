#pragma once
// The visual-effect view with a blur effect: the renderer blurs what lies behind the view
// (everything drawn before it in the picture) and lays the style's tint over it; the
// content view above holds what the caller adds.

#include "platform/uikit/views/UIView.h"

typedef enum {
    UIBlurEffectStyleExtraLight = 0,
    UIBlurEffectStyleLight = 1,
    UIBlurEffectStyleDark = 2,
} UIBlurEffectStyle;

class UIVisualEffect : public NSObject {};

class UIBlurEffect : public UIVisualEffect {
public:
    explicit UIBlurEffect(UIBlurEffectStyle style) : style_(style) {}
    static Ref<UIBlurEffect> effectWithStyle(UIBlurEffectStyle style) { return make<UIBlurEffect>(style); }
    UIBlurEffectStyle style() const { return style_; }

private:
    UIBlurEffectStyle style_;
};

class UIVisualEffectView : public UIView {
public:
    explicit UIVisualEffectView(Ref<UIVisualEffect> effect, CGRect frame = CGRectZero)
        : UIView(frame),
          effect(std::move(effect)) {}
    void didInit() override;

    Ref<UIVisualEffect> effect;
    // Covers the view and follows its size.
    const Ref<UIView>& contentView() const { return contentView_; }

private:
    Ref<UIView> contentView_;
};
