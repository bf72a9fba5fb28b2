#pragma once
// A row of the map's teacher list: one style-1 card inset 10, 110 high; the row takes the touch.

#include "search/cards/SearchTeacherBContentView.h"
#include "ui/base/BaseTableViewCell.h"

class SearchTeacherTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    Ref<SearchTeacherBContentView> cellContentView;
    void setUpView() override;
    const Ref<SearchTeacherModel>& data() const { return data_; }
    void setData(const Ref<SearchTeacherModel>& teacher);
    static CGFloat heightWithData(const Ref<SearchTeacherModel>& teacher) {
        return SearchTeacherBContentView::heightWithData(teacher) + 10;
    }
    void setHighlighted(bool highlighted, bool animated) override;

private:
    Ref<SearchTeacherModel> data_;
};
