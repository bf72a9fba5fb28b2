#include "pay/sdk/ui/VXPUIApperance.h"

#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "pay/sdk/ui/UIImage+vxp.h"

Ref<VXPUIApperance> VXPUIApperance::shareInstance() { return Singletons::shared<VXPUIApperance>(); }

VXPUIApperance::VXPUIApperance() {
    using UIColor_VXCKUtil::vxck_colorWithHexString;
    mainColor = vxck_colorWithHexString("ff9100");
    backgroundColor = vxck_colorWithHexString("F2F4F5");
    darkTextColor = vxck_colorWithHexString("3C3D3D");
    heavyTextColor = vxck_colorWithHexString("6D6D6E");
    lightTextColor = vxck_colorWithHexString("9D9E9E");
    heavyLineColor = vxck_colorWithHexString("DCDDDE");
    lightLineColor = vxck_colorWithHexString("EBECED");
    bigFont = UIFont::systemFontOfSize(16);
    midFont = UIFont::systemFontOfSize(14);
    smallFont = UIFont::systemFontOfSize(12);
    leftAndRightMargin = 15;
    naviBackImage = UIImage_vxp::vxp_imageNamed("vxp_arrow_back_orange");
}
