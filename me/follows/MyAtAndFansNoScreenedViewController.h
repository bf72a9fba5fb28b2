#pragma once
// Whom another user follows ("Ta的关注", type 0) or who follows that user ("Ta的粉丝", any other
// type), as a web page asks for it. Each row's button shows the signed-in student's own relation
// to the person and follows or unfollows after a confirmation; a row opens the person's page.
// Unless the student and the user follow each other, only the first page shows.

#include <optional>
#include <string>
#include <vector>

#include "me/follows/MyAttentionAndFansModel.h"
#include "ui/base/screens/BaseTableViewController.h"
#include "ui/base/screens/ListLoader.h"

class MyAtAndFansNoScreenedViewController : public BaseTableViewController, public ListLoader {
public:
    // --- set by the opener
    long type = 0;
    std::string userNumber, userRole;

    // --- state
    std::vector<Ref<MyAttentionAndFansModel>> listArray;

    // Digits only: a page's values become request fields and path segments of the pages opened.
    static bool isAcceptedNumber(const std::optional<std::string>& value);

    void viewDidLoad() override;
    void requestServer() override;
    void cancelOrAddAttention(const Ref<MyAttentionAndFansModel>& model, long action);
    void requestServerCancelOrAddAttentionWithType(long action, const Ref<MyAttentionAndFansModel>& model);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 64; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void handleListReply(const Json& result);
    void showFailedView();
};
