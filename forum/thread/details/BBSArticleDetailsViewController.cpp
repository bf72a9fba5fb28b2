/*
 * Runs a forum thread page: it requests floors by cursor, shows the thread body as the table's
 * header view and fills two table sections, featured floors and all floors. viewDidLoad builds the
 * toolbar and resets the paging state before the first loadData; after that, scrolling up or
 * retrying from the error view calls loadData again. The reply handler updates the shared lists,
 * cursor and flags, and the table methods read these when the table reloads. Failures go through
 * loadFailed, which ends the request and leaves loaded floors in place. The body view reports its
 * measured height later, and the header is resized to fit.
 */
#include "forum/thread/details/BBSArticleDetailsViewController.h"

#include "forum/ui/screen/BBSRightBarButton.h"
#include <cstdio>

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/NSString+WidthOrHeight.h"
#include "forum/ui/ThreadBrowseHistoryManager.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Used for the toolbar's frame and for the table's extra bottom inset, so the last floor can
// scroll clear of the bar.
constexpr double kThreadToolbarHeight = 44;
// Lets a reused cell find the separator it already has instead of gaining another one on each
// pass.
constexpr long kThreadFloorSeparatorTag = 7301;

// A section header: the grey gap, a white strip with its colour bar and title.
class BBSFloorSectionHeader : public UITableViewHeaderFooterView {
public:
    using UITableViewHeaderFooterView::UITableViewHeaderFooterView;
    // The bar and title are kept as fields so that a dequeued header can be recoloured and
    // retitled without searching its subviews.
    Ref<UIView> bar;
    Ref<UILabel> title;
};
}  // namespace

void BBSArticleDetailsViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    setTitle("帖子");
    hidesBottomBarWhenPushed = true;
    // The more menu's button, the forum's image bar item.
    auto moreButton = make<BBSRightBarButton>();
    moreButton->setFrame({0, 0, 30, 44});
    moreButton->setImage(UIImage::imageNamed("ic_more_orange_n.png"), UIControlStateNormal);
    moreButton->accessibilityIdentifier = "thread.more";
    moreButton->addTarget(self<BBSArticleDetailsViewController>(), &BBSArticleDetailsViewController::omission,
                          UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(moreButton));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    toolbar = make<BBSStatusToolbar>(
        CGRect{0, view()->bounds().size.height - kThreadToolbarHeight, view()->bounds().size.width, kThreadToolbarHeight});
    // The toolbar stays hidden until a load has delivered a thread to hand to setdata; until then
    // its buttons would have nothing to act on.
    toolbar->delegate = std::static_pointer_cast<BBSStatusToolbarDelegate>(self<BBSArticleDetailsViewController>());
    toolbar->setHidden(true);
    view()->addSubview(toolbar);
    UIEdgeInsets inset = tableView->contentInset();
    // Adds to the inset the base class may have set rather than replacing it.
    inset.bottom += kThreadToolbarHeight;
    tableView->setContentInset(inset);

    // The table belongs to this controller and holds the callback, so a strong capture would form
    // a cycle and keep the page alive.
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    setScrollUpToLoadMoreEnabled(true);
    tableView->scrollUpToLoadMoreCallback = [weak] {
        auto me = weak.lock();
        if (!me) return;
        // Refuses a second request while one is running, since both would send the same cursor and
        // append the same floors twice. The loading indicator still has to be stopped on this
        // path.
        if (me->currentRequestOperation || !me->hasMore) return me->stopLoadingMore();
        me->loadData();
    };
    // The state is reset before loadData because the request reads the cursor, where 0 asks from
    // the start, and the progress view depends on the floor list being empty.
    isPost = isComment = false;
    page = 1;
    allPostsModelDataArray.clear();
    goodPostsModelDataArray.clear();
    isHavePost = false;
    webViewHeight = 0;
    currentCoursor = 0;
    shareDict = Json::object();
    loadData();
}

void BBSArticleDetailsViewController::viewWillLayoutSubviews() {
    BBSTableViewController::viewWillLayoutSubviews();
    // Layout may run before viewDidLoad has made the toolbar. Afterwards each pass pins the bar to
    // the current bottom edge and lifts it above views added later, such as an error view.
    if (toolbar) {
        const CGRect bounds = view()->bounds();
        toolbar->setFrame({0, bounds.size.height - kThreadToolbarHeight, bounds.size.width, kThreadToolbarHeight});
        view()->bringSubviewToFront(toolbar);
    }
}

void BBSArticleDetailsViewController::loadData() {
    // A retry arrives here with the error view still showing, so it is taken down first. The full
    // progress view appears just while there are no floors; later pages rely on the table's own
    // loading indicator.
    BBSErrorView::removeErrorViewFromView(view());
    if (allPostsModelDataArray.empty()) BBSViewKit::showProgress(view());
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    // The operation doubles as the busy flag: the scroll callback checks it, and both the success
    // path and loadFailed clear it.
    currentRequestOperation = BBSThreadAPI::requestPostBrowseWithThreadId(
        threadId, currentCoursor,
        [weak](const Json& reply, const BBSPostBrowseResult& result, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            // Tested before any field is changed, so floors already on screen survive. Passing
            // true to loadFailed suppresses the general failure text, as the prompt has already
            // given the reason.
            if (jsonLong(reply, "code") == BBSReplyCode::deleted) {
                me->showPromptViewWithContent("该帖已被删除");
                me->stopLoadingMore();
                return me->loadFailed(true);
            }
            me->threadModelData = result.thread;
            // A reply without a thread counts as a failure. Everything below dereferences the
            // thread, so this check has to stay ahead of it.
            if (!result.thread) return me->loadFailed(false);
            me->isHavePost = true;
            me->allPostsModelDataArray.insert(me->allPostsModelDataArray.end(), result.allPost.begin(), result.allPost.end());
            me->goodPostsModelDataArray = result.goodPost;
            // Must be set before the header is built below, because the header's height and
            // content depend on it.
            me->isAdmin = result.isAdmin;
            // Counts successful loads; the request itself is driven by the cursor, not by this
            // number.
            me->page += 1;
            me->hasMore = result.hasmore;
            me->setScrollUpToLoadMoreEnabled(result.hasmore);
            // The next request continues from the last floor held. If the list now ends with
            // postId 880, 880 is sent next; with no floors the cursor stays 0.
            me->currentCoursor = me->allPostsModelDataArray.empty() ? 0 : me->allPostsModelDataArray.back()->postId;
            me->shareDict = result.share;
            const double width = me->view()->bounds().size.width;
            // The header is built once, on the first successful load. Later pages leave it alone,
            // so the measured body keeps its height.
            if (!me->firstView) {
                const double title = NSString_WidthOrHeight::sizeWithFont(result.thread->threadName.value_or(""),
                                                                          UIFont::systemFontOfSize(17), width - 20)
                                         .height;
                // A provisional height, with 300 standing in for the body until it is measured.
                // For a title 21 high and an admin, that is 21 + 65 + 300 + 64 = 450.
                me->firstView = make<BBSArticleContentView>(CGRect{0, 0, width, title + 65 + 300 + (me->isAdmin ? 64 : 0)});
                me->firstView->setDataWithCellWidth(width, result.thread, me->isAdmin, me->deleteIndexPath);
                me->firstView->delegate = std::static_pointer_cast<BBSArticleTableViewCellDelegate>(me);
                me->tableView->setTableHeaderView(me->firstView);
            }
            me->isCollectionUsed = false;
            // Rebuilt on every successful load, so the menu follows the collected and owner flags
            // of the latest reply.
            me->collectionArray = menuItemsFor(result.thread->isCollected, result.thread->isOwner);
            me->toolbar->setHidden(false);
            me->toolbar->setdata(result.thread);
            me->currentRequestOperation = nullptr;
            BBSViewKit::hideProgress(me->view());
            me->stopLoadingMore();
            // A signed 64-bit number needs at most 20 characters plus the terminator, so 32 bytes
            // cannot truncate it.
            char id[32];
            std::snprintf(id, sizeof id, "%lld", static_cast<long long>(result.thread->threadId));
            ThreadBrowseHistoryManager::sharedInstance()->saveShowedItemWithItemID(std::string(id));
            me->tableView->reloadData();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->loadFailed(false);
        });
}

// Common end for failed loads. The cursor is left unchanged, so the next attempt asks for the same
// page. The error view with its retry appears just when there are no floors to keep showing.
void BBSArticleDetailsViewController::loadFailed(bool deleted) {
    currentRequestOperation = nullptr;
    BBSViewKit::hideProgress(view());
    stopLoadingMore();
    if (allPostsModelDataArray.empty()) {
        Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
        BBSErrorView::showErrorViewInViewController(self<BBSArticleDetailsViewController>(), BBSErrorView::kEmptyData,
                                                    [weak](const Ref<BBSErrorView>&) {
                                                        if (auto me = weak.lock()) me->loadData();
                                                    });
    }
    if (!deleted) messageShow("请求数据失败");
}

double BBSArticleDetailsViewController::cellWidth() { return view()->bounds().size.width; }

// Section 0 is the featured list and any other value gives the full list. The result refers to the
// member itself, so a reference must not be kept across a load, which may reallocate or replace
// the list.
const std::vector<Ref<BBSAllPostModel>>& BBSArticleDetailsViewController::floorsOfSection(long section) const {
    return section == 0 ? goodPostsModelDataArray : allPostsModelDataArray;
}

long BBSArticleDetailsViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return static_cast<long>(floorsOfSection(section).size());
}

// Joins every trait that shapes the cell into one key. An opening-row floor 1 by the thread's
// author, with role 0, two photos, no replies and an ordinary viewer who does not own it, gives
// "1have2notmanagernotself1nocommentnobuttonlz". A new trait that alters the cell's structure
// belongs here too, or cells of different shapes will be swapped.
std::string BBSArticleDetailsViewController::reuseIdentifierForFloor(const Ref<BBSAllPostModel>& floor, long row) {
    std::string id = row == 0 ? "1" : "0";
    id += floor->threadUserRole == 0 ? "have" : "no";
    id += std::to_string(floor->photos.size());
    id += isAdmin ? "ismanager" : "notmanager";
    id += floor->isOwner ? "isself" : "notself";
    // Floors 1 to 3 each get their own key; all other floor numbers share "4".
    id += floor->floor >= 1 && floor->floor <= 3 ? std::to_string(floor->floor) : "4";
    id += floor->comments.empty() ? "nocomment" : "haveComment";
    // Marks floors whose total differs from the replies at hand: 2 replies held out of 5 gives
    // "havebutton", 2 out of 2 gives "nobutton".
    id += !floor->comments.empty() && floor->threadPosts != static_cast<int64_t>(floor->comments.size()) ? "havebutton"
                                                                                                         : "nobutton";
    // Each reply's text height joins the key, so floors share cells when their replies are equally
    // tall, not merely equal in number. The font and width decide these heights; a 375-point page
    // measures at 295.
    const double width = cellWidth() - 80;
    for (const auto& reply : floor->comments) {
        char height[64];
        std::snprintf(height, sizeof height, "%lf",
                      NSString_WidthOrHeight::sizeWithFont(BBSSingleCommentView::replyLine(reply, false),
                                                           UIFont::systemFontOfSize(12), width)
                          .height);
        id += height;
    }
    id += floor->isLz ? "lz" : "nolz";
    return id;
}

Ref<UITableViewCell> BBSArticleDetailsViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                      const NSIndexPath& path) {
    const auto& list = floorsOfSection(path.section);
    // A row outside the list gets a blank cell instead of an out-of-range read; the height method
    // applies the same bounds.
    if (path.row < 0 || static_cast<size_t>(path.row) >= list.size()) return make<UITableViewCell>();
    const auto& floor = list[static_cast<size_t>(path.row)];
    const std::string identifier = reuseIdentifierForFloor(floor, path.row);
    auto cell =
        std::dynamic_pointer_cast<BBSWonderfulCommentsTableViewCell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = make<BBSWonderfulCommentsTableViewCell>(UITableViewCellStyleSubtitle, identifier);
    const double width = view()->bounds().size.width;
    cell->setDataWithCellWidth(width, true, floor, isAdmin, path, true);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    auto me = self<BBSArticleDetailsViewController>();
    // Delegates are assigned on every pass, for new and reused cells alike, including each reply
    // view the cell holds at that moment.
    cell->delegate = std::static_pointer_cast<BBSWonderfulCommentsTableViewCellDelegate>(me);
    cell->imagesView->delegate = std::static_pointer_cast<showBigImageViewDelegate>(me);
    for (const auto& reply : cell->commentViewArray) reply->delegate = std::static_pointer_cast<BBSSingleCommentViewDelegate>(me);
    // One physical pixel: at a scale of 3 this is a third of a point.
    const double hairline = 1 / UIScreen::mainScreen()->scale();
    const double left = path.row == 0 ? 10 : 50;
    Ref<UIView> line = cell->contentView()->viewWithTag(kThreadFloorSeparatorTag);
    if (!line) {
        line = make<UIView>(CGRectZero);
        line->tag = kThreadFloorSeparatorTag;
        line->setBackgroundColor(UIColor_VXCommon::bbs_grey_200());
        cell->contentView()->addSubview(line);
    }
    // The frame is set on reused lines too, since the width may have changed. On a 375-point page
    // the first row's line starts at 10 and is 365 wide, later ones start at 50 and are 325 wide.
    line->setFrame({left, 0, width - left, hairline});
    cell->setNeedsUpdateConstraints();
    return cell;
}

std::optional<CGFloat> BBSArticleDetailsViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                          const NSIndexPath& path) {
    const auto& list = floorsOfSection(path.section);
    // kNoHeight is the smallest positive normal double, not zero, because a grouped UIKit table
    // may take zero as a request for its default height.
    if (list.empty() || path.row < 0 || static_cast<size_t>(path.row) >= list.size()) return kNoHeight;
    return BBSWonderfulCommentsTableViewCell::heightWithCellWidth(view()->bounds().size.width, true,
                                                                  list[static_cast<size_t>(path.row)]);
}

std::optional<CGFloat> BBSArticleDetailsViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&,
                                                                                           long section) {
    // No header takes up space before the first successful load, and the featured header stays
    // collapsed while that list is empty.
    if (!isHavePost || (section == 0 && goodPostsModelDataArray.empty())) return kNoHeight;
    return kHeaderHeight;
}

std::optional<CGFloat> BBSArticleDetailsViewController::tableView_heightForFooterInSection(const Ref<UITableView>&,
                                                                                           long section) {
    const bool empty = goodPostsModelDataArray.empty() && allPostsModelDataArray.empty();
    // Space for the empty notice is given under the second section, once a load has succeeded and
    // both lists are empty. The footer view method tests the same condition, and the two must stay
    // in step.
    return section == 1 && empty && isHavePost ? kEmptyFooterHeight : kNoHeight;
}

Ref<UIView> BBSArticleDetailsViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    if (section == 0 && goodPostsModelDataArray.empty()) return nullptr;
    if (section == 1 && !threadModelData) return nullptr;
    // Separate identifiers keep the two sections' headers in separate reuse pools.
    const std::string identifier = section == 0 ? "firstHeader" : "secondHeader";
    auto header =
        std::dynamic_pointer_cast<BBSFloorSectionHeader>(table->dequeueReusableHeaderFooterViewWithIdentifier(identifier));
    const double width = view()->bounds().size.width;
    if (!header) {
        header = make<BBSFloorSectionHeader>(identifier);
        header->setFrame({0, 0, width, kHeaderHeight});
        header->backgroundView = make<UIView>(CGRect{0, 0, width, kHeaderHeight});
        header->backgroundView->setBackgroundColor(UIColor_VXCommon::bbs_grey_200());
        header->addSubview(header->backgroundView);
        // The strip starts 10 down and is 44 high, filling the 54 of kHeaderHeight and leaving the
        // top 10 grey. It is added after the background so that it lies above it.
        auto strip = make<UIView>(CGRect{0, 10, width, 44});
        strip->setBackgroundColor(UIColor::whiteColor());
        header->addSubview(strip);
        header->bar = make<UIView>(CGRect{10, 16, 3, 12});
        header->title = make<UILabel>(CGRect{21, 16, 100, 12});
        header->title->textColor = UIColor_VXCommon::bbs_grey_600();
        header->title->setFont(UIFont::systemFontOfSize(12));
        strip->addSubview(header->bar);
        strip->addSubview(header->title);
    }
    if (section == 0) {
        // Refreshed on every call, because the table may hand back a different header object than
        // last time.
        leftView = header->bar;
        leftLabel = header->title;
    } else {
        leftTwoView = header->bar;
        leftTwoLabel = header->title;
    }
    header->bar->setBackgroundColor(section == 0 ? UIColor_VXCommon::bbs_red() : UIColor_VXCommon::bbs_orange());
    header->title->setText(section == 0 ? "精彩评论" : "全部评论");
    return header;
}

Ref<UIView> BBSArticleDetailsViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    if (section != 1 || !isHavePost || !goodPostsModelDataArray.empty() || !allPostsModelDataArray.empty()) return nullptr;
    auto footer = table->dequeueReusableHeaderFooterViewWithIdentifier("footeridentifer");
    // The footer's content is fixed, so a dequeued one is returned without being filled again.
    if (footer) return footer;
    const double width = view()->bounds().size.width;
    footer = make<UITableViewHeaderFooterView>(std::string("footeridentifer"));
    footer->setFrame({0, 0, width, kEmptyFooterHeight});
    footer->backgroundView = make<UIView>(CGRect{0, 0, width, kEmptyFooterHeight});
    footer->backgroundView->setBackgroundColor(UIColor::whiteColor());
    footer->addSubview(footer->backgroundView);
    auto sofa = make<UIImageView>(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_sofa_n.png"));
    sofa->setFrame({width / 2 - 23, 54, 62, 46});
    footer->addSubview(sofa);
    auto line = make<UIView>(CGRect{10, 0, width - 10, 1});
    line->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
    footer->addSubview(line);
    auto label = make<UILabel>(CGRect{0, 122, width, 14});
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = UIColor_VXCommon::bbs_grey_400();
    label->textAlignment = NSTextAlignmentCenter;
    label->setText("暂无评论，快来抢沙发");
    footer->addSubview(label);
    return footer;
}

void BBSArticleDetailsViewController::messageShow(const std::string& text) {
    // Asking a UIKit controller for its view loads it, so the check keeps a late message from
    // building the page.
    if (isViewLoaded()) HUDView::showMessage(text, view());
}

void BBSArticleDetailsViewController::showPromptViewWithContent(const std::string& text) {
    // Outside a navigation controller there is no view to carry the prompt, and the text is
    // dropped.
    if (auto navigation = navigationController()) HUDView::showMessage(text, navigation->view());
}

double BBSArticleDetailsViewController::headerHeightForBody(double bodyHeight) const {
    // The title height comes from the body view, so it counts as 0 before the first load. With a
    // title of 21 and a body of 500, the result is 21 + 65 + 10 + 500 + 10 = 606, or 660 for an
    // admin.
    const double title = firstView ? firstView->contentNameLSize.height : 0;
    return title + 65 + (isAdmin ? 64 : 10) + bodyHeight + 10;
}

void BBSArticleDetailsViewController::articleContentView_loadWebViewHeight(const Ref<BBSArticleContentView>& body,
                                                                           double height) {
    if (!body || !tableView) return;
    // The body view keeps its own least height; the header follows what it shows.
    webViewHeight = std::max(height, body->webViewHeight);
    CGRect frame = body->frame();
    frame.size.height = headerHeightForBody(webViewHeight);
    // Repeated reports of the same height stop here, sparing the table a new header layout each
    // time.
    if (frame.size.height == body->frame().size.height && tableView->tableHeaderView() == body) return;
    body->setFrame(frame);
    // The header is assigned again because a UIKit table does not reliably move its rows when the
    // header's frame alone changes.
    tableView->setTableHeaderView(body);
}

void BBSArticleDetailsViewController::articleContentView_loadUrl(const Ref<BBSArticleContentView>&, const std::string& url) {
    BBSFramework::sharedInstance()->bbsOpenURLString(url, self<BBSArticleDetailsViewController>());
}
