#pragma once
// The member's forum inbox ("消息"): the messages in the server's order, paged by the id of the
// last one shown, all marked read once a first page arrives (the forum's unread count then goes
// to 0 a second later); a swipe deletes one, "清空全部" all after a confirmation; a row's tap
// opens the group, thread, floor or member page it names.

#include <cstdint>
#include <vector>

#include "forum/personal/BBSMessage.h"
#include "forum/personal/BBSMessageCell.h"
#include "forum/ui/BBSTableViewController.h"

class VXCNNetRequestOperation;

class BBSMessagesViewController : public BBSTableViewController, public BBSMessageCellDelegate {
public:
    static constexpr const char* kCellIdentifier = "MessageCell";

    BBSMessagesViewController() : BBSTableViewController(UITableViewStyleGrouped) { hidesBottomBarWhenPushed = true; }
    ~BBSMessagesViewController() override;

    std::vector<Ref<BBSMessage>> messages;
    long currentPage = 0;
    Ref<VXCNNetRequestOperation> currentRequestOperation;
    Weak<UIView> loadingView;
    Ref<UIBarButtonItem> removeAllItem;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void doReloadData();
    void doLoadDataWithPage(long page);
    void removeAllMessagesWithBarButtonItem();
    void removeAllMessages();
    void messageCell_didSelectAction(const Ref<BBSMessageCell>& cell, long action) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return long(messages.size()); }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {}
    std::optional<UITableViewCellEditingStyle> tableView_editingStyleForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) override;
    std::optional<std::string> tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath&) override;
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>& table, UITableViewCellEditingStyle style,
                                                        const NSIndexPath& path) override;

private:
    void setRemoveAllEnabled(bool enabled);
    void showPlaceholder();
    void showLoading();
    void hideLoading();
    void endEditingSoon();
    void markAsRead();
    void pageFailed();
    void removalRefused(bool endEditing);
};
