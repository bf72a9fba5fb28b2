#pragma once
// One guarantee badge of a course: a grey tick and its text, as wide as the text plus 24.

#include <string>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class CertView : public UIControl {
public:
    CertView(CGRect frame, std::string title);
    void didInit() override;

    std::string titleName;
    Ref<UIImageView> iconView;
    Ref<UILabel> titleLabel;
};
