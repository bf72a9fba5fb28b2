#pragma once
// The forum home's two pages and the group page, as far as the home and the thread composer
// need them: the groups list, the hot threads, and one group's threads with its post button.

#include "forum/post/BBSPostTopicViewController.h"
#include "forum/ui/BBSTableViewController.h"

// Opens a listed thread's page on the list's stack.
void openListedThread(const Ref<UIViewController>& list, const Json& row);

class BBSGroupsTableViewController : public BBSTableViewController {
public:
    std::string apiPath() const override { return "/forum/groupList"; }
    std::string listKey() const override { return "group_list"; }
    void didSelectRow(const Json& row) override;
    void customNavigationBar() override {}  // a page of the home: the home's bar serves
};

class BBSHotPostsTableViewController : public BBSTableViewController {
public:
    using BBSTableViewController::BBSTableViewController;
    std::string apiPath() const override { return "/forum/hotThread"; }
    void didSelectRow(const Json& row) override;
    void customNavigationBar() override {}
};

class BBSGroupTabsViewController : public BBSTableViewController, public BBSPostTopicViewControllerDelegate {
public:
    BBSGroupTabsViewController(long groupID, long contentType) : groupID(groupID), contentType(contentType) {}
    long groupID;
    long contentType;
    std::string groupName;

    void viewDidLoad() override;
    std::string apiPath() const override { return "/forum/threadBrowse"; }
    Json fieldsForCursor(long cursor) const override;
    void didSelectRow(const Json& row) override;
    // The post button: a login first, then the composer for this group.
    void postThread();
    void postTopicViewController_isSucesess(const Ref<BBSPostTopicViewController>&, bool success) override;
};
