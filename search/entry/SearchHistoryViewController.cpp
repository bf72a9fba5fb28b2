/*
 * Fills one table with either hot words and stored history or suggestions fetched for the typed
 * text. A new key, a new type and the first load each choose between requestServer and
 * requestSeachSuggestion by whether the trimmed key is empty. Both leave their result in
 * isHistory, hisKeyArray and directDic, and handleDataToUpdateView then refreshes the table from
 * these on the main queue. A picked word goes to the delegate along with a number telling which
 * list it came from.
 */
#include "search/entry/SearchHistoryViewController.h"

#include "app/Base/Model/CityModel.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/api/APIClient+Search.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/events/UITouch.h"
#include "search/entry/HistoryTableViewCell.h"
#include "search/entry/SearchHistoryManager.h"
#include "ui/base/categories/UIScrollView+Extension.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;
using namespace UIImage_utils;

namespace {

constexpr const char* kHotCellId = "HotCityTableViewCell";
constexpr const char* kHistoryCellId = "HistoryTableViewCell";

// A section title indented by one wide blank.
Ref<UIView> headerLabel(CGFloat width, const std::string& title) {
    auto label = make<UILabel>(CGRectMake(0, 0, width, 32));
    label->setBackgroundColor(UIColor::clearColor());
    TextAttributes attributes;
    attributes.font = UIFont::systemFontOfSize(12);
    attributes.foregroundColor = vx_grey_400();
    auto text = make<NSMutableAttributedString>(title, attributes);
    TextAttributes indent;
    // The extra spacing goes on the first character only, so titles must begin with a blank and
    // must not be empty.
    indent.kern = 6;
    text->addAttributes(indent, NSMakeRange(0, 1));
    label->setAttributedText(text);
    return label;
}

}  // namespace

SearchHistoryViewController::~SearchHistoryViewController() {
    if (operation) operation->cancel();
}

// Uses the same numbers as pick: 0 for a suggestion, 1 for a hot word, 2 for history. Thus 2 gives
// "history", and any other number gives nothing.
std::optional<std::string> SearchHistoryViewController::sourceForOrigin(long origin) {
    static const char* const kSources[] = {"sug", "hot", "history"};
    if (origin < 0 || origin > 2) return std::nullopt;
    return std::string(kSources[origin]);
}

// Elements that are not dictionaries are left out, so the hot cell and the row count work on the
// same filtered list.
Json SearchHistoryViewController::hotWords() {
    const Json param = UserDefaultTool::shareInstance()->getOnLineParam();
    const Json& list = jsonArray(jsonObject(param, "hot_words"), "list");
    Json words = Json::array();
    if (list.is_array())
        for (const Json& word : list)
            if (word.is_object()) words.push_back(word);
    return words;
}

void SearchHistoryViewController::setSearchKey(const std::string& key) {
    searchKey_ = SearchHistoryModel::trimmedKeyword(key);
    // Before the view exists the key is just stored; viewDidLoad makes the request for it.
    if (!isViewLoaded()) return;
    // The trimmed key decides, so typing only blanks counts as no text and asks for the history.
    if (!searchKey_.empty()) requestSeachSuggestion(key);
    else requestServer();
}

// The bottom inset lets the last rows scroll clear of the keyboard. The table is made in
// viewDidLoad, so an earlier call has nothing to adjust.
void SearchHistoryViewController::handleKeyBoardChange(double height) {
    if (!tableView) return;
    UIScrollView_Extension::setContentInsetBottom(tableView, height);
    UIScrollView_Extension::setScrollIndicatorInsetBottom(tableView, height);
}

// The type selects both the history list and the kind of suggestion, so a loaded page asks again
// with the same key. The animation flag is not used.
void SearchHistoryViewController::switchHistoryVCModel(unsigned long type, bool animation) {
    (void)animation;
    type_ = type;
    if (!isViewLoaded()) return;
    if (!searchKey_.empty()) requestSeachSuggestion(searchKey_);
    else requestServer();
}

void SearchHistoryViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("搜索历史");
    if (customNavBar) customNavBar->setHidden(true);
    view()->setBackgroundColor(UIColor::clearColor());
    isHistory = true;
    // Read once during loading; the row count, heights and headers of the first section all depend
    // on this copy.
    hotWords_ = hotWords();
    tableView = make<UITableView>(view()->bounds(), UITableViewStyleGrouped);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->backgroundView = nullptr;
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->setDataSource(Weak<UITableViewDataSource>(self<SearchHistoryViewController>()));
    tableView->setDelegate(self<SearchHistoryViewController>());
    auto tap = make<UITapGestureRecognizer>(self<SearchHistoryViewController>(), &SearchHistoryViewController::tapGest);
    // The recognizer asks this page about each touch, which keeps taps on rows and buttons out of
    // tapGest.
    tap->delegate = weakSelf<SearchHistoryViewController>();
    tableView->addGestureRecognizer(tap);
    auto footer = make<UIView>(CGRectMake(0, 0, tableView->bounds().size.width, 54));
    clearBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    // The button is 10 in from each side, so a table 320 wide gives it 300. Its height of 44 in a
    // footer of 54 leaves 10 below.
    clearBtn->setFrame(CGRectMake(10, 0, tableView->bounds().size.width - 20, 44));
    clearBtn->setTitle("清除搜索历史", UIControlStateNormal);
    clearBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    clearBtn->setTitleColor(vx_grey_400(), UIControlStateNormal);
    clearBtn->setBackgroundImage(imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
    clearBtn->setBackgroundImage(imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    clearBtn->addTarget(self<SearchHistoryViewController>(), &SearchHistoryViewController::clearBtnFun,
                        UIControlEventTouchUpInside);
    footer->addSubview(clearBtn);
    tableView->setTableFooterView(footer);
    view()->addSubview(tableView);
    // Comes last because handleDataToUpdateView uses clearBtn directly, and it serves a key set
    // before the view was loaded.
    if (!searchKey_.empty()) requestSeachSuggestion(searchKey_);
    else requestServer();
}

void SearchHistoryViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!tableView) return;
    // Null when the hot row is not on screen, for instance before the first layout or while
    // suggestions are listed; then nothing is refreshed or counted here.
    auto hot = cast<HotSearchKeyTableViewCell>(tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    if (!hot) return;
    AnalyticsSDK::shared()->event("SearchHotListShow");
    hot->randomArray();
    tableView->reloadData();
}

// Despite the name no request is sent: the list for the current type is read from local storage,
// newest first.
void SearchHistoryViewController::requestServer() {
    isHistory = true;
    hisKeyArray = SearchHistoryManager::shareInstance()->getSearchHistoryWithStyle(type_);
    handleDataToUpdateView();
}

void SearchHistoryViewController::requestSeachSuggestion(const std::string& key) {
    isHistory = false;
    // The direct match belonged to the previous text, so it is dropped at once; the words stay
    // until a successful reply replaces them.
    directDic = Json();
    // Stays null when no city is chosen; otherwise the id is sent as text.
    Json city = Json();
    if (auto c = UserDefaultTool::shareInstance()->getCity()) city = std::to_string(c->city_id);
    // The newest text wins: a running request for an older one is dropped.
    if (operation) operation->cancel();
    // A weak reference keeps a pending request from holding the page alive; if the page has gone,
    // the reply is ignored.
    Weak<SearchHistoryViewController> weak = weakSelf<SearchHistoryViewController>();
    // Only type 1 names a kind, "class"; the other types pass null.
    operation = APIClient::networkSearchSuggestWithKey(
        key, city, type_ == 1 ? Json("class") : Json(),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto page = weak.lock();
            // A failed reply returns before any list is changed or the table is refreshed.
            if (!page || !reply || reply->code != ResponseCodeSuccess) return;
            page->isHistory = false;
            const Json& direct = jsonValue(reply->result, "direct");
            // Anything but a dictionary becomes null, since handleDataToUpdateView takes an object
            // here as the sign to show the organization header.
            page->directDic = direct.is_object() ? direct : Json();
            // Suggestions are stored as SearchHistoryModel entries, so the table draws and picks
            // them through the same code as history.
            page->hisKeyArray.clear();
            const Json& words = jsonArray(reply->result, "r");
            if (words.is_array())
                for (const Json& word : words)
                    if (auto entry = SearchHistoryModel::initWithDic(Json{{"name", jsonAsText(word).value_or("")}}))
                        page->hisKeyArray.push_back(entry);
            page->handleDataToUpdateView();
        },
        nullptr);
}

void SearchHistoryViewController::handleDataToUpdateView() {
    // Clearing is offered only for a history with entries, never for suggestions.
    clearBtn->setHidden(!(isHistory && !hisKeyArray.empty()));
    Weak<SearchHistoryViewController> weak = weakSelf<SearchHistoryViewController>();
    // The block reads the fields when it runs, not when it is queued, so after two quick calls
    // both refreshes show the latest state.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto page = weak.lock();
        if (!page || !page->tableView) return;
        auto& table = page->tableView;
        bool direct = page->directDic.is_object();
        if (!page->hisKeyArray.empty() || direct) {
            table->setBackgroundColor(vx_grey_100());
            page->view()->setBackgroundColor(vx_grey_100());
        } else if (page->isHistory) {
            table->setBackgroundColor(vx_grey_100());
        } else {
            // Nothing suggested: the screen beneath shows through, dimmed.
            table->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.3));
            page->view()->setBackgroundColor(UIColor::clearColor());
        }
        if (direct) {
            // Made on the first direct match and reused afterwards with new data.
            if (!page->organizationView) {
                page->organizationView = make<SearchListOrganizationView>(CGRectMake(0, 0, table->bounds().size.width, 80));
                page->organizationView->setDelegate(page);
            }
            page->organizationView->setOrganizationInfo(page->directDic);
            table->setTableHeaderView(page->organizationView);
        } else {
            // A grouped table puts its default gap above the rows when it has no header, so a view
            // 0.1 high stands in to keep the rows at the top.
            table->setTableHeaderView(make<UIView>(CGRectMake(0, 0, table->bounds().size.width, 0.1)));
        }
        table->reloadData();
        // Scrolls to the top with the inset counted in: a top inset of 64 needs an offset of -64,
        // whereas 0 would hide the first 64 points under the navigation bar.
        table->setContentOffset(CGPointMake(0, -table->contentInset().top), false);
    });
}

// The hot words share a single row in section 0, shown only in history mode; section 1 has one row
// per word.
long SearchHistoryViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    if (section == 0) return isHistory && !hotWords_.empty() ? 1 : 0;
    return static_cast<long>(hisKeyArray.size());
}

Ref<UITableViewCell> SearchHistoryViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                  const NSIndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = cast<HotSearchKeyTableViewCell>(table->dequeueReusableCellWithIdentifier(kHotCellId));
        if (!cell) {
            cell = make<HotSearchKeyTableViewCell>(UITableViewCellStyleDefault, std::string(kHotCellId));
            cell->setBackgroundColor(UIColor::clearColor());
            cell->selectionStyle = UITableViewCellSelectionStyleNone;
            cell->delegate = weakSelf<SearchHistoryViewController>();
            // Filled only on creation; a reused cell keeps the words it already has.
            cell->setData(hotWords_);
            AnalyticsSDK::shared()->event("SearchHotListShow");
        }
        return cell;
    }
    auto cell = cast<HistoryTableViewCell>(table->dequeueReusableCellWithIdentifier(kHistoryCellId));
    if (!cell) cell = make<HistoryTableViewCell>(UITableViewCellStyleDefault, std::string(kHistoryCellId));
    cell->selectionStyle = UITableViewCellSelectionStyleGray;
    // The words can change before the queued reload runs, so the table may still ask for a row
    // past the end of the new list.
    if (indexPath.row < static_cast<long>(hisKeyArray.size())) cell->setData(hisKeyArray[indexPath.row]);
    bool last = indexPath.row + 1 == static_cast<long>(hisKeyArray.size());
    // Only the last suggestion gets style 3: of five suggestions, row 4 does. In history mode the
    // last row keeps style 0.
    cell->setCellStyle(!isHistory && last ? 3 : 0);
    return cell;
}

std::optional<CGFloat> SearchHistoryViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath& indexPath) {
    return indexPath.section == 0 ? HotSearchKeyTableViewCell::cellHeight(hotWords_) : 44;
}

// Suggestions have no titles, just a gap of 10 before the words. In history mode a section with
// content gets 32, the height headerLabel uses, and an empty one gets 0.
std::optional<CGFloat> SearchHistoryViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    if (!isHistory) return section == 0 ? 0.1 : 10;
    bool shown = section == 0 ? !hotWords_.empty() : !hisKeyArray.empty();
    return shown ? 32 : 0;
}

std::optional<CGFloat> SearchHistoryViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 0.1;
}

// The conditions must stay the same as those for the header height, or a title would lack its
// space or a space its title.
Ref<UIView> SearchHistoryViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    if (!isHistory) return nullptr;
    if (section == 0 && !hotWords_.empty()) return headerLabel(table->bounds().size.width, " 热门搜索");
    if (section == 1 && !hisKeyArray.empty()) return headerLabel(table->bounds().size.width, " 历史搜索");
    return nullptr;
}

void SearchHistoryViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // Section 0 is ignored because hot words report their own taps through the cell's delegate.
    if (indexPath.section != 1 || indexPath.row >= static_cast<long>(hisKeyArray.size())) return;
    std::string word = hisKeyArray[indexPath.row]->name().value_or("");
    // Only suggestion picks are counted here; a history pick goes straight to the delegate.
    if (!isHistory) {
        AnalyticsSDK::shared()->event("SearchSugItemClick");
        VXLogStat::event("SearchSugItemClick", std::nullopt, std::nullopt);
    }
    pick(word, isHistory ? 2 : 0);
}

void SearchHistoryViewController::hotSearchKeyTableViewCell_didSelectData(const Ref<HotSearchKeyTableViewCell>&,
                                                                          const Json& data) {
    static const char* labels[] = {"teacher", "course", "organization"};
    // The type indexes the label array, so the test keeps it inside the three entries; larger
    // types send the event without a label.
    if (type_ < 3) AnalyticsSDK::shared()->event("SearchHotItemClick", std::string(labels[type_]));
    else AnalyticsSDK::shared()->event("SearchHotItemClick");
    std::string name = jsonText(data, "name");
    Json attributes = Json::object();
    // Attributes are added only for fields present in the data, so a missing source is left out
    // instead of being sent empty.
    if (jsonHas(data, "name")) attributes["Word"] = name;
    if (jsonHas(data, "source")) attributes["Source"] = jsonText(data, "source");
    VXLogStat::event("SearchHotItemClick", name, attributes);
    pick(name, 1);
}

// The short callback is asked first. Only when it answers false does the longer one follow with
// the origin, so a delegate that handles the word in the first gets no second call.
void SearchHistoryViewController::pick(const std::string& word, long origin) {
    auto d = delegate.lock();
    if (!d) return;
    auto me = self<SearchHistoryViewController>();
    if (!d->searchHistoryVC_didSelected(me, word)) d->searchHistoryVC_didSelected_type(me, word, origin);
}

void SearchHistoryViewController::didSelectOrganizationAction_withUrl(const Ref<SearchListOrganizationView>&,
                                                                      const std::string& url) {
    if (auto d = delegate.lock()) d->didSelectOrganizationAction_withUrl(self<SearchHistoryViewController>(), url);
}

// Climbs from the touched view through its parents: a tap on a label inside a row reaches the cell
// and is refused, leaving the row to handle it. A tap on bare background finds neither cell nor
// control and is accepted.
bool SearchHistoryViewController::gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>&,
                                                                       const Ref<UITouch>& touch) {
    for (auto v = touch ? touch->view.lock() : nullptr; v; v = v->superview())
        if (isKindOf<UIControl>(v) || isKindOf<UITableViewCell>(v)) return false;
    return true;
}

// Reached only by taps on the background; the delegate decides how to close the page.
void SearchHistoryViewController::tapGest() {
    if (auto d = delegate.lock()) d->cancelSearchHistoryVC(self<SearchHistoryViewController>());
}

void SearchHistoryViewController::clearBtnFun() {
    SearchHistoryManager::shareInstance()->clearWithStyle(type_);
    // Reading the list again after clearing gives no entries, which hides the clear button and
    // queues a table refresh.
    requestServer();
}
