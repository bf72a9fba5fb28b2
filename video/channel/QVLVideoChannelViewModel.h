#pragma once
// The video channel's content: the reply of "student_center/videoClass" (the cached copy of the
// last reply first), kept valid across failures, and answered as 18 table sections: six data
// sections, each a header, a content and a footer section.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "video/channel/QVLBaseChannelViewModel.h"
#include "video/channel/QVLChannelItems.h"

class VXCNNetRequestOperation;

class QVLVideoChannelViewModel : public NSObject, public QVLBaseChannelViewModel {
public:
    static constexpr long kDataSections = 6;
    enum DataSection : long {
        kCategorySection,
        kBannerSection,
        kTodayLiveSection,
        kPopularSection,
        kRankSection,
        kRecommendSection
    };

    ~QVLVideoChannelViewModel() override;

    // Observable: every assignment is announced, an unchanged value too.
    Observable<Ref<QVLVideoChannelItem>> channelData;
    Observable<unsigned long> loadingError{0};  // a ListLoadError: the last load failed, or no valid content held
    Ref<VXCNNetRequestOperation> requestOperation;

    // The cache key: the channel reply under the current API base.
    static std::string cacheKey();

    long numberOfSections() const override;
    long numberOfRowsInSection(long section) const override;
    std::string cellReuseIdentifierForSection(long section) const override;
    QVLChannelCellViewModel cellViewModelForRowAtIndexPath(const NSIndexPath& path) const override;
    QVLChannelRowData cellDataForRowAtIndexPath(const NSIndexPath& path) const override;
    double heightForHeaderInSection(long section) const;
    double heightForFooterInSection(long section) const;
    std::optional<std::string> titleForHeaderInSection(long section) const;
    std::optional<std::string> subTitleForHeaderInSection(long section) const;

    void loadData() override;
    void loadDataWithCache();
    void reloadData(bool clearFirst) override;
    void cancelLoadData();
    void clearData();
    bool channelDataIsValid() const override { return checkChannelDataIsValid(channelData.get()); }
    unsigned long loadingErrorValue() const override { return loadingError.get(); }
    double lastRefreshTime() const override { return lastRefreshTime_; }
    static bool checkChannelDataIsValid(const Ref<QVLVideoChannelItem>& item);
    static Ref<QVLVideoCourceViewModel> videoCourceViewModelWithCourceItem(const Ref<QVLCourceItem>& item);

    // Read-only views of the content; empty without content.
    Ref<QVLVideoChannelItem> videoChannelItem() const { return channelData.get(); }
    std::vector<Ref<QVLCategoryItem>> categoryItems() const;
    std::vector<Ref<QVLBannerItem>> bannerItems() const;
    Ref<QVLRankItem> rankItem() const;
    Ref<QVLCourceColumnItem> todayLiveColumnItem() const;
    Ref<QVLCourceColumnItem> popularCourceColumnItem() const;
    Ref<QVLCourceColumnItem> recommondColumnItem() const;

private:
    // One block of the content; empty without content.
    template <class T> T block(T QVLVideoChannelItem::*member) const {
        auto item = videoChannelItem();
        return item ? (*item).*member : T{};
    }
    void failed();
    // Whether the data section has content: its rows, header and gap exist only then.
    bool sectionHasContent(long dataSection) const;
    double lastRefreshTime_ = 0;
};
