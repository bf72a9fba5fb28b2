#pragma once
// The kit's look: colours, the back image and the text attributes of titles and bar buttons.
// Screens, bars and buttons built after a change use the new value.
#include "platform/uikit/text/NSText.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UIViewController.h"

class VXCKUIApperance : public NSObject {
public:
    VXCKUIApperance();
    static Ref<VXCKUIApperance> sharedInstance();

    Ref<UIColor> tintColor;
    Ref<UIColor> bgColor;
    UIStatusBarStyle statusStyle = UIStatusBarStyleLightContent;
    Ref<UIImage> naviBackImage;
    Ref<UIColor> naviBarBGColor;
    TextAttributes naviTitleAttributes;
    TextAttributes naviRightTitleAttributes;
    TextAttributes naviRightTitlePressAttributes;
    TextAttributes naviLeftTitleAttributes;
    TextAttributes naviLeftTitlePressAttributes;
};
