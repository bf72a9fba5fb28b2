#pragma once
// The institution page of the search screen: the institution search alone (its option lists
// come inside the reply), one row per institution, the institution filter bar whose changes
// also write the chosen subject into the shared subject model, and institution pins on the map.

#include "search/SearchResultViewController.h"

class SearchOrgnizationFilterViewController;

class SearchOrganizationViewController : public SearchResultViewController {
public:
    void didInit() override;
    const char* listKey() const override { return "organization_list"; }
    const char* groupKey() const override { return "group_organization_list"; }
    const char* statLabel() const override { return "organization"; }
    const char* stype() const override { return "org"; }
    PinImages pinImages() const override { return {"ic_lbs_agency_nor_n", "ic_lbs_agency_pre_n", "ic_lbs_agency_n"}; }
    APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat, NetToolSuccess success,
                            VXCNFailureHandler failure) override;
    std::string rowTitle(const Json& item) const override;
    std::string rowDetail(const Json& item) const override;

    Ref<SearchOrgnizationFilterViewController> orgBar() const;
    // Hides the bar whatever the mode, resets it and keeps the subject.
    void reset() override;
    void switchToListView() override;
    void updateSearchFilterView() override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;

protected:
    Ref<NSObject> modelForItem(const Json& item) const override;
    void beforeSend(const Json& city, double lng, double lat) override;
    bool showsBarOnEveryMapPage() const override { return false; }
    void afterFilterChange() override;
};
