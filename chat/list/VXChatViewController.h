#pragma once
// The message list of one chat: history page by page with time rows between messages, the
// live traffic of the conversation from the IM library's callbacks, the user's own messages
// from the sender, and the input bar at its bottom. The app chat screen embeds it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chat/input/VXChatInputBarViewController.h"
#include "chat/list/VXChatLoadMoreHeadView.h"
#include "chat/model/VXChatInfo.h"
#include "chat/send/VXSendMessageHelper.h"
#include "im/core/Service/IMDelegates.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/categories/UIResponder+Router.h"

class UIWebView;

class VXChatViewController : public UIViewController,
                             public UITableViewDataSource,
                             public UITableViewDelegate,
                             public IMReceiveNewMessageDelegate,
                             public IMLoadMessageDelegate,
                             public IMDeliveredMessageDelegate,
                             public IMUserInfoChangedDelegate,
                             public IMGroupProfileChangedDelegate,
                             public IMNewGRoupNoticeDelegate,
                             public VXChatInputProtocol,
                             public VXSendMessageProtocol,
                             public VXChatLoadMoreHeadViewDelegate,
                             public VXRouterEventHandling {
public:
    // A row: a message, or a time row's text.
    struct Row {
        Ref<IMMessage> message;
        std::string time;
        bool isTime() const { return !message; }
    };
    static constexpr double kTimeRowGap = 300;

    explicit VXChatViewController(const Ref<VXChatInfo>& chatInfo) : chatInfo(chatInfo) {}
    ~VXChatViewController() override;
    void didInit() override;

    const Ref<VXChatInfo> chatInfo;
    std::vector<Row> messageList;
    Ref<UITableView> tableView;
    Ref<VXChatInputBarViewController> inputController;
    Ref<VXChatLoadMoreHeadView> chatHeadView;
    std::optional<std::string> textMessage;
    std::function<void(const Ref<NSObject>&)> forbidActionBlock;
    bool isLoadMore = false;
    bool ifForeground = false;

    Ref<Conversation> conversation();
    // Puts the messages (oldest first) in, with their time rows; the number of rows added.
    long addNewMessages(const std::vector<Ref<IMMessage>>& messages, bool isForward);
    static std::string customformattedTime(const NSDate& date);
    // Whether a time row goes before `message` after `anchor`.
    static bool needsTimeRow(const Ref<IMMessage>& anchor, const Ref<IMMessage>& message);
    void loadMoreMessages();
    bool analyzeScrollViewShouldToBottom();
    void scrollViewToBottom(bool animated, bool needDelay);
    void reloadWithMessageForDeviveredChange(const Ref<IMMessage>& message);
    void updateSubViewFrame();
    void keyBoardHidden();
    void autoSendTextMessage();
    // The group's stored notice: on its own once per notice while the list is in front, or on
    // demand ("暂无公告" when there is none), for 10 seconds at the top of the list.
    static constexpr double kNoticeSeconds = 10;
    std::string groupNoticeKey() const;
    void showGroupNewNotice();
    void showGroupNotice();
    void didNewGroupNotice() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // IM library
    void didReceiveNewMessages(const std::vector<Ref<IMMessage>>& messages) override;
    void didLoadMessages_conversation_hasMore(const std::vector<Ref<IMMessage>>& messages, const Ref<Conversation>& conversation,
                                              bool hasMore) override;
    void didPreLoadMessages_conversation(const std::vector<Ref<IMMessage>>& messages,
                                         const Ref<Conversation>& conversation) override;
    void willDeliveryMessage(const Ref<IMMessage>& message) override;
    void didDeliveredMessage_errorCode_error(const Ref<IMMessage>& message, long code,
                                             const std::optional<std::string>& error) override;
    void didUserInfoChanged(const Ref<User>& user) override;
    void didGroupProfileChanged(const Ref<Group>& group) override;
    // sender, input bar, cells
    void willSendMessage(const Ref<IMMessage>& message) override;
    void didChangeFrameToHeight(CGFloat height) override;
    void forbidButtonAction(const Ref<NSObject>& sender) override;
    void routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) override;
    // The sender's page: an institution's or a student's web page, a teacher's address from
    // the server or else the teacher page; nothing for the user's own avatar or other roles.
    void headTapAction(const Ref<IMMessage>& message);
    Ref<UIWebView> phoneCallWebView;  // loads "tel:" requests; never on screen

    // table
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    void vxChatLoadMoreHeadViewDidTriggerRefresh(const Ref<VXChatLoadMoreHeadView>& view) override;

private:
    bool belongsHere(const Ref<Conversation>& other);
    void markChatOpen();
    std::optional<long> rowOfMessage(const Ref<IMMessage>& message) const;
    void resend(const Ref<IMMessage>& message);

    Ref<Conversation> conversation_;
    bool hasPreparedMessages_ = false;
    Ref<NSObject> backgroundObserver_, activeObserver_;
};
