#pragma once
// A navigation title view that switches between a centred title and a "receiving" state: a
// small spinner and "收取中..." centred together.
#include <string>

#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"

inline constexpr const char* kLoadingNavigationReceivingText = "收取中...";

class LoadingNavigationItemTitleView : public UIView {
public:
    using UIView::UIView;

    const std::string& title() const { return title_; }
    // Stores the title and shows it centred.
    void setTitle(const std::string& title);
    Ref<UIColor> titleColor;  // stored only
    Ref<UIFont> titleFont;    // stored only
    bool animating = false;   // stored only

    void startAnimating();
    void stopAnimating();
    void layoutSubviews() override;
    void didInit() override;

    const Ref<UIActivityIndicatorView>& activityIndicator() const { return indicator_; }
    const Ref<UILabel>& titleLabel() const { return titleLabel_; }

private:
    void centreTitle();

    std::string title_;
    Ref<UIActivityIndicatorView> indicator_;
    Ref<UILabel> titleLabel_;
};
