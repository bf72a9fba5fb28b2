#pragma once
// "评价课程": the teachers of one purchase the student may evaluate, from
// comment/addTeacherCommentList, reloaded every time the screen is about to show; "评价课程" on a
// card opens the writing screen for that teacher.

#include <optional>
#include <string>
#include <vector>

#include "evaluation/Write/CommentClassesTableViewCell.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class CommentClassesViewController : public BaseViewController,
                                     public UITableViewDataSource,
                                     public UITableViewDelegate,
                                     public CommentClassTableViewCellDelegate {
public:
    std::string purchase_id;
    std::optional<std::string> notice;
    Ref<UITableView> tableView;
    Json resultDic;
    std::vector<Ref<CommentClassesTeacherModel>> commentArray;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& table, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;
    void pushToCommentTeacherVC_teacherNumber(const Ref<CommentClassesTableViewCell>& cell,
                                              const std::string& teacherNumber) override;
};
