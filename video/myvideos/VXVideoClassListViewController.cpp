/*
 * Fetches the bought video courses by cursor, sorts them into two sections and shows them as rows,
 * either in a tab or inside a page that hosts the list as a child. An appearance starts a load; a
 * good reply goes through handleDataToUpdateView, which moves the cursor on, fills orderArr and
 * then settles the placeholder and the refresh controls. The table methods read orderArr alone,
 * while resultDic, null until the first good reply, decides how a load is shown. The standalone
 * flag picks the table style, the sign-in check, the placeholder and the spacing.
 */
#include "video/myvideos/VXVideoClassListViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/cache/VXCacheRows.h"
#include "video/course/views/VXVideoStateViews.h"

void VideoClassOrderModel::describe(ModelSchema<VideoClassOrderModel>& s) {
    using M = VideoClassOrderModel;
    // The keys match the field names one for one. teacher and button stay raw JSON, so whoever
    // shows them looks up the inner keys, as VideoClassOrderListCell does with display_name, type
    // and name.
    s.text("number", &M::number, true)
        .text("preface", &M::preface, true)
        .text("title", &M::title, true)
        .text("course_items_count", &M::course_items_count, true)
        .text("expire_desc", &M::expire_desc, true)
        .text("price", &M::price, true)
        .text("payer_count", &M::payer_count, true)
        .text("play_count", &M::play_count, true)
        .text("url", &M::url, true)
        .text("progress", &M::progress, true)
        .dictionary("teacher", &M::teacher, true)
        .dictionary("button", &M::button, true)
        .text("purchase_time", &M::purchase_time, true)
        .text("expire_time", &M::expire_time, true)
        .text("expire_tips", &M::expire_tips, true)
        .text("course_tips", &M::course_tips, true)
        .text("expire_hours", &M::expire_hours, true)
        .text("create_time", &M::create_time, true)
        .text("detail_url", &M::detail_url, true)
        .text("time_tip1", &M::time_tip1, true)
        .text("time_tip2", &M::time_tip2, true);
}

void VideoClassOrderGroups::append(const std::vector<Ref<VideoClassOrderModel>>& records, bool firstPage) {
    if (firstPage) groups[0].clear(), groups[1].clear();
    // The test is whether time_tip2 is present, not whether it has text. Reply order is kept
    // within each group, so with A (notice) and B on page one and C (notice) on page two the
    // groups become A, C and B: a later page can insert rows above ones already listed, and the
    // whole table has to be reloaded.
    for (auto& record : records) groups[record->time_tip2 ? 0 : 1].push_back(record);
}

// --- the row

namespace {
constexpr CGFloat kOrderCoverWidth = 100, kOrderCoverHeight = 57;

Ref<UILabel> orderRowLabel(CGRect frame, CGFloat size, const Ref<UIColor>& color) {
    auto label = make<UILabel>(frame);
    label->setFont(UIFont::systemFontOfSize(size));
    if (color) label->textColor = color;
    return label;
}

// Swaps one byte for one byte, so "a-b" becomes "a.b" and the length stays the same. The colour
// ranges in layoutSubviews depend on that.
std::string dotted(std::string text) {
    for (auto& c : text)
        if (c == '-') c = '.';
    return text;
}
}  // namespace

void MyVideoClassListTableViewCell::didInit() {
    UITableViewCell::didInit();
    // Frames are set once from the screen width, as the cell may not have its final size yet. Text
    // starts 10 points after the cover (10 + 100 + 10 = 120) and its width of w - 130 leaves 10 at
    // the right edge.
    CGFloat w = UIScreen::mainScreen()->bounds().size.width;
    coverView = make<AsynImageView>(CGRectMake(10, 10, kOrderCoverWidth, kOrderCoverHeight));
    nameLabel = orderRowLabel(CGRectMake(120, 10, w - 130, 15), 14, UIColor_VXCommon::vx_grey_600());
    recordLabel = orderRowLabel(CGRectMake(120, 36, w - 130, 12), 12, UIColor_VXCommon::vx_grey_500());
    // No colour here, because the attributed text set in layoutSubviews carries its own grey and
    // red.
    dateLabel = orderRowLabel(CGRectMake(120, 55, w - 130, 12), 12, nullptr);
    // 76.5 + 0.5 ends exactly at kRowHeight, 77. Change the two together.
    lineView = make<UIView>(CGRectMake(10, 76.5, w - 10, 0.5));
    lineView->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    for (auto& v : std::initializer_list<Ref<UIView>>{coverView, nameLabel, recordLabel, dateLabel, lineView})
        contentView()->addSubview(v);
}

// Only stores the course and asks for a layout pass; layoutSubviews does the filling, so several
// changes before that pass cost one fill.
void MyVideoClassListTableViewCell::setDataModel(const Ref<VideoClassOrderModel>& model) {
    model_ = model;
    setNeedsLayout();
}

void MyVideoClassListTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    if (!model_) return;
    auto placeholder = UIImage::imageNamed("pic_empty");
    if (model_->preface && !model_->preface->empty()) {
        auto url = VXCacheSizedImageUrl(*model_->preface, coverView->frame().size.width, coverView->frame().size.height);
        // Layout can run many times for the same course, so the picture is requested again only
        // when its sized URL differs from the one the view holds.
        if (!coverView->url || coverView->url->absoluteString() != url)
            coverView->setImageWithURL(NSURL::URLWithString(url), placeholder);
    } else {
        // A reused row may still hold another course's cover, so a course without one passes a
        // null URL explicitly.
        coverView->setImageWithURL(nullptr, placeholder);
    }
    nameLabel->setText(model_->title.value_or(""));
    recordLabel->setText(model_->course_tips.value_or(""));
    const std::string t1 = model_->time_tip1.value_or(""), t2 = model_->time_tip2.value_or("");
    // This value of time_tip1 means there is no date to show, so the line is emptied and time_tip2
    // is left out as well.
    if (t1 == "随时看") {
        dateLabel->setText("");
        return;
    }
    auto text = make<NSMutableAttributedString>(dotted(t1) + "  " + t2);
    // Measured through an attributed string because ranges count its characters, while std::string
    // counts bytes and Chinese text would give too large a number. Measuring t1 instead of the
    // dotted text is fine, as both have the same length.
    unsigned long first = NSAttributedString(t1).length();
    TextAttributes grey, red;
    grey.foregroundColor = UIColor_VXCommon::vx_grey_400();
    red.foregroundColor = UIColor_VXCommon::vx_red();
    text->addAttributes(grey, NSMakeRange(0, first));
    // Skips the two separating spaces. With a t1 of 10 characters and a t2 of 4 the text is 16
    // long: grey covers 0 to 9 and red starts at 12 with length 16 - 10 - 2 = 4. The spaces are
    // added even when both tips are empty, so the unsigned subtraction cannot go below zero.
    text->addAttributes(red, NSMakeRange(first + 2, text->length() - first - 2));
    dateLabel->setAttributedText(text);
}

// --- the list

VXVideoClassListViewController::~VXVideoClassListViewController() = default;

void VXVideoClassListViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto me = self<VXVideoClassListViewController>();
    // The style is fixed when the table is made, so changing standalone after this point would
    // leave the wrong kind of table.
    tableView = make<UIRefreshTableView>(view()->bounds(), standalone ? UITableViewStyleGrouped : UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->setBackgroundColor(UIColor::colorWithRed(235 / 255.0, 235 / 255.0, 235 / 255.0, 1));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    tableView->setRefreshDelegate(std::static_pointer_cast<RefreshDelegate>(me));
    view()->addSubview(tableView);
    attachList(tableView);
}

void VXVideoClassListViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // The prompt covers the table and the method returns before any request is made. The next
    // appearance checks again, so after a sign-in the prompt is removed below and loading starts.
    if (!standalone && UserDefaultTool::shareInstance()->isAnonymous()) {
        Weak<VXVideoClassListViewController> weak = self<VXVideoClassListViewController>();
        VXNoLoginView::showLoginViewAboveView(tableView, "登录后才能查看自己的视频哦", [weak] {
            if (auto me = weak.lock()) me->showLogin();
        });
        return;
    }
    VXNoLoginView::hideLoginViewAboveView(tableView);
    // Once a reply has come, the reload is shown by the table's refresh header. Before that there
    // is nothing to pull down, so the load starts directly and requestServer shows the progress
    // HUD instead.
    if (!resultDic.is_null()) UIScrollView_VXRefresh::headerBeginRefreshing(tableView);
    else refreshViewDidStartRefreshing(tableView);
}

// The sign-in screen is made through its screen key and the tap does nothing if that gives no
// BaseViewController. It gets its own navigation controller, with the bar hidden, so it can push
// further screens while presented.
void VXVideoClassListViewController::showLogin() {
    auto login = kNewLoginViewController.makeAs<BaseViewController>();
    if (!login) return;
    auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(login));
    nav->setNavigationBarHidden(true, false);
    presentViewController(nav, true, nullptr);
}

void VXVideoClassListViewController::requestServer() {
    // Clears the leftovers of an earlier attempt first, so that panels and HUDs don't pile up when
    // a retry or a refresh follows.
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewForView(view());
    if (resultDic.is_null()) CustomProgressHUD::showInView(view());
    // Both callbacks hold the controller weakly, since a reply can arrive after the screen has
    // gone; it is then dropped.
    Weak<VXVideoClassListViewController> weak = self<VXVideoClassListViewController>();
    APIClient::networkStudentVideoClassListWithNext_cursor(
        Json(cursor()),
        [weak](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // A refusal by the server keeps the rows already listed and shows just its message. A
            // failed connection, in the second callback, empties the list and puts up the retry
            // panel. In both cases resultDic is left as it was.
            if (r->code != ResponseCodeSuccess) {
                HUDView::showMessage(r->message, nullptr, 2.0);
                me->endRefreshing();
                return;
            }
            me->resultDic = r->result;
            me->handleDataToUpdateView(r->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            me->updateFailedTableView();
        });
}

void VXVideoClassListViewController::handleDataToUpdateView(const Json& result) {
    // A missing next_cursor keeps the current cursor, a negative one such as -1 becomes 0, and a
    // missing has_more counts as no further page. The return value tells whether the page just
    // received was the first, which append needs in order to replace the rows instead of adding to
    // them.
    const bool firstPage = takeCursorPage(std::max(0L, jsonAsLong(jsonValue(result, "next_cursor")).value_or(cursor())),
                                          jsonAsLong(jsonValue(result, "has_more")).value_or(0) != 0);
    orderArr.append(VideoClassOrderModel::initWithNSArrayDic(jsonValue(result, "video_course_list")), firstPage);
    // Has to follow append, because it judges the merged list: an empty later page doesn't bring
    // up the placeholder while earlier rows exist.
    showEmptyState(orderArr.empty());
    showLoadMore();
    endRefreshingThenReload();
}

void VXVideoClassListViewController::showEmptyState(bool empty) {
    Weak<VXVideoClassListViewController> weak = self<VXVideoClassListViewController>();
    if (!standalone) {
        if (!empty) return VXVideosClassNoDataView::hideNoDataInView(view());
        VXVideosClassNoDataView::showNoDataInView(
            view(),
            [weak] {
                if (auto me = weak.lock()) VXSURLScheme::sendTotarget_handleWithUrl(me, "diziruzeziv://o.c?a=video");
            },
            "视频课空空如也，找找感兴趣的视频课吧");
        return;
    }
    // Removed even when the list is still empty, as each refresh of an empty list would otherwise
    // add another placeholder over the last.
    NoRecordView::hideRecordViewForView(view());
    if (!empty) return;
    auto placeholder = NoRecordView::showRecordViewAddedTo(view(), "视频课空空如也，快去挑选吧~");
    if (!placeholder) return;
    CGFloat w = view()->bounds().size.width;
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    // The button sits 15 points under the placeholder's text, or at the top if there is no label.
    // It is centred by hand: a width of 320 gives x = (320 - 130) / 2 = 95.
    CGFloat top = placeholder->textLabel ? CGRectGetMaxY(placeholder->textLabel->frame()) + 15 : 0;
    button->setFrame(CGRectMake((w - 130) / 2, top, 130, 36));
    button->setBackgroundColor(UIColor::whiteColor());
    button->setTitle("视频专区", UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    button->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    button->layer()->cornerRadius = 4;
    button->layer()->borderWidth = 0.5;
    button->layer()->borderColor = UIColor_VXCommon::vx_grey_300();
    button->addBlock(
        [weak](NSObject*) {
            auto me = weak.lock();
            if (me && me->gotoVideo) me->gotoVideo();
        },
        UIControlEventTouchUpInside);
    placeholder->addSubview(button);
}

std::optional<CGFloat> VXVideoClassListViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    if (!standalone) return 0;
    // Both sections exist even when the first has no rows. In that case the space above the first
    // course is 5 + 1 (footer) + 5 = 11 points, close to the 10 it gets when the first section is
    // filled.
    return orderArr.groups[0].empty() ? 5 : 10;
}

void VXVideoClassListViewController::updateFailedTableView() {
    // The rows go at once, but the table reloads only in the queued block. Until then it may still
    // ask for a row that is gone, which the range checks in the cell and tap methods absorb.
    orderArr.groups[0].clear(), orderArr.groups[1].clear();
    Weak<VXVideoClassListViewController> weak = self<VXVideoClassListViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->tableView->reloadData();
        me->endRefreshing();
        // A retry starts from the first page.
        me->showFailedPanel(me->view(), me->tableView->frame(), true);
    });
}

long VXVideoClassListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return section == 0 || section == 1 ? long(orderArr.groups[size_t(section)].size()) : 0;
}

Ref<UITableViewCell> VXVideoClassListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                     const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<MyVideoClassListTableViewCell>(table->dequeueReusableCellWithIdentifier("VideoCell"));
    if (!cell) cell = make<MyVideoClassListTableViewCell>(UITableViewCellStyleDefault, "VideoCell");
    cell->setBackgroundColor(UIColor::whiteColor());
    if (standalone) cell->selectionStyle = UITableViewCellSelectionStyleNone;
    const auto& group = orderArr.groups[size_t(indexPath.section == 0 ? 0 : 1)];
    if (indexPath.row >= 0 && size_t(indexPath.row) < group.size()) cell->setDataModel(group[size_t(indexPath.row)]);
    return cell;
}

void VXVideoClassListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                       const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    const auto& group = orderArr.groups[size_t(indexPath.section == 0 ? 0 : 1)];
    if (indexPath.row < 0 || size_t(indexPath.row) >= group.size()) return;
    VXSURLScheme::sendTotarget_handleWithUrl(self<VXVideoClassListViewController>(),
                                             group[size_t(indexPath.row)]->detail_url.value_or(""));
}

// --- the page of its own

void MyVideoClassListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("我的视频课");
    view()->setBackgroundColor(UIColor::colorWithRed(235 / 255.0, 235 / 255.0, 235 / 255.0, 1));
    auto me = self<MyVideoClassListViewController>();
    listViewController = make<VXVideoClassListViewController>();
    // Must come before the first call to view(), which loads the child's view and runs its
    // viewDidLoad.
    listViewController->standalone = true;
    Weak<MyVideoClassListViewController> weak = me;
    // This page owns the list controller, so the callback holds the page weakly to avoid a cycle.
    listViewController->gotoVideo = [weak] {
        if (auto page = weak.lock()) page->gotoVideo();
    };
    // Child containment has a fixed order: add the controller, place and add its view, then report
    // didMoveToParentViewController. Appearance calls, and with them the loading, reach the child
    // through this link.
    addChildViewController(listViewController);
    CGSize size = view()->bounds().size;
    listViewController->view()->setFrame(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    listViewController->view()->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight |
                                                   UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
    view()->addSubview(listViewController->view());
    listViewController->didMoveToParentViewController(me);
}

void MyVideoClassListViewController::gotoVideo() {
    auto channel = kQVLVideoChannelViewController.make();
    if (!channel) return;
    // Takes effect only if set before the push.
    channel->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(channel, true);
}
