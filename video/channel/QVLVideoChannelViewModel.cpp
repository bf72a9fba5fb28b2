/*
 * Fetches the channel reply, keeps the last valid one in channelData and answers the table's
 * questions from it. loadDataWithCache() starts a background read of the stored reply and the
 * network request side by side; the stored copy is used only while no valid content is held, and a
 * valid network reply replaces what is there. Row counts and heights turn a table section into a
 * data section first and then look at that block, so a block without content gets no rows and no
 * height. Request callbacks reach the model through weak references and do nothing once it is
 * gone.
 */
#include "video/channel/QVLVideoChannelViewModel.h"

#include <fmt/format.h>

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Account.h"
#include "network/core/AppConfig.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSLog.h"
#include "platform/net/KeyValueCache.h"
#include "video/channel/NSIndexPath+CommonChannel.h"
#include "video/channel/QVLVideoCourceViewModel.h"
#include "ui/base/screens/ListLoader.h"

namespace {
using namespace NSIndexPath_CommonChannel;
// Seconds from 1970 to 2001-01-01 00:00 UTC, the reference date of the refresh time.
constexpr double kReferenceDateOffset = 978307200.0;

// Decides both whether a reply is valid and whether a section is shown, so a named column without
// courses counts as no content in both places.
bool columnHasCourses(const Ref<QVLCourceColumnItem>& column) { return column && !column->courceItems.empty(); }

// The non-empty texts of a list, in order.
template <class T, class F> std::vector<std::string> channelTexts(const std::vector<Ref<T>>& items, F field) {
    // Absent and empty texts are dropped: "a", "", "b" gives two entries, so a position here can
    // differ from the one in the source list.
    std::vector<std::string> out;
    for (auto& item : items)
        if (auto text = (*item).*field; text && !text->empty()) out.push_back(*text);
    return out;
}
}  // namespace

QVLVideoChannelViewModel::~QVLVideoChannelViewModel() { cancelLoadData(); }

std::string QVLVideoChannelViewModel::cacheKey() {
    // The base address is part of the key, so replies from different API bases are stored apart.
    return fmt::format("{}/student_center/videoClass", UIApplication_AppConfig::appConfig()->baseUrl().value_or("(null)"));
}

bool QVLVideoChannelViewModel::checkChannelDataIsValid(const Ref<QVLVideoChannelItem>& item) {
    if (!item) return false;
    // One filled block is enough; a ranking board counts by being present, without a look at its
    // fields.
    return !item->bannerItems.empty() || !item->categoryItems.empty() || columnHasCourses(item->todayLiveColumnItem) ||
           columnHasCourses(item->popularCourceColumnItem) || columnHasCourses(item->recommondColumnItem) || item->rankItem;
}

std::vector<Ref<QVLCategoryItem>> QVLVideoChannelViewModel::categoryItems() const {
    return block(&QVLVideoChannelItem::categoryItems);
}
std::vector<Ref<QVLBannerItem>> QVLVideoChannelViewModel::bannerItems() const { return block(&QVLVideoChannelItem::bannerItems); }
Ref<QVLRankItem> QVLVideoChannelViewModel::rankItem() const { return block(&QVLVideoChannelItem::rankItem); }
Ref<QVLCourceColumnItem> QVLVideoChannelViewModel::todayLiveColumnItem() const {
    return block(&QVLVideoChannelItem::todayLiveColumnItem);
}
Ref<QVLCourceColumnItem> QVLVideoChannelViewModel::popularCourceColumnItem() const {
    return block(&QVLVideoChannelItem::popularCourceColumnItem);
}
Ref<QVLCourceColumnItem> QVLVideoChannelViewModel::recommondColumnItem() const {
    return block(&QVLVideoChannelItem::recommondColumnItem);
}

// Takes a data section number, 0 to 5, not a table section; callers convert with dataSection()
// first, and other numbers have no content.
bool QVLVideoChannelViewModel::sectionHasContent(long data) const {
    switch (data) {
        case kCategorySection: return !categoryItems().empty();
        case kBannerSection: return !bannerItems().empty();
        case kTodayLiveSection: return columnHasCourses(todayLiveColumnItem());
        case kPopularSection: return columnHasCourses(popularCourceColumnItem());
        case kRankSection: return rankItem() != nullptr;
        case kRecommendSection: return columnHasCourses(recommondColumnItem());
        default: return false;
    }
}

long QVLVideoChannelViewModel::numberOfSections() const { return NSIndexPath_CommonChannel::numberOfSections(kDataSections); }

long QVLVideoChannelViewModel::numberOfRowsInSection(long section) const {
    const long data = dataSection(section);
    if (!sectionHasContent(data)) return 0;
    // The column can't be null here, as sectionHasContent() has just found courses in it.
    // Recommended courses get a row each, while another block is held whole in one row.
    if (data == kRecommendSection) return long(recommondColumnItem()->courceItems.size());
    return 1;
}

std::string QVLVideoChannelViewModel::cellReuseIdentifierForSection(long section) const {
    // Rows of one data section share an identifier, "QVLVideoChannelCell5" for recommended
    // courses, so a reused cell comes from the same kind of block.
    return fmt::format("QVLVideoChannelCell{}", dataSection(section));
}

double QVLVideoChannelViewModel::heightForHeaderInSection(long section) const {
    const long data = dataSection(section);
    const bool titled = data == kTodayLiveSection || data == kPopularSection || data == kRecommendSection;
    return titled && sectionHasContent(data) ? 33 : 0;
}

double QVLVideoChannelViewModel::heightForFooterInSection(long section) const {
    const long data = dataSection(section);
    return data >= 0 && data < kDataSections && sectionHasContent(data) ? 10 : 0;
}

std::optional<std::string> QVLVideoChannelViewModel::titleForHeaderInSection(long section) const {
    Ref<QVLCourceColumnItem> column;
    switch (dataSection(section)) {
        case kTodayLiveSection: column = todayLiveColumnItem(); break;
        case kPopularSection: column = popularCourceColumnItem(); break;
        case kRecommendSection: column = recommondColumnItem(); break;
        default: return std::nullopt;
    }
    return column ? column->columnItemName : std::nullopt;
}

std::optional<std::string> QVLVideoChannelViewModel::subTitleForHeaderInSection(long section) const {
    if (dataSection(section) != kTodayLiveSection) return std::nullopt;
    auto column = todayLiveColumnItem();
    // The number is the reply's own total, not the count of courses held: a total of "12" gives
    // "(12个)".
    return fmt::format("({}个)", column && column->totalCount ? *column->totalCount : std::string("(null)"));
}

Ref<QVLVideoCourceViewModel> QVLVideoChannelViewModel::videoCourceViewModelWithCourceItem(const Ref<QVLCourceItem>& item) {
    return QVLVideoCourceViewModel::channelForm(item);
}

// The kind of value returned follows the block: tile lists, plain texts, a board or one course. It
// is built anew on each call, so changes made to it don't reach channelData.
QVLChannelCellViewModel QVLVideoChannelViewModel::cellViewModelForRowAtIndexPath(const NSIndexPath& path) const {
    switch (dataSection(path)) {
        case kCategorySection: {
            std::vector<Ref<QVLChannelCategoryViewModel>> tiles;
            for (auto& category : categoryItems()) {
                auto tile = make<QVLChannelCategoryViewModel>();
                tile->iconUrl = category->categoryIcon;
                tile->categoryName = category->categoryName;
                tiles.push_back(tile);
            }
            return tiles;
        }
        case kBannerSection: return channelTexts(bannerItems(), &QVLBannerItem::imageUrl);
        case kTodayLiveSection: {
            auto column = todayLiveColumnItem();
            return column ? channelTexts(column->courceItems, &QVLCourceItem::courceName) : std::vector<std::string>{};
        }
        case kPopularSection: {
            std::vector<Ref<QVLVideoCourceViewModel>> tiles;
            if (auto column = popularCourceColumnItem())
                for (auto& course : column->courceItems) tiles.push_back(videoCourceViewModelWithCourceItem(course));
            return tiles;
        }
        case kRankSection: {
            auto rank = rankItem();
            if (!rank) return {};
            auto board = make<QVLVideoRankViewModel>();
            board->iconUrl = rank->icon;
            board->title = rank->name;
            board->desc = rank->desc;
            return board;
        }
        case kRecommendSection: {
            auto column = recommondColumnItem();
            // The row is checked against the current courses, since content may have been cleared
            // or replaced by a shorter list after the table counted its rows.
            if (!column || path.row < 0 || size_t(path.row) >= column->courceItems.size()) return {};
            return videoCourceViewModelWithCourceItem(column->courceItems[size_t(path.row)]);
        }
        default: return {};
    }
}

QVLChannelRowData QVLVideoChannelViewModel::cellDataForRowAtIndexPath(const NSIndexPath& path) const {
    switch (dataSection(path)) {
        case kCategorySection: {
            auto all = categoryItems();
            // Row r starts at category 4r. With 6 categories, row 0 gives all six, row 1 the last
            // two, and row 2 would start at 8, which is cut to 6 and gives an empty list.
            const size_t from = path.row < 0 ? 0 : size_t(path.row) * 4;
            return std::vector<Ref<QVLCategoryItem>>(all.begin() + long(std::min(from, all.size())), all.end());
        }
        case kBannerSection: return bannerItems();
        case kTodayLiveSection: return Ref<NSObject>(todayLiveColumnItem());
        case kPopularSection: return Ref<NSObject>(popularCourceColumnItem());
        case kRankSection: return Ref<NSObject>(rankItem());
        case kRecommendSection: {
            auto column = recommondColumnItem();
            if (!column || path.row < 0 || size_t(path.row) >= column->courceItems.size()) return {};
            return Ref<NSObject>(column->courceItems[size_t(path.row)]);
        }
        default: return {};
    }
}

void QVLVideoChannelViewModel::failed() {
    // Both assignments are announced, so without valid content observers hear the general failure
    // first and are left with the no-data value.
    loadingError = ListLoadErrorFailed;
    if (!channelDataIsValid()) loadingError = ListLoadErrorNoData;
}

void QVLVideoChannelViewModel::loadData() {
    // Set when the load starts, so a failed load moves it too. The value is seconds since 2001: a
    // Unix time of 978307260 gives 60.
    lastRefreshTime_ = NSDate::date().timeIntervalSince1970() - kReferenceDateOffset;
    auto store = UserDefaultTool::shareInstance();
    auto city = store->getCity();
    auto [lat, lng] = store->getLocate();
    Weak<QVLVideoChannelViewModel> weak = weakSelf<QVLVideoChannelViewModel>();
    // The position is unpacked as lat, lng but handed over as lng, lat; without a chosen city the
    // id is 0.
    requestOperation = APIClient::networkRequestVideoChannelDataWithCity(
        city ? city->city_id : 0, lng, lat,
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // Dropped before the content is assigned, so a new load started by an observer keeps
            // its own handle.
            me->requestOperation = nullptr;
            // A reply with a code other than 1 is treated like a network failure and is not
            // stored.
            if (!reply || reply->code != 1) {
                me->failed();
                return;
            }
            Ref<QVLVideoChannelItem> item;
            if (reply->result.is_object()) {
                Json result = reply->result;
                const std::string key = cacheKey();
                // Queued before the content check, so a reply with empty blocks is stored too;
                // loadDataWithCache() checks what it reads.
                dispatch_async(dispatch_get_global_queue(0, 0),
                               [result, key] { KeyValueCache::sharedCache()->setObject(result, key); });
                item = QVLVideoChannelItem::fromJson(result);
            }
            // A reply without valid content never replaces valid content already held.
            if (checkChannelDataIsValid(item)) me->channelData = item;
            if (!me->channelDataIsValid()) me->loadingError = ListLoadErrorNoData;
            NSLog("[{}] load data success!", me->className());
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->requestOperation = nullptr;
            me->failed();
            NSLog("[{}] load data error!", me->className());
        });
}

void QVLVideoChannelViewModel::loadDataWithCache() {
    Weak<QVLVideoChannelViewModel> weak = weakSelf<QVLVideoChannelViewModel>();
    const std::string key = cacheKey();
    dispatch_async(dispatch_get_global_queue(0, 0), [weak, key] {
        Json cached = KeyValueCache::sharedCache()->objectForKey(key);
        auto item = cached.is_object() ? QVLVideoChannelItem::fromJson(cached) : nullptr;
        if (!checkChannelDataIsValid(item)) return;
        // Reading and parsing stay in the background; the check and the assignment run together on
        // the main queue, so other main-queue work can't come between them.
        dispatch_async(dispatch_get_main_queue(), [weak, item] {
            auto me = weak.lock();
            // A network reply that came first wins; the cached copy is dropped then.
            if (me && !me->channelDataIsValid()) me->channelData = item;
        });
    });
    loadData();
}

void QVLVideoChannelViewModel::reloadData(bool clearFirst) {
    // The old request goes first, since loadData() overwrites its handle and it could then no
    // longer be cancelled. Without clearFirst the old content stays until a valid reply comes.
    cancelLoadData();
    if (clearFirst) clearData();
    loadData();
}

void QVLVideoChannelViewModel::cancelLoadData() {
    if (requestOperation) requestOperation->cancel();
    requestOperation = nullptr;
}

// Announced like other assignments, so observers must accept null content.
void QVLVideoChannelViewModel::clearData() { channelData = nullptr; }
