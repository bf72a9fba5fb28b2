#pragma once
// One category page of the live-course list: recommended live courses as course cards, with
// pull-to-refresh, load-more and a back-to-top button. Every page sends the same request; it
// carries no category, so a load-more adds only the courses not listed yet.

#include "live/LiveCourseListPage.h"

class LocalCourseTypeViewController : public LiveCourseListPage {
public:
    // The city the recommendations are asked for.
    static constexpr const char* kCityID = "12213";
    static constexpr double kRowHeight = 100;

    LocalCourseTypeViewController()
        : LiveCourseListPage(ListStyle{.tableStyle = UITableViewStylePlain,
                                       .reuseIdentifier = "localCourseTableViewCell",
                                       .rowHeight = 0,
                                       .skipsListedCourses = true,
                                       .loadingAboveView = true}) {}

    void viewDidLoad() override;

protected:
    APIOperation sendListRequest(Reply reply, Failure failure) override;
    Ref<UITableViewCell> makeCourseCell(const std::string& reuseIdentifier) override;
    void showCourse(const Ref<UITableViewCell>& cell, const Ref<ClassCourseListModel>& course) override;
    double courseHeight(const Ref<ClassCourseListModel>& course) override;
};
