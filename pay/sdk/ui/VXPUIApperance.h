#pragma once
// The pay library's look: colours, fonts, the side margin and the back image every library
// screen and view reads when it builds its subviews.

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

class VXPUIApperance : public NSObject {
public:
    static Ref<VXPUIApperance> shareInstance();
    VXPUIApperance();

    Ref<UIColor> mainColor;
    Ref<UIColor> backgroundColor;
    Ref<UIColor> darkTextColor;
    Ref<UIColor> heavyTextColor;
    Ref<UIColor> lightTextColor;
    Ref<UIColor> heavyLineColor;
    Ref<UIColor> lightLineColor;
    Ref<UIFont> bigFont;
    Ref<UIFont> midFont;
    Ref<UIFont> smallFont;
    double leftAndRightMargin = 15;
    Ref<UIImage> naviBackImage;
};
