#include "home/CategoriesViewController.h"

void CategoriesViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("科目");
}
