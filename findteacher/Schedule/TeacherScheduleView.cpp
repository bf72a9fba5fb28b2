/*
 * Stacks a title row over a one-week schedule cell and feeds that cell from a teacher model.
 * didInit builds the subviews through setUpView, and setData later passes busy_date to
 * scheduleCell, so it needs didInit to have run first.
 */
#include "findteacher/Schedule/TeacherScheduleView.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIView+line.h"

namespace {
Ref<UIColor> hex(int value) {
    // Dividing by 255.0 keeps the fractions: 0x666666 gives 102 / 255.0 = 0.4 per channel, where
    // integer division would give 0.
    return UIColor::colorWithRed(((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0, 1);
}
}  // namespace

void TeacherScheduleView::didInit() {
    BaseView::didInit();
    setUpView();
}

void TeacherScheduleView::setUpView() {
    const CGFloat W = bounds().size.width;
    addSubview(UIView_line::lineWithColor(hex(0xe5e5e5), CGRectMake(0, 0, W, 1)));
    titleBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    titleBtn->setFrame(CGRectMake(10, 0, 90, 40));
    titleBtn->setImage(UIImage::imageNamed("ic_teachingtime"), UIControlStateNormal);
    titleBtn->setTitle("授课时间", UIControlStateNormal);
    titleBtn->setTitleColor(hex(0x666666), UIControlStateNormal);
    titleBtn->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    titleBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    titleBtn->titleEdgeInsets = {0, 10, 0, 0};
    titleBtn->setBackgroundColor(UIColor::clearColor());
    addSubview(titleBtn);
    addSubview(UIView_line::lineWithColor(hex(0xe5e5e5), CGRectMake(6, 40, W - 12, 0.5)));
    scheduleCell = make<TeacherScheduleCell>(CGRectMake(0, 40, W, 260));
    // Hit testing skips the whole cell, its button included, so touches there land on this view.
    scheduleCell->userInteractionEnabled = false;
    addSubview(scheduleCell);
}

void TeacherScheduleView::setData(const Ref<TeacherModel>& teacher) {
    if (!teacher) return;
    data = teacher;
    scheduleCell->setDic(teacher->busy_date);
}
