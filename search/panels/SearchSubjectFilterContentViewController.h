#pragma once
// The subject pop-up of the filter bars: the two-column subject picker; a choice writes the
// subject into the bar's item and closes the pop-up.

#include <functional>
#include <vector>

#include "app/Base/Model/SubjectModel.h"
#include "search/pickers/NewClassCategoryView.h"
#include "search/filters/FilterItem.h"
#include "ui/base/screens/BaseViewController.h"

class SearchSubjectFilterContentViewController : public BaseViewController, public NewClassCategoryViewDelegate {
public:
    SearchSubjectFilterContentViewController() = default;
    explicit SearchSubjectFilterContentViewController(std::vector<Ref<SubjectModel>> list) : subjects(std::move(list)) {}

    std::vector<Ref<SubjectModel>> subjects;
    Ref<FilterItem> filterItem;
    std::function<void(const Ref<FilterItem>&)> didFilterChangeBlock;
    Ref<NewClassCategoryView> contentView;

    void setSubjects(std::vector<Ref<SubjectModel>> list) { subjects = std::move(list); }
    void setFilterItem(const Ref<FilterItem>& item) { filterItem = item; }
    void setDidFilterChangeBlock(std::function<void(const Ref<FilterItem>&)> block) { didFilterChangeBlock = std::move(block); }
    // Whole 44-point rows: five, or one per top-level subject from five on, within the page's room.
    double heightForContentView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void subjectPressed(const Ref<SubjectModel>& subject) override;
};

// The height of a two-column picker pop-up with `entries` top-level rows on a page `pageHeight` high.
double searchPickerPopupHeight(size_t entries, double pageHeight);
