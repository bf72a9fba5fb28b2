// Drop-downs: the my-courses filter bar with its first list open, a lesson-way drop-down open
// below its button with the current way marked, and the video definitions opening upward.
#include "demo/widget-sheet/SheetPage.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/controls/DropDown.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/controls/VXDropDownListView.h"

namespace {
Ref<UIButton> formButton(const Ref<UIView>& canvas, CGRect frame, const std::string& title) {
    auto button = make<UIButton>(frame);
    // The title goes in with its colour and font in one call, so both form buttons on this page
    // match. The button joins the canvas here, so callers need only keep the result as the anchor
    // for a drop-down.
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor_VXCommon::vx_grey_700(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setBackgroundColor(UIColor_VXCommon::vx_grey_50());
    button->layer()->borderWidth = 0.5;
    button->layer()->borderColor = UIColor_VXCommon::vx_grey_300();
    canvas->addSubview(button);
    return button;
}

Ref<UILabel> caption(const Ref<UIView>& canvas, CGRect frame, const std::string& text) {
    auto label = make<UILabel>(frame);
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = UIColor_VXCommon::vx_grey_600();
    canvas->addSubview(label);
    return label;
}
}  // namespace

SHEET_PAGE("dropdown", [](SheetContext& sheet) {
    const Ref<UIView>& canvas = sheet.canvas;
    auto bar = VXDropDownListView::initWithFrame(
        CGRectMake(0, 20, 375, 40), {{"全部", "班课", "一对一", "试听课"}, {"学习中", "待评价", "已结束", "已申诉"}});
    canvas->addSubview(bar);
    // The host view and the selection are set before the touch that opens a list. With two
    // sections, the 2 can only be a row, so 一对一 is chosen in section 0.
    bar->setMSuperView(canvas);
    bar->setSelect(2, 0);
    // Stands in for a tap, so the page shows the first list open with no user input.
    bar->sectionBtnTouch(bar->sectionButton(0));

    caption(canvas, CGRectMake(15, 290, 80, 36), "授课方式");
    auto way = formButton(canvas, CGRectMake(100, 290, 160, 36), "老师上门");
    caption(canvas, CGRectMake(15, 600, 80, 36), "清晰度");
    auto definition = formButton(canvas, CGRectMake(100, 600, 120, 36), "高清");

    // Each drop-down stays in the canvas while open.
    auto ways = make<DropDown>();
    // Counts from zero, as text: "1" is 老师上门, the same words as the button's title. Change the two
    // together.
    ways->setDefaultIndex("1");
    ways->showDropDown(way, canvas, 36, 200, {"学生上门", "老师上门", "在线授课", "协商地点"}, nullptr, nullptr);
    auto definitions = make<DropDown>();
    // Set before showDropDown, since the direction has to be known when the list is placed; this
    // button sits low on the page.
    definitions->setDirction(0);
    definitions->setDefaultIndex("1");
    definitions->showDropDown(definition, canvas, 32, {"标清", "高清", "超清"}, nullptr, nullptr);
    sheet.settle(0.4);
});
