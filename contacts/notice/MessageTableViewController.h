#pragma once
// The message centre ("系统通知"): the server's notices page by page, each with an icon by its
// type; a tap routes the notice's link. Tied to the IM system secretary: its conversation is
// read while the page is open, and a message of the secretary reloads from the first page. The
// list is paged by a message cursor: the id of the notice shown last ("0" for the first page).

#include <map>
#include <string>
#include <vector>

#include "chat/model/VXChatInfo.h"
#include "contacts/notice/MessageTableViewCell.h"
#include "contacts/notice/NotifyModel.h"
#include "im/core/Service/IMDelegates.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class MessageTableViewController : public BaseViewController,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate,
                                   public ListLoader,
                                   public IMReceiveNewMessageDelegate {
public:
    static constexpr const char* kNoMessageText = "亲！暂时没有消息噢~";
    static constexpr const char* kCellIdentifier = "messageCell";
    ~MessageTableViewController() override;

    std::string eid = "0";
    std::vector<Ref<NotifyModel>> messages;
    std::map<long, CGFloat> cellHeights;
    Ref<UIRefreshTableView> tableView;

    // The image of a notice type.
    static std::string setIcon(const std::string& extType);
    Ref<VXChatInfo> chatInfo();
    Ref<Conversation> conversation();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void getEaseModMessage();
    void requestServer() override { getEaseModMessage(); }
    void fillInfo_atIndexPath(const Ref<MessageTableViewCell>& cell, const NSIndexPath& indexPath);
    void handleJumpToVC(const Ref<NotifyModel>& notice);
    void handleLoginOutEvent(const NSNotification& note);

    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) override;
    void didReceiveNewMessages(const std::vector<Ref<IMMessage>>& messages) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Ref<VXChatInfo> chatInfo_;
    Ref<Conversation> conversation_;
    Ref<MessageTableViewCell> templateCell_;
};
