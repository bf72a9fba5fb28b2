#pragma once
// The points celebration over everything on screen: a reward picture pops up over a dimmed
// backdrop, the points pulse, a line of text explains them, and the whole fades away by
// itself 2.6 s after it was shown, or 0.5 s after a tap. One container shows one at a time.

#include <string>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class VXCreditAndCouponAnimationView : public UIView {
public:
    static constexpr long kTag = 4365;

    using UIView::UIView;
    void didInit() override;

    // The backdrop; a tap on it hides the view.
    Ref<UIView> animationView;
    // The reward picture, centred in the backdrop.
    Ref<UIImageView> animationImageView;
    // The points, at the picture's bottom edge.
    Ref<UILabel> chickenLabel;
    // The tips, below the picture, at most three lines.
    Ref<UILabel> showLabel;

    // Does nothing when the container (or a view inside it) already shows one.
    static void showAnimationViewToView(const Ref<UIView>& view, const std::string& prompt, const std::string& tips);
    static void showAnimationViewToView(const Ref<UIView>& view, const Ref<NSAttributedString>& prompt, const std::string& tips);
    static void hideAnimationViewForView(const Ref<UIView>& view);
    // The last-added reward view directly in the container (the key window for none).
    static Ref<VXCreditAndCouponAnimationView> AnimationForView(const Ref<UIView>& view);

    void setUpView();
    void handleDataToUpdateAnimationViewWithPromptStr(const std::string& prompt, const std::string& tips);
    void handleDataToUpdateAnimationViewWithAttributePromptStr(const Ref<NSAttributedString>& prompt, const std::string& tips);
    void showAnimation();
    void hideAnimation();

private:
    void setTips(const std::string& tips);
    void handleTap();
    // A new reward view over the container, or none when one is shown there.
    static Ref<VXCreditAndCouponAnimationView> addTo(const Ref<UIView>& view);
};
