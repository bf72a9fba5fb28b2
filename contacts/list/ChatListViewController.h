#pragma once
// The first page of the messages screen: the IM conversations newest first, read again from the
// IM store on every appearance and every conversation change. A tap opens the chat, the
// message centre (system secretary) or the followers list; a swipe deletes a conversation.

#include <vector>

#include "contacts/list/ChatListCell.h"
#include "im/core/Service/IMDelegates.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class ChatListViewController : public BaseViewController,
                               public IMConversationChangedDelegate,
                               public UITableViewDataSource,
                               public UITableViewDelegate {
public:
    static constexpr const char* kCellIdentifier = "chatListCell";
    static constexpr const char* kEmptyText = "暂时没有新消息";
    static constexpr CGFloat kRowHeight = 64;
    ~ChatListViewController() override;

    std::vector<Ref<Conversation>> conversations;
    Ref<UITableView> tableView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setUpView() override;
    void refreshDataSource();
    static std::vector<Ref<Conversation>> loadDataSource();
    void cleanData();
    void registerNotifications();
    void unregisterNotifications();
    void didConversationDidChanged() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<bool> tableView_canEditRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>& tableView, UITableViewCellEditingStyle style,
                                                        const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
