// Tag lists and choice controls as the search, teacher-detail and filter screens use them.
#include <memory>
#include <string>
#include <vector>

#include "app/Base/NSString+utils.h"
#include "demo/widget-sheet/SheetPage.h"
#include "demo/widget-sheet/pages/SheetCaption.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/labels/DWTagList.h"
#include "ui/widgets/labels/STagView.h"
#include "ui/widgets/controls/SingleButton.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/controls/VXButtonControl.h"
#include "ui/widgets/controls/VXMulSelectControl.h"
#include "ui/widgets/controls/VXSingleSelectControl.h"

using namespace UIColor_VXCommon;

SHEET_PAGE("tags", [](SheetContext& sheet) {
    auto canvas = sheet.canvas;
    CGFloat y = sheetCaption(canvas, 24, "DWTagList · 热门搜索（不可点的“热门城市”）");
    // The height of 90 is only a starting frame; the space really taken is read from fittedSize
    // below.
    auto hot = make<DWTagList>(CGRectMake(12, y, 351, 90));
    hot->setWidthHoldPlace(false);
    hot->setTags({std::string("热门城市："), std::string("北京"), std::string("上海"), std::string("广州"), std::string("深圳"),
                  std::string("杭州"), std::string("少儿英语"), std::string("小学奥数"), std::string("钢琴"),
                  std::string("高考冲刺"), std::string("书法")});
    canvas->addSubview(hot);
    // Forces the layout now. Without it the tags would wait for the next layout pass, and
    // fittedSize would not yet reflect them when the next caption is placed.
    hot->layoutIfNeeded();

    // The step down uses the measured height, not a constant as elsewhere, because the number of
    // tag lines depends on the text widths.
    y = sheetCaption(canvas, y + hot->fittedSize().height + 10, "DWTagList · 铺满一行（widthHoldPlace）");
    // Does not call setWidthHoldPlace, so it shows the default, in contrast to the list above that
    // turns it off.
    auto history = make<DWTagList>(CGRectMake(12, y, 351, 40));
    history->setTagBackgroundColor(vx_orange_50());
    history->setBorderColor(vx_orange_300());
    history->setTextColor(vx_orange_800());
    history->setTags({std::string("小学数学"), std::string("初中英语"), std::string("高中物理"), std::string("钢琴陪练")});
    canvas->addSubview(history);

    y = sheetCaption(canvas, y + 48, "STagView · 老师擅长");
    CGFloat x = 12;
    for (const char* specialty : {"奥数", "作文辅导", "新概念英语", "中考冲刺"}) {
        auto tag = make<STagView>(CGRectZero);
        tag->setRadius(2);
        tag->setTagColor(vx_orange());
        tag->setTextColor(vx_orange());
        tag->setTextFont(UIFont::systemFontOfSize(12));
        tag->setupWithText(specialty);
        // The tag is made with an empty frame and sized here from its text plus padding on both
        // sides. The font must be set before this. With a text 48 wide and a padding of 6 the tag
        // is 60 wide, and the next starts at 12 + 60 + 8 = 80.
        CGFloat width = NSString_utils::stringLengthWithFont(specialty, tag->textFont()) + 2 * tag->textPadding();
        tag->setFrame(CGRectMake(x, y, width, 24));
        canvas->addSubview(tag);
        x += width + 8;
    }

    y = sheetCaption(canvas, y + 38, "VXSingleSelectControl · 老师性别");
    // The frame gives origin and height only; the width of 0 is passed before the titles are
    // known.
    auto gender = make<VXSingleSelectControl>(CGRectMake(12, y, 0, 30));
    gender->setDataArray(
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"不限", "男老师", "女老师", "机构老师"}));
    gender->setSelectedIndex(1, false);
    canvas->addSubview(gender);

    y = sheetCaption(canvas, y + 42, "VXMulSelectControl · 直播课筛选");
    auto filters = make<VXMulSelectControl>(CGRectMake(12, y, 0, 30));
    filters->font = UIFont::systemFontOfSize(13);
    filters->spaceOffset = 12;
    filters->setDataArray({{"全部", "今天", "明天"}, {"免费", "付费"}, {"综合", "人气"}});
    // One index per group, in the order of the groups: 今天, 免费 and 人气. The list must stay as long
    // as the data above.
    filters->setSelectIndexArray({1, 0, 1}, false);
    canvas->addSubview(filters);

    y = sheetCaption(canvas, y + 42, "SingleButton · 多选条件");
    // A radius of 9 on an 18-point square makes the unchecked box a circle.
    auto unchecked = UIImage_utils::roundedRectangleImage(CGSizeMake(18, 18), UIColor::whiteColor(), vx_grey_300(), 1, 9);
    auto checked = UIImage::imageNamed("ic_confirm");
    const char* options[] = {"可试听", "有优惠", "认证老师"};
    for (int i = 0; i < 3; ++i) {
        // Boxes 110 wide every 118 points leave gaps of 8, and the third ends at 358.
        auto box = make<SingleButton>(CGRectMake(12 + i * 118, y, 110, 30));
        box->setTitle(options[i]);
        box->setImage(unchecked, UIControlStateNormal);
        box->setImage(checked, UIControlStateSelected);
        // Checks the first and third boxes and leaves the middle one clear, so both images appear.
        box->setSingleButtonSelected(i != 1);
        canvas->addSubview(box);
    }

    y = sheetCaption(canvas, y + 42, "VXButtonControl · 老师对比");
    // Each pair is a picture path, which sheet.picture turns into an address, and the name shown
    // with it.
    const char* teachers[][2] = {{"avatar/teacher-01.png", "王老师"},
                                 {"avatar/teacher-02.png", "李老师"},
                                 {"avatar/teacher-03.png", "张老师"},
                                 {"avatar/teacher-05.png", "陈老师"}};
    for (int i = 0; i < 4; ++i) {
        auto column = make<VXButtonControl>(CGRectMake(12 + i * 88, y, 84, 100));
        column->setImageUrl(sheet.picture(teachers[i][0]), teachers[i][1]);
        canvas->addSubview(column);
    }
    sheet.settle(1.0);  // the avatars arrive
});
