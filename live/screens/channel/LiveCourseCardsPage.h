#pragma once
// A live channel page whose rows are live-course cards (90 points each; the page may give its
// rows more), with or without their class-type labels.

#include "live/LiveCourseListPage.h"

class LiveCourseCardsPage : public LiveCourseListPage {
protected:
    LiveCourseCardsPage(ListStyle style, bool showsClassType) : LiveCourseListPage(style), showsClassType_(showsClassType) {}

    Ref<UITableViewCell> makeCourseCell(const std::string& reuseIdentifier) override;
    void showCourse(const Ref<UITableViewCell>& cell, const Ref<ClassCourseListModel>& course) override;
    double courseHeight(const Ref<ClassCourseListModel>& course) override;

private:
    bool showsClassType_;
};
