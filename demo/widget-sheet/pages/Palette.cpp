// The palette: a labelled swatch per colour of UIColor(VXCommon).
#include <utility>

#include "demo/widget-sheet/SheetPage.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

SHEET_PAGE("palette", [](SheetContext& sheet) {
    // Pairs each name with the function itself, not its result; the colour is made when the loop
    // calls it.
    const std::pair<const char*, Ref<UIColor> (*)()> swatches[] = {
        {"vx_orange", vx_orange},         {"vx_orange_800", vx_orange_800},
        {"vx_orange_600", vx_orange_600}, {"vx_orange_500", vx_orange_500},
        {"vx_orange_300", vx_orange_300}, {"vx_orange_200", vx_orange_200},
        {"vx_orange_50", vx_orange_50},   {"vx_blue_800", vx_blue_800},
        {"vx_blue_600", vx_blue_600},     {"vx_blue", vx_blue},
        {"vx_blue_300", vx_blue_300},     {"vx_blue_200", vx_blue_200},
        {"vx_blue_100", vx_blue_100},     {"vx_blue_50", vx_blue_50},
        {"vx_green", vx_green},           {"vx_red", vx_red},
        {"vx_red_100", vx_red_100},       {"vx_grey_800", vx_grey_800},
        {"vx_grey_700", vx_grey_700},     {"vx_grey_600", vx_grey_600},
        {"vx_grey_500", vx_grey_500},     {"vx_grey_400", vx_grey_400},
        {"vx_grey_300", vx_grey_300},     {"vx_grey_200", vx_grey_200},
        {"vx_grey_100", vx_grey_100},     {"vx_grey_50", vx_grey_50},
        {"vx_grey_40", vx_grey_40},       {"vx_bg_mask", vx_bg_mask},
        {"vx_gold_600", vx_gold_600},     {"vx_gold", vx_gold},
    };
    CGFloat x = 10, y = 30;
    for (const auto& [name, color] : swatches) {
        auto swatch = make<UIView>(CGRectMake(x, y, 170, 34));
        swatch->setBackgroundColor(color());
        auto label = make<UILabel>(CGRectMake(6, 0, 160, 34));
        label->setText(name);
        label->setFont(UIFont::systemFontOfSize(12));
        // Dark swatches carry white names.
        unsigned rgb = rgbValue(color());
        // Red is shifted but not masked, so rgb must hold nothing above its low 24 bits. The
        // weights add up to 1, so white gives 255 and black 0, and 128 is the middle.
        double luma = 0.299 * (rgb >> 16) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
        // vx_bg_mask gets white text whatever its luma. The name is wrapped in std::string because
        // comparing two char pointers would compare addresses.
        label->textColor = luma < 128 || std::string(name) == "vx_bg_mask" ? UIColor::whiteColor() : UIColor::blackColor();
        swatch->addSubview(label);
        sheet.canvas->addSubview(swatch);
        y += 40;
        // Starts a new column after 15 swatches, when y reaches 30 + 15 * 40 = 630. The 30 colours
        // fill two columns at x 10 and 195; a third would start at 380, past the 375 used as page
        // width elsewhere.
        if (y > 620) y = 30, x += 185;
    }
});
