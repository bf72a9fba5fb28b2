#pragma once
// The "1对1课程" tab of the buy-lessons page: the one-to-one lesson-hours form fed from the
// teacher record (its courses, packages and product page), laid out below the page's bars
// with its bottom bar under the table.

#include "app/Base/Model/TeacherModel.h"
#include "order/buy/BuyOne2OneLessonViewController.h"

class ReserveLessonOne2OneViewController : public BuyOne2OneLessonViewController {
public:
    Ref<TeacherModel> teacherModel;
    long row = 0;
    bool isTwoType = false;
    Ref<UIView> contentView;

    void viewDidLoad() override;
    Ref<CourseModel> chosenCourse() const;

protected:
    size_t courseCount() const override;
    std::string courseTitle(size_t index) const override;
    std::string courseLineName(size_t index) const override;
    Json coursePrices(size_t index) const override;
    std::string courseNumber(size_t index) const override;
    std::vector<Ref<ComboesModel>> packages() const override;
    std::optional<std::string> productUrl() const override;
    unsigned long startCourseIndex() const override;
    Ref<UIColor> totalAmountColor() const override;
    Ref<UIView> formView() override;
    void layoutForm() override;
};
