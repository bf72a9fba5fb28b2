/*
 * Keeps the filter names and an item area that leaves kFilterRoom free on the right.
 */
#include "course/classes/ClassCourseGeneralFilterView.h"

#include <algorithm>

void ClassCourseGeneralFilterView::didInit() {
    UIView::didInit();
    addSubview(itemView());
}

Ref<UIView> ClassCourseGeneralFilterView::itemView() {
    // The loop runs over a copy, since removing a view changes the subview list.
    if (itemView_)
        for (const auto& sub : std::vector<Ref<UIView>>(itemView_->subviews())) sub->removeFromSuperview();
    auto b = bounds();
    // A 320 point bar gives 220; one under 100 gives 0, not a negative width.
    itemView_ = make<UIView>(CGRect{0, 0, std::max(0.0, b.size.width - kFilterRoom), b.size.height});
    return itemView_;
}

void ClassCourseGeneralFilterView::setNameArray(const std::vector<std::string>& names) {
    nameArray_ = names;
    setUpItems();
}

// The items are not drawn yet: the names are only visited.
void ClassCourseGeneralFilterView::setUpItems() {
    for (const auto& name : nameArray_) (void)name;
}
