#pragma once
// The section header of a found teacher: one style-0 card; 160 high for the teacher that starts
// the other-city part (its banner above the card), 110 otherwise.

#include "platform/uikit/scrolling/UITableViewCell.h"
#include "search/cards/SearchTeacherBContentView.h"

class SearchTeacherHeadView : public UITableViewHeaderFooterView {
public:
    static constexpr const char* kReuseIdentifier = "headerView";
    explicit SearchTeacherHeadView(std::optional<std::string> reuseIdentifier);
    void didInit() override;

    Ref<SearchTeacherBContentView> teacherBContentView();
    const Ref<SearchTeacherModel>& data() const { return data_; }
    void setData(const Ref<SearchTeacherModel>& teacher);
    void setTeacherDetailBlock(std::function<void(const Ref<SearchTeacherModel>&)> block);
    void prepareForReuse() override;
    static CGFloat heightWithData(const Ref<SearchTeacherModel>& teacher);

private:
    Ref<SearchTeacherBContentView> card_;
    Ref<SearchTeacherModel> data_;
    std::function<void(const Ref<SearchTeacherModel>&)> teacherDetailBlock_;
};
