#include "home/HomeViewController.h"

void HomeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("首页");
}

void HomeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!needRefresh_) return;
    needRefresh_ = false;
    requestServer();
}
