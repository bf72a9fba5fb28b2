// Grid and blur: the teacher comparison table on a weighted grid, a course price struck
// through by the diagonal line, and a frosted backdrop over a banner and a classroom photo.
#include <string>

#include "demo/widget-sheet/SheetPage.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/UIBiasView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/categories/UIImageView+LazyLoad.h"
#include "ui/widgets/VXBlurView.h"
#include "ui/widgets/scrolling/VXGridView.h"

using namespace UIColor_VXCommon;

namespace {
// The frame is in the coordinates of parent, so the same helper serves the canvas, the grid, the
// course row and the blurred panels.
Ref<UILabel> text(const Ref<UIView>& parent, CGRect frame, const std::string& value, CGFloat size, const Ref<UIColor>& color,
                  NSTextAlignment alignment = NSTextAlignmentCenter) {
    auto label = make<UILabel>(frame);
    label->setText(value);
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    label->textAlignment = alignment;
    parent->addSubview(label);
    return label;
}
}  // namespace

SHEET_PAGE("grid", [](SheetContext& sheet) {
    const Ref<UIView>& canvas = sheet.canvas;
    text(canvas, CGRectMake(15, 10, 345, 30), "老师对比", 16, vx_grey_700(), NSTextAlignmentLeft);

    // Four columns weighted 1.2 : 1 : 1 : 1, five rows.
    const char* cells[5][4] = {{"", "王老师", "李老师", "张老师"},
                               {"授课科目", "初中数学", "少儿英语", "钢琴"},
                               {"教龄", "12年", "6年", "9年"},
                               {"好评率", "96%", "无评价", "70%"},
                               {"课时费", "¥180", "¥150", "¥260"}};
    auto grid = make<VXGridView>(CGRectMake(15, 45, 345, 200));
    grid->setRow(5);
    grid->setColumn(4);
    grid->setFrameStroke(true);
    // One weight per column and one per row, matching setColumn(4) and setRow(5). By weight alone,
    // 345 points over 4.2 give about 98.6 for the first column and 82.1 for the others, and 200
    // over 5 give rows of 40.
    grid->setGridHorizontalSpaces({1.2, 1, 1, 1});
    grid->setGridVerticalSpaces({1, 1, 1, 1, 1});
    grid->setGridColor(vx_grey_300());
    grid->setGridLineWidth(1);
    grid->setBackgroundColor(UIColor::whiteColor());
    canvas->addSubview(grid);
    // Cells are placed by running sums: x starts again at 0 on each row and y grows by the row's
    // height. Sizes are read back from the grid, so labels follow a change of weights.
    CGFloat y = 0;
    for (long r = 0; r < 5; ++r) {
        CGFloat x = 0;
        for (long c = 0; c < 4; ++c) {
            const CGFloat w = static_cast<CGFloat>(grid->getColumnMargin(c)), h = grid->getRowMargin(r);
            // The row test comes before the column test, so the header row is orange throughout
            // and the first column is grey only from row 1 down. Both use size 14, and the inner
            // cells use 13.
            text(grid, CGRectMake(x, y, w, h), cells[r][c], r == 0 || c == 0 ? 14 : 13,
                 r == 0   ? vx_orange()
                 : c == 0 ? vx_grey_500()
                          : vx_grey_600());
            x += w;
        }
        y += grid->getRowMargin(r);
    }

    // A course row: the current price beside the former one, struck through.
    auto course = make<UIView>(CGRectMake(0, 265, 375, 60));
    course->setBackgroundColor(vx_grey_50());
    canvas->addSubview(course);
    text(course, CGRectMake(15, 8, 250, 22), "初中数学 一对一提分课（20课时）", 15, vx_grey_700(), NSTextAlignmentLeft);
    text(course, CGRectMake(15, 32, 80, 20), "¥3200", 16, vx_orange(), NSTextAlignmentLeft);
    // The width of 60 is provisional; the text and font must be set before the label can be
    // measured.
    auto old = text(course, CGRectMake(95, 33, 60, 18), "¥3600", 13, vx_grey_400(), NSTextAlignmentLeft);
    // The course rows size the former price to its text and lay the line over it.
    const CGFloat oldWidth = UILabel_utils::labelLength(old);
    old->setFrame(CGRectMake(95, 33, oldWidth, 18));
    // The line view is a child of the label, so its origin is relative to it. It is inset by 5 on
    // both sides: a text 40 wide gets a line view 30 wide.
    auto strike = make<UIBiasView>(CGRectMake(5, 0, oldWidth - 10, 18));
    strike->setLineColor(UIColor::colorWithWhite(0.6118, 1));
    strike->setLineWidth(0.5);
    old->addSubview(strike);

    // Frosted panels over a banner and a photo.
    auto banner = make<UIImageView>(CGRectMake(0, 345, 375, 150));
    canvas->addSubview(banner);
    UIImageView_LazyLoad::setLazyLoadURL(banner, sheet.picture("banner/spring-math.png"), "");
    // Added after the banner so that it lies over it and has something to blur: the banner spans y
    // 345 to 495, the panel 395 to 455.
    auto frosted = make<VXBlurView>(CGRectMake(40, 395, 295, 60));
    canvas->addSubview(frosted);
    text(frosted, frosted->bounds(), "春季班报名中 · 名额有限", 16, vx_grey_700());

    auto photo = make<UIImageView>(CGRectMake(0, 505, 375, 162));
    canvas->addSubview(photo);
    UIImageView_LazyLoad::setLazyLoadURL(photo, sheet.picture("photo/classroom.png"), "");
    // Ends at 607 + 60 = 667, the same as the photo's 505 + 162, so the panel covers the photo's
    // bottom strip.
    auto dark = make<UIVisualEffectView>(UIBlurEffect::effectWithStyle(UIBlurEffectStyleDark), CGRectMake(0, 607, 375, 60));
    canvas->addSubview(dark);
    // UIVisualEffectView takes its subviews through contentView, not directly.
    text(dark->contentView(), CGRectMake(15, 0, 345, 60), "线下教室 · 海淀区中关村大街 27 号", 14, UIColor::whiteColor(),
         NSTextAlignmentLeft);
    // Leaves time for the two lazily loaded pictures, on which the blurred panels depend.
    sheet.settle(1.0);
});
