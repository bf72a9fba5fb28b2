/*
 * Declares the contact page, which is its own table data source and delegate and also listens for
 * contact changes in the IM store. The lists and flags below are the whole state behind the two
 * collapsible sections; the table is drawn from them, so a change to either needs a reload to
 * show.
 */
#pragma once
// The second page of the messages screen: fixed entries (online service, system notices,
// recent contacts, my groups, my follows) and two collapsible sections with the student's
// teachers and institutions from the IM contact store.

#include <vector>

#include "contacts/contact/ContactListCell.h"
#include "im/core/Service/IMDelegates.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

// The table methods, the button handlers and the final step of a refresh all work on the members
// below without a lock, so they belong on the main thread.
class ContactListViewController : public BaseViewController,
                                  public IMContactsChangedDelegate,
                                  public UITableViewDataSource,
                                  public UITableViewDelegate {
public:
    // Set on the button in each collapsible header, so it can be found by tag.
    static constexpr long kHeaderButtonTag = 6789;

    // Replaced as a whole by each finished refresh and emptied by cleanData.
    std::vector<Ref<User>> myTeacherList;
    std::vector<Ref<User>> myOrganizationList;
    // Both sections start collapsed, so loaded contacts stay out of sight until their header is
    // tapped.
    bool isMoreTeacher = false;
    bool isMoreOrganization = false;
    // Null until setUpView has run, hence the tests in methods that can be called earlier.
    Ref<UITableView> tableView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppealedFistHangdle() override;
    void setUpView() override;
    void handleDataToUpdateView() override;
    // The shared entry for the first appearance and for contact changes; the work itself is
    // asynchronous, so the lists are still the old ones when it returns.
    void refreshDataSource() { handleDataToUpdateView(); }
    void cleanData();
    void didMyContactsChanged() override;

    void reloadMoreTeacher(const Ref<UIButton>& sender);
    void reloadMoreOrganization(const Ref<UIButton>& sender);
    void serviceBtnPressed();
    void adminBtnPressed();
    void lastestBtnPressed();
    void myGroupBtnPressed();
    void myFollowerBtnPressed();

    // Section 0 holds the service rows, 1 the entries, 2 the teachers and 3 the institutions.
    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 4; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void push(const Ref<UIViewController>& page);
    Ref<UIView> sectionHeaderButton(const char* title, bool selected,
                                    void (ContactListViewController::*action)(const Ref<UIButton>&));
};
