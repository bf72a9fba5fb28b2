#pragma once
// The teachers row of the course tab: "主讲老师" over a list of teacher cards, two of them while
// folded, with the "更多老师" / "收起" button below when there are more. The row's height follows
// its fold state, so the tab asks the live cell for it.

#include <functional>
#include <vector>

#include "course/detail/CourseDetailViewModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/BaseTableViewCell.h"

class CourseDetailTecahersTableViewCell : public BaseTableViewCell, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr double kTitleHeight = 44;
    static constexpr double kFoldBarHeight = 44;

    using BaseTableViewCell::BaseTableViewCell;

    long visibleTeacher = 2;
    bool isSelect = false;
    std::function<void(bool unfolded)> moreTacherActionBlock;
    std::function<void(const NSIndexPath& indexPath)> teacherTapActionBlock;

    const std::vector<Ref<CourseTeacherModel>>& data() const { return data_; }
    void setData(const std::vector<Ref<CourseTeacherModel>>& data);

    Ref<UIImageView> iconView;
    Ref<UILabel> titleLabel;
    Ref<UITableView> tableView;
    Ref<UIView> foldView;
    Ref<UIButton> moreButton;

    // Before any cell exists: one or two teachers count × 67 + 44, any other count 222.
    static double heightWithData(const std::vector<Ref<CourseTeacherModel>>& data);
    // The instance form of heightWithData: the live cell's height in its fold state (C++ cannot
    // overload a static and a member of the same parameters).
    double liveHeightWithData(const std::vector<Ref<CourseTeacherModel>>& data) const;

    void setUpView() override;
    void loadViewData() override;
    void moreTeacherButtonAction(const Ref<NSObject>& sender);
    void layoutSubviews() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    std::vector<Ref<CourseTeacherModel>> data_;
};
