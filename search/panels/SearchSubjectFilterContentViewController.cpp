/*
 * Shows the subject picker in a filter bar's pop-up and works out that pop-up's height. The list
 * goes to the picker on loading and again at each appearance, followed by the id read from the
 * bar's item. A tap comes back through the delegate, is written into that item, reported through
 * the block and then closes the pop-up.
 */
#include "search/panels/SearchSubjectFilterContentViewController.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/bars/UINavigationBar.h"
#include "search/filterbar/SearchFilterPopupController.h"
#include "search/cards/SearchScale.h"
#include "search/filterbar/SearchPickerChoice.h"

double searchPickerPopupHeight(size_t entries, double pageHeight) {
    const double row = CategoryColumnsView::kLeftRowHeight;
    const double wanted = entries >= 5 ? row * static_cast<double>(entries) : 5 * row;
    // Seven entries want 308 points; with 250 points of room five whole rows fit, so the result is
    // 220.
    const double room = std::floor(searchFilterPopupRoom(pageHeight) / row) * row;
    return std::max(0.0, std::min(wanted, room));
}

double SearchSubjectFilterContentViewController::heightForContentView() {
    auto parent = parentViewController();
    const double page = parent ? parent->view()->frame().size.height : 0;
    return searchPickerPopupHeight(subjects.size(), page);
}

void SearchSubjectFilterContentViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    contentView = make<NewClassCategoryView>(view()->bounds());
    contentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    contentView->delegate = weakSelf<SearchSubjectFilterContentViewController>();
    contentView->setCategorysArr(subjects);
    view()->addSubview(contentView);
}

void SearchSubjectFilterContentViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!contentView) return;
    contentView->setCategorysArr(subjects);
    // Must follow setCategorysArr, which puts the selection back on the first subject.
    contentView->setSubject_id(filterItem ? filterItem->value().integerValue() : 0);
}

void SearchSubjectFilterContentViewController::subjectPressed(const Ref<SubjectModel>& subject) {
    if (!subject) return;
    // Keeps this page alive should the block or the dismissal drop its last owner.
    auto keep = self<SearchSubjectFilterContentViewController>();
    writeSubjectChoice(filterItem, *subject);
    if (didFilterChangeBlock) didFilterChangeBlock(filterItem);
    if (auto popup = UIViewController_popupController::popupController(keep)) popup->dismissPopupAnimated(true);
}
