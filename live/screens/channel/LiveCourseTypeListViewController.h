#pragma once
// The channel's page of one subject (categories tagged 1): the live courses the course search
// finds for the category's subject near the student's city and place, paged by cursor, with
// pull-down, load-more and a back-to-top button.

#include "live/screens/channel/LiveCourseCardsPage.h"

class LiveCourseTypeListViewController : public LiveCourseCardsPage {
public:
    // The course search's type of live courses.
    static constexpr long kLiveCourseType = 4;

    LiveCourseTypeListViewController() : LiveCourseCardsPage(ListStyle{}, false) {}
    void viewDidLoad() override;

protected:
    APIOperation sendListRequest(Reply reply, Failure failure) override;
};
