#pragma once
// The student's own follow list ("我的关注"): the people followed, each with the relation button;
// following happens at once, unfollowing after a confirmation; a row opens the chat. selfType
// picks the empty text (0 from the contact list, 1 from the follow conversation).

#include <vector>

#include "me/follows/MyAttentionAndFansModel.h"
#include "ui/base/screens/BaseTableViewController.h"
#include "ui/base/screens/ListLoader.h"

class MyAttentionAndFansViewController : public BaseTableViewController, public ListLoader {
public:
    long selfType = 0;
    std::vector<Ref<MyAttentionAndFansModel>> listArray;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;
    void cellBlockAddOrCancelAttention(const Ref<MyAttentionAndFansModel>& model);
    void cancelAttention(const Ref<MyAttentionAndFansModel>& model);
    void netWorkAddFoucs(const Ref<MyAttentionAndFansModel>& model);
    void netWorkCancelFoucs(const Ref<MyAttentionAndFansModel>& model);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 64; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void handleListReply(const Json& result);
    void showFailedView();
    void changeFocus(const Ref<MyAttentionAndFansModel>& model, bool follow);
};
