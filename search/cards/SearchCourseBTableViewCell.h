#pragma once
// A row of the course results and of the map's course list: one course card inset 10; 103 high
// for a video course, 137 for any other.

#include "platform/uikit/scrolling/UITableView.h"
#include "search/cards/SearchCourseContentBView.h"
#include "ui/base/BaseTableViewCell.h"

class SearchCourseBTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "CourseTableViewCell";
    using BaseTableViewCell::BaseTableViewCell;
    Ref<SearchCourseContentBView> cellContentView;
    void setUpView() override;
    // A reused row of the table, or a new one: clear, with no selection look.
    static Ref<SearchCourseBTableViewCell> dequeue(const Ref<UITableView>& table);
    const Ref<ClassCourseListModel>& data() const { return data_; }
    void setData(const Ref<ClassCourseListModel>& course);
    static CGFloat heightWithData(const Ref<ClassCourseListModel>& course) {
        return SearchCourseContentBView::heightWithData(course) + 10;
    }
    void setHighlighted(bool highlighted, bool animated) override;

private:
    Ref<ClassCourseListModel> data_;
};
