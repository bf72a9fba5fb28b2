#include "search/panels/SearchNearFilterContentViewController.h"

#include "platform/uikit/bars/UINavigationBar.h"
#include "search/filterbar/SearchFilterPopupController.h"
#include "search/panels/SearchSubjectFilterContentViewController.h"
#include "search/filterbar/SearchPickerChoice.h"

double SearchNearFilterContentViewController::heightForContentView() {
    auto parent = parentViewController();
    const double page = parent ? parent->view()->frame().size.height : 0;
    return searchPickerPopupHeight(nearOptions.size(), page);
}

void SearchNearFilterContentViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    contentView = make<nearClassCategoryView>(view()->bounds());
    contentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    contentView->delegate = weakSelf<SearchNearFilterContentViewController>();
    contentView->setDataArray(nearOptions);
    view()->addSubview(contentView);
}

void SearchNearFilterContentViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!contentView) return;
    contentView->setDataArray(nearOptions);
    contentView->setSubject(filterItem ? filterItem->displayValue.value_or("") : "");
}

void SearchNearFilterContentViewController::subjectPressed(const Ref<SearchFilterOptionModel>& option) {
    if (!option) return;
    auto keep = self<SearchNearFilterContentViewController>();
    writeOptionChoice(filterItem, *option);
    if (didFilterChangeBlock) didFilterChangeBlock(filterItem);
    if (auto popup = UIViewController_popupController::popupController(keep)) popup->dismissPopupAnimated(true);
}
