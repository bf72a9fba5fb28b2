/*
 * Wraps a course card in a table row: didInit builds the card once, and setData then refills it
 * for whatever course the row shows.
 */
#include "course/lists/LocalCourseTableViewCell.h"

#include "live/LocalCourseContentView.h"

void LocalCourseTableViewCell::didInit() {
    UITableViewCell::didInit();
    auto b = contentView()->bounds();
    // In a content view 100 points high the card gets y 10 and height 90; the flexible mask keeps
    // that gap when the row is resized.
    cellContentView = make<LocalCourseContentView>(CGRect{0, kCardTop, b.size.width, b.size.height - kCardTop});
    cellContentView->setBackgroundColor(UIColor::whiteColor());
    cellContentView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    contentView()->addSubview(cellContentView);
}

void LocalCourseTableViewCell::setData(const Ref<ClassCourseListModel>& data) {
    data_ = data;
    cellContentView->setCourse(data);
}

double LocalCourseTableViewCell::heightForCourseModel(const Ref<ClassCourseListModel>& course) {
    return LocalCourseContentView::heightForCourse(course);
}
