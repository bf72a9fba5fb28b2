#pragma once
// The "Quorvel客服" help desk, laid out as a chat: the service answers from the common-questions
// tree (its text, one row per follow-up question and four fixed rows), the user's picks show as
// the user's own bubbles. Nothing goes to a person unless the user picks the online service.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "contacts/service/SEMessageModel.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/webkit/UIWebView.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/categories/UIResponder+Router.h"

class CustomerServiceViewController : public BaseViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public VXRouterEventHandling {
public:
    static constexpr const char* kTitle = "Quorvel客服";
    static constexpr const char* kServiceAvatar = "ic_cservice_n.png";
    static constexpr const char* kForumLink = "diziruzeziv://o.c?a=sns_toThreadBrowse&group_id=7";
    // A new time row once a message is this far from the last one shown.
    static constexpr double kTimeRowGap = 300;

    // A row: a time text or a message.
    using Row = std::variant<std::string, Ref<SEMessageModel>>;
    std::vector<Row> dataSource;
    std::vector<Ref<SEMessageModel>> messages;
    bool loading = false;
    Json result;
    Ref<UITableView> tableView;

    void viewDidLoad() override;
    void backAction(const Ref<NSObject>& sender) override;

    void requestServerWith(const std::optional<std::string>& faqId);
    void addMessage(const Ref<SEMessageModel>& message);
    void routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;

private:
    Ref<UIView> loadingView();
    void showLoading(bool shown);
    void openOnlineService(const Ref<SEKefuMessageModel>& entry);
    void callService();
    Ref<UIView> loadingView_;
    Ref<UIWebView> phoneCallWebView_;
    // The time-row decisions run in order on this queue; only it reads chatTagMaxDate_.
    dispatch_queue_t formatQueue_;
    std::shared_ptr<std::optional<double>> chatTagMaxDate_ = std::make_shared<std::optional<double>>();
};
