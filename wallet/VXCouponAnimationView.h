#pragma once
// The coupon pop-up: a red coupon picture that springs up from half size on a dimmed
// backdrop, with a title, the server's text, "知道啦" (close) and "查看详情" (the detail page).
// One host view holds at most one (tag 4363); it stays until a button is tapped.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"

class VXCouponAnimationView;

class VXCouponAnimationDelegate {
public:
    virtual ~VXCouponAnimationDelegate() = default;
    // Handles "查看详情" in place of the detail page; it also decides whether the pop-up goes.
    virtual void pushToDetail(const Ref<VXCouponAnimationView>& view) = 0;
};

class VXCouponAnimationView : public UIView {
public:
    static constexpr long kTag = 4363;
    static constexpr const char* kDefaultTitle = "恭喜您获得优惠券:)";

    using UIView::UIView;
    void didInit() override;

    Weak<VXCouponAnimationDelegate> delegate;
    std::string detailUrl;
    Weak<UIViewController> target;
    Ref<UIView> animationView;
    Ref<UIImageView> animationImageView;
    Ref<UILabel> tipLabel;
    Ref<UILabel> chickenLabel;
    Ref<UIButton> cancelBtn;
    Ref<UIButton> detailBtn;

    // Each does nothing when the host (or a view inside it) already holds a pop-up.
    static void showAnimationViewToTarget(const Ref<UIViewController>& target, const Ref<UIView>& host,
                                          const std::optional<std::string>& title, const std::string& prompt,
                                          const std::string& detailUrl);
    static void showAnimationViewToTarget(const Ref<UIViewController>& target, const std::optional<std::string>& title,
                                          const std::string& prompt, const std::string& detailUrl);
    static void showAnimationViewToView(const Ref<UIView>& host, const std::optional<std::string>& title,
                                        const std::string& prompt, const Ref<VXCouponAnimationDelegate>& delegate);

    void handleDataToUpdateAnimationViewWithPromptStr(const std::string& prompt);
    void handleDataToUpdateAnimationViewWithTitleStr(const std::string& title);
    void showAnimation();
    void hideAnimation();
    void hideTheView() { hideAnimation(); }
    void toDetail();

private:
    static Ref<VXCouponAnimationView> addTo(const Ref<UIView>& host, const std::optional<std::string>& title,
                                            const std::string& prompt);
};
