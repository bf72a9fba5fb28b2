// The teacher and course filter bars: what differs between them.
#include "search/filterbar/SearchCourseFilterViewController.h"
#include "search/filterbar/SearchTeacherFilterViewController.h"

SearchTeacherFilterViewController::SearchTeacherFilterViewController() : teacherFilter(make<SearchTeacherFilter>()) {}

// A fresh item on each call, not one of the set's, so nothing done to it can reach the teacher
// filters.
Ref<FilterItem> SearchTeacherFilterViewController::panelCourseTypeItem() const {
    auto item = make<FilterItem>();
    item->setValue(5);
    return item;
}

SearchCourseFilterViewController::SearchCourseFilterViewController() : courseFilter(make<SearchCourseFilter>()) {}

void SearchCourseFilterViewController::setUpView() {
    SearchFilterButtonsViewController::setUpView();
    const CGRect b = view()->bounds();
    // The base has added the buttons by now, so the line lies over them. In a bar 49 high it
    // starts at 48.5, and the flexible top margin keeps it at the bottom edge.
    bottomLine = make<UIView>(CGRectMake(0, b.size.height - 0.5, b.size.width, 0.5));
    bottomLine->setBackgroundColor(UIColor::colorWithRed(229 / 255.0, 229 / 255.0, 229 / 255.0, 1));
    bottomLine->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
    view()->addSubview(bottomLine);
}

// Unlike the base version, a first area without sub-areas gives no default instead of the area
// itself.
Ref<SearchFilterOptionModel> SearchCourseFilterViewController::defaultArea() const {
    if (nearbyOptions.empty() || !nearbyOptions.front() || nearbyOptions.front()->items.empty()) return nullptr;
    return nearbyOptions.front()->items.front();
}

void SearchCourseFilterViewController::layoutButtons(const std::optional<SearchFilterOptions>& nearby) {
    const long t = courseFilter->courseTypeFilterItem->value().integerValue();
    const CGRect b = view()->bounds();
    // A missing list still leaves room for the area button; a list that is present but empty hides
    // it.
    const bool withArea = (t == 1 || t == 2) && (!nearby || !nearby->empty());
    const CGFloat w = b.size.width / (withArea ? 4 : 3);
    nearFilterBtn->setHidden(!withArea);
    subjectFilterBtn->setFrame(CGRectMake(0, 0, w, b.size.height));
    // The area button keeps its quarter from setUpView. In a bar 320 wide, sort starts at 160 with
    // the area button; without it each button is 106.67 wide and sort starts there.
    const CGFloat sortX = withArea ? CGRectGetMaxX(nearFilterBtn->frame()) : CGRectGetMaxX(subjectFilterBtn->frame());
    sortFilterBtn->setFrame(CGRectMake(sortX, 0, w, b.size.height));
    filterBtn->setFrame(CGRectMake(CGRectGetMaxX(sortFilterBtn->frame()), 0, w, b.size.height));
}

void SearchCourseFilterViewController::reset() {
    // Pop-ups go first, so none stays open over the lists and items cleared below.
    dropPopups(false);
    setSubjectModel(nullptr);
    nearbyOptions.clear();
    subjectOptions.clear();
    sortOptions.clear();
    courseFilter->reset();
}
