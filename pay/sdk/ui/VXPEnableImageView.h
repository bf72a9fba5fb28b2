#pragma once
// An image view that can be greyed (unsupported banks and cards): greyed it shows the grey copy
// of its own image, enabled again the image itself. An image set while greyed becomes its own
// image and shows as set.

#include "platform/uikit/images/UIImageView.h"

class VXPEnableImageView : public UIImageView {
public:
    using UIImageView::UIImageView;

    bool vxpUnable() const { return vxpUnable_; }
    void setVxpUnable(bool unable);
    void setImage(const Ref<UIImage>& image) override;
    Ref<UIImage> originalImage;

private:
    bool vxpUnable_ = false;
};
