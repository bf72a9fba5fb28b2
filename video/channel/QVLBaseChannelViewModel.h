#pragma once
// What the channel-like pages (the video channel, the rankings, today's live lessons) ask of
// their view models: sections, rows, the model each cell is given and the record behind a row,
// loading and its state. The pages observe `channelData` and `loadingError`.

#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/scrolling/NSIndexPath.h"

class QVLChannelCategoryViewModel;
class QVLVideoCourceViewModel;
class QVLVideoRankViewModel;
class QVLCategoryItem;
class QVLBannerItem;

// What a cell is given: a list of tiles, a list of texts (banner pictures, live names), a list
// of course tiles, one board or one course row; nothing for a row past the end.
using QVLChannelCellViewModel =
    std::variant<std::monostate, std::vector<Ref<QVLChannelCategoryViewModel>>, std::vector<std::string>,
                 std::vector<Ref<QVLVideoCourceViewModel>>, Ref<QVLVideoRankViewModel>, Ref<QVLVideoCourceViewModel>>;
// The record behind a row: the categories, the banners, or one record (a column, the board, a course).
using QVLChannelRowData =
    std::variant<std::monostate, std::vector<Ref<QVLCategoryItem>>, std::vector<Ref<QVLBannerItem>>, Ref<NSObject>>;

class QVLBaseChannelViewModel {
public:
    virtual ~QVLBaseChannelViewModel() = default;
    virtual long numberOfSections() const = 0;
    virtual long numberOfRowsInSection(long section) const = 0;
    virtual std::string cellReuseIdentifierForSection(long section) const = 0;
    virtual QVLChannelCellViewModel cellViewModelForRowAtIndexPath(const NSIndexPath& path) const = 0;
    virtual QVLChannelRowData cellDataForRowAtIndexPath(const NSIndexPath&) const { return {}; }
    virtual void loadData() = 0;
    virtual void reloadData(bool clearFirst) = 0;
    virtual bool channelDataIsValid() const = 0;
    virtual unsigned long loadingErrorValue() const = 0;
    virtual double lastRefreshTime() const = 0;
};
