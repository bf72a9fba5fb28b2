#pragma once
// A tile of a background image, a small icon and a title below it.

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class BBSMultiViewButton : public UIControl {
public:
    explicit BBSMultiViewButton(CGRect frame = {}) : UIControl(frame) {}
    void didInit() override;

    Ref<UIImageView> backgroundView;
    Ref<UIImageView> imageView;
    Ref<UILabel> titleLabel;
    // Kept for the caller; the layout uses fixed offsets.
    long imageXinset = 0, imageYInset = 0, lableXinset = 0, lableYInset = 0;

    void layoutSubviews() override;

private:
    void addCustomView();
};
