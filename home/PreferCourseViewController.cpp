/*
 * Shows recommended courses under a banner with the user's role and interests, loaded page by
 * page. requestServer replaces the list and the banner's data and restarts the cursor;
 * requestServerReloadList appends the page at the cursor until the server reports no more, then
 * turns footer loading off and puts a button in its place. The two share courses, the cursor and
 * isCanShowBlueBtn, which a first page sets and the last page reads to decide on the blue hint
 * bar. Both paths touch views made in creatHeadView, so that has to run in viewDidLoad, before
 * viewWillAppear starts the first request.
 */
#include "home/PreferCourseViewController.h"

#include <cinttypes>
#include <cstdio>

#include "app/Base/UserDefaultTool.h"
#include "home/Model/ModelJson.h"
#include "home/View/home/HomeMetrics.h"
#include "home/View/prefer/PreferCourseCell.h"
#include "network/api/APIClient+Map.h"
#include "network/api/APIClient+Statistics.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/net/image/UIButton+WebCache.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/render/UIImage+StackBlur.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/ScreenLoadReply.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Borders.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kBarOverlap = 64;  // the table runs under the status and navigation bars
// The banner and the line with the update time together: the label in showList gets what
// kHeadHeight leaves of these 212 points.
constexpr CGFloat kHeaderHeight = 212;
constexpr double kBlueBarFade = 0.6;
constexpr const char* kWhiteBack = "ic_back_imgbg_white_n";
constexpr const char* kOrangeBack = "ic_arrow_headline_back_orange_n";

// A missing key, or a value that cannot be read as text, gives "", which the callers treat as not
// set.
std::string textOf(const Json& d, const char* key) { return jsonAsText(jsonValue(d, key)).value_or(""); }
}  // namespace

// The first page's request takes no cursor: the later pages count from 2.
PreferCourseViewController::PreferCourseViewController() : ListLoader(2) { hidesBottomBarWhenPushed = true; }

PreferCourseViewController::~PreferCourseViewController() {
    // op_ holds the first page's request. The requests for later pages are not kept, and their
    // callbacks do nothing once the weak reference is empty.
    if (op_) op_->cancel();
}

// --- views

void PreferCourseViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    courses.clear();
    setEnableBackButton(false);
    if (customNavBar) customNavBar->setAlpha(0);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    // The table keeps these handlers and the screen keeps the table, so a strong reference here
    // would hold them all in a cycle.
    Weak<PreferCourseViewController> weak = self<PreferCourseViewController>();
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        auto me = weak.lock();
        if (!me) return;
        // The hint bar belongs to the end of the old list, so it goes and the table gets its full
        // height back before the reload.
        me->blueBtn->setAlpha(0);
        me->resetTableFrame();
        me->requestServer();
    });
    setShowsPullToRefresh(true);
    UIScrollView_VXRefresh::addFooterWithCallback(tableView, [weak] {
        if (auto me = weak.lock()) me->requestServerReloadList();
    });
    setInfiniteScrolling(true);
    creatHeadView();
}

// Builds the banner but does not show it: showList puts headBackview into the table header once
// there are courses. backBtn and blueBtn go straight into the screen's view, so they stay in place
// while the table scrolls.
void PreferCourseViewController::creatHeadView() {
    const CGFloat w = view()->bounds().size.width, h = view()->bounds().size.height;
    auto me = self<PreferCourseViewController>();

    headBackview = make<UIImageView>(CGRect{0, 0, w, kHeadHeight});
    headBackview->contentMode = UIViewContentModeScaleAspectFill;
    headBackview->setClipsToBounds(true);
    headBackview->userInteractionEnabled = true;
    headBackview->setHidden(true);

    backBtn = make<UIButton>(CGRect{16, 27, 30, 30});
    backBtn->layer()->cornerRadius = 15;
    backBtn->setAlpha(0);
    backBtn->setImage(UIImage::imageNamed(kWhiteBack), UIControlStateNormal);
    backBtn->addTarget(me, &PreferCourseViewController::backBtnClick, UIControlEventTouchUpInside);

    // A second way back, inside the custom bar, while backBtn floats over the banner. Both call
    // backBtnClick, so there is a way out whether the bar is faded in or not.
    auto navBack = make<UIButton>(CGRect{0, 0, 30, 30});
    navBack->setImage(UIImage::imageNamed(kOrangeBack), UIControlStateNormal);
    navBack->addTarget(me, &PreferCourseViewController::backBtnClick, UIControlEventTouchUpInside);
    addLeftBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(navBack)));

    headImage = make<UIButton>(CGRect{(w - 62) / 2, 34, 62, 62});
    headImage->layer()->cornerRadius = 30;
    headImage->setClipsToBounds(true);
    headImage->layer()->borderColor = UIColor::whiteColor();
    headImage->layer()->borderWidth = 2;
    headImage->addTarget(me, &PreferCourseViewController::gotoPreferVC, UIControlEventTouchUpInside);
    headImage->accessibilityIdentifier = "preferCourse.role";
    headBackview->addSubview(headImage);

    // Each row is placed from the bottom edge of the one above: the picture ends at 34 + 62 = 96,
    // the name runs from 106 to 121 and the interest button from 131 to 164.
    namelable = make<UILabel>(CGRect{0, CGRectGetMaxY(headImage->frame()) + 10, w, 15});
    namelable->setBackgroundColor(UIColor::clearColor());
    namelable->textAlignment = NSTextAlignmentCenter;
    namelable->setFont(UIFont::systemFontOfSize(14));
    namelable->textColor = UIColor::whiteColor();
    headBackview->addSubview(namelable);

    myIntersetBtn = make<UIButton>(CGRect{(w - 261) / 2, CGRectGetMaxY(namelable->frame()) + 10, 261, 33});
    myIntersetBtn->setBackgroundColor(UIColor::colorWithWhite(1, 0.2));
    myIntersetBtn->layer()->cornerRadius = 16.5;
    myIntersetBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    myIntersetBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    // Title and arrow share a button 261 wide: the left inset of 246 leaves the last 15 points to
    // the arrow, and the right inset of 18 keeps the text clear of it.
    myIntersetBtn->titleEdgeInsets = UIEdgeInsets{0, 0, 0, 18};
    myIntersetBtn->setImage(UIImage::imageNamed("ic_arrow_next_gray_n"), UIControlStateNormal);
    myIntersetBtn->imageEdgeInsets = UIEdgeInsets{0, 246, 0, 0};
    myIntersetBtn->addTarget(me, &PreferCourseViewController::gotoPreferSubject, UIControlEventTouchUpInside);
    headBackview->addSubview(myIntersetBtn);

    blueBtn = make<UIButton>(CGRect{0, h - kBlueBarHeight, w, kBlueBarHeight});
    blueBtn->setBackgroundColor(vx_blue_200());
    blueBtn->setTitle(std::string("没有找到感兴趣的课程？重新选择兴趣试试"), UIControlStateNormal);
    blueBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    blueBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    blueBtn->titleEdgeInsets = UIEdgeInsets{0, 0, 0, 40};
    blueBtn->setAlpha(0);
    blueBtn->addTarget(me, &PreferCourseViewController::gotoPreferSubject, UIControlEventTouchUpInside);
    // Lies inside blueBtn with an action of its own: a tap here closes the bar, while a tap
    // elsewhere on the bar opens the interest editor.
    auto close = make<UIButton>(CGRect{w - 50, 0, 40, 40});
    close->setImage(UIImage::imageNamed("ic_evaluate_msg_close_n"), UIControlStateNormal);
    close->addTarget(me, &PreferCourseViewController::blueBtnClick, UIControlEventTouchUpInside);
    blueBtn->addSubview(close);
    view()->addSubview(blueBtn);
    view()->addSubview(backBtn);
}

// Starts the table 64 points above the view and adds the same 64 to its height, so its bottom
// still meets the view's: in a view 667 high it runs from -64 with a height of 731. When shortened
// it ends where blueBtn begins, so the bar covers no row.
void PreferCourseViewController::resetTableFrame(bool shortened) {
    const CGRect b = view()->bounds();
    tableView->setFrame(CGRect{0, -kBarOverlap, b.size.width, b.size.height + kBarOverlap - (shortened ? kBlueBarHeight : 0)});
}

// Loads the first page on every appearance, so coming back from a pushed screen also replaces the
// list and drops the later pages. The bar is hidden first because the list starts over.
void PreferCourseViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    blueBtn->setAlpha(0);
    resetTableFrame();
    requestServer();
}

// Footer and automatic loading are switched together; loading that stayed on behind a hidden
// footer would go on asking after the last page.
void PreferCourseViewController::setInfiniteScrolling(bool on) {
    infiniteScrolling_ = on;
    UIScrollView_VXRefresh::setFooterHidden(tableView, !on);
    UIScrollView_VXRefresh::setAutoLoadMore(tableView, on);
}

// Brings the custom bar in and takes the floating button away, so the back button in the bar is
// the one to use beside the failure panel.
void PreferCourseViewController::showFailedView() {
    backBtn->setAlpha(0);
    if (customNavBar) customNavBar->setAlpha(1);
    showFailedPanel(view(), view()->bounds(), true);
}

// Without a chosen city the text is "0". The longest 64-bit value takes 20 characters with its
// sign, so 32 bytes also hold the closing zero.
std::string PreferCourseViewController::cityText() const {
    auto city = UserDefaultTool::shareInstance()->getCity();
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(city ? city->city_id : 0));
    return text;
}

// --- first page

void PreferCourseViewController::requestServer() {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showInView(view());
    // Every first page starts the cursor again, whichever path asked for it: a cursor left by
    // an older list would skip the new list's second page.
    resetPaging();
    // An appearance, a pull and the interest editor can each ask for a first page while another is
    // on its way; the newest request replaces the one before.
    if (op_) op_->cancel();
    using Screen = PreferCourseViewController;
    auto stopPull = [](const Ref<Screen>& me) {
        if (auto pull = UIScrollView_PullToRefresh::pullToRefreshView(me->tableView)) pull->stopAnimating();
    };
    op_ = APIClient::networkGetPreferCourseWithCity(
        cityText(), 0,
        ScreenLoadReply::reply(
            self<Screen>(),
            [stopPull](const Ref<Screen>& me, const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                // The request is finished, so it is let go here and neither the destructor nor the
                // next requestServer cancels it.
                me->op_ = nullptr;
                stopPull(me);
                me->headBackview->setHidden(false);
                std::vector<Ref<PreferCourseModel>> list;
                if (response && response->code == 1 && response->result.is_object()) {
                    const Json& result = response->result;
                    list = PreferCourseModel::initWithNSArrayDic(jsonValue(result, "course_prefer_list"));
                    me->loadBackground(textOf(result, "stu_role_bg"));
                    me->updateHeadViewData(jsonValue(result, "user_role_prefer"));
                }
                // A code other than 1, a result that is no object and an empty course list all end
                // in the failure panel. courses is replaced only by a list with something in it,
                // so the earlier rows are kept in the other cases.
                if (!list.empty()) {
                    me->courses = std::move(list);
                    me->showList();
                } else {
                    me->headBackview->setHidden(true);
                    me->showFailedView();
                }
                // The last page of an earlier list may have switched this off; without it the new
                // list would stop after its first page.
                me->setInfiniteScrolling(true);
            }),
        ScreenLoadReply::reply(self<Screen>(),
                               [stopPull](const Ref<Screen>& me, const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                                   me->op_ = nullptr;
                                   me->showFailedView();
                                   stopPull(me);
                               }));
}

// Makes a new table header each time and moves the one headBackview into it, so the picture and
// texts already set on the banner carry over.
void PreferCourseViewController::showList() {
    const CGFloat w = tableView->bounds().size.width;
    auto header = make<UIView>(CGRect{0, 0, w, kHeaderHeight});
    header->addSubview(headBackview);
    auto updated = make<UILabel>(CGRect{0, kHeadHeight, w, kHeaderHeight - kHeadHeight});
    updated->setFont(UIFont::systemFontOfSize(12));
    updated->textColor = vx_grey_400();
    updated->textAlignment = NSTextAlignmentCenter;
    updated->setBackgroundColor(UIColor::clearColor());
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat("HH:mm");
    // This is the device's clock at the moment the list is shown, not a time sent by the server.
    updated->setText(formatter->stringFromDate(NSDate::date()) + "更新");
    header->addSubview(updated);
    tableView->setTableHeaderView(header);
    // Removes the "查看更多" button that the last page of an earlier list may have left.
    tableView->setTableFooterView(nullptr);
    tableView->reloadData();
    backBtn->setAlpha(1);
    if (customNavBar) customNavBar->setAlpha(0);
}

void PreferCourseViewController::loadBackground(const std::string& url) {
    // Without an address the banner keeps the picture it has, the same as when the download fails.
    if (url.empty()) return;
    Weak<PreferCourseViewController> weak = self<PreferCourseViewController>();
    UIImageView_WebCache::loadImageWithURL(
        url, ImageDownloaderRetryFailed,
        [weak](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType, const std::string&) {
            auto me = weak.lock();
            if (!me || !image) return;  // a broken picture keeps the one shown
            me->headBackview->setImage(UIImage_StackBlur::stackBlurImage(image, kBackgroundBlurRadius));
        });
}

void PreferCourseViewController::updateHeadViewData(const Json& rolePrefer) {
    const std::string role = textOf(rolePrefer, "user_role");
    namelable->setText(role.empty() ? "请选择身份" : role);
    const Json& prefer = jsonValue(rolePrefer, "prefer");
    const size_t count = prefer.is_array() ? prefer.size() : 0;
    // With three interests or fewer the blue bar may later suggest choosing more; with four it
    // stays away. The flag is read when the last page arrives.
    isCanShowBlueBtn = count < 4;
    std::string title;
    if (count == 0) {
        title = "请选择感兴趣的标签，为你准备专属内容";
    } else {
        title = "我的兴趣：" + textOf(prefer[0], "name");
        // Adds names while the title stays under the limit: A, B and C become "我的兴趣：A、B、C". The
        // first name goes in without a length check, and the first one that does not fit ends the
        // loop, even if a shorter one follows.
        for (size_t i = 1; i < count; ++i) {
            std::string longer = title + "、" + textOf(prefer[i], "name");
            if (NSString_length(longer) >= kInterestTitleLimit) break;
            title = std::move(longer);
        }
    }
    myIntersetBtn->setTitle(title, UIControlStateNormal);
    const std::string icon = textOf(rolePrefer, "user_role_icon");
    // No icon in the reply leaves the button's picture as it was.
    if (icon.empty()) return;
    UIButton_WebCache::setImageWithURL(headImage, icon, UIControlStateNormal);
}

// --- later pages

void PreferCourseViewController::requestServerReloadList() {
    // Asks for the page at the current cursor. The cursor moves only after a good reply, so after
    // an error the next attempt asks for the same page again.
    Weak<PreferCourseViewController> weak = self<PreferCourseViewController>();
    APIClient::networkGetPreferListWith(
        cityText(), cursor(),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // Comes before the checks, so the footer stops spinning for a refused reply too.
            UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
            if (!response || response->code != 1 || !response->result.is_object()) {
                HUDView::showMessage(response ? response->message : std::string(), me->view(), 1.0);
                return;
            }
            const Json& result = response->result;
            for (auto& course : PreferCourseModel::initWithNSArrayDic(jsonValue(result, "course_prefer_list")))
                me->courses.push_back(course);
            me->tableView->reloadData();
            // A reply without has_more counts as the last page, and a missing next_cursor as 0.
            // This has to be done before hasMore is asked below.
            me->takeCursorPage(static_cast<int32_t>(jsonAsDouble(jsonValue(result, "next_cursor")).value_or(0)),
                               jsonAsBool(jsonValue(result, "has_more")).value_or(false));
            if (me->hasMore()) return;
            me->setInfiniteScrolling(false);
            // From here on the list is complete: the button takes the place of the loading footer,
            // and reloadMoreData opens the search screen from it.
            auto more = make<UIButton>(CGRect{0, 0, me->tableView->bounds().size.width, 40});
            more->setBackgroundColor(UIColor::whiteColor());
            more->setTitle(std::string("查看更多"), UIControlStateNormal);
            more->titleLabel()->setFont(UIFont::systemFontOfSize(14));
            more->setTitleColor(vx_grey_400(), UIControlStateNormal);
            more->addTarget(me, &PreferCourseViewController::reloadMoreData, UIControlEventTouchUpInside);
            me->tableView->setTableFooterView(more);
            if (!me->isCanShowBlueBtn) return;
            // The bar fades in while the table shrinks by its height, so the button at the end of
            // the list can still be scrolled into view above it.
            UIView::animateWithDuration(kBlueBarFade, [weak] {
                if (auto page = weak.lock()) {
                    page->blueBtn->setAlpha(1);
                    page->resetTableFrame(true);
                }
            });
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
            me->showFailedView();
        });
}

// --- table

long PreferCourseViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(courses.size());
}

Ref<UITableViewCell> PreferCourseViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    // The identifier and the height are asked for with an empty Json, so neither depends on the
    // course and the rows share one kind of cell.
    const std::string identifier = PreferCourseCell::reuseIdentifierWithData(Json());
    auto cell = std::dynamic_pointer_cast<PreferCourseCell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = make<PreferCourseCell>(UITableViewCellStyleSubtitle, identifier);
        cell->setBackgroundColor(vx_grey_100());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        // Styling and border are set once, when the cell is made; a reused cell already has them,
        // and adding the border again would stack another view.
        UIView_Borders::addBottomBorderWithHeight(cell->contentView(), HomeMetrics::pixel(), vx_grey_200(), 10, 10, 0);
    }
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < courses.size())
        cell->setData(courses[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> PreferCourseViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath&) {
    return PreferCourseCell::heightWithData(Json());
}

void PreferCourseViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= courses.size()) return;
    auto course = courses[static_cast<size_t>(indexPath.row)];
    // Both reports are sent before the course opens, and also for a course without a detail_url,
    // which opens nothing and is just deselected.
    APIClient::networkCourseAnalyzeWithType("course_recommend", textOrNull(course->a_type), textOrNull(course->qid),
                                            textOrNull(course->class_course_number), nullptr, nullptr);
    // The position sent starts at 1 and begins again after every 15 rows: row 0 gives 1, row 14
    // gives 15 and row 15 gives 1 again.
    APIClient::networkLogSearchWithQ("", textOrNull(course->qid), textOrNull(course->teacher_number),
                                     std::to_string(indexPath.row % 15 + 1), "course_recommend", textOrNull(course->number),
                                     nullptr, nullptr);
    if (course->detail_url && !course->detail_url->empty()) VXSURLScheme::sendTotarget_handleWithUrl(self(), *course->detail_url);
    table->deselectRowAtIndexPath(indexPath, true);
}

void PreferCourseViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    const CGFloat y = scrollView->contentOffset().y;
    if (y > 20) {
        backBtn->setImage(UIImage::imageNamed(kOrangeBack), UIControlStateNormal);
        // The bar fades in over 64 points of scrolling: at 20 it is clear, at 52 it is at (52 -
        // 20) / 64 = 0.5, and from 84 on it is held at 1.
        if (customNavBar) customNavBar->setAlpha(std::min<CGFloat>(1, (y - 20) / kBarOverlap));
    } else {
        backBtn->setImage(UIImage::imageNamed(kWhiteBack), UIControlStateNormal);
        backBtn->setAlpha(1);
        if (customNavBar) customNavBar->setAlpha(0);
    }
}

// --- actions

void PreferCourseViewController::gotoPreferSubject() {
    blueBtn->setAlpha(0);
    resetTableFrame();
    auto me = self<PreferCourseViewController>();
    // The editor gets a callback that loads the first page again, since the interests decide the
    // banner's title and whether the bar may show.
    auto editor = kPreferSubjectViewController.make([me] { me->requestServer(); });
    if (editor && navigationController()) navigationController()->pushViewController(editor, true);
}

void PreferCourseViewController::gotoPreferVC() {
    auto picker = kpersonalCustomizationViewController.make(1);
    if (picker && navigationController()) navigationController()->pushViewController(picker, true);
}

// Closing is not remembered: after a reload the bar can come back when the list reaches its last
// page.
void PreferCourseViewController::blueBtnClick() {
    blueBtn->setAlpha(0);
    resetTableFrame();
}

void PreferCourseViewController::backBtnClick() {
    if (navigationController()) navigationController()->popViewControllerAnimated(true);
}

// Loads no further page in spite of its name: it opens the search screen, because the recommended
// list has already ended when its button is shown.
void PreferCourseViewController::reloadMoreData(const Ref<NSObject>&) {
    auto search = kSearchViewController.make(1, std::nullopt, std::nullopt, nullptr, Json());
    if (search && navigationController()) navigationController()->pushViewController(search, true);
}
