#pragma once
// The forum messages page, as far as the forum's links and the home's bar open it. Its lists
// and switches come with the personal pages.

#include "ui/base/BaseViewController.h"

class BBSMessagesViewController : public BaseViewController {
public:
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        setTitle("消息");
    }
};
