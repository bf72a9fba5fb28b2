#pragma once
// The GIF view of the mascot refresh header; it adds nothing to the GIF image view.

#include "ui/base/detail/GIFImageView.h"

class T : public GIFImageView {
public:
    using GIFImageView::GIFImageView;
};
