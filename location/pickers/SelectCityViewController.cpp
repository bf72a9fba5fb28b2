/*
 * Builds a sectioned table from three independent sources: a locating service that reports by
 * notification, the city held by UserDefaultTool, and a city list fetched when the view loads.
 * Sections 0, 1 and 2 show the located, stored and hot cities. From section 2 on, section s
 * belongs to sectionArray[s - 2], and the index strip relies on the same offset. currentCity,
 * cityType and closedLocation hold the outcome of locating and decide what a tap on the located
 * row does. A city chosen in any section ends in pick, which stores it and leaves the screen.
 */
#include "location/pickers/SelectCityViewController.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include <fmt/format.h>
#include "location/pickers/CityTableViewCell.h"
#include "network/api/APIClient+Account.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"

namespace {
constexpr const char* kLocatedCellId = "LBSCityCell";
// Goes with HotCityTableViewCell, not CurrentCityTableViewCell: the stored city is drawn as a grid
// holding one city. The located row is the one that uses CurrentCityTableViewCell.
constexpr const char* kCurrentCellId = "currentCityCell";
constexpr const char* kHotCellId = "HotCityTableViewCell";
constexpr const char* kCityCellId = "CityTableViewCell";
constexpr const char* kHeaderId = "header";

// Serves only as a sort key, so the letters on screen keep their own case. The unsigned char step
// matters because std::toupper is undefined for negative values, which bytes above 127 become
// where char is signed.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
Ref<UIColor> headerGrey() { return UIColor::colorWithWhite(0.98, 1); }
Ref<UIColor> textGrey() { return UIColor::colorWithWhite(0.2, 1); }

// The height of 30 matches what tableView_heightForHeaderInSection returns, so the two must change
// together.
Ref<UIView> headerView(CGFloat width, CGFloat labelWidth, const std::string& text) {
    auto view = make<UIView>(CGRectMake(0, 0, width, 30));
    view->setBackgroundColor(headerGrey());
    auto label = make<UILabel>(CGRectMake(20, 0, labelWidth, 30));
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = textGrey();
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(text);
    view->addSubview(label);
    return view;
}
}  // namespace

// Undoes the three registrations made in viewDidLoad.
SelectCityViewController::~SelectCityViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// Made on first use, and only clickedBtn asks for it, so the settings alert answers a tap by the
// user. The locating started in viewWillAppear goes through the shared instance, on which this
// block is not set.
Ref<LocationServer> SelectCityViewController::server() {
    if (!server_) {
        server_ = make<LocationServer>();
        // server_ belongs to this controller and holds the block, so a strong capture would keep
        // both alive for good.
        Weak<SelectCityViewController> weak = weakSelf<SelectCityViewController>();
        // Run by the service only for a denial: lead the user to the settings.
        server_->setLocateFailBlock([weak](const Json&, const Ref<NSError>&) {
            if (auto me = weak.lock()) LocationServer::makeSettingsAlert(me)->show();
        });
    }
    return server_;
}

// Gives the order of both the table's lettered sections and the index strip. The keys "b", "A" and
// "C" become "热门", "A", "b", "C". Input that is not an object still gives the single entry "热门".
std::vector<std::string> SelectCityViewController::sectionsOfCityList(const Json& cityList) {
    std::vector<std::string> letters;
    if (cityList.is_object())
        for (auto it = cityList.begin(); it != cityList.end(); ++it) letters.push_back(it.key());
    std::stable_sort(letters.begin(), letters.end(),
                     [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
    // Goes in after the sort, so that it stays first and lines up with table section 2.
    letters.insert(letters.begin(), kHotCitySection);
    return letters;
}

void SelectCityViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    cityDic = Json::object();
    setTitle("切换城市");
    currentCity = kCityLocatingText;
    closedLocation = 1;
    auto center = NSNotificationCenter::defaultCenter();
    Weak<SelectCityViewController> weak = weakSelf<SelectCityViewController>();
    // Binds a notification to a member function through a weak pointer, so the block by itself
    // does not keep a closed picker alive.
    auto observe = [&](const char* name, void (SelectCityViewController::*action)()) {
        center->addObserver(
            self<NSObject>(),
            [weak, action](const NSNotification&) {
                if (auto me = weak.lock()) ((*me).*action)();
            },
            name);
    };
    observe(kAppLocateSuccessNotification, &SelectCityViewController::locateSucceeded);
    observe(kAppLocationClosedNotification, &SelectCityViewController::locationClosed);
    observe(kAppLocateFailNotification, &SelectCityViewController::locateFailed);

    CGRect b = view()->bounds();
    tableView = make<UITableView>(CGRectMake(0, 64, b.size.width, b.size.height - 64), UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->registerClass<CurrentCityTableViewCell>(kLocatedCellId);
    tableView->registerClass<HotCityTableViewCell>(kCurrentCellId);
    tableView->registerClass<HotCityTableViewCell>(kHotCellId);
    tableView->registerClass<CityTableViewCell>(kCityCellId);
    tableView->registerClassForHeaderFooterView<UITableViewHeaderFooterView>(kHeaderId);
    tableView->setDataSource(weakSelf<SelectCityViewController>());
    tableView->setDelegate(self<SelectCityViewController>());
    view()->addSubview(tableView);

    // Added after the table, so it lies above it. Its titles are read from sectionArray at the
    // time of the call, which is why requestCityList refreshes the strip only after filling that
    // array.
    indexView = make<CityIndexView>(CGRectMake(0, 74, tableView->frame().size.width, tableView->frame().size.height));
    indexView->setBackgroundColor(UIColor::clearColor());
    indexView->titlesSource = [weak] {
        auto me = weak.lock();
        return me ? me->sectionArray : std::vector<std::string>{};
    };
    // Index 0 is "热门" and leads to section 2; index 1 is the first letter, in section 3.
    indexView->onSelect = [weak](long index) {
        if (auto me = weak.lock())
            me->tableView->scrollToRowAtIndexPath(NSIndexPath(0, index + 2), UITableViewScrollPositionTop, true);
    };
    view()->addSubview(indexView);
    // Hidden until the list has arrived, since before that there are only the two top sections to
    // show.
    tableView->setHidden(true);
    requestCityList();
}

void SelectCityViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The outcome is not returned here; it reaches this screen through the notifications observed
    // in viewDidLoad.
    LocationServer::shareInstance()->enterForegroundLocation();
}

// Also the retry path: the first lines remove an earlier failure view and undo the scroll lock
// that the failure branch sets.
void SelectCityViewController::requestCityList() {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showInView(view());
    tableView->scrollEnabled = true;
    Weak<SelectCityViewController> weak = weakSelf<SelectCityViewController>();
    APIClient::networkAreaGetOrderCityListSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (response->code != ResponseCodeSuccess) return;
            // The table's content changes with its reload, so no row update runs between the two.
            Json result = response->result;
            dispatch_async(dispatch_get_main_queue(), [weak, result] {
                // Locked a second time, because the picker may have closed between the reply and
                // this block.
                auto me = weak.lock();
                if (!me) return;
                me->resultDic = result;
                me->hotCityArray = CityModel::initWithNSArrayDic(jsonArray(result, "hotCityList"));
                const Json& list = jsonObject(result, "cityList");
                // sectionArray and cityDic must come from the same reply: cityAt and the row
                // counts look up cityDic by the names in sectionArray. A list of another type
                // becomes an empty object, so later lookups still have an object to search.
                me->sectionArray = sectionsOfCityList(list);
                me->cityDic = list.is_object() ? list : Json::object();
                me->tableView->reloadData();
                me->tableView->setHidden(false);
                me->indexView->refreshIndexItems();
            });
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            dispatch_async(dispatch_get_main_queue(), [weak] {
                auto me = weak.lock();
                if (!me) return;
                me->tableView->scrollEnabled = false;
                CGRect b = me->view()->bounds();
                auto failed =
                    LoadFailedView::showFailedViewAddedTo(me->view(), CGRectMake(0, 44, b.size.width, b.size.height - 44));
                if (failed)
                    failed->reloadBlock = [weak] {
                        // Starts again from the top, so a second failure puts up a new view with
                        // its own retry block.
                        if (auto me = weak.lock()) me->requestCityList();
                    };
            });
        });
}

// Asks the server which city the stored coordinates lie in. Each outcome sets currentCity, which
// the row shows, together with cityType, which clickedBtn acts on. Changing one without the other
// would make a tap do something the row does not suggest.
void SelectCityViewController::requestCurrentCity() {
    auto [lat, lng] = UserDefaultTool::shareInstance()->getLocate();
    Weak<SelectCityViewController> weak = weakSelf<SelectCityViewController>();
    // The coordinates go out as text with six decimals, so 31.2 is sent as "31.200000".
    APIClient::networkAreaGetCurrentCityWithLat(
        Json(fmt::format("{:f}", lat)), Json(fmt::format("{:f}", lng)),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code == ResponseCodeSuccess) {
                me->currentCityDic = response->result;
                me->cityModel = CityModel::initWithDic(jsonObject(response->result, "current_city"));
                // A reply without a city name gives an empty row text. cityModel may be null here,
                // and pick ignores a null city.
                me->currentCity = me->cityModel && me->cityModel->name ? *me->cityModel->name : "";
                me->cityType = 0;
                me->tableView->reloadData();
            } else {
                me->currentCity = kCityLocateFailedText;
                me->cityType = 1;
                me->reloadLocatedRow();
            }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->currentCity = kCityLocateFailedText;
            me->cityType = 2;
            me->reloadLocatedRow();
        });
}

// Section 0 has one row in every state of the table, so this reload is valid even before the city
// list has arrived.
void SelectCityViewController::reloadLocatedRow() {
    tableView->reloadRowsAtIndexPaths({NSIndexPath(0, 0)}, UITableViewRowAnimationNone);
}

void SelectCityViewController::locateSucceeded() {
    closedLocation = 1;
    requestCurrentCity();
}

// The 2 set here outlasts a later locateFailed; after loading, only locateSucceeded puts it back
// to 1.
void SelectCityViewController::locationClosed() {
    closedLocation = 2;
    currentCity = kCityLocateFailedText;
    tableView->reloadData();
}

void SelectCityViewController::locateFailed() {
    currentCity = kCityLocateFailedText;
    // Keeps an earlier denial: 2 stays 2, and any other value becomes 1.
    closedLocation = closedLocation == 2 ? 2 : 1;
    cityType = 3;
    tableView->reloadData();
}

// Acts on the last outcome. A known city is picked. After a failed request, or failed locating
// without a denial, the city lookup runs again with the stored coordinates. After a denial the
// locating service is started instead, and its failure block leads to the settings. Before the
// first outcome cityType is 0 and cityModel is null, so a tap does nothing.
void SelectCityViewController::clickedBtn(const Ref<CurrentCityTableViewCell>&) {
    if (cityType == 0) {
        pick(cityModel);
    } else if (cityType == 1 || cityType == 2 || (cityType == 3 && closedLocation == 1)) {
        currentCity = kCityLocatingText;
        requestCurrentCity();
    } else if (cityType == 3 && closedLocation == 2) {
        server()->enterForegroundLocation();
    }
}

void SelectCityViewController::hotCityTableViewCell_didSelectData(const Ref<HotCityTableViewCell>&, const Ref<CityModel>& city) {
    pick(city);
}

void SelectCityViewController::alertView_clickedButtonAtIndex(const Ref<UIAlertView>&, long index) {
    LocationServer::openSettingsForButton(index);
}

// The city is stored before the previous page is told to refresh, so that page finds the new
// value. The message goes on that page's view because this one is about to leave.
void SelectCityViewController::pick(const Ref<CityModel>& city) {
    if (!city) return;
    UserDefaultTool::shareInstance()->setCity(city);
    if (auto page = parent.lock()) {
        HUDView::showMessage("切换中...", page->view());
        // Only a page that implements CityPickerParent can be marked; another kind of page just
        // shows the message.
        if (auto stale = std::dynamic_pointer_cast<CityPickerParent>(page)) stale->setNeedRefresh(true);
    }
    backAction(nullptr);
}

// Returns null for a place outside the list. For sections 0 and 1 the subtraction is negative,
// turns into a huge unsigned number and fails the size check. Section 3, row 4 reads the fifth
// city under sectionArray[1].
Ref<CityModel> SelectCityViewController::cityAt(const NSIndexPath& indexPath) const {
    auto letter = static_cast<size_t>(indexPath.section - 2);
    if (letter >= sectionArray.size()) return nullptr;
    const Json& cities = jsonArray(cityDic, sectionArray[letter]);
    if (!cities.is_array() || indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= cities.size()) return nullptr;
    return CityModel::initWithDic(cities[static_cast<size_t>(indexPath.row)]);
}

// --- table

long SelectCityViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    // With no list yet this is 2; with "热门" and 23 letters it is 24 + 2 = 26.
    return static_cast<long>(sectionArray.size()) + 2;
}

long SelectCityViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    switch (section) {
        case 0: return 1;
        // The row count, the header height and the header view must all use this same test, or a
        // bare header would remain above no row.
        case 1: return UserDefaultTool::shareInstance()->getCity() ? 1 : 0;
        // A single hot city gets its grid row as well.
        case 2: return hotCityArray.empty() ? 0 : 1;
        default: {
            auto letter = static_cast<size_t>(section - 2);
            if (letter >= sectionArray.size()) return 0;
            const Json& cities = jsonArray(cityDic, sectionArray[letter]);
            return cities.is_array() ? static_cast<long>(cities.size()) : 0;
        }
    }
}

Ref<UITableViewCell> SelectCityViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                               const NSIndexPath& indexPath) {
    auto styleTop = [](const Ref<UITableViewCell>& cell) {
        cell->setBackgroundColor(UIColor::colorWithWhite(0.93, 1));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    };
    if (indexPath.section == 0) {
        auto cell = cast<CurrentCityTableViewCell>(table->dequeueReusableCellWithIdentifier(kLocatedCellId));
        styleTop(cell);
        cell->setData(currentCity);
        cell->currentDelegate = weakSelf<SelectCityViewController>();
        return cell;
    }
    if (indexPath.section == 1 || indexPath.section == 2) {
        // The stored city and the hot cities share one cell class and one delegate method, so a
        // tap on either arrives in hotCityTableViewCell_didSelectData. The two identifiers keep
        // their reuse apart.
        auto cell = cast<HotCityTableViewCell>(
            table->dequeueReusableCellWithIdentifier(indexPath.section == 1 ? kCurrentCellId : kHotCellId));
        styleTop(cell);
        std::vector<Ref<CityModel>> cities;
        if (indexPath.section == 1) {
            if (auto stored = UserDefaultTool::shareInstance()->getCity()) cities.push_back(stored);
        } else {
            cities = hotCityArray;
        }
        cell->setData(&cities);
        cell->delegate = weakSelf<SelectCityViewController>();
        return cell;
    }
    auto cell = cast<CityTableViewCell>(table->dequeueReusableCellWithIdentifier(kCityCellId));
    cell->setBackgroundView(make<UIView>());
    cell->setBackgroundColor(UIColor::clearColor());
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setData(cityAt(indexPath));
    return cell;
}

std::optional<CGFloat> SelectCityViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                   const NSIndexPath& indexPath) {
    // The located and the stored row each hold one city, hence the height for a count of 1.
    if (indexPath.section <= 1) return HotCityTableViewCell::cellHeight(1);
    if (indexPath.section == 2) return HotCityTableViewCell::cellHeight(hotCityArray.size());
    return 44;
}

std::optional<CGFloat> SelectCityViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    if (section == 1 && !UserDefaultTool::shareInstance()->getCity()) return 0;
    return 30;
}

std::optional<CGFloat> SelectCityViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) { return 0; }

Ref<UIView> SelectCityViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    CGFloat width = table->bounds().size.width;
    if (section == 0) return headerView(width, width - 60, "定位城市");
    if (section == 1) return UserDefaultTool::shareInstance()->getCity() ? headerView(width, width - 60, "当前城市") : nullptr;
    if (section == 2) return headerView(width, UIScreen::mainScreen()->bounds().size.width - 10, "热门城市");
    // A reused header may still carry another section's letter, so its text is set on each call.
    auto header = table->dequeueReusableHeaderFooterViewWithIdentifier(kHeaderId);
    header->contentView()->setBackgroundColor(headerGrey());
    header->textLabel()->setFont(UIFont::boldSystemFontOfSize(14));
    header->textLabel()->textColor = textGrey();
    auto letter = static_cast<size_t>(section - 2);
    header->textLabel()->setText(" " + (letter < sectionArray.size() ? sectionArray[letter] : std::string()));
    return header;
}

void SelectCityViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // The cells of sections 0 to 2 report taps through their own delegates. A row tap must not go
    // on to cityAt there, because section 2 would be looked up as if "热门" were a letter.
    if (indexPath.section < 3) return;
    pick(cityAt(indexPath));
}
