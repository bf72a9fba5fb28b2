/*
 * Loads one price type of today's lessons page by page and publishes the rows, the end-of-list
 * flag and the error through observables. A reload zeroes the cursor and time mark, then runs the
 * same load that fetches later pages. Each request sends the two marks, and its reply either
 * replaces or extends the rows before storing the marks for the next request. One operation handle
 * is kept so that a reload or the destructor can cancel the request under way; both callbacks hold
 * the model weakly and let go of the handle when they finish.
 */
#include "live/screens/today/QVLTodayLiveViewModel.h"

#include "network/api/APIClient+Search.h"
#include "network/core/Response.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSLog.h"
#include "platform/uikit/scrolling/NSIndexPath.h"
#include "video/channel/QVLVideoCourceViewModel.h"
#include "ui/base/screens/ListLoader.h"

namespace {
// Seconds from 1970 to 2001-01-01 00:00 UTC, the reference date of the refresh time.
constexpr double kTodayReferenceOffset = 978307200.0;
}  // namespace

QVLTodayLiveViewModel::~QVLTodayLiveViewModel() { cancelLoadData(); }

long QVLTodayLiveViewModel::selectedSegmentIndex() const {
    switch (priceType) {
        case 2: return 0;
        case 3: return 1;
        default: return -1;
    }
}

long QVLTodayLiveViewModel::numberOfRowsInSection(long) const { return static_cast<long>(courceItems.get().size()); }

std::string QVLTodayLiveViewModel::cellReuseIdentifierForSection(long) const { return "QVLTodayLiveCell"; }

// The sign is tested before the cast, since a negative row cast to size_t would become huge. With
// 5 rows, rows 0 to 4 give an item and row 5 gives null, which the cell view model passes on as
// null.
Ref<QVLCourceItem> QVLTodayLiveViewModel::cellDataForRowAtIndexPath(const NSIndexPath& path) const {
    const auto& rows = courceItems.get();
    return path.row >= 0 && static_cast<size_t>(path.row) < rows.size() ? rows[static_cast<size_t>(path.row)] : nullptr;
}

Ref<QVLVideoCourceViewModel> QVLTodayLiveViewModel::cellViewModelForRowAtIndexPath(const NSIndexPath& path) const {
    auto item = cellDataForRowAtIndexPath(path);
    if (!item) return nullptr;
    auto model = make<QVLVideoCourceViewModel>();
    model->imageUrl = item->imageUrl;
    model->courceName = item->courceName;
    model->price = item->price;
    model->firstInfo = item->firstInfo;
    model->secondInfo = item->secondInfo;
    model->isVideoCource = item->courceType == 4;
    model->isLiving = item->isLiving;
    return model;
}

void QVLTodayLiveViewModel::clearData() { courceItems.set({}); }

void QVLTodayLiveViewModel::cancelLoadData() {
    if (requestOperation) requestOperation->cancel();
    requestOperation = nullptr;
}

// Zeroed marks make the next reply count as a first page. Without clear, the old rows stay on show
// until that page replaces them.
void QVLTodayLiveViewModel::reloadData(bool clear) {
    cancelLoadData();
    if (clear) clearData();
    nextCursor = 0;
    beginTime = 0;
    allDataLoaded = false;
    loadData();
}

// With rows already loaded the error stays Failed; with none it ends as NoData.
void QVLTodayLiveViewModel::failed(bool networkFailure) {
    loadingError = ListLoadErrorFailed;
    if (!channelDataIsValid()) loadingError = ListLoadErrorNoData;
    requestOperation = nullptr;
    if (networkFailure) NSLog("[{}] load data error!", className());
}

void QVLTodayLiveViewModel::loadData() {
    // Taken when the request starts, so a load that fails moves it too.
    lastRefreshTime = NSDate::date().timeIntervalSince1970() - kTodayReferenceOffset;
    Weak<QVLTodayLiveViewModel> weak = weakSelf<QVLTodayLiveViewModel>();
    requestOperation = APIClient::networkRequestTodayLiveDataWithPriceType(
        Json(priceType), Json(nextCursor), Json(beginTime),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (!reply || reply->code != 1) return me->failed(false);
            auto column = QVLCourceColumnItem::fromJson(jsonValue(reply->result, "live_today"));
            if (!column) column = make<QVLCourceColumnItem>();  // a result that is no object: an empty last page
            // Must be worked out before the marks are overwritten below, because they still hold
            // what this request sent.
            const bool firstPage = me->nextCursor == 0 && me->beginTime == 0;
            if (!column->courceItems.empty()) {
                std::vector<Ref<QVLCourceItem>> rows = firstPage ? std::vector<Ref<QVLCourceItem>>{} : me->courceItems.get();
                rows.insert(rows.end(), column->courceItems.begin(), column->courceItems.end());
                me->courceItems = std::move(rows);
            }
            me->nextCursor = column->nextCursor;
            me->beginTime = column->beginTime;
            // An empty page ends the list even if the server says there is more.
            me->allDataLoaded = !column->hasMore || column->courceItems.empty();
            if (!me->channelDataIsValid()) me->loadingError = ListLoadErrorNoData;
            NSLog("[{}] load data success!", me->className());
            me->requestOperation = nullptr;
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->failed(true);
        });
}
