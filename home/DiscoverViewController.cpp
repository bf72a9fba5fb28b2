#include "home/DiscoverViewController.h"

void DiscoverViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("发现");
}
