#pragma once
// The reply page of one floor of a thread, as far as the forum's links open it: the floor's
// post id is set before it is shown. Its replies list comes with the thread screens.

#include <cstdint>
#include <string>

#include "platform/uikit/NSIndexPath.h"

#include "ui/base/BaseViewController.h"

class BBSCommentViewController : public BaseViewController {
public:
    int64_t postsid = 0;
    // Opened to answer: the answered name and reply (0: the floor itself), and the floor's row.
    bool isShowInputView = false;
    std::string commentName;
    int64_t commentid = 0;
    NSIndexPath indexPath{0, 0};
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        setTitle("回复详情");
    }
};
