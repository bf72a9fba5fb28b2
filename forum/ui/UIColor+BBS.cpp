/*
 * Turns the palette's hex texts into colours, one function per colour written by a macro, and
 * loads pictures by putting the bundle's folder before their name.
 */
#include "forum/ui/UIColor+BBS.h"

#include "foundation/kit/categories/UIColor+VXCKUtil.h"

// Expands to a whole function definition, so the entries below take no semicolon. It is undefined
// after the palette.
#define BBS_COLOR(name, hex) \
    Ref<UIColor> name() { return UIColor_VXCKUtil::vxck_colorWithHexString(hex); }

namespace UIColor_VXCommon {
BBS_COLOR(bbs_orange, "#ff9100")
BBS_COLOR(bbs_orange_800, "#ef6c00")
BBS_COLOR(bbs_orange_600, "#ff6c00")
BBS_COLOR(bbs_orange_500, "#f57c00")
BBS_COLOR(bbs_orange_300, "#ffb74d")
BBS_COLOR(bbs_orange_200, "#ffcc80")
BBS_COLOR(bbs_orange_50, "#fff3e0")
BBS_COLOR(bbs_blue_600, "#3fa5f2")
BBS_COLOR(bbs_blue, "#3fa5f2")
BBS_COLOR(bbs_blue_200, "#90caf9")
BBS_COLOR(bbs_blue_100, "#bbdefb")
BBS_COLOR(bbs_blue_50, "#e3f2fd")
BBS_COLOR(bbs_green, "#48b14b")
BBS_COLOR(bbs_red, "#f95e5e")
BBS_COLOR(bbs_red_100, "#ffcdd2")
BBS_COLOR(bbs_grey_600, "#3c3d3d")
BBS_COLOR(bbs_grey_500, "#6d6d6e")
BBS_COLOR(bbs_grey_400, "#9d9e9e")
BBS_COLOR(bbs_grey_300, "#dcddde")
BBS_COLOR(bbs_grey_200, "#ebeced")
BBS_COLOR(bbs_grey_100, "#f2f4f5")
BBS_COLOR(bbs_grey_50, "#f7f9fa")
Ref<UIColor> bbs_bg_mask() { return UIColor_VXCKUtil::vxck_colorWithHexString("#000000", 0.6); }
}  // namespace UIColor_VXCommon

#undef BBS_COLOR

namespace UIImage_BBSFramework {
Ref<UIImage> imageNamedInBBSFrameworkBundle(const std::string& name) {
    auto image = UIImage::imageNamed("BBSFramework.bundle/" + name);
    // The lookup can answer with a placeholder picture; that counts as missing too, so a caller
    // needs to test for null alone.
    return image && !image->isPlaceholder() ? image : nullptr;
}
}  // namespace UIImage_BBSFramework
