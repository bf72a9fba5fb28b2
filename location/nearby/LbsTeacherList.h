#pragma once
// The teachers of one group pin of the nearby map: a title row "%@位老师" over a table of at
// most three visible rows, loaded around the group's position through the teacher search with
// the subject and the shared filters. A tapped row is reported to the delegate.

#include <vector>

#include "app/Base/Model/TeacherModel.h"
#include "location/nearby/LbsTeacherGroupModel.h"
#include "ui/base/refresh/RefreshDelegate.h"
#include "ui/base/refresh/UIRefreshTableView.h"

class LbsTeacherList;

class LbsTeacherListDelegate {
public:
    virtual ~LbsTeacherListDelegate() = default;
    virtual void lbsteacherList_didSelectTeacher(const Ref<LbsTeacherList>& list, const Ref<TeacherModel>& teacher) {
        (void)list, (void)teacher;
    }
};

class LbsTeacherList : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    LbsTeacherList(CGRect frame, bool hasTitle);
    void didInit() override;

    const Ref<LbsTeacherGroupModel>& model() const { return model_; }
    void setModel(const Ref<LbsTeacherGroupModel>& model);
    std::string course;
    Ref<Json> filterDic = std::make_shared<Json>(Json::object());
    Weak<LbsTeacherListDelegate> delegate;
    std::vector<Ref<TeacherModel>> listArray;
    Json resultDic;
    long next_cursor = 1;
    Ref<UILabel> titleLabel;
    Ref<UIRefreshTableView> tableView;

    // Row height × min(n, 3) + the 44 of the title row.
    static CGFloat getViewHeight(long count);
    void reloadData();
    void requestServer();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    bool hasTitle_;
    Ref<LbsTeacherGroupModel> model_;
};
