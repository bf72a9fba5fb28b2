// Segment controls and scrolling item strips as the course, order, schedule and filter
// screens use them.
#include <string>
#include <vector>

#include "demo/widget-sheet/SheetPage.h"
#include "demo/widget-sheet/pages/SheetCaption.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/controls/CustomSegmentControl.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/scrolling/VXMulItemsScrollView.h"
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"
#include "ui/widgets/controls/VXSegmentedControl.h"

using namespace UIColor_VXCommon;

SHEET_PAGE("segments", [](SheetContext& sheet) {
    auto canvas = sheet.canvas;
    canvas->setBackgroundColor(vx_grey_50());
    // sheetCaption returns the y for the widget under it, 20 below the caption: 24 gives 44. Each
    // later call passes y plus the height of the widget just placed and a gap, here 44 + 12 = 56,
    // so a change of a widget's height must be carried into the next caption's offset.
    CGFloat y = sheetCaption(canvas, 24, "LineSegmentControl · 课程详情切换");
    auto course = make<LineSegmentControl>(CGRectMake(0, y, 375, 44), std::vector<std::string>{"课程", "详情", "评价"});
    course->setEdgeOffset(5);
    course->setSpaceOffset(0);
    course->setLineWidth(50);
    course->setLineColor(vx_orange());
    course->setCurrentIndex(1);
    canvas->addSubview(course);

    y = sheetCaption(canvas, y + 56, "LineSegmentControl · 背景图样式");
    auto ranking = make<LineSegmentControl>(CGRectMake(0, y, 375, 40), std::vector<std::string>{"免费排行", "畅销排行"});
    // The two states differ by background: plain one-colour images, white for normal and pale
    // orange for selected.
    ranking->setNormalImage(UIImage_utils::imageWithColor(UIColor::whiteColor()));
    ranking->setSelectedImage(UIImage_utils::imageWithColor(vx_orange_50()));
    ranking->setCurrentIndex(0);
    canvas->addSubview(ranking);

    y = sheetCaption(canvas, y + 52, "CustomSegmentControl · 订单列表");
    // The line break in each title puts the count under the name, which is why this control is 48
    // tall. The callback is empty because nothing on the page follows the selection.
    auto orders = make<CustomSegmentControl>(
        CGRectMake(0, y, 375, 48), std::vector<std::string>{"全部\n12", "待付款\n2", "待上课\n5", "待评价\n1"}, [](long) {});
    orders->setBackgroundColor(UIColor::whiteColor());
    orders->setCurrentSelectIndex(1);
    canvas->addSubview(orders);

    y = sheetCaption(canvas, y + 60, "VXSegmentedControl · 导航栏");
    auto schedule = make<VXSegmentedControl>(CGRectMake(12, y, 150, 29), std::vector<std::string>{"课程", "课表"});
    canvas->addSubview(schedule);
    // Shares the row with the control before it: that one ends at 162, this one runs from 183 to
    // 363, leaving the same margin of 12 on the right as on the left. It shows the tint and a
    // chosen second segment, while the first keeps its defaults.
    auto comments = make<VXSegmentedControl>(CGRectMake(183, y, 180, 29), std::vector<std::string>{"给出的评价", "收到的评价"});
    comments->setTintColor(vx_orange());
    comments->setSelectedSegmentIndex(1);
    canvas->addSubview(comments);

    y = sheetCaption(canvas, y + 45, "VXMulItemsScrollView · 课程筛选（等宽）");
    auto filter = make<VXMulItemsScrollView>(CGRectMake(0, y, 375, 40));
    filter->setBackgroundColor(UIColor::whiteColor());
    // Layout options and colours are written before setDataArray, so they are in place when the
    // titles arrive. Keep that order for the strips below as well.
    filter->equalAssign = true;
    filter->edgeInsets = UIEdgeInsets{0, 20, 0, 20};
    filter->markViewFitContent = true;
    filter->selectedTitleColor = vx_orange();
    // Only the height of 2 is settled here; the zero width leaves the mark's extent to the strip,
    // which markViewFitContent ties to the content.
    filter->markView()->setFrame(CGRectMake(0, 0, 0, 2));
    filter->markView()->setBackgroundColor(vx_orange());
    filter->setDataArray(std::vector<std::string>{"全部", "一对一", "班课", "视频课"});
    filter->setSelectedIndex(1);
    canvas->addSubview(filter);

    y = sheetCaption(canvas, y + 52, "VXMulItemsScrollView · 按文字宽度");
    auto grades = make<VXMulItemsScrollView>(CGRectMake(0, y, 375, 40));
    grades->setBackgroundColor(UIColor::whiteColor());
    // Leaves equalAssign untouched, unlike the strip above, and sets an offset for the items
    // instead, so that widths follow the ten titles.
    grades->itemInOffset = 24;
    grades->showsHorizontalScrollIndicator = false;
    grades->markView()->setFrame(CGRectMake(0, 0, 0, 2));
    grades->markView()->setBackgroundColor(vx_orange());
    grades->selectedTitleColor = vx_orange();
    grades->setDataArray(
        std::vector<std::string>{"推荐", "学前", "小学", "初中", "高中", "英语", "艺术", "体育", "编程", "留学"});
    // Counts from zero, so this is 艺术, past the middle of the strip.
    grades->setSelectedIndex(6);
    canvas->addSubview(grades);

    y = sheetCaption(canvas, y + 52, "VXSegmentStyle3ScrollView · 本地课程分类");
    auto bar = make<VXSegmentStyle3ScrollView>(CGRectMake(0, y, 375, 40));
    // Options and data go to the inner scroll view, but it is the outer bar that joins the canvas.
    auto strip = bar->scrollView();
    strip->divideLineIndex = 1;
    // Marks 附近 at index 0 apart from the selection, which is 物理 at index 4, so one strip shows
    // both looks.
    strip->highLightIndexArray = {0};
    strip->setDataArray(std::vector<std::string>{"附近", "语文", "数学", "英语", "物理", "化学", "生物", "历史", "地理", "美术"});
    strip->setSelectedIndex(4, false);
    canvas->addSubview(bar);

    y = sheetCaption(canvas, y + 52, "VXSegmentStyle3ScrollView · 起始位置");
    auto start = make<VXSegmentStyle3ScrollView>(CGRectMake(0, y, 375, 40));
    start->scrollView()->divideLineIndex = 2;
    start->scrollView()->setDataArray(
        std::vector<std::string>{"全部", "今日直播", "公开课", "小学", "初中", "高中", "考研", "职业技能"});
    // The first item is selected, to show the strip in its opening position beside the one above,
    // whose selection is further along.
    start->scrollView()->setSelectedIndex(0, false);
    canvas->addSubview(start);
    sheet.settle(0.4);  // the marks' and underline's moves finish
});
