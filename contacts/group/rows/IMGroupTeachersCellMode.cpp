/*
 * Lays out a course's teachers side by side in a horizontally scrolling strip. The cell makes one
 * fixed-width view per teacher at each bind and sizes the strip's content to hold them. Each of
 * those views builds its picture and labels once from its own width and is then filled from the
 * teacher's data.
 */
#include "contacts/group/rows/IMGroupTeachersCellMode.h"

#include "contacts/group/GroupPageLook.h"
#include "platform/uikit/text/UIFont.h"

using GroupPageLook::hex;

Ref<BaseModeCell> IMGroupTeachersCellMode::createModeCell() {
    return make<IMGroupTeachersCell>(UITableViewCellStyleDefault, getCellIdentifier());
}

void GroupTeacherView::didInit() {
    UIView::didInit();
    // The width is read here once and the subviews are placed from it, so the frame has to be
    // given at construction. At 80 points the picture starts at (80 − 36) / 2 = 22.
    const double w = frame().size.width;
    setBackgroundColor(UIColor::clearColor());
    faceImageView = make<UIImageView>(CGRect{(w - 36) / 2, 0, 36, 36});
    faceImageView->setClipsToBounds(true);
    faceImageView->layer()->cornerRadius = 2;
    faceImageView->layer()->borderWidth = 0.5;
    faceImageView->layer()->borderColor = hex("#f2f4f5");
    faceImageView->setBackgroundColor(UIColor::grayColor());
    addSubview(faceImageView);
    teacherNameL = make<UILabel>(CGRect{0, 42, w, 16});
    teacherNameL->setFont(UIFont::systemFontOfSize(15));
    teacherNameL->textColor = hex("#3c3d3d");
    teacherNameL->textAlignment = NSTextAlignmentCenter;
    addSubview(teacherNameL);
    teacherPositionL = make<UILabel>(CGRect{0, 65, w, 15});
    teacherPositionL->setFont(UIFont::systemFontOfSize(14));
    teacherPositionL->textColor = hex("#6d6e6e");
    teacherPositionL->textAlignment = NSTextAlignmentCenter;
    // The position is the same for every teacher, so setGroupTeacher does not touch it.
    teacherPositionL->setText("主讲老师");
    addSubview(teacherPositionL);
}

void GroupTeacherView::setGroupTeacher(const Ref<GroupTeacher>& teacher) {
    // A null teacher leaves the grey picture and an empty name, and its place in the strip is
    // still taken.
    if (!teacher) return;
    GroupPageLook::loadAvatar(faceImageView, teacher->avatar);
    teacherNameL->setText(teacher->user_name);
}

void IMGroupTeachersCell::didInit() {
    BaseModeCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::whiteColor());
}

// Created on first bind and then kept; only the teacher views inside it are replaced.
Ref<UIScrollView> IMGroupTeachersCell::scrollerView() {
    if (!scrollerView_) {
        scrollerView_ = make<UIScrollView>(CGRect{0, 0, GroupPageLook::screenWidth(), 110});
        scrollerView_->showsHorizontalScrollIndicator = false;
        contentView()->addSubview(scrollerView_);
    }
    return scrollerView_;
}

void IMGroupTeachersCell::setMyCellMode(const Ref<BaseCellMode>& m) {
    BaseModeCell::setMyCellMode(m);
    for (const auto& v : teacherViewArray) v->removeFromSuperview();
    teacherViewArray.clear();
    auto mode = std::dynamic_pointer_cast<IMGroupTeachersCellMode>(m);
    const double W = GroupPageLook::screenWidth();
    const size_t n = mode ? mode->teacherArray.size() : 0;
    // The content is at least as wide as the screen. At 320 points four teachers fill it exactly
    // and do not scroll, while five need 400.
    const double width = static_cast<double>(n) * 80 > W ? static_cast<double>(n) * 80 : W;
    scrollerView()->setContentSize({width, 110});
    // A reused cell may have been scrolled sideways for another row, so each bind starts again at
    // the first teacher.
    scrollerView()->setContentOffset({0, 0});
    for (size_t i = 0; i < n; ++i) {
        auto view = make<GroupTeacherView>(CGRect{static_cast<double>(i) * 80, 15, 80, 80});
        view->setGroupTeacher(mode->teacherArray[i]);
        scrollerView()->addSubview(view);
        teacherViewArray.push_back(view);
    }
}
