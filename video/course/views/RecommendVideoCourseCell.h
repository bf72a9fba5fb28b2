#pragma once
// The summary's related courses: the heading "相关推荐" over a sideways strip of courses (a
// table turned a quarter turn, its items turned back upright). A tap on a course reports it.

#include <vector>

#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class RecommendCourseModel;
class UILabel;

class RecommendVideoCourseDidClicked {
public:
    virtual ~RecommendVideoCourseDidClicked() = default;
    virtual void recommendVideoCourseDidClicked(const Ref<RecommendCourseModel>& model) = 0;
};

class RecommendVideoCourseCell : public UITableViewCell, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat kItemLength = 115, kStripDepth = 107;

    using UITableViewCell::UITableViewCell;
    void didInit() override;
    // An absent or empty list keeps the previous one.
    void loadCellWithRecommendVideoCourseList(const std::vector<Ref<RecommendCourseModel>>& list);

    Weak<RecommendVideoCourseDidClicked> delegate;
    Ref<UITableView> tableView;
    Ref<UILabel> headingLabel;
    std::vector<Ref<RecommendCourseModel>> recommendVideoCourses;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
