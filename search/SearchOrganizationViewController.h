#pragma once
// The institution page of the search screen: the institution search, one row per institution.

#include "search/SearchResultViewController.h"

class SearchOrganizationViewController : public SearchResultViewController {
public:
    void didInit() override;
    const char* listKey() const override { return "organization_list"; }
    const char* statLabel() const override { return "organization"; }
    const char* stype() const override { return "org"; }
    APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat, NetToolSuccess success,
                            VXCNFailureHandler failure) override;
    std::string rowTitle(const Json& item) const override;
    std::string rowDetail(const Json& item) const override;
};
