#include "evaluation/List/BaseCommentListViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "evaluation/View/TeacherDetailSelectCommentPopupView.h"
#include "network/api/APIClient+Course.h"
#include "platform/foundation/Dispatch.h"
#include "platform/uikit/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

using namespace UIScrollView_VXRefresh;

namespace {

constexpr CGFloat kTagRowHeight = 40, kRowHeight = 90;
constexpr const char* kCellId = "CommentCell";

// "%@(%@)", a count of 1000 or more as "999+".
std::string tagTitle(const Json& tag) {
    const std::string name = jsonText(tag, "name");
    const long count = jsonLong(tag, "count");
    return name + "(" + (count >= 1000 ? std::string("999+") : jsonText(tag, "count", "0")) + ")";
}

}  // namespace

BaseCommentListViewController::~BaseCommentListViewController() { APIClient::cancelWithObject(op); }

void BaseCommentListViewController::requestComments(const Json& commentType, const Json& teacherNumber,
                                                    const Json& courseNumber) {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewForView(view());
    if (next_cursor == 1) CustomProgressHUD::showInView(view());
    APIClient::cancelWithObject(op);
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    op = APIClient::networkGetTeacherCommentsWithComment_type(
        commentType, teacherNumber, commentTagValue ? Json(*commentTagValue) : Json(), courseNumber, Json(next_cursor),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (response->code != ResponseCodeSuccess) {
                headerEndRefreshing(me->tableView_);
                footerEndRefreshing(me->tableView_);
                return;
            }
            me->setResultDic(response->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (me->next_cursor > 1) footerEndRefreshing(me->tableView_);
            me->updateFailedTableView();
        });
}

void BaseCommentListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    headerView = make<UIView>(CGRect{0, 0, view()->bounds().size.width, 0});
    headerView->setBackgroundColor(UIColor::whiteColor());
    headerView->setHidden(true);
    tableView_ = make<UIRefreshTableView>(view()->bounds(), UITableViewStyleGrouped);
    tableView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView_->setBackgroundColor(UIColor::clearColor());
    tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView_->setDataSource(weakSelf<BaseCommentListViewController>());
    tableView_->setDelegate(self<BaseCommentListViewController>());
    tableView_->setCanEnableRefresh(true);
    tableView_->setCanEnableLoadMore(false);
    tableView_->registerClass<UITableViewCell>(kCellId);
    view()->addSubview(tableView_);
}

void BaseCommentListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!refreshTheVC || !isRequestWhenApper) return;
    next_cursor = 1;
    tableView_->setContentOffset({0, 0}, false);
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.1 * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->requestServer();
    });
}

void BaseCommentListViewController::requestServer() {
    if (emptyLabel) {
        emptyLabel->removeFromSuperview();
        emptyLabel.reset();
    }
}

void BaseCommentListViewController::setHeaderContentView(const Ref<UIView>& content) {
    if (headerContentView) headerContentView->removeFromSuperview();
    headerContentView = content;
    if (content) headerView->addSubview(content);
    layoutHeader();
}

void BaseCommentListViewController::layoutHeader() {
    const CGFloat w = view()->bounds().size.width;
    CGFloat y = 0;
    if (headerContentView) {
        auto f = headerContentView->frame();
        headerContentView->setFrame({0, 0, w, f.size.height});
        y = f.size.height;
    }
    CGFloat x = 10;
    for (const auto& button : tagButtons) {
        button->setFrame({x, y + 6, 100, kTagRowHeight - 12});
        x += 110;
    }
    if (!tagButtons.empty()) y += kTagRowHeight;
    headerView->setFrame({0, 0, w, y});
    tableView_->setTableHeaderView(headerView);
}

void BaseCommentListViewController::setResultDic(const Json& result) {
    resultDic_ = result.is_object() ? result : Json::object();
    headerView->setHidden(false);
    if (next_cursor == 1) commentList.clear();
    const bool hasMore = jsonLong(resultDic_, "has_more") != 0;
    next_cursor = jsonLong(resultDic_, "next_cursor", next_cursor + 1);
    auto page = CommentModel::initWithNSArrayDic(jsonArray(resultDic_, "comment_list"));
    commentList.insert(commentList.end(), page.begin(), page.end());
    canCommentList = jsonArray(resultDic_, "can_comment_list").is_array() ? jsonArray(resultDic_, "can_comment_list") : Json::array();
    const Json& additional = jsonObject(resultDic_, "additional");
    if (jsonArray(additional, "comment_type").is_array()) commentTypes = jsonArray(additional, "comment_type");
    tableView_->setCanEnableLoadMore(hasMore);
    const Json tags = jsonArray(additional, "comment_tag").is_array() ? jsonArray(additional, "comment_tag") : Json::array();
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak, tags] {
        auto me = weak.lock();
        if (!me) return;
        if (me->isNeedUpdateTagView) {
            me->isNeedUpdateTagView = false;
            for (const auto& b : me->tagButtons) b->removeFromSuperview();
            me->tagButtons.clear();
            for (const auto& tag : tags) {
                auto button = UIButton::buttonWithType(UIButtonTypeCustom);
                button->setTitle(tagTitle(tag), UIControlStateNormal);
                button->setTitleColor(UIColor::grayColor(), UIControlStateNormal);
                const std::string value = jsonText(tag, "value");
                button->addBlock([weak, value](NSObject*) {
                    if (auto list = weak.lock()) list->tagTapped(value);
                }, UIControlEventTouchUpInside);
                me->headerView->addSubview(button);
                me->tagButtons.push_back(button);
            }
            me->layoutHeader();
        }
        headerEndRefreshing(me->tableView_);
        footerEndRefreshing(me->tableView_);
        me->tableView_->reloadData();
        if (me->commentList.empty()) me->noCommentData();
    });
}

void BaseCommentListViewController::tagTapped(const std::string& value) {
    commentTagValue = value;
    next_cursor = 1;
    commentList.clear();
    tableView_->reloadData();
    requestServer();
}

void BaseCommentListViewController::noCommentData() {
    if (emptyLabel) return;
    emptyLabel = make<UILabel>(CGRect{0, headerView->frame().size.height + 40, tableView_->bounds().size.width, 20});
    emptyLabel->setText(kNoCommentText);
    emptyLabel->textAlignment = NSTextAlignmentCenter;
    emptyLabel->setFont(UIFont::systemFontOfSize(14));
    emptyLabel->textColor = UIColor::grayColor();
    tableView_->addSubview(emptyLabel);
}

void BaseCommentListViewController::updateFailedTableView() {
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        headerEndRefreshing(me->tableView_);
        if (auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->tableView_->frame())) {
            failed->reloadBlock = [weak] {
                auto list = weak.lock();
                if (!list) return;
                list->next_cursor = 1;
                list->requestServer();
            };
        }
    });
}

void BaseCommentListViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>&) {
    next_cursor = 1;
    requestServer();
}

void BaseCommentListViewController::refreshViewViewDidStartLoading(const Ref<UIScrollView>&) { requestServer(); }

long BaseCommentListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(commentList.size());
}

Ref<UITableViewCell> BaseCommentListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier(kCellId, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < commentList.size()) {
        const auto& c = commentList[static_cast<size_t>(indexPath.row)];
        std::string name = c->user ? c->user->realname.value_or("") : "";
        cell->textLabel()->setNumberOfLines(0);
        cell->textLabel()->setText(name + "  " + c->comprehensive_score.value_or("") + "分\n" + c->info.value_or("") + "\n" +
                                   c->create_time.value_or(""));
    }
    return cell;
}

std::optional<CGFloat> BaseCommentListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) {
    return kRowHeight;
}

void BaseCommentListViewController::commentBtnItemPressed() {
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        loginAction([weak] {
            if (auto me = weak.lock()) me->refreshTheVC = true;
        });
        return;
    }
    const Json list = canCommentList.is_array() ? canCommentList : Json::array();
    if (list.empty()) return HUDView::showMessage(kNothingToCommentText, view());
    if (list.size() == 1) return openWriting(list[0]);
    const CGRect b = view()->bounds();
    auto popup = make<TeacherDetailSelectCommentPopupView>(self<UIViewController>(), CGPoint{b.size.width - 30, 0}, b, list, 0,
                                                           [weak](const Json& chosen) {
                                                               if (auto me = weak.lock(); me && !chosen.is_null()) me->openWriting(chosen);
                                                           });
    popup->show();
}

void BaseCommentListViewController::openWriting(const Json& purchase) {
    // The writing screen belongs to a later library; it opens through its key once that registers.
    ScreenArgs::NewCommentProperties properties;
    properties.purchase_id = jsonAsText(purchase.value("purchase_id", Json()));
    auto writing = kNewCommentViewController.make(properties);
    if (!writing) return;
    writing->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(writing, true);
    else if (auto parent = parentViewController(); parent && parent->navigationController())
        parent->navigationController()->pushViewController(writing, true);
}
