#pragma once
// The base class of the covers of the cover flow: clear, and not clipping, so a subclass may
// draw beyond its frame.

#include "platform/uikit/views/UIView.h"

class VXCoverCell : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
};
