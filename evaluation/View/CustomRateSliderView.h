#pragma once
// One score row: a caption, five stars and the score as "%.1f分".

#include <string>

#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/indicators/StarImageView.h"

class CustomRateSliderView : public UIView {
public:
    CustomRateSliderView(CGRect frame, std::string title);
    void didInit() override;
    float rate() const { return rate_; }
    void setRate(float rate);
    Ref<UILabel> titleLabel, ratelabel;
    Ref<StarImageView> rateImgView;

private:
    std::string title_;
    float rate_ = 0;
};
