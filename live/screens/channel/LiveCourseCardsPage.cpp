/*
 * Supplies the card cells for the rows of a live channel list: one method creates a cell, one
 * fills it and one gives its height, and all three rely on LiveCourseTableViewCell.
 */
#include "live/screens/channel/LiveCourseCardsPage.h"

#include "live/screens/channel/LiveCourseTableViewCell.h"

Ref<UITableViewCell> LiveCourseCardsPage::makeCourseCell(const std::string& reuseIdentifier) {
    return make<LiveCourseTableViewCell>(UITableViewCellStyleDefault, reuseIdentifier);
}

void LiveCourseCardsPage::showCourse(const Ref<UITableViewCell>& cell, const Ref<ClassCourseListModel>& course) {
    auto card = std::dynamic_pointer_cast<LiveCourseTableViewCell>(cell);
    // A cell of another class is left unfilled.
    if (!card) return;
    card->setData(course);
    // The flag is set to true here but not back to false, so a cell should stay with pages of one
    // kind.
    if (showsClassType_) card->setIsShowClassType(true);
}

double LiveCourseCardsPage::courseHeight(const Ref<ClassCourseListModel>& course) {
    return LiveCourseTableViewCell::heightForCourseModel(course);
}
