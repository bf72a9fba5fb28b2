#pragma once
// The course page of the search screen: the course search, one row per course.

#include "search/SearchResultViewController.h"

class SearchCourseViewController : public SearchResultViewController {
public:
    void didInit() override;
    const char* listKey() const override { return "class_course_list"; }
    const char* statLabel() const override { return "course"; }
    const char* stype() const override { return "course"; }
    APIOperation sendSearch(const Json& filterFields, const Json& city, double lng, double lat, NetToolSuccess success,
                            VXCNFailureHandler failure) override;
    std::string rowDetail(const Json& item) const override;
};
