#pragma once
// The video courses of one catalogue category, page by page from the course search, with
// load-more, the failed view and back-to-top. A row tap does nothing.

#include "video/lists/VideoCourseRowsViewController.h"

class VideoCourseTypeViewController : public VideoCourseRowsViewController {
public:
    static constexpr long kVideoCourseType = 4;

    VideoCourseTypeViewController() : VideoCourseRowsViewController(UITableViewStyleGrouped, "courde_list", false) {}
    void viewDidLoad() override;

protected:
    APIOperation sendListRequest(Reply reply, Failure failure) override;
};
