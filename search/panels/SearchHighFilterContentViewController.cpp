#include "search/panels/SearchHighFilterContentViewController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/text/UIFont.h"
#include "search/filterbar/SearchFilterPopupController.h"
#include "search/panels/SearchFilterSelectDateCell.h"
#include "search/panels/SearchFilterSwitchCell.h"
#include "search/cards/SearchScale.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

constexpr const char* kMapKey = "map_mode";
constexpr CGFloat kBarHeight = 44;

void hideKeys(const Ref<FilterItem>& item, std::initializer_list<const char*> keys) {
    const std::string key = item->key.value_or("");
    for (const char* hidden : keys)
        if (key == hidden) item->isShow = false;
}

Ref<UIButton> barButton(const std::string& title, const Ref<UIColor>& color) {
    auto button = make<UIButton>(CGRectMake(0, 0, 40, 40));
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(color, UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    return button;
}

}  // namespace

Ref<FilterItem> SearchHighFilterContentViewController::itemAt(long row) const {
    if (row < 0 || row >= static_cast<long>(filterItemArray.size())) return nullptr;
    auto item = std::get_if<Ref<FilterItem>>(&filterItemArray[static_cast<size_t>(row)]);
    return item ? *item : nullptr;
}

Ref<FilterItemGroup> SearchHighFilterContentViewController::dateGroupAt(long row) const {
    auto group = cast<FilterItemGroup>(itemAt(row));
    return group && group->key == kDateGroupKey ? group : nullptr;
}

long SearchHighFilterContentViewController::teacherType() const {
    long type = 0;
    for (size_t i = 0; i < filterItemArray.size(); ++i) {
        auto item = itemAt(static_cast<long>(i));
        if (item && item->key == "teacher_main_part") type = item->value().integerValue();
    }
    return type;
}

double SearchHighFilterContentViewController::heightForContentView() {
    auto parent = parentViewController();
    const double page = parent ? parent->view()->frame().size.height : 0;
    const double room = std::ceil(searchFilterPopupRoom(page));
    return std::max(160.0, std::min(room, 40.0 * static_cast<double>(filterItemArray.size())));
}

void SearchHighFilterContentViewController::changedForFilterItemIsShow() {
    for (size_t i = 0; i < filterItemArray.size(); ++i)
        if (auto item = itemAt(static_cast<long>(i))) filterItemIsShowWithData(item);
}

void SearchHighFilterContentViewController::filterItemIsShowWithData(const Ref<FilterItem>& item) {
    if (!item) return;
    const long t = courseTypeItem ? courseTypeItem->value().integerValue() : 0;
    item->isShow = true;
    if (item->key == kMapKey) {
        item->isShow = t != kLive && t != kVideo;
        return;
    }
    switch (t) {
        case kOneToOne: hideKeys(item, {"teacher_main_part", "org_type", "start_date", "is_free"}); break;
        case kOfflineClass:
        case kLive:
            hideKeys(item, {"week", "teach_method"});
            teacherMainPartShowType(item);
            break;
        case kVideo:
            hideKeys(item, {"week", "teach_method", "start_date"});
            teacherMainPartShowType(item);
            break;
        case kTeachers: hideKeys(item, {"week", "is_free", "teacher_main_part", "org_type", "start_date"}); break;
        default: break;
    }
}

void SearchHighFilterContentViewController::teacherMainPartShowType(const Ref<FilterItem>& item) {
    if (!item) return;
    const long m = teacherType();
    if (m == 0) hideKeys(item, {"org_type", "teacher_type", "sex", "school_age", "teacher_qualification"});
    else if (m == 1) hideKeys(item, {"teacher_type", "sex", "school_age", "teacher_qualification"});
    else hideKeys(item, {"org_type"});
}

void SearchHighFilterContentViewController::searchHighFilteContentCellDidSelectClass(const Ref<FilterItem>&) {
    changedForFilterItemIsShow();
    for (size_t i = 0; i < filterItemArray.size(); ++i)
        if (auto row = itemAt(static_cast<long>(i)); row && !row->isShow) row->reset();
    if (tableView) tableView->reloadData();
}

void SearchHighFilterContentViewController::initFilter() {
    for (auto& element : filterItemArray) {
        if (auto item = std::get_if<Ref<FilterItem>>(&element)) {
            if (!*item) continue;
            if (auto group = cast<FilterItemGroup>(*item))
                for (auto& sub : group->items) sub->reset();
            else (*item)->reset();
        } else if (auto& list = std::get<Ref<FilterItemArray>>(element)) {
            list->reset();
        }
    }
    if (tableView) tableView->reloadData();
}

void SearchHighFilterContentViewController::sureBtnAction(const Ref<NSObject>&) {
    auto keep = self<SearchHighFilterContentViewController>();
    if (didFilterChangeBlock) didFilterChangeBlock(filterItemArray);
    if (auto popup = UIViewController_popupController::popupController(keep)) popup->dismissPopupAnimated(true);
}

void SearchHighFilterContentViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    const CGRect b = view()->bounds();
    // The base screen insets the table by this bar's height, so the rows start under it.
    if (customNavBar) customNavBar->setFrame(CGRectMake(0, 0, b.size.width, kBarHeight));
    tableView->registerClass<SearchFilterSwitchCell>(kSwitchCellId);
    tableView->registerClass<SearchHighFilterContentCell>(kOptionCellId);
    tableView->registerClass<SearchFilterSelectDateCell>(kDateCellId);
    auto me = self<SearchHighFilterContentViewController>();
    resetButton = barButton("重置", vx_grey_400());
    resetButton->addTarget(me, &SearchHighFilterContentViewController::initFilter, UIControlEventTouchUpInside);
    addLeftBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(resetButton)));
    sureButton = barButton("确定", vx_orange());
    sureButton->addTarget(me, &SearchHighFilterContentViewController::sureBtnAction, UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(sureButton)));
}

void SearchHighFilterContentViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    changedForFilterItemIsShow();
    tableView->reloadData();
}

long SearchHighFilterContentViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(filterItemArray.size());
}

std::optional<CGFloat> SearchHighFilterContentViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 0.1;
}

std::optional<CGFloat> SearchHighFilterContentViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                                const NSIndexPath& indexPath) {
    auto item = itemAt(indexPath.row);
    if (!item || !item->isShow) return 0;
    if (item->key == kMapKey) return SearchFilterSwitchCell::kRowHeight;
    if (dateGroupAt(indexPath.row)) return SearchFilterSelectDateCell::heightWith(item);
    return SearchHighFilterContentCell::heightForCellWithData(item);
}

Ref<UITableViewCell> SearchHighFilterContentViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                            const NSIndexPath& indexPath) {
    auto item = itemAt(indexPath.row);
    Ref<UITableViewCell> cell;
    if (item && item->key == kMapKey) {
        auto row = cast<SearchFilterSwitchCell>(table->dequeueReusableCellWithIdentifier(kSwitchCellId, indexPath));
        row->setFilterItem(item);
        cell = row;
    } else if (auto dates = dateGroupAt(indexPath.row)) {
        auto row = cast<SearchFilterSelectDateCell>(table->dequeueReusableCellWithIdentifier(kDateCellId, indexPath));
        row->setFilterItem(dates);
        cell = row;
    } else {
        auto row = cast<SearchHighFilterContentCell>(table->dequeueReusableCellWithIdentifier(kOptionCellId, indexPath));
        row->delegate = weakSelf<SearchHighFilterContentViewController>();
        row->cellForData(item);
        cell = row;
    }
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    return cell;
}

void SearchHighFilterContentViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                              const NSIndexPath& indexPath) {
    if (auto item = itemAt(indexPath.row); item && item->action) item->action(item);
}
