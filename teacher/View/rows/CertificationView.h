#pragma once
// A small tappable mark: a grey tick and a name, as wide as its text.

#include <string>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class CertificationView : public UIControl {
public:
    CertificationView(CGRect frame, const std::string& name);
    void didInit() override;
    Ref<UIImageView> imageView;
    Ref<UILabel> nameLabel;
    std::string name;
    Ref<UIColor> textColor;
    void setTextColor(const Ref<UIColor>& color);
};
