/*
 * Adapts the one-to-one purchase form to take its courses, packages and product address from
 * teacherModel, and to sit below other bars on a page. The inherited form does the work and
 * reaches this record through the overridden hooks, while layoutForm moves the table and the
 * bottom bar into a container of their own. Without a teacherModel the form has no courses, no
 * packages and no product address.
 */
#include "order/buy/ReserveLessonOne2OneViewController.h"

#include "app/Base/Model/CourseModel.h"
#include "order/OrderColors.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr CGFloat kNavigationBar = 64, kSegmentBar = 48, kBottomBar = 44;
}

void ReserveLessonOne2OneViewController::viewDidLoad() {
    BuyOne2OneLessonViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
}

void ReserveLessonOne2OneViewController::layoutForm() {
    const CGFloat width = view()->bounds().size.width;
    // The height comes from the screen, not from the view: on a 667-point screen with isTwoType
    // set it is 667 - 64 - 48 = 555, so the table gets 511 and the bar starts at 511.
    const CGFloat height = UIScreen::mainScreen()->bounds().size.height - kNavigationBar - (isTwoType ? kSegmentBar : 0);
    contentView = make<UIView>(CGRectMake(0, 0, width, height));
    contentView->setBackgroundColor(orderRGB(235, 235, 237));
    view()->addSubview(contentView);
    // The table moves into contentView so that its frame and the bar's are measured from the same
    // origin.
    tableView->removeFromSuperview();
    tableView->setFrame(CGRectMake(0, 0, width, height - kBottomBar));
    tableView->bounces = false;
    contentView->addSubview(tableView);
    setUpBottomView(contentView, CGRectMake(0, height - kBottomBar, width, kBottomBar));
}

// Falls back to the page's view until layoutForm has made the container.
Ref<UIView> ReserveLessonOne2OneViewController::formView() { return contentView ? contentView : view(); }

Ref<CourseModel> ReserveLessonOne2OneViewController::chosenCourse() const {
    const auto index = courseIndex();
    // The index is checked against the present list, so a choice beyond its end gives null.
    if (!index || !teacherModel || *index >= teacherModel->courses.size()) return nullptr;
    return teacherModel->courses[*index];
}

size_t ReserveLessonOne2OneViewController::courseCount() const { return teacherModel ? teacherModel->courses.size() : 0; }
// This and the other getters by index do no checks: the index must be below courseCount(), which
// is 0 without a teacherModel. A missing text becomes an empty string.
std::string ReserveLessonOne2OneViewController::courseTitle(size_t index) const {
    return teacherModel->courses[index]->subject_all_name.value_or("");
}
std::string ReserveLessonOne2OneViewController::courseLineName(size_t index) const {
    return teacherModel->courses[index]->name.value_or("");
}
Json ReserveLessonOne2OneViewController::coursePrices(size_t index) const { return teacherModel->courses[index]->price; }
std::string ReserveLessonOne2OneViewController::courseNumber(size_t index) const {
    return teacherModel->courses[index]->course_id.value_or("");
}
std::vector<Ref<ComboesModel>> ReserveLessonOne2OneViewController::packages() const {
    return teacherModel ? teacherModel->comboes : std::vector<Ref<ComboesModel>>{};
}
std::optional<std::string> ReserveLessonOne2OneViewController::productUrl() const {
    return teacherModel ? teacherModel->product_detail_url : std::nullopt;
}
// A negative row counts as past the list: the form starts on the first course.
unsigned long ReserveLessonOne2OneViewController::startCourseIndex() const {
    // With three courses, row -1 gives 3, one past the last index, while row 1 stays 1.
    return row < 0 ? static_cast<unsigned long>(courseCount()) : static_cast<unsigned long>(row);
}
Ref<UIColor> ReserveLessonOne2OneViewController::totalAmountColor() const { return UIColor::colorWithRed(1.0, 0.5, 0.0, 1); }
