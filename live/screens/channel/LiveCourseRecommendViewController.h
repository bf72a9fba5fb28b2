#pragma once
// The channel's recommendation page (categories tagged 2): recommended live courses with their
// class-type labels, pull-down, load-more and a back-to-top button. The request carries only the
// city, so a load-more asks again and appends only the courses not listed yet.

#include "live/screens/channel/LiveCourseCardsPage.h"

class LiveCourseRecommendViewController : public LiveCourseCardsPage {
public:
    // The city the recommendations are asked for.
    static constexpr const char* kCityID = "12213";

    LiveCourseRecommendViewController() : LiveCourseCardsPage(ListStyle{.skipsListedCourses = true}, true) {}
    void viewDidLoad() override;

protected:
    APIOperation sendListRequest(Reply reply, Failure failure) override;
};
