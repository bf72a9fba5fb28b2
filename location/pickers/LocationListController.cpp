/*
 * Walks down an area tree one server request at a time and reports the chosen path. Earlier
 * choices appear as one-row sections above the list of the current level. hLocationList,
 * selectedLocationList and currentLocationListIndex have to move together: while browsing, the
 * index equals the number of choices made and points at the list on show. A tap on a row either
 * requests the next level or, at maxLevel, ends in finishedSelected; a tap on an earlier choice
 * drops back to its level.
 */
#include "location/pickers/LocationListController.h"

#include "network/api/APIClient+Account.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kCellId = "locationListCellIdentifier";
// A record without a level counts as first level, both for the indent and for deciding whether to
// go deeper.
long levelOf(const Json& area) { return jsonHas(area, "level") ? jsonLong(area, "level", 1) : 1; }
}  // namespace

std::string LocationListController::areaNameFromCurrentArea(const Json& area) {
    std::string name = jsonText(area, "name");
    // A level 3 record passes the loop twice and gets four spaces; level 1 gets none.
    for (long level = levelOf(area); level > 1; --level) name = "  " + name;
    return name;
}

void LocationListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("所在地");
    auto back = make<UIBarButtonItem>(UIImage::imageNamed("ic_arrow_back_orange_n"), UIBarButtonItemStylePlain,
                                      self<LocationListController>(), &LocationListController::dismiss);
    back->tintColor = vx_orange();
    addLeftBarButtonItem(back);
    CGRect b = view()->bounds();
    auto strip = make<UIView>(CGRectMake(0, 64, b.size.width, 30));
    strip->setBackgroundColor(UIColor::colorWithRed(248 / 255.0, 248 / 255.0, 249 / 255.0, 1));
    auto label = make<UILabel>(CGRectMake(10, 0, b.size.width - 20, 30));
    label->setText("选择位置");
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = UIColor::colorWithRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 1);
    strip->addSubview(label);
    view()->addSubview(strip);
    tableView = make<UITableView>(CGRectMake(0, 94, b.size.width, b.size.height - 94), UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor::whiteColor());
    // An empty footer keeps the plain table from drawing separator lines below the last row.
    tableView->setTableFooterView(make<UIView>());
    tableView->rowHeight = 44;
    tableView->registerClass<UITableViewCell>(kCellId);
    tableView->setDataSource(weakSelf<LocationListController>());
    tableView->setDelegate(self<LocationListController>());
    view()->addSubview(tableView);
    // Comes last, as the reply reloads tableView and the progress display needs the view.
    getAreaListWithPid(0, 1);
}

// The null record says that no choice led here, so the reply fills the current level without
// moving the index.
void LocationListController::getAreaListWithPid(long pid, long level) { requestLevel(pid, level, Json()); }

void LocationListController::requestLevel(long pid, long level, const Json& opening) {
    CustomProgressHUD::showInView(view());
    // Held weakly, so a reply after the page has gone is dropped.
    Weak<LocationListController> weak = weakSelf<LocationListController>();
    APIClient::networkAreaGetAreaListWithp_id(
        Json(pid), Json(level),
        [weak, opening](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // On a refusal the lists, choices and index stay as they were, and the user remains on
            // the same level.
            if (response->code != ResponseCodeSuccess) {
                HUDView::showMessage(response->message, me->view());
                return;
            }
            // A result that is not an object is replaced by an empty one, so the lookup below
            // works on an object. This happens even when the level then turns out to be empty.
            me->result = response->result.is_object() ? response->result : Json::object();
            const Json& list = jsonArray(me->result, "area_list");
            if (!list.is_array() || list.empty()) {
                HUDView::showMessage(kAreaListEmptyToast, me->view());
                return;
            }
            // Only now the choice that opened this level counts and the level is shown.
            if (!opening.is_null()) {
                // Choice and index change together, since the table reads selectedLocationList at
                // each section below the index.
                me->selectedLocationList.push_back(opening);
                ++me->currentLocationListIndex;
            }
            auto index = static_cast<size_t>(me->currentLocationListIndex);
            // The first reply finds index 0 in an empty vector and appends. Opening level 2 makes
            // the index 1 with one list stored and appends again. A repeated request for a level
            // already held replaces its list.
            if (index < me->hLocationList.size()) me->hLocationList[index] = list;
            else me->hLocationList.push_back(list);
            me->tableView->reloadData();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // The level and the choices are left alone, so the same row can be tapped again.
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}

// The area's id becomes the parent id of the request: a level 1 record with id 5 asks for level 2
// under 5. The record travels along and is stored when the list arrives.
void LocationListController::getNextLevelList(const Json& area) { requestLevel(jsonLong(area, "id"), levelOf(area) + 1, area); }

void LocationListController::removeLastSelLocation() {
    if (!selectedLocationList.empty()) selectedLocationList.pop_back();
    // The list is erased at the old index, so this has to come before the decrement. From index 2
    // with three lists and two choices it leaves index 1, two lists and one choice. At index 0 the
    // first list itself would go; the table's handler calls this only while the index is above the
    // tapped section.
    if (static_cast<size_t>(currentLocationListIndex) < hLocationList.size())
        hLocationList.erase(hLocationList.begin() + currentLocationListIndex);
    if (currentLocationListIndex > 0) --currentLocationListIndex;
}

// Needs at least one choice, because back() on an empty vector is undefined; the row handler
// pushes the record just before calling.
void LocationListController::finishedSelected() {
    const Json& picked = selectedLocationList.back();
    Json info{{"name", jsonValue(picked, "name")},
              {"id", jsonValue(picked, "id")},
              {"level", levelOf(picked)},
              {"selectList", Json(selectedLocationList)}};
    // The callback gets its own copy of the whole path, first level first, and runs before the
    // page is dismissed.
    if (callback) callback(info, true);
    dismiss();
}

void LocationListController::dismiss() {
    // Shown inside a navigation controller of its own: that is what goes.
    Ref<UIViewController> shown = navigationController();
    (shown ? shown : self<UIViewController>())->dismissViewControllerAnimated(true);
}

// One section for each choice made, plus one for the list of the current level.
long LocationListController::numberOfSectionsInTableView(const Ref<UITableView>&) { return currentLocationListIndex + 1; }

long LocationListController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    // Until the first list has arrived the single section is empty.
    if (hLocationList.empty()) return 0;
    if (section < currentLocationListIndex) return 1;
    auto index = static_cast<size_t>(currentLocationListIndex);
    return index < hLocationList.size() ? static_cast<long>(hLocationList[index].size()) : 0;
}

Ref<UITableViewCell> LocationListController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                             const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier(kCellId);
    cell->textLabel()->textColor = UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1);
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->textLabel()->setBackgroundColor(UIColor::clearColor());
    cell->accessoryType = UITableViewCellAccessoryNone;
    Json area;
    Ref<UIColor> background = UIColor::whiteColor();
    if (indexPath.section < currentLocationListIndex) {
        // at() throws if choices and index have drifted apart, rather than reading past the end.
        area = selectedLocationList.at(static_cast<size_t>(indexPath.section));
        background = indexPath.section == 0 ? vx_grey_300() : vx_grey_200();
    } else {
        area = hLocationList.at(static_cast<size_t>(currentLocationListIndex)).at(static_cast<size_t>(indexPath.row));
    }
    cell->setBackgroundColor(background);
    cell->contentView()->setBackgroundColor(background);
    cell->textLabel()->setText(areaNameFromCurrentArea(area));
    return cell;
}

void LocationListController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    // Going back needs no request, as the lists of the upper levels are still held. With index 2,
    // a tap on section 0 removes two levels and shows the first list again.
    if (indexPath.section < currentLocationListIndex) {
        while (currentLocationListIndex > indexPath.section) removeLastSelLocation();
        table->reloadData();
        return;
    }
    auto index = static_cast<size_t>(currentLocationListIndex);
    // Rejects a row that no longer matches the list now held.
    if (index >= hLocationList.size() || indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= hLocationList[index].size())
        return;
    Json area = hLocationList[index][static_cast<size_t>(indexPath.row)];
    // With the default maxLevel of 3, a level 2 row requests level 3 and a level 3 row finishes
    // the choice.
    if (levelOf(area) < maxLevel) {
        getNextLevelList(area);
    } else {
        // The index stays put because no further list opens, so from here on there is one choice
        // more than the index says.
        selectedLocationList.push_back(area);
        finishedSelected();
    }
}
