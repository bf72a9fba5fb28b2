#pragma once
// The frame the teacher, course and institution result pages share: the search request with the
// keyword, the filter set's fields, the page cursor, the city and the stored search location;
// a grouped list that loads the next page at its end; the HUD on a first page, the failed view
// when a first page fails (a later page retries silently from the footer), the empty state; and
// the opening of a result (statistics, the router, the click log, a promoted result's URL).
// Each page gives its endpoint, reply keys, labels and rows.

#include <optional>
#include <string>

#include "network/api/APIClient.h"
#include "platform/uikit/UITableView.h"
#include "search/FilterSet.h"
#include "search/SearchContentViewControllerProtocol.h"
#include "ui/base/BaseViewController.h"

class SearchResultViewController : public BaseViewController,
                                   public SearchContentViewControllerProtocol,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate {
public:
    ~SearchResultViewController() override;

    std::string keyword;
    std::optional<std::string> preKeyword;
    std::optional<std::string> source;
    Ref<SubjectModel> subjectModel;
    Json defaultFilterConditions;
    int64_t next_cursor = 1;
    Json resultDic;  // null from a new search until its first reply
    Json resultItems = Json::array();
    unsigned long viewMode = 0;
    APIOperation op, subjectOp, nearByOp;
    // The server lists behind the filter bar's choices; null when not loaded.
    Json nearbyOptions, subjectOptions, sortOptions;
    Ref<FilterSet> filter;  // the page's filter set; the bar's fields come from it
    Ref<UIView> listContainerView;
    Ref<UITableView> tableView;

    // --- SearchContentViewControllerProtocol
    void reset() override;
    void searchForKeyword(const std::string& keyword) override;
    void dismissAllPopup() override {}
    void switchToListView() override;
    void cancelRequest() override;
    void setSource(const std::optional<std::string>& s) override { source = s; }
    void setDefaultFilterConditions(const Json& conditions) override;
    void setSubjectModel(const Ref<SubjectModel>& subject) override;

    void viewDidLoad() override;
    void requestServer() override;

    // The city sent: a default condition's city_id, else the current city's.
    Json cityForRequest() const;
    // Rank of the item at an index: (index mod 15) + 1.
    static std::string rankOf(size_t index);
    // Opens a result: statistics, the router, the click log, a promoted result's tracking URL.
    // Nothing when the item has no detail_url.
    void openResult(const Json& item, const std::string& itemId, const std::optional<std::string>& rank,
                    const std::optional<std::string>& location);
    // The click log alone: keyword, the item's qid, the page's tid and stype, the given fields.
    void logClick(const Json& item, const std::optional<std::string>& rank, const std::optional<std::string>& cRank,
                  const std::string& itemId, const std::optional<std::string>& location);

    // --- what each page gives
    virtual const char* listKey() const = 0;
    virtual const char* statLabel() const = 0;
    virtual const char* stype() const = 0;
    virtual APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat,
                                    NetToolSuccess success, VXCNFailureHandler failure) = 0;
    // The option requests of a first page (none by default).
    virtual APIOperation sendSubjectOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                            VXCNFailureHandler failure) {
        (void)city, (void)lng, (void)lat, (void)success, (void)failure;
        return nullptr;
    }
    virtual APIOperation sendNearbyOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                           VXCNFailureHandler failure) {
        (void)city, (void)lng, (void)lat, (void)success, (void)failure;
        return nullptr;
    }
    // Each list is asked again only for a new keyword or while it is not loaded.
    void requestServerForNearBy(const Json& city, double lng, double lat);
    void requestServerForSubject(const Json& city, double lng, double lat);
    // The click log's tid (teacher page: the teacher's number).
    virtual Json clickTid(const Json& item) const { (void)item; return Json(); }

    long numberOfSectionsInTableView(const Ref<UITableView>& table) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& table, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& table, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& table, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;

    static constexpr const char* kEmptyMessage = "暂无相关结果";

protected:
    // A page's reply handling: stores the page, fills the list, the empty state and the footer.
    void handleReply(const Json& result);
    void handleFailure();
    // The row texts of an item: its title and one detail line.
    virtual std::string rowTitle(const Json& item) const;
    virtual std::string rowDetail(const Json& item) const;
    virtual std::string itemNumber(const Json& item) const;
    void initContentInsert();
};
