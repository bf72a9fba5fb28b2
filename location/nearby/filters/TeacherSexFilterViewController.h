#pragma once
// "老师性别": one of 不限, 女老师, 男老师, written straight into the caller's filter dictionary
// under "sex" as soon as it is chosen; the screen then goes back.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class TeacherSexFilterViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    TeacherSexFilterViewController();

    Weak<Json> filterDic;  // the caller's; it keeps it alive while the screen shows
    Json dataArr;
    Ref<UITableView> tableView;

    void setFilterDic(const Ref<Json>& dic) { filterDic = dic; }
    void setDefaultValue();

    void viewDidLoad() override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
