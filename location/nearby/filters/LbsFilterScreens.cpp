// The filter screens of the nearby teachers: crowd, lesson way and teaching times (pushed by the
// filter panel), sex and teaching range.
#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "location/nearby/filters/FilterCrowdTableViewCell.h"
#include "location/nearby/filters/FilterMethodTimerTableViewCell.h"
#include "location/nearby/filters/FilterRangeTableViewCell.h"
#include "location/nearby/filters/FilterSexTableViewCell.h"
#include "location/nearby/filters/LbsFilterStyle.h"
#include "location/nearby/filters/LbsFilters.h"
#include "location/nearby/filters/TeacherCrowdFilterViewController.h"
#include "location/nearby/filters/TeacherSexFilterViewController.h"
#include "location/nearby/filters/TeacherTeachMethodViewController.h"
#include "location/nearby/filters/TeacherTeachRangeViewController.h"
#include "location/nearby/filters/TeacherTeachTimesViewController.h"
#include "network/api/APIClient+Account.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIView+Borders.h"

namespace {
using LbsFilterStyle::hairline;
// Equal to FilterOptionCell::kRowHeight, the height for which the cells' cards and lines are cut.
constexpr CGFloat kRowHeight = 44;

// The list under the navigation bar: no separators, no background, clear.
Ref<UITableView> filterList(const Ref<UIView>& view) {
    // The height loses what the top offset takes, so the list ends exactly at the bottom edge of
    // the view.
    const CGRect b = view->bounds();
    const CGFloat top = LbsFilterStyle::listTop();
    auto table = make<UITableView>(CGRectMake(0, top, b.size.width, b.size.height - top), UITableViewStylePlain);
    table->separatorStyle = UITableViewCellSeparatorStyleNone;
    table->setBackgroundColor(UIColor::clearColor());
    view->addSubview(table);
    return table;
}

// The 70-high footer with the "确定" button centred in it.
template <class Screen>
Ref<UIView> confirmFooter(CGFloat width, const Ref<Screen>& target, void (Screen::*tapped)(const Ref<NSObject>&)) {
    // The crowd screen borrows this height too, so the button sits alike on each screen that has
    // one. At width 320 and height 70 it lands at x 110, y 18.
    const CGFloat h = TeacherMultiChoiceFilterViewController::kFooterHeight;
    auto footer = make<UIView>(CGRectMake(0, 0, width, h));
    auto sure = LbsFilterStyle::confirmButton(CGRectMake((width - 100) / 2, (h - 34) / 2, 100, 34));
    sure->addTarget(target, tapped, UIControlEventTouchUpInside);
    footer->addSubview(sure);
    return footer;
}

// Runs once, 0.1 s from now, while the screen lives.
template <class Screen> void afterLoad(const Ref<Screen>& screen, void (Screen::*step)()) {
    // The queued block holds the screen weakly, so a screen popped within the delay is neither
    // kept alive nor called.
    Weak<Screen> weak = screen;
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.1 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [weak, step] {
                       if (auto me = weak.lock()) ((*me).*step)();
                   });
}

// Does nothing for a screen that stands outside a navigation controller.
void popScreen(UIViewController& screen) {
    if (auto nav = screen.navigationController()) nav->popViewControllerAnimated(true);
}

// The option rows under a first row of no limit (an empty key).
Json withNoLimitRow(const char* name, const Json& rows) {
    // Json::array makes a list that holds one object, to which the options are appended. Two
    // options therefore give three rows, and option i sits at row i + 1.
    Json out = Json::array({Json{{"name", name}, {"key", ""}}});
    for (const auto& row : rows) out.push_back(row);
    return out;
}

// The row counts the no-limit row, so row 0 gives the empty key. A row outside the list throws
// from at().
std::string keyOf(const Json& options, long row) { return jsonText(options.at(static_cast<size_t>(row)), "key"); }

// The option row whose key is `key`.
std::optional<long> rowOfKey(const Json& options, const std::string& key) {
    // The first match wins. In a list made by withNoLimitRow an empty key finds row 0, which is
    // how an unset value comes to show as no limit.
    for (size_t i = 0; i < options.size(); ++i)
        if (jsonText(options[i], "key") == key) return static_cast<long>(i);
    return std::nullopt;
}

// Splits at commas and keeps empty parts: "1,4" gives "1" and "4", "1," gives "1" and "", and an
// empty text gives one empty key. Callers that want no keys for an empty text test for it first.
std::vector<std::string> splitKeys(const std::string& value) {
    std::vector<std::string> keys;
    size_t start = 0;
    // The test is <= so that the empty part behind a trailing comma is still taken. After the last
    // part start is size + 1, which ends the loop.
    while (start <= value.size()) {
        size_t comma = value.find(',', start);
        if (comma == std::string::npos) comma = value.size();
        keys.push_back(value.substr(start, comma - start));
        start = comma + 1;
    }
    return keys;
}
}  // namespace

// --- crowd

TeacherCrowdFilterViewController::TeacherCrowdFilterViewController() {
    dataDic = Json{{"sex", withNoLimitRow("不限", LbsFilters::sexOptions())},
                   {"teacher_type", withNoLimitRow("不限", LbsFilters::teacherTypeOptions())}};
}

// The group's items are addressed by section number: item 0 holds the sex key and item 1 the
// teacher type key.
void TeacherCrowdFilterViewController::setFilterItem(const Ref<FilterItem>& item) { filterItem = cast<FilterItemGroup>(item); }

// Both entries are filled in the constructor, so at() finds them. The reference points into
// dataDic and stays good only while that is left unchanged.
const Json& TeacherCrowdFilterViewController::options(long section) const {
    return dataDic.at(section == 0 ? "sex" : "teacher_type");
}

// Gives null without a group or when the group has too few items, so each caller checks before it
// reads or writes.
Ref<FilterItem> TeacherCrowdFilterViewController::member(size_t index) const {
    return filterItem && index < filterItem->items.size() ? filterItem->items[index] : nullptr;
}

void TeacherCrowdFilterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("老师人群");
    tableView = filterList(view());
    // Needed because two rows are chosen at once, one for each section. The limit of one row in a
    // section is kept by tableView_didSelectRowAtIndexPath.
    tableView->allowsMultipleSelection = true;
    // The identifier is only a lookup key and must equal the one used when dequeuing. The cell
    // made under it is a FilterCrowdTableViewCell.
    tableView->registerClass<FilterCrowdTableViewCell>("FilterSexTableViewCell");
    // This button belongs to the whole table and scrolls after the last section, unlike the
    // section footer of the multiple-choice screens.
    tableView->setTableFooterView(confirmFooter(view()->bounds().size.width, self<TeacherCrowdFilterViewController>(),
                                                &TeacherCrowdFilterViewController::sureBtnAction));
    tableView->setDataSource(weakSelf<TeacherCrowdFilterViewController>());
    tableView->setDelegate(self<TeacherCrowdFilterViewController>());
    afterLoad(self<TeacherCrowdFilterViewController>(), &TeacherCrowdFilterViewController::setDefaultValue);
}

// Ticks the stored choice of each section. A missing item or an empty value ticks row 0, whose key
// is empty. A stored key that no option has leaves its section without a tick, and the confirm
// button then leaves that item as it is.
void TeacherCrowdFilterViewController::setDefaultValue() {
    for (long section = 0; section < 2; ++section) {
        auto item = member(static_cast<size_t>(section));
        const std::string value = item ? item->value().stringValue() : "";
        if (auto row = rowOfKey(options(section), value))
            tableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(*row, section), false, UITableViewScrollPositionNone);
    }
}

void TeacherCrowdFilterViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                         const NSIndexPath& indexPath) {
    // Clears the previous choice of the same section and leaves the other section alone. If
    // section 0 has row 1 chosen and row 2 is touched, only row 1 is cleared.
    for (const auto& path : table->indexPathsForSelectedRows())
        if (path.section == indexPath.section && path.row != indexPath.row) table->deselectRowAtIndexPath(path, false);
}

// Nothing reaches the filter items before this point, so leaving the screen by going back drops
// the new ticks.
void TeacherCrowdFilterViewController::sureBtnAction(const Ref<NSObject>&) {
    for (const auto& path : tableView->indexPathsForSelectedRows()) {
        if (auto item = member(static_cast<size_t>(path.section))) item->setValue(keyOf(options(path.section), path.row));
    }
    // Must follow the loop, since the display name is built from the values just stored in the
    // items.
    updateDisplayName();
    popScreen(*this);
}

// Takes the sex key and the teacher type key. "1" with "2" gives "在校男学生", an empty sex with "2"
// gives "在校学生", "0" with an empty type gives "女老师", and two empty keys give "不限".
std::string TeacherCrowdFilterViewController::displayNameFor(const std::string& s, const std::string& t) {
    const std::string sexText = s == "0" ? "女" : s == "1" ? "男" : "不限";
    // Each entry holds the name without a sex, then the male and the female form. The map is built
    // once and shared by later calls.
    static const std::map<std::string, std::pair<std::string, std::pair<std::string, std::string>>> kinds = {
        {"1", {"独立老师", {"独立男老师", "独立女老师"}}},
        {"2", {"在校学生", {"在校男学生", "在校女学生"}}},
        {"3", {"其他(白领、技能达人等)", {"其他男老师", "其他女老师"}}},
        {"99", {"机构老师", {"机构男老师", "机构女老师"}}},
    };
    // An empty or unlisted type is not in the map, so only the sex shapes the name.
    auto kind = kinds.find(t);
    if (kind == kinds.end()) return sexText == "不限" ? "不限" : sexText + "老师";
    if (sexText == "不限") return kind->second.first;
    // Any sex key other than "0" and "1" has already returned as no limit, so what is not "1" here
    // is "0".
    return s == "1" ? kind->second.second.first : kind->second.second.second;
}

// The group carries one caption for both choices. A missing member counts as no limit.
void TeacherCrowdFilterViewController::updateDisplayName() {
    if (!filterItem) return;
    auto sex = member(0), type = member(1);
    filterItem->displayValue = displayNameFor(sex ? sex->value().stringValue() : "", type ? type->value().stringValue() : "");
}

long TeacherCrowdFilterViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return 2; }

long TeacherCrowdFilterViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return static_cast<long>(options(section).size());
}

Ref<UITableViewCell> TeacherCrowdFilterViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    auto cell = cast<FilterCrowdTableViewCell>(table->dequeueReusableCellWithIdentifier("FilterSexTableViewCell", indexPath));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    // Taken by reference to avoid copying the whole option list for each cell.
    const Json& rows = options(indexPath.section);
    cell->setData(rows.at(static_cast<size_t>(indexPath.row)));
    // Cells are reused, so the style is set each time. Otherwise a cell that once closed a section
    // would go on hiding its line in a middle row.
    cell->setCellStyle(indexPath.row + 1 == static_cast<long>(rows.size()) ? 3 : 0);
    return cell;
}

std::optional<CGFloat> TeacherCrowdFilterViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath&) {
    return kRowHeight;
}

std::optional<CGFloat> TeacherCrowdFilterViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return 30;
}

std::optional<CGFloat> TeacherCrowdFilterViewController::tableView_heightForFooterInSection(const Ref<UITableView>&,
                                                                                            long section) {
    // The gap lies between the two sections only. These heights must agree with
    // tableView_viewForFooterInSection, which returns a view for section 0 alone.
    return section == 0 ? 10 : 0;
}

// Built anew on each request from the table's current width. The label is inset by 10 on both
// sides and its text follows the same section order as options().
Ref<UIView> TeacherCrowdFilterViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    const CGFloat w = table->bounds().size.width;
    auto header = make<UIView>(CGRectMake(0, 0, w, 30));
    header->setBackgroundColor(UIColor::whiteColor());
    UIView_Borders::addTopBorderWithHeight(header, 0.5, hairline());
    UIView_Borders::addBottomBorderWithHeight(header, 0.5, hairline());
    auto label = make<UILabel>(CGRectMake(10, 0, w - 20, 30));
    label->textAlignment = NSTextAlignmentLeft;
    label->textColor = LbsFilterStyle::grey();
    label->setFont(UIFont::systemFontOfSize(14));
    label->setText(section == 0 ? "老师性别" : "老师身份");
    header->addSubview(label);
    return header;
}

Ref<UIView> TeacherCrowdFilterViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    if (section != 0) return nullptr;
    auto footer = make<UIView>(CGRectMake(0, 0, table->bounds().size.width, 10));
    // The top border closes section 0, whose last row has its own line hidden by style 3.
    UIView_Borders::addTopBorderWithHeight(footer, 0.5, hairline());
    return footer;
}

// --- lesson way and teaching times

TeacherMultiChoiceFilterViewController::TeacherMultiChoiceFilterViewController(std::string title, const Json& options)
    : dataArr(withNoLimitRow("全部", options)),
      title_(std::move(title)) {}

// Shared by the lesson way and teaching time screens, which differ in the title and options given
// to the constructor and in displayValueFor.
void TeacherMultiChoiceFilterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(title_);
    tableView = filterList(view());
    tableView->allowsMultipleSelection = true;
    // The list is fixed in place, so the rows and the confirm footer have to fit on the screen.
    tableView->scrollEnabled = false;
    tableView->registerClass<FilterMethodTimerTableViewCell>("FilterMethodTimerTableViewCell");
    tableView->setDataSource(weakSelf<TeacherMultiChoiceFilterViewController>());
    tableView->setDelegate(self<TeacherMultiChoiceFilterViewController>());
    afterLoad(self<TeacherMultiChoiceFilterViewController>(), &TeacherMultiChoiceFilterViewController::setDefaultValue);
}

// Copies the stored value into filtStr, the pending value, and ticks its rows. Confirming without
// a touch therefore writes the same value back.
void TeacherMultiChoiceFilterViewController::setDefaultValue() {
    filtStr = filterItem ? filterItem->value().stringValue() : "";
    if (filtStr.empty()) {
        tableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), false, UITableViewScrollPositionNone);
        return;
    }
    // For "1,4" the rows whose keys are "1" and "4" are ticked. A key that no option has is passed
    // over on screen but stays in filtStr until the first touch recomputes it.
    for (const auto& key : splitKeys(filtStr)) {
        auto row = rowOfKey(dataArr, key);
        // An empty part, as in "1,,4", matches the no-limit row. Requiring a row above 0 keeps
        // that row from being ticked beside real options.
        if (row && *row > 0)
            tableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(*row, 0), false, UITableViewScrollPositionNone);
    }
}

// Rebuilds filtStr from the ticked rows, leaving out row 0 because its key is empty. Of seven
// options, two ticked with keys "1" and "4" give "1,4". None ticked and all seven ticked both give
// an empty text, though in the second case the ticks stay on screen.
void TeacherMultiChoiceFilterViewController::computePendingValue() {
    std::vector<std::string> keys;
    for (const auto& path : tableView->indexPathsForSelectedRows())
        if (path.row > 0) keys.push_back(keyOf(dataArr, path.row));
    // Cleared before the early return, so that choosing every option does not leave the previous
    // value behind.
    filtStr.clear();
    if (static_cast<long>(keys.size()) >= optionCount()) return;  // every option is no limit
    // The comma goes before each key except the first, so the value has no trailing comma for
    // splitKeys to turn into an empty key.
    for (size_t i = 0; i < keys.size(); ++i) filtStr += (i ? "," : "") + keys[i];
}

void TeacherMultiChoiceFilterViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                               const NSIndexPath& indexPath) {
    if (indexPath.row == 0) {
        // No limit and single options exclude each other. Deselecting from code does not call the
        // delegate in UIKit, so filtStr is set by hand just below.
        for (long row = 1; row <= optionCount(); ++row) table->deselectRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0), true);
        filtStr = keyOf(dataArr, 0);
        return;
    }
    // Any single option ends the no-limit choice. When row 0 was not ticked this changes nothing.
    table->deselectRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), true);
    computePendingValue();
}

// Clearing the last ticked option leaves an empty value, which means no limit, although row 0 is
// not ticked again.
void TeacherMultiChoiceFilterViewController::tableView_didDeselectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    computePendingValue();
}

void TeacherMultiChoiceFilterViewController::sureBtnAction(const Ref<NSObject>&) {
    if (filterItem) {
        filterItem->setValue(filtStr);
        // The caption is derived from the value read back from the item, so it has to follow
        // setValue. An empty value yields no caption, which clears the earlier one.
        filterItem->displayValue = displayValueFor(filterItem->value().stringValue());
    }
    popScreen(*this);
}

// Gives nothing for an empty value, so that no limit has no caption at all. With the lesson way
// names "1,4" becomes "协商地点/学生上门".
std::optional<std::string> TeacherMultiChoiceFilterViewController::joinedNames(const std::string& value,
                                                                               std::string (*name)(const std::string&)) {
    if (value.empty()) return std::nullopt;
    std::string out;
    for (const auto& key : splitKeys(value)) out += (out.empty() ? "" : "/") + name(key);
    return out;
}

long TeacherMultiChoiceFilterViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(dataArr.size());
}

Ref<UITableViewCell> TeacherMultiChoiceFilterViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                             const NSIndexPath& indexPath) {
    auto cell = cast<FilterMethodTimerTableViewCell>(
        table->dequeueReusableCellWithIdentifier("FilterMethodTimerTableViewCell", indexPath));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    // Set before the datum because the cell needs its type first. Row 0 gets type 2 and so no tick
    // box, and it is set for both kinds because cells are reused.
    cell->type = indexPath.row == 0 ? 2 : 1;
    cell->setData(dataArr.at(static_cast<size_t>(indexPath.row)));
    return cell;
}

std::optional<CGFloat> TeacherMultiChoiceFilterViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                                 const NSIndexPath&) {
    return kRowHeight;
}

std::optional<CGFloat> TeacherMultiChoiceFilterViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return kFooterHeight;
}

Ref<UIView> TeacherMultiChoiceFilterViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long) {
    // Made anew each time the table asks for it, at the table's width. Its height matches the one
    // given by tableView_heightForFooterInSection.
    return confirmFooter(table->bounds().size.width, self<TeacherMultiChoiceFilterViewController>(),
                         &TeacherMultiChoiceFilterViewController::sureBtnAction);
}

TeacherTeachMethodViewController::TeacherTeachMethodViewController()
    : TeacherMultiChoiceFilterViewController("上课方式", LbsFilters::approachOptions()) {}

// The keys are 1, 2, 4 and 8, but each stands alone in the comma-separated value and they are
// never added up: "3" is unknown and gives an empty name.
std::string TeacherTeachMethodViewController::transformToApprachWithString(const std::string& key) {
    if (key == "1") return "协商地点";
    if (key == "2") return "在线授课";
    if (key == "4") return "学生上门";
    if (key == "8") return "老师上门";
    return "";
}

// Passes the name function as a plain pointer, which works because transformToApprachWithString
// needs no object.
std::optional<std::string> TeacherTeachMethodViewController::displayValueFor(const std::string& value) const {
    return joinedNames(value, &TeacherTeachMethodViewController::transformToApprachWithString);
}

TeacherTeachTimesViewController::TeacherTeachTimesViewController()
    : TeacherMultiChoiceFilterViewController("上课时间", LbsFilters::dateOptions()) {}

std::string TeacherTeachTimesViewController::transformToWeekWithString(const std::string& key) {
    static const char* const kDays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    // The length test comes first, so key[0] is read only from a text of one character. "3" gives
    // index 2 and so "周三", while "0", "8" and "12" give an empty name.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '7') return kDays[key[0] - '1'];
    return "";
}

// Derives the caption again from the value stored in the item. It reads neither the ticks nor
// filtStr, so an unconfirmed choice has no effect on it.
void TeacherTeachTimesViewController::updateDisplayValue() {
    if (filterItem) filterItem->displayValue = displayValueFor(filterItem->value().stringValue());
}

std::optional<std::string> TeacherTeachTimesViewController::displayValueFor(const std::string& value) const {
    return joinedNames(value, &TeacherTeachTimesViewController::transformToWeekWithString);
}

// --- sex

TeacherSexFilterViewController::TeacherSexFilterViewController() : dataArr(withNoLimitRow("不限", LbsFilters::sexOptions())) {}

// Single choice with no confirm button: the first touch on a row stores the choice and closes the
// screen.
void TeacherSexFilterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("老师性别");
    tableView = filterList(view());
    tableView->scrollEnabled = false;
    tableView->registerClass<FilterSexTableViewCell>("FilterSexTableViewCell");
    tableView->setDataSource(weakSelf<TeacherSexFilterViewController>());
    tableView->setDelegate(self<TeacherSexFilterViewController>());
    afterLoad(self<TeacherSexFilterViewController>(), &TeacherSexFilterViewController::setDefaultValue);
}

void TeacherSexFilterViewController::setDefaultValue() {
    // The dictionary is held weakly, so its owner decides how long it lives. Once it is gone the
    // screen still opens and shows no limit.
    auto dic = filterDic.lock();
    const Json& sex = dic ? jsonValue(*dic, "sex") : Json();
    std::optional<long> row;
    // Null means no choice yet and ticks row 0, and so does an empty text through rowOfKey. A
    // value of another type, such as a number, ticks nothing.
    if (sex.is_null()) row = 0;
    else if (sex.is_string()) row = rowOfKey(dataArr, sex.get<std::string>());
    if (row) tableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(*row, 0), false, UITableViewScrollPositionNone);
}

void TeacherSexFilterViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (auto dic = filterDic.lock()) {
        // Writing by key into a JSON value such as an array or a text would throw, so anything but
        // an object is replaced by an empty one first.
        if (!dic->is_object()) *dic = Json::object();
        (*dic)["sex"] = keyOf(dataArr, indexPath.row);
    }
    // The screen closes even when the dictionary is gone, in which case the choice is stored
    // nowhere.
    popScreen(*this);
}

long TeacherSexFilterViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(dataArr.size());
}

Ref<UITableViewCell> TeacherSexFilterViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                     const NSIndexPath& indexPath) {
    auto cell = cast<FilterSexTableViewCell>(table->dequeueReusableCellWithIdentifier("FilterSexTableViewCell", indexPath));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setData(dataArr.at(static_cast<size_t>(indexPath.row)));
    return cell;
}

std::optional<CGFloat> TeacherSexFilterViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                         const NSIndexPath&) {
    return kRowHeight;
}

// --- teaching range

TeacherTeachRangeViewController::TeacherTeachRangeViewController() = default;

// No row is ticked on opening. The delayed step here loads the areas instead of restoring a
// choice.
void TeacherTeachRangeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("授课范围");
    tableView = filterList(view());
    tableView->registerClass<FilterRangeTableViewCell>("FilterRangeTableViewCell");
    tableView->setDataSource(weakSelf<TeacherTeachRangeViewController>());
    tableView->setDelegate(self<TeacherTeachRangeViewController>());
    afterLoad(self<TeacherTeachRangeViewController>(), &TeacherTeachRangeViewController::requestServer);
}

void TeacherTeachRangeViewController::requestServer() {
    CustomProgressHUD::showInView(view());
    auto city = UserDefaultTool::shareInstance()->getCity();
    // Both callbacks hold the screen weakly, so a slow answer neither keeps a closed screen alive
    // nor touches it.
    Weak<TeacherTeachRangeViewController> weak = weakSelf<TeacherTeachRangeViewController>();
    // Without a stored city the request goes out with city id 0.
    APIClient::networkAreaGetAreaListWithp_id(
        Json(city ? city->city_id : 0), Json(3),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // Hidden before the response code is looked at, so an answer with an error code also
            // ends the progress display. Such an answer leaves the list as it was.
            CustomProgressHUD::hideViewForView(me->view());
            if (response->code != ResponseCodeSuccess) return;
            // A result that is not an object becomes an empty one, so the two lists are looked up
            // in an object either way.
            me->resultDic = response->result.is_object() ? response->result : Json::object();
            me->handleDataToUpdateView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // The request layer shows its own toast.
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}

// Resets the list to its folded state. dataArr holds the areas, preceded by the subway lines while
// isShowSubway is true, so the array and the flag have to change together.
void TeacherTeachRangeViewController::handleDataToUpdateView() {
    areaArray = AreaModel::initWithNSArrayDic(jsonArray(resultDic, "area_list"));
    subwayArray = AreaModel::initWithNSArrayDic(jsonArray(resultDic, "subway_list"));
    dataArr = areaArray;
    isShowSubway = false;
    Weak<TeacherTeachRangeViewController> weak = weakSelf<TeacherTeachRangeViewController>();
    // The reload is queued on the main queue, where UIKit views must be changed.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->tableView->reloadData();
    });
}

void TeacherTeachRangeViewController::updateFailedTableView() {
    Weak<TeacherTeachRangeViewController> weak = weakSelf<TeacherTeachRangeViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->tableView->scrollEnabled = false;
        const CGRect b = me->view()->bounds();
        if (auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), CGRectMake(0, 44, b.size.width, b.size.height - 44)))
            failed->reloadBlock = [weak] {
                if (auto again = weak.lock()) again->requestServer();
            };
    });
}

// The fixed rows come first: "全部" and, when firstDataRow() is 2, the fold row of the subway lines.
// With two fixed rows and five areas the folded list has seven rows.
long TeacherTeachRangeViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return firstDataRow() + static_cast<long>(dataArr.size());
}

Ref<UITableViewCell> TeacherTeachRangeViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                      const NSIndexPath& indexPath) {
    auto cell = cast<FilterRangeTableViewCell>(table->dequeueReusableCellWithIdentifier("FilterRangeTableViewCell", indexPath));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    const long row = indexPath.row, first = firstDataRow();
    // Row 1 is the fold row only when there are two fixed rows. With one fixed row it is already
    // the first entry of dataArr and gets the tick type.
    cell->type = row == 1 && first == 2 ? 2 : 1;
    if (row < first) {
        cell->level = 0;
        cell->setData(Json{{"name", row == 0 ? "全部" : "地铁沿线"}});
    } else {
        const auto subways = static_cast<long>(subwayArray.size());
        // While unfolded, the subway lines fill the rows from 2 on: three lines take rows 2 to 4
        // and are indented, and the areas start at row 5 with level 0.
        cell->level = isShowSubway && row >= 2 && row <= subways + 1 ? 1 : 0;
        // Rows are shifted by the fixed ones. With two of them, row 4 shows dataArr[2].
        cell->setData(dataArr.at(static_cast<size_t>(row - first))->toDictionary());
    }
    return cell;
}

std::optional<CGFloat> TeacherTeachRangeViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                          const NSIndexPath&) {
    return kRowHeight;
}

// Folds or unfolds the subway lines at the head of dataArr. The table must see the same change as
// the array: with three lines and five areas it goes from seven rows to ten and back.
void TeacherTeachRangeViewController::toggleSubway() {
    std::vector<NSIndexPath> rows;
    // The lines start at row 2, right below the fold row. The paths are the same for inserting and
    // deleting because the lines always sit at the front.
    for (long i = 0; i < static_cast<long>(subwayArray.size()); ++i) rows.push_back(NSIndexPath::indexPathForRow(2 + i, 0));
    isShowSubway = !isShowSubway;
    if (isShowSubway) {
        // The array changes before the table is told, since UITableView compares the new row count
        // with the announced insertions or deletions and raises an exception if they disagree.
        dataArr.insert(dataArr.begin(), subwayArray.begin(), subwayArray.end());
        tableView->insertRowsAtIndexPaths(rows, UITableViewRowAnimationBottom);
    } else {
        // Removes as many entries as were inserted, which holds because subwayArray is replaced
        // only in handleDataToUpdateView, where dataArr is reset as well.
        dataArr.erase(dataArr.begin(), dataArr.begin() + static_cast<long>(subwayArray.size()));
        tableView->deleteRowsAtIndexPaths(rows, UITableViewRowAnimationBottom);
    }
}

void TeacherTeachRangeViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    const long row = indexPath.row, first = firstDataRow();
    // The fold row is handled before anything is stored: it changes the list only, and the screen
    // stays open.
    if (row == 1 && first == 2) {
        toggleSubway();
        return;
    }
    if (filterItem) {
        // "全部" stores an empty value and no caption, the same form of no limit that the
        // multiple-choice screens store.
        if (row == 0) {
            filterItem->setValue("");
            filterItem->displayValue = std::nullopt;
        } else if (row - first < static_cast<long>(dataArr.size())) {
            const auto& area = dataArr[static_cast<size_t>(row - first)];
            // Subway lines and areas are stored alike, by area_id as text with the name as
            // caption. The value alone does not tell which of the two lists it came from.
            filterItem->setValue(std::to_string(area->area_id));
            filterItem->displayValue = area->name;
        }
    }
    popScreen(*this);
}
