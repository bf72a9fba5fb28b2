#pragma once
// The client's one named palette: a colour per name, and the colour words the server sends.
// Every entry is opaque but vx_bg_mask (black at 0.6); each call makes a new colour.

#include <optional>
#include <string>

#include "platform/uikit/drawing/UIColor.h"

namespace UIColor_VXCommon {
Ref<UIColor> vx_orange();
Ref<UIColor> vx_orange_800();
Ref<UIColor> vx_orange_600();
Ref<UIColor> vx_orange_500();
Ref<UIColor> vx_orange_300();
Ref<UIColor> vx_orange_200();
Ref<UIColor> vx_orange_50();
Ref<UIColor> vx_blue_800();
Ref<UIColor> vx_blue_600();
Ref<UIColor> vx_blue();
Ref<UIColor> vx_blue_300();
Ref<UIColor> vx_blue_200();
Ref<UIColor> vx_blue_100();
Ref<UIColor> vx_blue_50();
Ref<UIColor> vx_green();
Ref<UIColor> vx_red();
Ref<UIColor> vx_red_100();
Ref<UIColor> vx_grey_800();
Ref<UIColor> vx_grey_700();
Ref<UIColor> vx_grey_600();
Ref<UIColor> vx_grey_500();
Ref<UIColor> vx_grey_400();
Ref<UIColor> vx_grey_300();
Ref<UIColor> vx_grey_200();
Ref<UIColor> vx_grey_100();
Ref<UIColor> vx_grey_50();
Ref<UIColor> vx_grey_40();
Ref<UIColor> vx_bg_mask();
Ref<UIColor> vx_gold_600();
Ref<UIColor> vx_gold();

// "blue", "red", "gray", "orange", "green" (exactly, case-sensitive) name their colours;
// anything else, or nothing, is vx_orange.
Ref<UIColor> getColorFromStr(const std::optional<std::string>& word);

// The 0xRRGGBB value of an opaque colour, for interfaces that take colours as numbers.
unsigned rgbValue(const Ref<UIColor>& color);
}  // namespace UIColor_VXCommon
