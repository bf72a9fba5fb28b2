#pragma once
// The frame the teacher, course and institution result pages share: the search request with the
// keyword, the filter set's fields, the page cursor, the city and the stored search location;
// a grouped list that loads the next page at its end; the HUD on a first page, the failed view
// when a first page fails (a later page retries silently from the footer), the empty state; and
// the opening of a result (statistics, the router, the click log, a promoted result's URL).
// The filter bar docks along the bottom, slides away while the list scrolls and comes back when
// it stops; its map switch flips the page to one page of pins at a time on a map with previous
// and next buttons. Each page gives its endpoint, reply keys, labels and rows.

#include <optional>
#include <string>

#include "location/maps/SearchMapToolBar.h"
#include "location/maps/SearchMapView.h"
#include "network/api/APIClient.h"
#include "platform/uikit/alerts/CustomViewActionSheet.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "search/filterbar/FilterSet.h"
#include "search/results/SearchContentViewControllerProtocol.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/ListLoader.h"

class SearchFilterButtonsViewController;
class SearchTeacherModel;

class SearchResultViewController : public BaseViewController,
                                   public SearchContentViewControllerProtocol,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate,
                                   public ListLoader,
                                   public SearchMapViewDelegate,
                                   public SearchMapToolBarDelegate {
public:
    static constexpr CGFloat kFilterBarHeight = 49;
    static constexpr CGFloat kToolBarHeight = 46;
    static constexpr double kBarReturnDelay = 0.5;
    static constexpr double kFlipDuration = 0.8;

    ~SearchResultViewController() override;

    std::string keyword;
    std::optional<std::string> preKeyword;
    std::optional<std::string> source;
    Ref<SubjectModel> subjectModel;
    Json defaultFilterConditions;
    Json resultDic;  // null from a new search until its first reply
    Json resultItems = Json::array();
    // The model of each item, in the same order (the cards draw models).
    std::vector<Ref<NSObject>> itemModels;
    unsigned long viewMode = 0;
    APIOperation op, subjectOp, nearByOp;
    // The server lists behind the filter bar's choices; null when not loaded.
    Json nearbyOptions, subjectOptions, sortOptions;
    Ref<FilterSet> filter;  // the page's filter set; the bar's fields come from it
    // The bar docked at the bottom; made with the page, its view added when the page loads.
    Ref<SearchFilterButtonsViewController> filterViewController;
    Ref<UIView> listContainerView;
    Ref<UITableView> tableView;
    // Map mode, made on first use and kept.
    Ref<UIView> mapContainerView;
    Ref<SearchMapView> mapView;
    Ref<SearchMapToolBar> toolBar;
    // The clear full-page layer carrying a tapped pin's bubble; null while none is shown.
    Ref<UIView> infoBackgroundView;
    Ref<CustomViewActionSheet> actionSheet;  // the sheet showing a tapped group; null while none is shown

    // --- SearchContentViewControllerProtocol
    void reset() override;
    void searchForKeyword(const std::string& keyword) override;
    void dismissAllPopup() override;
    void switchToListView() override;
    void cancelRequest() override;
    void setSource(const std::optional<std::string>& s) override { source = s; }
    void dismissAllPopupOfBar();
    void setDefaultFilterConditions(const Json& conditions) override;
    void setSubjectModel(const Ref<SubjectModel>& subject) override;

    void viewDidLoad() override;
    void requestServer() override;

    // The bar's change closure: flips between list and map when the map item changed, then
    // searches again from the first page.
    void filterChanged();
    // The option lists to the bar; a nearby option without sub-options becomes its own only one.
    virtual void updateSearchFilterView();
    Ref<UIView> ensureMapContainerView();
    // The previous page of the map (the cursor less 2) and the next one.
    void searchMapToolBarDidClickPreBtn(const Ref<SearchMapToolBar>& bar) override;
    void searchMapToolBarDidClickNextBtn(const Ref<SearchMapToolBar>& bar) override;
    void searchMapView_didSelectAnnotation(const Ref<SearchMapView>& map, const Ref<SearchAnnotation>& pin) override;
    // A bubble's layer takes only the touches that miss the bubble.
    bool gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer, const Ref<UITouch>& touch) override;
    void dismissPopView();

    // The bar on scroll.
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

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
                  const std::string& itemId, const std::optional<std::string>& location, const char* stypeOverride = nullptr);

    // --- what each page gives
    virtual const char* listKey() const = 0;
    virtual const char* statLabel() const = 0;
    virtual const char* stype() const = 0;
    virtual APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat, NetToolSuccess success,
                                    VXCNFailureHandler failure) = 0;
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
    // A page may hold an option request back (the course page: while one runs, no nearby list for
    // live and video courses).
    virtual bool optionRequestAllowed(bool nearby) const {
        (void)nearby;
        return true;
    }
    // Whether the bar gets the nearby list (the course page: not for live and video courses).
    virtual bool offersNearby() const { return true; }
    // The click log's tid (teacher page: the teacher's number).
    virtual Json clickTid(const Json& item) const {
        (void)item;
        return Json();
    }

    // --- map mode of each page
    virtual const char* groupKey() const = 0;
    struct PinImages {
        const char *single, *selected, *group;
    };
    virtual PinImages pinImages() const = 0;
    // The pins of a map reply: single items first, then groups, titled with their size.
    virtual std::vector<Ref<SearchAnnotation>> pinsOfReply() const;
    // The bubble over the map for one item, and the list of a group; null when the page has none.
    virtual Ref<UIView> infoViewForPin(const Ref<SearchAnnotation>& pin, CGFloat width) {
        (void)pin, (void)width;
        return nullptr;
    }
    virtual Ref<UIView> listViewForGroup(const Ref<SearchAnnotation>& pin, CGFloat width) {
        (void)pin, (void)width;
        return nullptr;
    }
    // Whether the layer's touch lies in the page's bubble.
    bool touchInBubble(const Ref<UIView>& touched) const;
    static bool liesOnCardOf(const Ref<UIView>& layer, const Ref<UIView>& touched);
    // A map item was chosen: the event, the click log and a promoted result's URL, the sheet or
    // the bubble closed, then the detail opened.
    void openMapResult(const Json& item, const std::string& itemId, const std::optional<std::string>& location);

    long numberOfSectionsInTableView(const Ref<UITableView>& table) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& table, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& table, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& table, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;

    static constexpr const char* kEmptyMessage = "暂无相关结果";

    // --- teachers as sections (the teacher page, and the one-to-one answer of the course page):
    // a header with the teacher, one row per course (from the third on hidden while the teacher
    // has 4 or more and is not expanded), a footer that expands the courses or opens the teacher.
    static constexpr CGFloat kCourseRowHeight = 55;
    static constexpr long kCollapsedCourses = 2;
    static constexpr size_t kFoldFrom = 4;
    // The footer of a teacher: its title, and whether a tap opens the teacher (true) or expands
    // the courses (false); no title when the footer has no button.
    static std::optional<std::pair<std::string, bool>> footerState(const Json& teacher);
    static CGFloat headerHeight(const Json& teacher) { return jsonBool(teacher, "isFirstLocal") ? 160 : 110; }
    static CGFloat footerHeight(const Json& teacher) { return footerState(teacher) ? 40 : 0.1; }
    // The taps of a section.
    void teacherTapped(long section, const std::string& location);
    void footerTapped(long section);
    void courseTapped(long section, long row);

protected:
    // The click-log types of a teacher section's taps.
    struct TeacherStypes {
        const char *header, *moreFooter, *showFooter, *courseRow;
    };
    virtual TeacherStypes teacherStypes() const { return {stype(), stype(), stype(), stype()}; }
    // The course row shows the teaching way (1) or the course type (0).
    virtual long teacherCourseRowType() const { return 0; }
    const Json* teacherAt(long section) const;
    static size_t courseCount(const Json& teacher);
    long teacherSectionRows(long section) const;
    Ref<UITableViewCell> teacherCourseCell(const Ref<UITableView>& table, const NSIndexPath& indexPath);
    CGFloat teacherCourseRowHeight(const NSIndexPath& indexPath) const;
    Ref<UIView> teacherHeaderView(const Ref<UITableView>& table, long section);
    Ref<UIView> teacherFooterView(const Ref<UITableView>& table, long section);

    // A page's reply handling: stores the page, fills the list, the empty state and the footer.
    void handleReply(const Json& result);
    virtual void handleDataToUpdateListView();
    virtual void handleDataToUpdateMapView();
    void handleFailure();
    // Around a send: the teacher page asks the option lists of a first page before it.
    virtual void beforeSend(const Json& city, double lng, double lat);
    virtual void afterReply(bool sentFirstPage) { (void)sentFirstPage; }
    virtual bool showsBarOnEveryMapPage() const { return true; }
    // Run after a filter change started its search.
    virtual void afterFilterChange() {}
    void clearResults();
    // The model a row draws (a teacher unless the page says otherwise).
    virtual Ref<NSObject> modelForItem(const Json& item) const;
    Ref<SearchTeacherModel> teacherModelAt(long section) const;
    void showFilterBar(bool shown);
    void showBarLater(const Ref<UIScrollView>& scrollView);
    // A group's list in a sheet over the page that closes on a tap outside it.
    void presentGroupList(const Ref<UIView>& list);
    void closeGroupList();
    // Appends the items of a list reply, marking the first one of another city.
    void appendItems(const Json& list);
    // The cursor and has-more of the reply, the footer, the reload and the scroll to the top.
    void finishListPage(size_t count);
    // The empty state over the table, which stops scrolling.
    void showEmptyState();
    void openWithRouter(const std::string& detail);
    // The statistics event of an opened result, to both loggers.
    void countResultClick();
    void requestPromotedURL(const Json& item);
    CGFloat topInset() const;
    virtual CGFloat listTopInset() const { return topInset(); }
    // The row texts of an item: its title and one detail line.
    virtual std::string rowTitle(const Json& item) const;
    virtual std::string rowDetail(const Json& item) const;
    virtual std::string itemNumber(const Json& item) const;
    void initContentInsert();
};
