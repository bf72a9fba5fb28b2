/*
 * Lets a subclass build its subviews once the platform's own initialisation has finished.
 */
#include "ui/base/BaseTableViewCell.h"

void BaseTableViewCell::didInit() {
    UITableViewCell::didInit();
    setUpView();
}
