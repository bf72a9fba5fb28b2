/*
 * Sets up the shared course list page for the catalogue's rows: the constructor passes a fixed
 * configuration, and two overrides make a cell and hand it its course.
 */
#include "video/lists/VideoCourseRowsViewController.h"

#include "video/lists/VideoCourseTableViewCell.h"

// A subclass chooses only the table style, the reply's list key and whether the list refreshes.
// The row height is asked for with a null model because it applies to all rows.
VideoCourseRowsViewController::VideoCourseRowsViewController(UITableViewStyle tableStyle, const char* listKey, bool refreshes)
    : LiveCourseListPage({.tableStyle = tableStyle,
                          .reuseIdentifier = VideoCourseTableViewCell::kReuseIdentifier,
                          .rowHeight = VideoCourseTableViewCell::heightForVideoModel(nullptr),
                          .listKey = listKey,
                          .refreshes = refreshes,
                          .skipsListedCourses = true,
                          .loadingAboveView = true}) {}

Ref<UITableViewCell> VideoCourseRowsViewController::makeCourseCell(const std::string& reuseIdentifier) {
    return make<VideoCourseTableViewCell>(UITableViewCellStyleDefault, reuseIdentifier);
}

void VideoCourseRowsViewController::showCourse(const Ref<UITableViewCell>& cell, const Ref<ClassCourseListModel>& course) {
    // A cell of another type fails the cast and is left unchanged.
    if (auto row = std::dynamic_pointer_cast<VideoCourseTableViewCell>(cell)) row->setVideoModel(course);
}
