#pragma once
// The section footer of a found teacher: "查看其它%ld门课程" while 4 or more courses are
// folded (type 0, expands), "查看老师更多课程" once expanded when the teacher has more (type 1,
// opens the teacher), else no button.

#include <functional>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "search/results/SearchResultModels.h"

class SearchTeacherFootView : public UITableViewHeaderFooterView {
public:
    static constexpr const char* kReuseIdentifier = "footView";
    explicit SearchTeacherFootView(std::optional<std::string> reuseIdentifier);
    void didInit() override;

    Ref<UIButton> button;
    Ref<UIImageView> imageView;
    long type = 0;
    std::function<void(long type)> teacherDetailBlock;
    void setTeacherDetailBlock(std::function<void(long)> block) { teacherDetailBlock = std::move(block); }

    const Ref<SearchTeacherModel>& data() const { return data_; }
    void setData(const Ref<SearchTeacherModel>& teacher);
    void reloadMoreData();
    static CGFloat heightWithData(const Ref<SearchTeacherModel>& teacher);
    // The title the footer shows, and the type a tap reports; none without a button.
    static std::optional<std::pair<std::string, long>> buttonState(const Ref<SearchTeacherModel>& teacher);

    void layoutSubviews() override;

private:
    Ref<SearchTeacherModel> data_;
};
