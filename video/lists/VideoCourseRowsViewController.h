#pragma once
// What the video course lists by category and the hot list add to the course list page: the
// catalogue's 100-point course rows, the loading indicator above the page, a course listed once
// however often its page is asked for. A subclass sends its request and names the reply's list.

#include "live/LiveCourseListPage.h"

class VideoCourseRowsViewController : public LiveCourseListPage {
protected:
    VideoCourseRowsViewController(UITableViewStyle tableStyle, const char* listKey, bool refreshes);

    Ref<UITableViewCell> makeCourseCell(const std::string& reuseIdentifier) override;
    void showCourse(const Ref<UITableViewCell>& cell, const Ref<ClassCourseListModel>& course) override;
};
