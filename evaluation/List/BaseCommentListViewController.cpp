/*
 * Runs a paged list of evaluations filtered by tag. requestComments asks for the page at the
 * current cursor, setResultDic takes the reply into commentList and resultDic_, and a block queued
 * on the main queue then rebuilds the tag buttons, the header and the rows. Tapping a tag empties
 * the list and starts again through requestServer with the new commentTagValue. Rows call back
 * here to open photos, the writer's page or more evaluations, and each of these clears
 * refreshTheVC so that viewWillAppear does not reload on return. The comment button leads to the
 * writing screen by way of canCommentList.
 */
#include "evaluation/List/BaseCommentListViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "evaluation/List/BaseCommentListTableViewCell.h"
#include "evaluation/List/PersonalValuationSameCourseViewController.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "evaluation/View/TeacherDetailSelectCommentPopupView.h"
#include "network/api/APIClient+Course.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

using namespace UIScrollView_VXRefresh;

using namespace UIColor_VXCommon;
using namespace UIImage_utils;

namespace {

constexpr const char* kCellId = "TeacherCommentTableViewCell";

// Gives a reference into the result, so it holds only until that Json is replaced or destroyed.
const Json& tagsOf(const Json& result) { return jsonArray(jsonObject(result, "additional"), "comment_tag"); }

CGFloat tagTextWidth(const Json& tag) {
    return NSString_Drawing::sizeWithFont(jsonText(tag, "name"), UIFont::systemFontOfSize(12)).width;
}

// The frames of the tag buttons, row by row: 10 in, 36 a row, breaking at screen width − 30.
std::vector<CGRect> tagFrames(const Json& tags) {
    std::vector<CGRect> frames;
    if (!tags.is_array()) return frames;
    const CGFloat limit = UIScreen::mainScreen()->bounds().size.width - 30;
    CGFloat x = 10;
    long row = 1;
    for (const auto& tag : tags) {
        const CGFloat t = tagTextWidth(tag);
        CGFloat bx = x;
        // On a screen 375 wide the limit is 345. A text of 60 at x 10 counts as 80 and stays; its
        // button is 80 wide and the next starts at 95. The same text at x 280 counts as 350, so it
        // moves to x 10 of the next row. The test includes only the left padding, so a button's
        // right edge can reach 355.
        if (x + t + 10 > limit) {
            ++row;
            bx = 10;
        }
        frames.push_back({bx, static_cast<CGFloat>(row - 1) * BaseCommentListViewController::kTagRowStep + 10, t + 20, 26});
        x = bx + t + 20 + 5;
    }
    return frames;
}

}  // namespace

BaseCommentListViewController::~BaseCommentListViewController() { APIClient::cancelWithObject(op); }

// The caller chooses type, teacher and course; the tag and the cursor come from this object's
// state, so both must be right before the call. An unset tag is sent as a null Json. The loading
// indicator is shown for the first page only.
void BaseCommentListViewController::requestComments(const Json& commentType, const Json& teacherNumber,
                                                    const Json& courseNumber) {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewForView(view());
    if (isFirstPage()) CustomProgressHUD::showInView(view());
    // An earlier request still under way could otherwise add its reply to the list of another tag
    // or page.
    APIClient::cancelWithObject(op);
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    op = APIClient::networkGetTeacherCommentsWithComment_type(
        commentType, teacherNumber, commentTagValue ? Json(*commentTagValue) : Json(), courseNumber, Json(cursor()),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (response->code != ResponseCodeSuccess) return me->endRefreshing();
            me->setResultDic(response->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (!me->isFirstPage()) footerEndRefreshing(me->tableView_);
            me->updateFailedTableView();
        });
}

// headerView, tagView and tableView_ have to exist before layoutHeader runs, since it uses them
// unchecked. The header stays hidden until setResultDic takes the first result.
void BaseCommentListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    headerView = make<UIView>(CGRect{0, 0, view()->bounds().size.width, 0});
    headerView->setBackgroundColor(UIColor::whiteColor());
    headerView->setHidden(true);
    tagView = make<UIView>(CGRect{0, 0, view()->bounds().size.width, 0});
    tagView->setBackgroundColor(UIColor::whiteColor());
    headerView->addSubview(tagView);
    tableView_ = make<UIRefreshTableView>(view()->bounds(), UITableViewStyleGrouped);
    tableView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView_->setBackgroundColor(UIColor::clearColor());
    tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView_->setDataSource(weakSelf<BaseCommentListViewController>());
    tableView_->setDelegate(self<BaseCommentListViewController>());
    tableView_->backgroundView = make<UIView>(CGRectZero);
    tableView_->setCanEnableRefresh(false);
    tableView_->setCanEnableLoadMore(false);
    tableView_->registerClass<BaseCommentListTableViewCell>(kCellId);
    view()->addSubview(tableView_);
    attachList(tableView_);
}

void BaseCommentListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // refreshTheVC is false after a screen was opened from a row, so coming back keeps the rows
    // and the scroll position. Otherwise paging starts over, and the load waits 0.1 second after
    // the animated scroll to the top is started.
    if (!refreshTheVC || !isRequestWhenApper) return;
    resetPaging();
    tableView_->setContentOffset({0, 0}, true);
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.1 * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->requestServer();
    });
}

void BaseCommentListViewController::requestServer() {
    if (emptyView) {
        emptyView->removeFromSuperview();
        emptyView.reset();
    }
}

void BaseCommentListViewController::setHeaderContentView(const Ref<UIView>& content) {
    if (headerContentView) headerContentView->removeFromSuperview();
    headerContentView = content;
    if (content) headerView->addSubview(content);
    layoutHeader();
}

// Stacks the content view and the tag rows: content of 120 over two tag rows, which take 82, makes
// a header of 202. Only the content's width is changed, so it must bring its own height.
void BaseCommentListViewController::layoutHeader() {
    const CGFloat w = view()->bounds().size.width;
    const CGFloat contentHeight = headerContentView ? headerContentView->frame().size.height : 0;
    if (headerContentView) headerContentView->setFrame({0, 0, w, contentHeight});
    const CGFloat a = heightWithSelectedSubject(tagsOf(resultDic_));
    headerView->setFrame({0, 0, w, contentHeight + a});
    tagView->setFrame({0, contentHeight, w, a});
    // UITableView takes the header's height when the header is assigned, so it is assigned again
    // after the frame changes.
    tableView_->setTableHeaderView(headerView);
}

CGFloat BaseCommentListViewController::heightWithSelectedSubject(const Json& tags) {
    const auto frames = tagFrames(tags);
    if (frames.empty()) return 0;
    // The last button's y tells how many rows there are. One row has y 10 and gives 46; two have y
    // 46 and give 82, which leaves 10 below buttons 26 high.
    return frames.back().origin.y - 10 + kTagRowStep + 10;
}

void BaseCommentListViewController::setUpTagView() {
    // tagBtnSelect and refreshViewViewDidStartLoading clear this flag and setResultDic sets it, so
    // the buttons stand until a new reply has been taken in.
    if (!isNeedUpdateTagView) return;
    for (const auto& v : std::vector<Ref<UIView>>(tagView->subviews())) v->removeFromSuperview();
    layoutHeader();
    for (const auto& b : tagButtons) b->removeFromSuperview();
    tagButtons.clear();
    const Json& tags = tagsOf(resultDic_);
    const auto frames = tagFrames(tags);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Json& tag = tags[i];
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(frames[i]);
        // The tag carries the button's place in the list: the third button gets kFirstTagTag + 2,
        // and tagBtnSelect subtracts kFirstTagTag to get 2 back.
        button->tag = kFirstTagTag + static_cast<long>(i);
        button->layer()->cornerRadius = 2;
        button->setClipsToBounds(true);
        button->setTitle(jsonText(tag, "name"), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        button->setTitleColor(vx_grey_600(), UIControlStateNormal);
        const bool grey = jsonLong(tag, "type") == 2;
        button->setBackgroundImage(imageWithColor(grey ? vx_grey_100() : vx_orange_50(), 2), UIControlStateNormal);
        // UIKit falls back to the normal look for a state with no entry of its own, so selected
        // and highlighted together is listed too; without it a selected button would lose its
        // orange while pressed.
        for (UIControlState state : {UIControlState(UIControlStateHighlighted), UIControlState(UIControlStateSelected),
                                     UIControlState(UIControlStateSelected | UIControlStateHighlighted)}) {
            button->setTitleColor(UIColor::whiteColor(), state);
            button->setBackgroundImage(imageWithColor(vx_orange(), 2), state);
        }
        button->addTarget(self<BaseCommentListViewController>(), &BaseCommentListViewController::tagBtnSelect,
                          UIControlEventTouchUpInside);
        const bool selected = jsonBool(tag, "selected");
        button->setSelected(selected);
        // A tag the reply marks as selected becomes the filter, so later pages are asked for with
        // it. If none is marked, commentTagValue keeps what it had.
        if (selected) commentTagValue = jsonAsText(jsonValue(tag, "value"));
        tagView->addSubview(button);
        tagButtons.push_back(button);
    }
}

void BaseCommentListViewController::tagBtnSelect(const Ref<UIButton>& button) {
    AnalyticsSDK::shared()->event("commentFilterClick");
    isNeedUpdateTagView = false;
    if (!button) return;
    selectTagIndex = button->tag - kFirstTagTag;
    const Json& tags = tagsOf(resultDic_);
    if (!tags.is_array() || tags.empty() || button->isSelected()) return;
    if (selectTagIndex < 0 || static_cast<size_t>(selectTagIndex) >= tags.size()) return;
    for (const auto& b : tagButtons) b->setSelected(false);
    button->setSelected(true);
    // Has to be read before resultDic_ is emptied below, because tags refers into it.
    commentTagValue = jsonAsText(jsonValue(tags[static_cast<size_t>(selectTagIndex)], "value"));
    resetPaging();
    resultDic_ = Json();
    commentList.clear();
    tableView_->reloadData();
    requestServer();
}

// A first page replaces commentList and a later one is appended, so 10 rows and a further reply of
// 10 make 20. Tags, comment types and canCommentList come from the latest reply alone. A result
// that is not an object counts as an empty one and adds no rows.
void BaseCommentListViewController::setResultDic(const Json& result) {
    resultDic_ = result.is_object() ? result : Json::object();
    headerView->setHidden(false);
    tableView_->scrollEnabled = true;
    isShowLoading = true;
    // Both isFirstPage tests come before takeCursorPage is given cursor() + 1, so they still speak
    // of the page that was asked for.
    if (isFirstPage()) commentList.clear();
    if (!isFirstPage()) footerEndRefreshing(tableView_);
    takeCursorPage(resultDic_, cursor() + 1);
    auto page = CommentModel::initWithNSArrayDic(jsonArray(resultDic_, "comment_list"));
    commentList.insert(commentList.end(), page.begin(), page.end());
    const Json& canComment = jsonArray(resultDic_, "can_comment_list");
    canCommentList = canComment.is_array() ? canComment : Json::array();
    const Json& types = jsonArray(jsonObject(resultDic_, "additional"), "comment_type");
    commentTypes = types.is_array() ? types : Json::array();
    showLoadMore();
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->setUpTagView();
        me->tableView_->reloadData();
        // Comes last because the panel is placed under headerView, whose height setUpTagView has
        // just set.
        if (me->commentList.empty()) me->noCommentData();
    });
    // Before the queued rebuild runs: every handled reply, a further page too, rebuilds the tags.
    isNeedUpdateTagView = true;
}

void BaseCommentListViewController::noCommentData() {
    const CGFloat tableHeight = tableView_->frame().size.height, head = headerView->frame().size.height;
    // The panel gets at least 200. With a table of 600 and a header of 150 it fills the remaining
    // 450; with a header of 450 only 150 would be left, so the content grows to 650 and scrolls.
    const CGFloat contentHeight = tableHeight - head > 200 ? tableHeight : head + 200;
    tableView_->setContentSize({tableView_->bounds().size.width, contentHeight});
    if (emptyView) emptyView->removeFromSuperview();
    emptyView = NoRecordView::showRecordViewAddedTo(
        tableView_, CGRect{0, head, tableView_->bounds().size.width, contentHeight - head}, kNoCommentText);
}

void BaseCommentListViewController::updateFailedTableView() {
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        headerEndRefreshing(me->tableView_);
        me->showFailedPanel(me->view(), me->tableView_->frame(), true);
    });
}

void BaseCommentListViewController::refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) {
    isNeedUpdateTagView = false;
    ListLoader::refreshViewViewDidStartLoading(view);
}

long BaseCommentListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(commentList.size());
}

Ref<UITableViewCell> BaseCommentListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<BaseCommentListTableViewCell>(table->dequeueReusableCellWithIdentifier(kCellId, indexPath));
    if (!cell) return make<UITableViewCell>(UITableViewCellStyleDefault, kCellId);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < commentList.size())
        cell->setData(commentList[static_cast<size_t>(indexPath.row)]);
    cell->setCommentDelegate(weakSelf<BaseCommentListViewController>());
    return cell;
}

std::optional<CGFloat> BaseCommentListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                        const NSIndexPath& indexPath) {
    if (table != tableView_) return 44;
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= commentList.size()) return 0;
    // Reads the model and not a cell, so once isShowMore is set a reload is enough to give the row
    // its unfolded height.
    return BaseCommentListTableViewCell::heightWithData(commentList[static_cast<size_t>(indexPath.row)]);
}

std::optional<CGFloat> BaseCommentListViewController::tableView_heightForHeaderInSection(const Ref<UITableView>& table, long) {
    return table == tableView_ ? 10 : 0.1;
}

std::optional<CGFloat> BaseCommentListViewController::tableView_heightForFooterInSection(const Ref<UITableView>& table, long) {
    if (table != tableView_) return 0;
    // The 40 needs both conditions: no further page to load and the top button offered. Otherwise
    // the footer stays at 10.
    return !hasMore() && topButton_.offered() ? 40 : 10;
}

Ref<UIView> BaseCommentListViewController::tableView_viewForFooterInSection(const Ref<UITableView>&, long) {
    return make<UIView>(CGRectZero);
}

void BaseCommentListViewController::fixPhoto(const Ref<UIView>& card, const Json& photos, long index) {
    refreshTheVC = false;
    photoSet.open(card, photos, index, self<UIViewController>());
}

void BaseCommentListViewController::turnToStudentHomeViewWith(const Ref<UIView>&, const Ref<CommentModel>& model) {
    refreshTheVC = false;
    // Checked from the outside in, as each test reads through the one before. A writer without an
    // address opens nothing.
    if (!model || !model->user || !model->user->url || model->user->url->empty()) return;
    pushScreen(kBaseWebViewController.make(model->user->url, std::nullopt, false));
}

// Answers two taps on the strip in turn. The first finds isShowMore false, sets it and reloads, so
// the row unfolds; the second finds it true and opens the page for the same model. The flag lives
// in the model held by commentList, so the row stays unfolded when its cell is reused for another.
void BaseCommentListViewController::openWriteCommmentWithModel(const Ref<CommentModel>& model) {
    refreshTheVC = false;
    if (!model) return;
    if (model->isShowMore) {
        auto page = make<PersonalValuationSameCourseViewController>();
        page->model = model;
        return pushScreen(page);
    }
    model->isShowMore = true;
    tableView_->reloadData();
}

void BaseCommentListViewController::setIsPopButton(bool offered) { topButton_.setOffered(offered); }

Ref<FlowButton> BaseCommentListViewController::popButton() { return topButton_.button(view(), tableView_); }

void BaseCommentListViewController::popButtonAction() { CommentListTopButton::toTop(tableView_); }

void BaseCommentListViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (scrollView == tableView_) topButton_.follow(view(), tableView_);
}

void BaseCommentListViewController::pushScreen(const Ref<UIViewController>& screen) {
    if (!screen) return;
    // UIKit reads this when the screen is pushed, so it is set beforehand.
    screen->hidesBottomBarWhenPushed = true;
    // The parent's navigation controller is the fallback when this controller has none. With
    // neither, nothing is pushed.
    if (auto nav = navigationController()) nav->pushViewController(screen, true);
    else if (auto parent = parentViewController(); parent && parent->navigationController())
        parent->navigationController()->pushViewController(screen, true);
}

// Works as a switch: a press while the popup is up closes it. Otherwise canCommentList decides: no
// entry shows a message, one goes straight to writing, two or more ask through the popup.
void BaseCommentListViewController::commentBtnItemPressed() {
    // The superview is tested too because a choice in the popup does not reset popView here; one
    // that is off the screen is replaced by a new popup.
    if (popView && popView->superview()) {
        popView->dismiss();
        popView.reset();
        return;
    }
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    // After the login only the list is fetched and no writing screen opens, so the button has to
    // be pressed again.
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        logAction([weak] {
            if (auto me = weak.lock()) me->fetchCanCommentList();
        });
        return;
    }
    const Json list = canCommentList.is_array() ? canCommentList : Json::array();
    if (list.empty()) return HUDView::showMessage(kNothingToCommentText, view());
    if (list.size() == 1) return openWriting(list[0]);
    const CGRect b = view()->bounds();
    popView = make<TeacherDetailSelectCommentPopupView>(self<UIViewController>(), CGPoint{b.size.width - 30, 5},
                                                        CGRect{0, 64, b.size.width, b.size.height - 64}, list, 0,
                                                        [weak](const Json& chosen) {
                                                            auto me = weak.lock();
                                                            if (!me || chosen.is_null()) return;
                                                            AnalyticsSDK::shared()->endEvent("commentClick", "教师评价列表页");
                                                            me->openWriting(chosen);
                                                        });
    popView->show();
}

void BaseCommentListViewController::logAction(std::function<void()> loggedIn) { loginAction(std::move(loggedIn)); }

void BaseCommentListViewController::fetchCanCommentList() {
    CustomProgressHUD::showInView(view());
    Weak<BaseCommentListViewController> weak = weakSelf<BaseCommentListViewController>();
    APIClient::networkGetCanCommentOrderListWithTeacher_number(
        teacher_id_ ? Json(*teacher_id_) : Json(),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            const Json& list = jsonArray(response->result, "can_comment_list");
            // An unsuccessful code or a result without the list leaves the former canCommentList
            // in place; an empty array is accepted and replaces it.
            if (response->code == ResponseCodeSuccess && list.is_array()) me->canCommentList = list;
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}

void BaseCommentListViewController::openWriting(const Json& purchase) {
    ScreenArgs::NewCommentProperties properties;
    properties.purchase_id = jsonAsText(jsonValue(purchase, "purchase_id"));
    pushScreen(kNewCommentViewController.make(properties));
}
