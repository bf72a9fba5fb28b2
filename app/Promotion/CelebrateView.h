#pragma once
// A launch celebration: one tap on the full-size button starts a countdown from 5 that ends in
// "上线啦" and removes the view.

#include "platform/sdk/countdown/CountdownView.h"
#include "platform/uikit/controls/UIButton.h"

class CelebrateView : public UIView, public CountdownViewDelegate {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<UIButton> btn;
    Ref<CountdownView> countdownView;

    void btnPressed(const Ref<UIButton>& button);
    void countdownFinished(const Ref<CountdownView>& view) override;
};
