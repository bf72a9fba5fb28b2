#include "foundation/kit/VXCKUIApperance.h"

#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "foundation/kit/categories/UIImage+vxck.h"
#include "platform/uikit/text/UIFont.h"

namespace {
TextAttributes whiteText(CGFloat alpha) {
    TextAttributes a;
    a.foregroundColor = UIColor::colorWithWhite(1, alpha);
    a.font = UIFont::systemFontOfSize(18);
    return a;
}
}  // namespace

VXCKUIApperance::VXCKUIApperance()
    : tintColor(UIColor_VXCKUtil::vxck_colorWithHexString("#00ccff")),
      bgColor(UIColor::whiteColor()),
      naviBackImage(UIImage_vxck::vxck_imageNamed("vxck_back")),
      naviBarBGColor(UIColor::whiteColor()),
      naviTitleAttributes(whiteText(1)),
      naviRightTitleAttributes(whiteText(1)),
      naviRightTitlePressAttributes(whiteText(0.5)),
      naviLeftTitleAttributes(naviRightTitleAttributes),
      naviLeftTitlePressAttributes(naviRightTitlePressAttributes) {}

Ref<VXCKUIApperance> VXCKUIApperance::sharedInstance() { return Singletons::shared<VXCKUIApperance>(); }
