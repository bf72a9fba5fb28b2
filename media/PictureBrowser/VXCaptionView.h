#pragma once
// The caption bar under a picture: the picture's caption in white, centred, wrapping.

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/bars/UIToolbar.h"

class VXPicture;

class VXCaptionView : public UIToolbar {
public:
    explicit VXCaptionView(const Ref<VXPicture>& photo);
    void didInit() override;
    // (width, the caption's height for width − 20, plus 20).
    CGSize sizeThatFits(CGSize size) override;

    Ref<VXPicture> photo;
    Ref<UILabel> label;
};
