#pragma once
// "所在区域": the area picker as a page of its own, for the course lists' advanced rows. It asks
// the server for the business areas of its keyword; a choice writes the area into the item it
// was given and goes back one page.

#include <string>

#include "search/filters/FilterItem.h"
#include "search/pickers/nearClassCategoryView.h"
#include "ui/base/screens/BaseViewController.h"

class SearchCourseNearViewController : public BaseViewController, public nearClassCategoryViewDelegate {
public:
    Ref<FilterItem> filterItem;
    std::string keyword;
    Ref<nearClassCategoryView> contentView;

    void viewDidLoad() override;
    void subjectPressed(const Ref<SearchFilterOptionModel>& option) override;
};
