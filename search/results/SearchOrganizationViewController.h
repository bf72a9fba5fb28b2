#pragma once
// The institution page of the search screen: the institution search alone (its option lists
// come inside the reply), one row per institution, the institution filter bar whose changes
// also write the chosen subject into the shared subject model, and institution pins on the map.

#include "search/results/SearchMapResultViews.h"
#include "search/results/SearchResultViewController.h"

class SearchOrgnizationFilterViewController;

class SearchOrganizationViewController : public SearchResultViewController,
                                         public SearchOrgnizationInfoViewDelegate,
                                         public SearchOrgnizationListViewDelegate {
public:
    void didInit() override;
    const char* listKey() const override { return "organization_list"; }
    const char* groupKey() const override { return "group_organization_list"; }
    const char* statLabel() const override { return "organization"; }
    const char* stype() const override { return "org"; }
    PinImages pinImages() const override { return {"ic_lbs_agency_nor_n", "ic_lbs_agency_pre_n", "ic_lbs_agency_n"}; }
    APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat, NetToolSuccess success,
                            VXCNFailureHandler failure) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;
    Ref<UIView> infoViewForPin(const Ref<SearchAnnotation>& pin, CGFloat width) override;
    Ref<UIView> listViewForGroup(const Ref<SearchAnnotation>& pin, CGFloat width) override;
    // Map taps only open: no count, no log.
    void searchOrgnizationInfoViewDidSelectOrgnization(const Ref<SearchOrgnizationModel>& org) override;
    void searchOrgnizationListView_didSelectOrgnization(const Ref<SearchOrgnizationListView>& list,
                                                        const Ref<SearchOrgnizationModel>& org) override;

    Ref<SearchOrgnizationFilterViewController> orgBar() const;
    // Hides the bar whatever the mode, resets it and keeps the subject.
    void reset() override;
    void switchToListView() override;
    void updateSearchFilterView() override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;

protected:
    Ref<SearchOrgnizationModel> orgAt(long row) const;
    Ref<NSObject> modelForItem(const Json& item) const override;
    void beforeSend(const Json& city, double lng, double lat) override;
    bool showsBarOnEveryMapPage() const override { return false; }
    void afterFilterChange() override;
};
