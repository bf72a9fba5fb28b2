/*
 * Declares the form that lets a reader pick one reason and submit it for a thread. The thread's id
 * and type have to be set before submitting, through the second constructor or the public fields.
 */
#pragma once
// The reader's report of a thread for one of four reasons; a report the server accepts closes
// the form.

#include <cstdint>
#include <string>
#include <vector>

#include "forum/ui/BBSTableViewController.h"
#include "platform/uikit/controls/UIButton.h"

class BBSGroupsUserReportViewController : public BBSTableViewController {
public:
    BBSGroupsUserReportViewController() : BBSTableViewController(UITableViewStyleGrouped) {}
    // Takes the ids as numbers and keeps them as text, the form in which the report call receives
    // them: 42 becomes "42".
    BBSGroupsUserReportViewController(int64_t threadID, int64_t threadType)
        : BBSTableViewController(UITableViewStyleGrouped),
          threadId(std::to_string(threadID)),
          threadType(std::to_string(threadType)) {
        // Set by this constructor only; a form made with the default one keeps the base class's
        // value.
        hidesBottomBarWhenPushed = true;
    }

    std::string threadId;
    std::string threadType;
    // Filled in viewDidLoad; until then the table has no rows.
    std::vector<std::string> bbsDataArray;
    int64_t reportReasonType = 0;  // the chosen row + 1; 0 while none is chosen
    // Null until viewDidLoad, as is footerView.
    Ref<UIButton> pushButton;
    Ref<UIView> footerView;

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void pushReportInfoToserver(const Ref<UIButton>& button);
    void backFrontPage();
    // A second name for the same step back, with no behaviour of its own.
    void bbsBackTofrontPage() { backFrontPage(); }
    void showPromptViewWithContent(const std::string& text);

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override {
        return static_cast<long>(bbsDataArray.size());
    }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 60; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    void tableView_didDeselectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
};
