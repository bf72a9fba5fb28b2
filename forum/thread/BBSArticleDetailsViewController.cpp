/*
 * Loads one thread and shows it as the header of a table that has no rows, so the header carries
 * the whole page. viewDidLoad builds the table and then calls requestThread, so threadId must be
 * set before the view loads. A good reply fills thread and isAdmin, hands both to contentView and
 * sizes the header; later height reports from contentView resize it through the same method. The
 * network callbacks hold the page weakly, and request_ is kept only to cancel a load still
 * running.
 */
#include "forum/thread/BBSArticleDetailsViewController.h"

#include "forum/core/BBSFramework.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/ThreadBrowseHistoryManager.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSURL.h"
#include "ui/base/hud/HUDView.h"

BBSArticleDetailsViewController::~BBSArticleDetailsViewController() {
    // The callbacks reset request_ once the load has ended, so it is set here only while the
    // thread is still on its way.
    if (request_) request_->cancel();
}

void BBSArticleDetailsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("帖子详情");
    view()->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    tableView = make<UITableView>(view()->bounds(), UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<BBSArticleDetailsViewController>()));
    tableView->setDelegate(
        Weak<UITableViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(self<BBSArticleDetailsViewController>())));
    view()->addSubview(tableView);
    requestThread();
}

void BBSArticleDetailsViewController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    // tableView is null until viewDidLoad has made it.
    if (!tableView) return;
    CGRect frame = view()->bounds();
    // With a custom bar the table starts below it and gives up the same height; without one it
    // fills the view.
    CGFloat top = customNavBar ? kNavBarHeight : 0;
    tableView->setFrame({0, top, frame.size.width, frame.size.height - top});
}

void BBSArticleDetailsViewController::requestThread() {
    auto network = BBSNetwork::sharedInstance();
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    BBSViewKit::showProgress(view());
    request_ = network->sendRequest(
        network->requestParamsWithAPIPath("/forum/postBrowse", Json{{"thread_id", threadId}, {"cursor", 0}}, 1),
        [weak](const Json& reply, const Json&, const Ref<VXCNRequestParams>& request, const BBSNetwork::Failure& failure) {
            auto me = weak.lock();
            if (!me) return;
            // A reply with an error code takes the error path, which clears request_ and hides the
            // progress itself, so this check comes before those two steps.
            if (jsonLong(reply, "code") != BBSReplyCode::success) return failure(nullptr, request);
            me->request_ = nullptr;
            BBSViewKit::hideProgress(me->view());
            const Json& result = jsonValue(reply, "result");
            me->thread = BBSThreadModel::initWithDic(jsonValue(result, "thread"));
            if (!me->thread) return;
            // Must be set before the header is sized, because headerHeightForBody reads it.
            me->isAdmin = jsonLong(result, "is_admin") != 0;
            ThreadBrowseHistoryManager::sharedInstance()->saveShowedItemWithItemID(std::to_string(me->threadId));
            // Built on the first good reply and reused by later loads. The delegate is set before
            // the data, so height and link calls made while the data is set reach this page.
            if (!me->contentView) {
                me->contentView = make<BBSArticleContentView>(CGRect{0, 0, me->view()->bounds().size.width, 0});
                me->contentView->delegate =
                    std::static_pointer_cast<BBSArticleTableViewCellDelegate>(me);
            }
            me->contentView->setDataWithCellWidth(me->view()->bounds().size.width, me->thread, me->isAdmin, {0, 0});
            // Passing 0 lets the view's own webViewHeight decide the first height and puts the
            // header into the table.
            me->articleContentView_loadWebViewHeight(me->contentView, 0);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->request_ = nullptr;
            BBSViewKit::hideProgress(me->view());
            HUDView::showMessage("加载失败", me->view());
        });
}

// Adds the fixed parts around the title and body: with a title of 20 and a body of 300 a reader
// gets 20 + 65 + 10 + 300 + 10 = 405, an administrator 459. Before contentView exists the title
// counts as 0.
double BBSArticleDetailsViewController::headerHeightForBody(double bodyHeight) const {
    const double title = contentView ? contentView->contentNameLSize.height : 0;
    return title + 65 + (isAdmin ? 64 : 10) + bodyHeight + 10;
}

void BBSArticleDetailsViewController::articleContentView_loadWebViewHeight(const Ref<BBSArticleContentView>& view,
                                                                           double height) {
    if (!view || !tableView) return;
    // The body view keeps its own least height; the header follows what it shows.
    const double body = std::max(height, view->webViewHeight);
    CGRect frame = view->frame();
    frame.size.height = headerHeightForBody(body);
    // Skips the work when nothing changed, but the first call still goes on, since the view is not
    // the table's header yet.
    if (frame.size.height == view->frame().size.height && tableView->tableHeaderView() == view) return;
    view->setFrame(frame);
    // Assigned again even when it is already the header: a UITableView takes in a header's new
    // height on assignment, not when its frame changes.
    tableView->setTableHeaderView(view);
}

void BBSArticleDetailsViewController::articleContentView_loadUrl(const Ref<BBSArticleContentView>&,
                                                                 const std::string& url) {
    BBSFramework::sharedInstance()->bbsOpenURLString(url, self<BBSArticleDetailsViewController>());
}

void BBSArticleDetailsViewController::articleContentView_handleWithParameters(const Ref<BBSArticleContentView>&,
                                                                              const Json& parameters) {
    // The page's own actions (pictures, courses) come with the thread screens; the log names them.
    NSLog("thread page action {} not handled here", jsonText(parameters, "a"));
}
