#pragma once
// What the teacher and course filter bars share: four buttons (subject, area, sort, advanced),
// one pop-up per button made on its first tap, contents that edit the set's own items, the
// advanced panel on copies, and the titles and defaults filled from the page's option lists.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/SubjectModel.h"
#include "search/filterbar/FilterButton.h"
#include "search/filterbar/FilterSet.h"
#include "search/filterbar/SearchFilterOptionModel.h"
#include "search/filterbar/SearchFilterPopupController.h"
#include "search/filterbar/SearchFilterViewController.h"

class SearchSubjectFilterContentViewController;
class SearchNearFilterContentViewController;
class SearchOptionFilterContentViewController;
class SearchHighFilterContentViewController;

using SearchFilterOptions = std::vector<Ref<SearchFilterOptionModel>>;
using SearchSubjectOptions = std::vector<Ref<SubjectModel>>;

class SearchFilterButtonsViewController : public SearchFilterViewController, public SearchFilterPopupControllerDelegate {
public:
    static constexpr CGFloat kBarHeight = 49;
    static constexpr const char* kAllSubjects = "全部科目";

    SearchFilterOptions nearbyOptions;
    SearchSubjectOptions subjectOptions;
    SearchFilterOptions sortOptions;
    Ref<FilterButton> subjectFilterBtn, nearFilterBtn, sortFilterBtn, filterBtn;
    Ref<SearchFilterPopupController> subjectPopupController, nearPopupController, sortPopupController, filterPopupController;

    void setDefaultFilterConditions(const Json& conditions);
    void setSubjectModel(const Ref<SubjectModel>& subject) override;
    // The lists as the search replies send them; a null list is a missing one.
    void updateWithNearbyOptions(const Json& nearby, const Json& subjects, const Json& sorts) override;
    virtual void updateWithNearbyOptions(const std::optional<SearchFilterOptions>& nearby,
                                         const std::optional<SearchSubjectOptions>& subjects,
                                         const std::optional<SearchFilterOptions>& sorts);
    Json searchFilterDictionary() const;
    // Drops the pop-ups at once and clears the set.
    virtual void reset();
    // Closes the pop-ups, animated, and drops them.
    void dismissAllPopup();

    void subjectBtnAction(const Ref<NSObject>& sender);
    void nearBtnAction(const Ref<NSObject>& sender);
    void sortBtnAction(const Ref<NSObject>& sender);
    void filterBtnAction(const Ref<NSObject>& sender);

    bool popupControllerShouldDismissPopover(const Ref<SearchFilterPopupController>& popup) override;

    void viewDidLoad() override;
    void setUpView() override;

protected:
    virtual Ref<FilterSet> filterSet() const = 0;
    virtual Ref<FilterItem> nearItem() const = 0;
    virtual Ref<FilterItem> subjectFilterItemOfSet() const = 0;
    virtual Ref<FilterItem> sortItem() const = 0;
    // The item that tells the panel what is searched.
    virtual Ref<FilterItem> panelCourseTypeItem() const = 0;
    virtual void setPanelOfSet(const Ref<UIViewController>& panel) = 0;
    virtual std::string initialSortTitle() const = 0;
    // The area taken while the area item has none.
    virtual Ref<SearchFilterOptionModel> defaultArea() const;
    // Run after the base update, before the defaults.
    virtual void layoutButtons(const std::optional<SearchFilterOptions>& nearby) { (void)nearby; }
    void dropPopups(bool animated);
    // The advanced panel, made on the first tap of "筛选", reporting its confirmed rows; and
    // the rows handed to it before every opening, giving its height.
    virtual Ref<UIViewController> makePanel(std::function<void(const std::vector<FilterElement>&)> confirmed);
    virtual double preparePanel(const Ref<UIViewController>& panel);

private:
    enum class Which { subject, near, sort, panel };
    void buttonAction(Which which);
    Ref<SearchFilterPopupController>& popupFor(Which which);
    void choiceMade(Which which, const Ref<FilterItem>& item);
    void panelConfirmed(const std::vector<FilterElement>& copies);

    Ref<SearchSubjectFilterContentViewController> subjectContent_;
    Ref<SearchNearFilterContentViewController> nearContent_;
    Ref<SearchOptionFilterContentViewController> sortContent_;
    Ref<UIViewController> panel_;
};

// "（智能范围）" taken out of an area's name for its button.
std::string searchAreaButtonTitle(const std::string& name);
