#pragma once
// A button with a 20-point icon and a text side by side, centred as a pair; the 3-point gap
// is left out of the centring, so the pair sits 1.5 points right of centre.

#include "platform/uikit/controls/UIButton.h"

class ImageAddTextButton : public UIButton {
public:
    using UIButton::UIButton;
    void didInit() override;

    using UIButton::setImage;
    void setImage(const Ref<UIImage>& image, const std::string& text);
    // Re-centres the content in the new frame.
    void setFrame(CGRect frame) override;

    const Ref<UIImageView>& iconView() const { return icon_; }
    const Ref<UILabel>& textView() const { return text_; }

private:
    void place();
    Ref<UIImageView> icon_;
    Ref<UILabel> text_;
};
