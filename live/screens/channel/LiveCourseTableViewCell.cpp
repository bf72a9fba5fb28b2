/*
 * Wraps a live-course card in a table row, passes the course and the class-type switch on to it,
 * and answers row heights without needing a cell.
 */
#include "live/screens/channel/LiveCourseTableViewCell.h"

#include "live/screens/channel/LiveCourseContentView.h"

void LiveCourseTableViewCell::didInit() {
    UITableViewCell::didInit();
    auto b = contentView()->bounds();
    cellContentView = make<LiveCourseContentView>(CGRect{0, kCardTop, b.size.width, b.size.height - kCardTop});
    // Both sizes are flexible, so the card grows with the row while the gap above it stays the
    // same.
    cellContentView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    cellContentView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(cellContentView);
}

void LiveCourseTableViewCell::setData(const Ref<ClassCourseListModel>& course) { cellContentView->setCourse(course); }

void LiveCourseTableViewCell::setIsShowClassType(bool show) {
    isShowClassType = show;
    cellContentView->setIsShowClassType(show);
}

double LiveCourseTableViewCell::heightForCourseModel(const Ref<ClassCourseListModel>& course) {
    return LiveCourseContentView::heightForCourse(course);
}
