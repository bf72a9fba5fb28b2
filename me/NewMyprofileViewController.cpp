#include "me/NewMyprofileViewController.h"

void NewMyprofileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("我的");
}
