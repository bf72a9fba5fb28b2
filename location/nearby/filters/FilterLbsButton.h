#pragma once
// The two-line button of the nearby filter bar: an icon, the filter's name over the current
// choice, and a small arrow behind the choice that points up while the button is selected.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"

class FilterLbsButton : public UIButton {
public:
    explicit FilterLbsButton(CGRect frame);
    void didInit() override;

    Ref<UIImageView> iconImageView, arrawImageView;
    Ref<UILabel> firstlabel, secondLabel;
    Ref<UIImage> normalImage, selectImage;

    void setFilterTypeName_typeKindName(const std::string& name, const std::string& choice);
    void setFilterTypeKindName(const std::string& choice);
    void setFilterNormalImage_SelectImage(const Ref<UIImage>& normal, const Ref<UIImage>& selected);
    void btnSelectAction(const Ref<NSObject>& sender);
    void resertToNormal();
    void hideArrow();
    void layoutSubviews() override;

private:
    bool arrowHidden_ = false;
};
