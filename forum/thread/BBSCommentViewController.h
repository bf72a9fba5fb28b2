#pragma once
// The reply page of one floor of a thread, as far as the forum's links open it: the floor's
// post id is set before it is shown. Its replies list comes with the thread screens.

#include <cstdint>

#include "ui/base/BaseViewController.h"

class BBSCommentViewController : public BaseViewController {
public:
    int64_t postsid = 0;
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        setTitle("回复详情");
    }
};
