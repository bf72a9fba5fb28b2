#pragma once
// "科目": the subject picker as a page of its own, for the course lists' advanced rows. It asks
// the server for the subjects of its keyword; a choice writes the subject into the item it was
// given and goes back one page.

#include <string>

#include "search/pickers/NewClassCategoryView.h"
#include "search/filters/FilterItem.h"
#include "ui/base/screens/BaseViewController.h"

class SearchCourseSubjectsViewController : public BaseViewController, public NewClassCategoryViewDelegate {
public:
    Ref<FilterItem> filterItem;
    std::string keyword;
    Ref<NewClassCategoryView> contentView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void subjectPressed(const Ref<SubjectModel>& subject) override;

private:
    void showChosen();
};
