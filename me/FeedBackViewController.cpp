/*
 * Sets the page's title once the base class has loaded.
 */
#include "me/FeedBackViewController.h"

void FeedBackViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("帮助与反馈");
}
