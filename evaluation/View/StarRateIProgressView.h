#pragma once
// One bar of the score header: the star level, its share as a bar, and its count.

#include <string>

#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/indicators/CustomProgressView.h"

class StarRateIProgressView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    Ref<UILabel> deLabel, countLabel;
    Ref<CustomProgressView> progress;
    void setStarText(const std::string& text, double rate, const std::string& count);
};
