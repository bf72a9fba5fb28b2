#pragma once
// The GIF image view: an image view that plays a GIF loaded by resource name, in a loop, by
// itself while it is in a window. Frames are not decoded here: the image stands for the
// whole GIF, so layout and tests see a real image of the GIF's size.

#include <string>

#include "platform/uikit/images/UIImageView.h"

class GIFImageView : public UIImageView {
public:
    using UIImageView::UIImageView;

    // The GIF of that file name in the application's resources (a placeholder image when the
    // file is missing), nil for an empty name.
    static Ref<UIImage> gifImageNamed(const std::string& name);

    // Whether the GIF plays now: an image is set and the view is in a window.
    bool isPlaying() const;
};
