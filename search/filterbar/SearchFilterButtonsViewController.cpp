/*
 * Runs a bar of four buttons over a filter set, with the pop-ups that edit it. The buttons are
 * created with the view, so setting the subject or the option lists loads the view first. A tap
 * builds or reuses a pop-up, hands it the current items and options and presents it above the bar.
 * A choice comes back through a weak closure, updates a button title and is passed on to the
 * owner. The panel's copies reach the set only on confirmation. A closing pop-up asks the bar
 * through its delegate, and that call returns the button to its normal look.
 */
#include "search/filterbar/SearchFilterButtonsViewController.h"

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/UIScreen.h"
#include "search/panels/SearchHighFilterContentViewController.h"
#include "search/panels/SearchNearFilterContentViewController.h"
#include "search/panels/SearchOptionFilterContentViewController.h"
#include "search/panels/SearchSubjectFilterContentViewController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UIView+Borders.h"

using namespace UIColor_VXCommon;

namespace {

// The brackets are full-width characters, so a name with plain ASCII brackets is left as it is.
constexpr const char* kSmartRange = "（智能范围）";

bool isBlank(const std::optional<std::string>& text) {
    return !text || NSString_stringByTrimmingCharactersInSet(*text, NSCharacterSet::whitespaceAndNewlineCharacterSet()).empty();
}

template <class Model> std::optional<std::vector<Ref<Model>>> modelsOf(const Json& list) {
    // Anything but an array counts as missing, while [] gives a present, empty list. layoutButtons
    // receives this difference, and the course bar decides by it whether the area button shows.
    if (!list.is_array()) return std::nullopt;
    return Model::initWithNSArrayDic(list);
}

}  // namespace

std::string searchAreaButtonTitle(const std::string& name) {
    std::string title = name;
    const std::string cut = kSmartRange;
    // Each search starts again from the front, so a mark formed by joining the text around an
    // earlier cut goes too. The title shrinks every round, which ends the loop.
    for (size_t at = title.find(cut); at != std::string::npos; at = title.find(cut)) title.erase(at, cut.size());
    return title;
}

void SearchFilterButtonsViewController::viewDidLoad() {
    SearchFilterViewController::viewDidLoad();
    // A strip, not a screen: no top bar of its own over the buttons.
    if (customNavBar) customNavBar->setHidden(true);
    // Virtual, so a derived bar adds its own views here. From this point on the four button
    // members are set.
    setUpView();
}

void SearchFilterButtonsViewController::setUpView() {
    auto bar = view();
    bar->setBackgroundColor(vx_grey_700());
    const CGRect b = bar->bounds();
    const CGFloat quarter = b.size.width / 4;
    struct Spec {
        Ref<FilterButton>* button;
        std::string title, image;
        void (SearchFilterButtonsViewController::*action)(const Ref<NSObject>&);
    };
    // The order is the order on screen, left to right. Each entry points at the member to fill, so
    // one loop both builds the buttons and stores them.
    const Spec specs[] = {
        {&subjectFilterBtn, kAllSubjects, "ic_search_subjects_n", &SearchFilterButtonsViewController::subjectBtnAction},
        {&nearFilterBtn, "附近", "ic_search_near_n", &SearchFilterButtonsViewController::nearBtnAction},
        {&sortFilterBtn, initialSortTitle(), "ic_search_sort_n", &SearchFilterButtonsViewController::sortBtnAction},
        {&filterBtn, "筛选", "ic_search_screen_n", &SearchFilterButtonsViewController::filterBtnAction},
    };
    auto me = self<SearchFilterButtonsViewController>();
    CGFloat x = 0;
    for (size_t i = 0; i < 4; ++i) {
        auto button = make<FilterButton>(CGRectMake(x, 0, quarter, b.size.height), FilterButtonStyleIconTitle);
        button->autoresizingMask = UIViewAutoresizingFlexibleHeight;
        button->setContentLayout(FilterButtonContentLayoutIconAbove);
        auto image = UIImage::imageNamed(specs[i].image);
        // One image serves both states; selection shows through the darker background set below.
        button->setFilterNormalImage_SelectImage(image, image);
        button->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_700()), UIControlStateNormal);
        button->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_800()), UIControlStateSelected);
        button->setTitleNormalColor(UIColor::whiteColor());
        button->setTitleSelectedColor(UIColor::whiteColor());
        button->setIconSize(CGSizeMake(22, 22));
        button->setFilterTypeKindName(specs[i].title);
        // Borders separate neighbours, so the last button has none.
        if (i < 3) UIView_Borders::addRightBorderWithWidth(button, 1 / UIScreen::mainScreen()->scale(), vx_grey_800(), 0, 8, 10);
        button->addTarget(me, specs[i].action, UIControlEventValueChanged);
        bar->addSubview(button);
        *specs[i].button = button;
        // The next button starts where this one ends: in a bar 320 wide they stand at 0, 80, 160
        // and 240.
        x = CGRectGetMaxX(button->frame());
    }
    filterBtn->tag = 22;
}

// --- set-up by the page

void SearchFilterButtonsViewController::setDefaultFilterConditions(const Json& conditions) {
    // Only the set changes here. Button titles are not touched; the subject title follows when the
    // option lists are next applied.
    filterSet()->updateWithDictinary(conditions);
}

void SearchFilterButtonsViewController::setSubjectModel(const Ref<SubjectModel>& subject) {
    filterSet()->updateWithSubjectModel(subject);
    // Without a loaded view there is no button to name, and the title would be written through a
    // null pointer.
    if (!subjectFilterBtn) (void)view();
    const std::string name = subject ? subject->name.value_or("") : "";
    // No subject, an unnamed one and "全部" all show as "全部科目", so the button does not end up blank.
    subjectFilterBtn->setFilterTypeKindName(name.empty() || name == "全部" ? kAllSubjects : name);
}

void SearchFilterButtonsViewController::updateWithNearbyOptions(const Json& nearby, const Json& subjects, const Json& sorts) {
    updateWithNearbyOptions(modelsOf<SearchFilterOptionModel>(nearby), modelsOf<SubjectModel>(subjects),
                            modelsOf<SearchFilterOptionModel>(sorts));
}

// Takes the first sub-area of the first area, or that area itself when it has no sub-areas. An
// empty list or a null first entry gives no default.
Ref<SearchFilterOptionModel> SearchFilterButtonsViewController::defaultArea() const {
    if (nearbyOptions.empty() || !nearbyOptions.front()) return nullptr;
    auto& first = nearbyOptions.front();
    return first->items.empty() ? first : first->items.front();
}

void SearchFilterButtonsViewController::updateWithNearbyOptions(const std::optional<SearchFilterOptions>& nearby,
                                                                const std::optional<SearchSubjectOptions>& subjects,
                                                                const std::optional<SearchFilterOptions>& sorts) {
    (void)view();
    // Named with its class so that the base version runs. An unqualified call would reach the Json
    // override above, which calls this function again without end.
    SearchFilterViewController::updateWithNearbyOptions(Json(), Json(), Json());
    // Takes the optional itself, because the next line turns a missing list into an empty one and
    // the difference is lost.
    layoutButtons(nearby);

    nearbyOptions = nearby.value_or(SearchFilterOptions{});
    auto near = nearItem();
    // Only an item without a value takes the default, so an area already chosen survives later
    // replies together with its title. A default area without an id leaves the value at none, and
    // the next update applies the default again.
    if (auto area = defaultArea(); area && near && near->value().isNone()) {
        near->setValue(area->ID ? FilterValue(*area->ID) : FilterValue());
        near->displayValue = area->name;
        nearFilterBtn->setFilterTypeKindName(searchAreaButtonTitle(area->name.value_or("")));
    }

    subjectOptions = subjects.value_or(SearchSubjectOptions{});
    auto subject = subjectFilterItemOfSet();
    // A subject value that reads as 0 counts as no subject, whatever display text the item still
    // holds.
    if (subject && subject->value().integerValue() != 0)
        subjectFilterBtn->setFilterTypeKindName(subject->displayValue.value_or(""));
    else subjectFilterBtn->setFilterTypeKindName(kAllSubjects);

    sortOptions = sorts.value_or(SearchFilterOptions{});
    auto sort = sortItem();
    // A sort item that already has a display text is left alone. A value without a text, as preset
    // conditions may leave it, is matched to an option to find its name: value "2" among ids "1",
    // "2" and "3" takes the second option's name.
    if (sort && isBlank(sort->displayValue) && !sortOptions.empty() && sortOptions.front()) {
        Ref<SearchFilterOptionModel> chosen;
        if (!sort->value().isNone())
            for (auto& option : sortOptions)
                if (option && option->ID && *option->ID == sort->value().stringValue()) {
                    chosen = option;
                    break;
                }
        // No value, or a value that matches no id, falls back to the first option, and its id then
        // replaces the old value.
        if (!chosen) chosen = sortOptions.front();
        sortFilterBtn->setFilterTypeKindName(chosen->name.value_or(""));
        sort->setValue(chosen->ID ? FilterValue(*chosen->ID) : FilterValue());
        sort->displayValue = chosen->name;
    }
}

Json SearchFilterButtonsViewController::searchFilterDictionary() const { return filterSet()->toDictinary(); }

// Closing must come before the members are cleared: the pop-up asks the delegate, which finds the
// button by comparing the pop-up with these members. After a reset nothing would match and the
// button would stay selected.
void SearchFilterButtonsViewController::dropPopups(bool animated) {
    for (auto* popup : {&subjectPopupController, &nearPopupController, &sortPopupController, &filterPopupController}) {
        if (*popup) {
            if (animated) (*popup)->dismissPopupAnimated(true);
            else if ((*popup)->isVisible()) {
                (*popup)->dismissPopupAnimated(false);
            }
        }
        // With an animated close the pop-up may die here while its views are still moving. The
        // animation holds those views itself and removes them at the end.
        popup->reset();
    }
    // The contents leave the page with their pop-ups; the next tap makes new ones.
    for (Ref<UIViewController> content : {Ref<UIViewController>(subjectContent_), Ref<UIViewController>(nearContent_),
                                          Ref<UIViewController>(sortContent_), Ref<UIViewController>(panel_)})
        if (content) content->removeFromParentViewController();
    subjectContent_.reset();
    nearContent_.reset();
    sortContent_.reset();
    panel_.reset();
}

void SearchFilterButtonsViewController::reset() {
    // Closes the editors before the items they work on are cleared.
    dropPopups(false);
    filterSet()->reset();
}

void SearchFilterButtonsViewController::dismissAllPopup() { dropPopups(true); }

// --- the buttons

void SearchFilterButtonsViewController::subjectBtnAction(const Ref<NSObject>&) { buttonAction(Which::subject); }
void SearchFilterButtonsViewController::nearBtnAction(const Ref<NSObject>&) { buttonAction(Which::near); }
void SearchFilterButtonsViewController::sortBtnAction(const Ref<NSObject>&) { buttonAction(Which::sort); }
void SearchFilterButtonsViewController::filterBtnAction(const Ref<NSObject>&) { buttonAction(Which::panel); }

// Returns the member itself, not a copy, so buttonAction can store a new pop-up through it and
// tell it from the others by address.
Ref<SearchFilterPopupController>& SearchFilterButtonsViewController::popupFor(Which which) {
    switch (which) {
        case Which::subject: return subjectPopupController;
        case Which::near: return nearPopupController;
        case Which::sort: return sortPopupController;
        case Which::panel: break;
    }
    return filterPopupController;
}

void SearchFilterButtonsViewController::buttonAction(Which which) {
    auto page = parentViewController();
    // The page hosts both the content controller and the pop-up's views, so a bar without a parent
    // has nowhere to open one.
    if (!page) return;
    auto me = self<SearchFilterButtonsViewController>();
    // The bar owns the contents and they store the closures, so a strong capture would form a
    // cycle that frees neither.
    Weak<SearchFilterButtonsViewController> weak = me;
    Ref<SearchFilterPopupController>& popup = popupFor(which);
    // Content and pop-up are built together and kept for later taps, until dropPopups clears both.
    if (!popup) {
        Ref<UIViewController> content;
        auto changed = [weak, which](const Ref<FilterItem>& item) {
            if (auto bar = weak.lock()) bar->choiceMade(which, item);
        };
        switch (which) {
            case Which::subject:
                subjectContent_ = make<SearchSubjectFilterContentViewController>();
                subjectContent_->setDidFilterChangeBlock(changed);
                content = subjectContent_;
                break;
            case Which::near:
                nearContent_ = make<SearchNearFilterContentViewController>();
                nearContent_->setDidFilterChangeBlock(changed);
                content = nearContent_;
                break;
            case Which::sort:
                sortContent_ = make<SearchOptionFilterContentViewController>();
                sortContent_->setDidFilterChangeBlock(changed);
                content = sortContent_;
                break;
            case Which::panel:
                panel_ = makePanel([weak](const std::vector<FilterElement>& copies) {
                    if (auto bar = weak.lock()) bar->panelConfirmed(copies);
                });
                content = panel_;
                setPanelOfSet(panel_);
                break;
        }
        popup = make<SearchFilterPopupController>(content);
        popup->delegate = Weak<SearchFilterPopupControllerDelegate>(me);
        popup->direction = SearchFilterPopupDirectionUp;
        page->addChildViewController(content);
    }
    // A second tap on the same button closes its pop-up. The return comes before the others are
    // looked at and before any data is handed over.
    if (popup->isVisible()) {
        popup->dismissPopupAnimated(true);
        return;
    }
    // At most one pop-up stays open. Dismissing one that is already closed returns at once, so no
    // visibility test is needed.
    for (auto* other : {&subjectPopupController, &nearPopupController, &sortPopupController, &filterPopupController})
        if (other != &popup && *other) (*other)->dismissPopupAnimated(true);

    double height = 0;
    // Items and lists are handed over at every opening, since they may have changed while the
    // content was kept. The height is asked for last because it belongs to the data just set.
    switch (which) {
        case Which::subject:
            subjectContent_->setFilterItem(subjectFilterItemOfSet());
            subjectContent_->setSubjects(subjectOptions);
            height = subjectContent_->heightForContentView();
            break;
        case Which::near:
            nearContent_->setFilterItem(nearItem());
            nearContent_->setNearOptions(nearbyOptions);
            height = nearContent_->heightForContentView();
            break;
        case Which::sort:
            sortContent_->setFilterItem(sortItem());
            sortContent_->setFilterOptions(sortOptions);
            height = sortContent_->heightForContentView();
            break;
        case Which::panel: height = preparePanel(panel_); break;
    }
    const CGRect frame = view()->frame();
    // presentInView reads the size to place the views, so it has to be set first.
    popup->popupContentSize = CGSizeMake(frame.size.width, height);
    // The anchor is the middle of the bar's top edge. With the top edge at 500 and a height of
    // 300, the open pop-up covers 200 to 500.
    popup->presentInView(page->view(), CGPointMake(CGRectGetMidX(frame), frame.origin.y), true);
    // The pop-up starts out below the anchor, behind the bar, and its mask covers the whole page.
    // Raising the bar hides the start of the slide and keeps the buttons tappable for switching or
    // closing.
    if (auto host = view()->superview()) host->bringSubviewToFront(view());
}

// Paired with preparePanel, which casts the content to this type without a check: an override that
// makes another kind of panel must override both.
Ref<UIViewController> SearchFilterButtonsViewController::makePanel(
    std::function<void(const std::vector<FilterElement>&)> confirmed) {
    auto panel = make<SearchHighFilterContentViewController>();
    panel->setDidFilterChangeBlock(std::move(confirmed));
    return panel;
}

double SearchFilterButtonsViewController::preparePanel(const Ref<UIViewController>& content) {
    auto panel = std::static_pointer_cast<SearchHighFilterContentViewController>(content);
    panel->setCourseTypeItem(panelCourseTypeItem());
    // New copies at each opening, so rows changed but not confirmed are gone the next time and the
    // set never sees them.
    panel->setFilterItemArray(filterSet()->cloneOtherFilterItems());
    return panel->heightForContentView();
}

// The content has already written the choice into the set's own item, so only the title and the
// owner's notice remain. A null item, or one without a display text, gives an empty title.
void SearchFilterButtonsViewController::choiceMade(Which which, const Ref<FilterItem>& item) {
    const std::string shown = item ? item->displayValue.value_or("") : "";
    switch (which) {
        case Which::near: nearFilterBtn->setFilterTypeKindName(searchAreaButtonTitle(shown)); break;
        case Which::subject: subjectFilterBtn->setFilterTypeKindName(shown == "全部" ? kAllSubjects : shown); break;
        case Which::sort: sortFilterBtn->setFilterTypeKindName(shown); break;
        case Which::panel: break;
    }
    if (didFilterChangeBlock) didFilterChangeBlock(filterSet());
}

void SearchFilterButtonsViewController::panelConfirmed(const std::vector<FilterElement>& copies) {
    filterSet()->updateWithFilterItems(copies);
    // The same lists are applied again to bring titles and defaults in line with the merged rows;
    // an area left without a value gets the default back. The explicit optionals select the model
    // overload and are copies, so the members can be assigned from them.
    updateWithNearbyOptions(std::optional<SearchFilterOptions>(nearbyOptions),
                            std::optional<SearchSubjectOptions>(subjectOptions), std::optional<SearchFilterOptions>(sortOptions));
    if (didFilterChangeBlock) didFilterChangeBlock(filterSet());
}

// Used as a signal that a pop-up is about to close, whether by button, mask or code. The answer is
// always yes; the work is returning the matching button to normal.
bool SearchFilterButtonsViewController::popupControllerShouldDismissPopover(const Ref<SearchFilterPopupController>& popup) {
    const std::pair<const Ref<SearchFilterPopupController>*, const Ref<FilterButton>*> pairs[] = {
        {&subjectPopupController, &subjectFilterBtn},
        {&nearPopupController, &nearFilterBtn},
        {&sortPopupController, &sortFilterBtn},
        {&filterPopupController, &filterBtn},
    };
    // The null test on the member keeps a null argument from matching a pop-up that was not made
    // yet.
    for (auto& [candidate, button] : pairs)
        if (*candidate && *candidate == popup && *button) (*button)->resertToNormal();
    return true;
}
