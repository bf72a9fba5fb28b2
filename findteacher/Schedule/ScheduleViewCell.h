#pragma once
// One day part of a week grid: a centred label filling the cell. Its look while selected is
// its own colours, and only while selection colouring is on.

#include <string>

#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/text/UILabel.h"

class ScheduleViewCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    void didInit() override;

    Ref<UILabel> textLabel;
    const Ref<UIColor>& textColor() const { return textColor_; }
    const Ref<UIColor>& textHightLightColor() const { return textHightLightColor_; }
    const Ref<UIColor>& backgroundHightLightColor() const { return backgroundHightLightColor_; }
    bool isShowHightLight() const { return isShowHightLight_; }

    void setText(const std::string& text);
    void setTextColor(const Ref<UIColor>& color);
    void setTextHightLightColor(const Ref<UIColor>& color) { textHightLightColor_ = color; }
    void setBackgroundHightLightColor(const Ref<UIColor>& color) { backgroundHightLightColor_ = color; }
    void setIsShowHightLight(bool show) { isShowHightLight_ = show; }
    void setSelected(bool selected) override;
    void layoutSubviews() override;

private:
    Ref<UIColor> textColor_;
    Ref<UIColor> textHightLightColor_;
    Ref<UIColor> backgroundHightLightColor_;
    bool isShowHightLight_ = false;
};
