/*
 * Runs a filter panel as a table over a list of filter elements, together with the cell of its
 * no-limit row and the calls through which the institution bar creates and fills the panel. The
 * bar sets the rows before an opening and gets the needed height back. Cells write into the items
 * they show, then call the panel, which recomputes the no-limit value or clears the other rows and
 * reloads. The items are the shared state from which the rows are redrawn. Position matters: the
 * no-limit item is expected first, and a reset spares the first and last rows.
 */
#include "search/panels/SearchFilterContentViewController.h"

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "search/panels/SearchFilterCheckmarkCell.h"
#include "search/panels/SearchFilterDetailDisclosureCell.h"
#include "search/panels/SearchFilterMulptleCheckboxCell.h"
#include "search/filterbar/SearchFilterPopupController.h"
#include "search/panels/SearchFilterSwitchCell.h"
#include "search/filterbar/SearchOrgnizationFilterViewController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// These two keys choose the cell type of a row and are also the ones left out when the panel looks
// for a set filter.
constexpr const char* kNoLimitKey = "noLimit";
constexpr const char* kMapModeKey = "map_mode";
constexpr const char* kCheckboxId = "SearchFilterMulptleCheckboxCell";
constexpr const char* kCheckmarkId = "SearchFilterCheckmarkCell";
constexpr const char* kDisclosureId = "SearchFilterDetailDisclosureCell";
constexpr const char* kSwitchId = "SearchFilterSwitchCell";

// A value that counts as set: present and reading as a whole number other than 0 (a text by the
// number it starts with).
bool isSet(const Ref<FilterItem>& item) {
    // Texts are judged by their leading digits: "12-20" reads as 12 and counts as set, while "0",
    // an empty text and a text starting with a letter read as 0 and do not.
    if (!item || item->value().isNone()) return false;
    if (auto text = item->value().text()) return std::atol(text->c_str()) != 0;
    return item->value().integerValue() != 0;
}

Ref<UIButton> panelBarButton(const std::string& title, const Ref<UIColor>& color) {
    auto button = make<UIButton>(CGRectMake(0, 0, 40, 40));
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(color, UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    return button;
}

}  // namespace

// --- the panel

void SearchFilterContentViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    const CGRect b = view()->bounds();
    // The bar is optional, so its frame is set only when there is one.
    if (customNavBar) customNavBar->setFrame(CGRectMake(0, 0, b.size.width, 44));
    tableView->bounces = false;
    // Dequeuing with an index path needs a class registered under the same identifier, so a new
    // kind of row needs a line here as well as a branch in tableView_cellForRowAtIndexPath.
    tableView->registerClass<SearchFilterMulptleCheckboxCell>(kCheckboxId);
    tableView->registerClass<SearchFilterCheckmarkCell>(kCheckmarkId);
    tableView->registerClass<SearchFilterDetailDisclosureCell>(kDisclosureId);
    tableView->registerClass<SearchFilterSwitchCell>(kSwitchId);
    // The left button has an empty title and no target, so it takes up its 40 points and a tap on
    // it does nothing.
    addLeftBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(panelBarButton("", vx_grey_400()))));
    sureButton = panelBarButton("确定", vx_orange());
    sureButton->addTarget(self<SearchFilterContentViewController>(), &SearchFilterContentViewController::sureBtnAction,
                          UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(sureButton)));
}

void SearchFilterContentViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    // Items may have changed while the panel was out of sight, for instance through a row's
    // action, so the cells are filled again at each appearance.
    tableView->reloadData();
}

// Runs after a check box changes. It looks for the first set filter and derives the no-limit value
// from the result.
void SearchFilterContentViewController::actionOtherFilterItems() {
    bool active = false;
    for (const auto& element : otherFilterItems) {
        if (auto item = std::get_if<Ref<FilterItem>>(&element)) {
            const std::string key = (*item) ? (*item)->key.value_or("") : "";
            // A plain assignment is enough, because the loop stops as soon as active is true and
            // so enters each turn with false. With no-limit at 1, a map mode of 1 and all else
            // unset, active stays false; one ticked box makes it true.
            active = isSet(*item) && key != kNoLimitKey && key != kMapModeKey;
        } else if (auto& list = std::get<Ref<FilterItemArray>>(element)) {
            for (const auto& sub : list->items) active = active || isSet(sub);
        }
        if (active) break;
    }
    // The result goes to the first element by position, without a look at its key: 0 if a filter
    // is set, otherwise 1. If the list is empty or starts with an item list, nothing is written.
    if (!otherFilterItems.empty())
        if (auto first = std::get_if<Ref<FilterItem>>(&otherFilterItems.front()); first && *first)
            (*first)->setValue(active ? 0L : 1L);
    if (tableView) tableView->reloadData();
}

void SearchFilterContentViewController::resetOtherFilterItems() {
    const size_t n = otherFilterItems.size();
    // Five rows reset rows 1, 2 and 3. Writing i + 1 < n instead of i < n - 1 matters because n is
    // unsigned: with an empty list n - 1 would wrap to a huge number. Lists of up to two rows
    // reset nothing.
    for (size_t i = 1; i + 1 < n; ++i) {
        auto& element = otherFilterItems[i];
        if (auto item = std::get_if<Ref<FilterItem>>(&element)) {
            if (*item) (*item)->reset();
        } else if (auto& list = std::get<Ref<FilterItemArray>>(element)) {
            for (const auto& sub : list->items) sub->reset();
        }
    }
    // The reload makes the visible cells read the cleared values; without it boxes would still
    // look ticked.
    if (tableView) tableView->reloadData();
}

void SearchFilterContentViewController::sureBtnAction(const Ref<NSObject>&) {
    // The callback and the dismissal may release the panel, so this reference keeps it alive to
    // the end of the method.
    auto keep = self<SearchFilterContentViewController>();
    // The rows are handed over before the popup closes, and also when no popup is found.
    if (didFilterChangeBlock) didFilterChangeBlock(otherFilterItems);
    if (auto popup = UIViewController_popupController::popupController(keep)) popup->dismissPopupAnimated(true);
}

long SearchFilterContentViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(otherFilterItems.size());
}

std::optional<CGFloat> SearchFilterContentViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                            const NSIndexPath&) {
    return kRowHeight;
}

std::optional<CGFloat> SearchFilterContentViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    // In UIKit a grouped table takes a footer height of 0 as a request for its default, so a tiny
    // positive height is used to make the footer vanish.
    return 0.1;
}

Ref<UITableViewCell> SearchFilterContentViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                        const NSIndexPath& indexPath) {
    const auto row = static_cast<size_t>(indexPath.row);
    // A row beyond the list gets a plain empty cell, because the table must always be given one.
    if (row >= otherFilterItems.size()) return make<UITableViewCell>(UITableViewCellStyleDefault, std::nullopt);
    // The cells store the blocks below and the panel's table holds the cells, so a strong capture
    // would form a cycle and keep the panel alive.
    Weak<SearchFilterContentViewController> weak = weakSelf<SearchFilterContentViewController>();
    Ref<UITableViewCell> cell;
    const FilterElement& element = otherFilterItems[row];
    if (auto list = std::get_if<Ref<FilterItemArray>>(&element)) {
        auto boxes = cast<SearchFilterMulptleCheckboxCell>(table->dequeueReusableCellWithIdentifier(kCheckboxId, indexPath));
        boxes->setFilterItems(*list ? (*list)->items : std::vector<Ref<FilterItem>>{});
        boxes->setValueChangedBlock([weak] {
            if (auto me = weak.lock()) me->actionOtherFilterItems();
        });
        cell = boxes;
    } else {
        const Ref<FilterItem>& item = std::get<Ref<FilterItem>>(element);
        // A null item or one without a key gets an empty key and so ends up as a disclosure row.
        const std::string key = item ? item->key.value_or("") : "";
        if (key == kNoLimitKey) {
            auto tick = cast<SearchFilterCheckmarkCell>(table->dequeueReusableCellWithIdentifier(kCheckmarkId, indexPath));
            tick->setFilterItem(item);
            // The cell has already stored its own value as true when this runs, so the block only
            // has to clear the other rows.
            tick->setValueChangedBlock([weak] {
                if (auto me = weak.lock()) me->resetOtherFilterItems();
            });
            cell = tick;
        } else if (key == kMapModeKey) {
            auto toggle = cast<SearchFilterSwitchCell>(table->dequeueReusableCellWithIdentifier(kSwitchId, indexPath));
            toggle->setFilterItem(item);
            cell = toggle;
        } else {
            auto more =
                cast<SearchFilterDetailDisclosureCell>(table->dequeueReusableCellWithIdentifier(kDisclosureId, indexPath));
            more->setFilterItem(item);
            cell = more;
        }
    }
    // This removes only the highlight. A tap still selects the row, which disclosure rows need to
    // run their action.
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    return cell;
}

void SearchFilterContentViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    const auto row = static_cast<size_t>(indexPath.row);
    if (row >= otherFilterItems.size()) return;
    // This serves the disclosure rows. In the no-limit and switch rows a control fills the content
    // view and takes the tap, and the cell runs the action itself. Item lists are passed over.
    if (auto item = std::get_if<Ref<FilterItem>>(&otherFilterItems[row]); item && *item && (*item)->action)
        (*item)->action(*item);
}

// --- the no-limit row

void SearchFilterCheckmarkCell::setUpView() {
    const CGFloat w = screenWidth();
    buildParts(CGRectZero, CGRectMake(15, 39, w - 15, 0.5), CGRectMake(15, 0, w - 30, 44));
    lineImageView->setBackgroundColor(UIColor::colorWithWhite(0.8, 0.3));
    titleLabel->textColor = vx_grey_500();
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    control = make<UIControl>(contentView()->bounds());
    control->setBackgroundColor(UIColor::whiteColor());
    control->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    control->addTarget(self<SearchFilterCheckmarkCell>(), &SearchFilterCheckmarkCell::clickAction, UIControlEventTouchUpInside);
    // At index 0 the control lies under the title and the tick yet fills the row, so taps on the
    // row reach clickAction.
    contentView()->insertSubview(control, 0);
    tickImageView = make<UIImageView>(CGRectMake(w - 35, 17, 15, 10));
    contentView()->addSubview(tickImageView);
    setClipsToBounds(true);
}

void SearchFilterCheckmarkCell::layoutSubviews() {
    FilterOptionCell::layoutSubviews();
    const CGRect c = contentView()->bounds();
    const CGFloat w = bounds().size.width;
    lineImageView->setFrame(CGRectMake(15, c.size.height - 1, c.size.width - 15, 0.5));
    titleLabel->setFrame(CGRectMake(15, 0, w - 30, 40));
    // The tick ends 20 points from the right edge and is centred in the 40-point row: (40 - 10) /
    // 2 gives y 15, replacing the 17 from setup.
    tickImageView->setFrame(CGRectMake(w - 35, 15, 15, 10));
}

void SearchFilterCheckmarkCell::showTick(bool on) {
    tickImageView->setImage(on ? UIImage::imageNamed("ic_checkmark_orange_n") : nullptr);
    titleLabel->textColor = on ? vx_orange() : vx_grey_500();
    titleLabel->setNeedsDisplay();
}

void SearchFilterCheckmarkCell::setFilterItem(const Ref<FilterItem>& item) {
    // Only a different item changes the title. The tick is refreshed each time, because the panel
    // rewrites the value of the same item and then reloads.
    if (item != filterItem) {
        filterItem = item;
        titleLabel->setText(item ? item->displayName.value_or("") : "");
    }
    showTick(item && item->value().boolValue());
}

void SearchFilterCheckmarkCell::clickAction(const Ref<NSObject>&) {
    if (!filterItem) return;
    // The order matters: the value must be true before the block runs, since the block reloads the
    // table from the items. The item's action comes last and so sees the other rows already
    // cleared. A second tap stores true again and repeats the clearing.
    filterItem->setValue(true);
    showTick(true);
    if (valueChangedBlock) valueChangedBlock();
    if (filterItem->action) filterItem->action(filterItem);
}

// --- the institution bar

SearchOrgnizationFilterViewController::SearchOrgnizationFilterViewController()
    : orgnizationFilter(make<SearchOrgnizationFilter>()) {}

Ref<UIViewController> SearchOrgnizationFilterViewController::makePanel(
    std::function<void(const std::vector<FilterElement>&)> confirmed) {
    auto panel = make<SearchFilterContentViewController>();
    panel->setDidFilterChangeBlock(std::move(confirmed));
    // The filter keeps the callback below, so it holds the panel weakly and does not prolong its
    // life. A later call replaces the callback, and then only the newest panel is reloaded.
    Weak<SearchFilterContentViewController> weakPanel = panel;
    orgnizationFilter->reloadContent = [weakPanel] {
        if (auto p = weakPanel.lock(); p && p->tableView) p->tableView->reloadData();
    };
    return panel;
}

double SearchOrgnizationFilterViewController::preparePanel(const Ref<UIViewController>& content) {
    // The cast is unchecked, so content must be a panel such as makePanel returns.
    auto panel = std::static_pointer_cast<SearchFilterContentViewController>(content);
    // A fresh copy at every opening: what was not confirmed last time is gone.
    panel->setOtherFilterItems(orgnizationFilter->panelFilterItems());
    // The height depends on the rows just set, so it has to be asked for afterwards: five rows
    // give 5 * 40 + 40 = 240.
    return panel->heightForContentView();
}
