#pragma once
// "群内学生": the students of one IM group, page by page (pull down for the first page, pull up
// for the next); a tap opens the student's web page.

#include <string>
#include <vector>

#include "im/core/Service/IMDelegates.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class GroupMemberListData;
class User;

class ContactPersonsListViewController : public BaseViewController,
                                         public UITableViewDataSource,
                                         public UITableViewDelegate,
                                         public ListLoader,
                                         public IMGroupManagerResultDelegate {
public:
    static constexpr const char* kCellIdentifier = "PersonTableViewCell";
    static constexpr long kStudentRole = 2;

    std::string imGroupId;
    bool needRefresh = true;
    std::vector<Ref<User>> personList;
    Ref<GroupMemberListData> result;
    Ref<UIRefreshTableView> tableView;

    void viewDidLoad() override;
    void viewDidAppealedFistHangdle() override;
    void requestServer() override;

    void onGetGroupMemberResult_members_userRole_page_groupId(const Ref<NSError>& error, const Ref<GroupMemberListData>& members,
                                                              long userRole, long page, long groupId) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return static_cast<long>(personList.size()); }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 60; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    long groupNumber() const;
    // The page asked for last; a reply for any other group, role or page is not this screen's.
    long askedPage_ = 0;
};
