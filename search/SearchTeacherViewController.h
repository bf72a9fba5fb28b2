#pragma once
// The teacher page of the search screen: the teacher search, one row per teacher.

#include "search/SearchResultViewController.h"

class SearchTeacherViewController : public SearchResultViewController {
public:
    void didInit() override;
    const char* listKey() const override { return "teacher_list"; }
    const char* statLabel() const override { return "teacher"; }
    const char* stype() const override { return "teacher"; }
    APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat, NetToolSuccess success,
                            VXCNFailureHandler failure) override;
    Json clickTid(const Json& item) const override { return jsonValue(item, "number"); }
    std::string rowDetail(const Json& item) const override;
};
