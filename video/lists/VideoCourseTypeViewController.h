#pragma once
// The video courses of one catalogue category, page by page from the course search, with
// load-more, the failed view and back-to-top. A row tap does nothing.

#include "app/Base/Model/MintorCategroyModel.h"
#include "video/lists/VideoCourseRowsViewController.h"

class VideoCourseTypeViewController : public VideoCourseRowsViewController {
public:
    static constexpr long kVideoCourseType = 4;

    Ref<MintorCategroyModel> type;
    void setType(const Ref<MintorCategroyModel>& category) { type = category; }

    void viewDidLoad() override;

protected:
    APIOperation sendRequest(NetToolSuccess success, VXCNFailureHandler failure) override;
    const char* listKey() const override { return "courde_list"; }
};
