#pragma once
// The forum's palette (its 23 named colours) and the pictures of its own resource bundle.

#include <string>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"

namespace UIColor_VXCommon {
Ref<UIColor> bbs_orange();
Ref<UIColor> bbs_orange_800();
Ref<UIColor> bbs_orange_600();
Ref<UIColor> bbs_orange_500();
Ref<UIColor> bbs_orange_300();
Ref<UIColor> bbs_orange_200();
Ref<UIColor> bbs_orange_50();
Ref<UIColor> bbs_blue_600();
Ref<UIColor> bbs_blue();
Ref<UIColor> bbs_blue_200();
Ref<UIColor> bbs_blue_100();
Ref<UIColor> bbs_blue_50();
Ref<UIColor> bbs_green();
Ref<UIColor> bbs_red();
Ref<UIColor> bbs_red_100();
Ref<UIColor> bbs_grey_600();  // main text
Ref<UIColor> bbs_grey_500();  // secondary text
Ref<UIColor> bbs_grey_400();  // hints, read titles
Ref<UIColor> bbs_grey_300();  // lines, borders
Ref<UIColor> bbs_grey_200();  // table separators, bands
Ref<UIColor> bbs_grey_100();  // page background
Ref<UIColor> bbs_grey_50();
Ref<UIColor> bbs_bg_mask();  // dimming mask
}  // namespace UIColor_VXCommon

namespace UIImage_BBSFramework {
// The picture of that name in "BBSFramework.bundle" of the main resources; nil when missing.
Ref<UIImage> imageNamedInBBSFrameworkBundle(const std::string& name);
}  // namespace UIImage_BBSFramework
