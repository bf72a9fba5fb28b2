#pragma once
// Today's live lessons of one price type (1 all, 2 free, 3 paid), paged by the server's cursor
// and time mark, as observable properties the page binds to.

#include <string>
#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
#include "video/channel/QVLBaseChannelViewModel.h"
#include "video/channel/QVLChannelItems.h"

class VXCNNetRequestOperation;

class QVLTodayLiveViewModel : public NSObject {
public:
    explicit QVLTodayLiveViewModel(unsigned long priceType) : priceType(priceType) {}
    ~QVLTodayLiveViewModel() override;

    unsigned long priceType = 0;
    Observable<unsigned long> loadingError{0};  // a ListLoadError: the last load failed, or nothing to show
    // Seconds since 1 January 2001 of the last load's start.
    double lastRefreshTime = 0;
    Ref<VXCNNetRequestOperation> requestOperation;
    Observable<std::vector<Ref<QVLCourceItem>>> courceItems;
    Observable<bool> allDataLoaded{false};
    int64_t nextCursor = 0;
    int64_t beginTime = 0;

    // 0 for free, 1 for paid, -1 (no segment) otherwise.
    long selectedSegmentIndex() const;
    bool channelDataIsValid() const { return !courceItems.get().empty(); }
    long numberOfSections() const { return 1; }
    long numberOfRowsInSection(long section) const;
    std::string cellReuseIdentifierForSection(long section) const;
    Ref<QVLVideoCourceViewModel> cellViewModelForRowAtIndexPath(const NSIndexPath& path) const;
    Ref<QVLCourceItem> cellDataForRowAtIndexPath(const NSIndexPath& path) const;

    void loadData();
    void reloadData(bool clear);
    void cancelLoadData();
    void clearData();

private:
    void failed(bool networkFailure);
};
