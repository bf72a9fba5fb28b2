/*
 * Fills a cursor-paged list of credits and, when showTheView is set, carries out one sign-in with
 * an animated reward. viewWillAppear starts a refresh on each appearance, and a good reply to
 * requestServer goes through handleList, which fills the header and the rows. If showTheView is
 * set, handleList also schedules signIn, whose good reply reaches handleSignin. That fills the
 * overlay's labels, plays the reward and requests the list again, so control comes back to
 * handleList with showTheView already cleared. Replies and timers that need the controller hold it
 * weakly and do nothing once it has gone.
 */
#include "me/credits/MyIntegarelListViewController.h"

#include <cmath>

#include "me/credits/CreditTableViewCell.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {
constexpr const char* kCreditCellId = "CreditCell";
constexpr CGFloat kHeaderHeight = 140;
// The overlay's label positions derive from this size: the 100 by 80 credits label sits at x (303
// - 100) / 2 = 101.5 and y 208 - 80 = 128.
constexpr CGSize kRewardSize{303, 208};
constexpr double kSigninDelay = 0.5;
// Takes colour channels from 0 to 255 and scales them to 0 to 1; alpha is already on the 0 to 1
// scale.
Ref<UIColor> creditRgb(CGFloat r, CGFloat g, CGFloat b, CGFloat a = 1) {
    return UIColor::colorWithRed(r / 255, g / 255, b / 255, a);
}
Ref<UIColor> overlayGrey(CGFloat alpha) { return creditRgb(0x42, 0x42, 0x42, alpha); }

// `text` in `base`, with its first `lead` and last `tail` characters in fonts of their own.
Ref<NSMutableAttributedString> styledText(const std::string& text, const Ref<UIFont>& base, unsigned long lead,
                                          const Ref<UIFont>& leadFont, unsigned long tail, const Ref<UIFont>& tailFont) {
    auto styled = make<NSMutableAttributedString>(text);
    // Ranges count NSString characters, not the bytes of the std::string: "分" is one character but
    // takes three bytes in UTF-8.
    const unsigned long length = NSString_length(text);
    TextAttributes all;
    all.font = base;
    // The base font goes over the whole text first, so the narrower ranges added afterwards
    // override it.
    styled->addAttributes(all, NSMakeRange(0, length));
    // A zero lead skips the range, which lets the caller pass a null leadFont. A lead longer than
    // the text is skipped too, not shortened.
    if (lead && lead <= length) {
        TextAttributes a;
        a.font = leadFont;
        styled->addAttributes(a, NSMakeRange(0, lead));
    }
    // The length check keeps the unsigned subtraction from wrapping. For "120分" with a tail of 1,
    // the range starts at 4 - 1 = 3 and covers just "分".
    if (tail && tail <= length) {
        TextAttributes a;
        a.font = tailFont;
        styled->addAttributes(a, NSMakeRange(length - tail, tail));
    }
    return styled;
}
}  // namespace

void MyIntegarelListViewController::viewDidLoad() {
    // The overlay, added last, has to cover the navigation bar too.
    isNavBarToTop = false;
    BaseViewController::viewDidLoad();
    setTitle("我的学分");
    const CGSize size = view()->bounds().size;
    // The table starts under the navigation bar and ends 2 points above the bottom of the view.
    tableView =
        make<UIRefreshTableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight - 2}, UITableViewStyleGrouped);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->autoresizingMask = UIViewAutoresizingFlexibleBottomMargin;
    tableView->setDataSource(weakSelf<MyIntegarelListViewController>());
    tableView->setDelegate(self<MyIntegarelListViewController>());
    tableView->setCanEnableRefresh(false);
    tableView->setCanEnableLoadMore(false);
    view()->addSubview(tableView);
    attachList(tableView);
    // The header is installed on tableView, so the table has to exist by now.
    buildHeader();
    // The list goes beneath the view's other subviews; buildOverlay then adds the overlay on top
    // of them all.
    view()->sendSubviewToBack(tableView);
    buildOverlay();
}

void MyIntegarelListViewController::buildHeader() {
    const CGFloat W = view()->bounds().size.width;
    headerView = make<UIView>(CGRect{0, 0, W, kHeaderHeight});
    headerView->setBackgroundColor(UIColor::clearColor());
    // Hidden until handleList has a total to show, so that an empty capsule is never seen.
    headerView->setHidden(true);
    totalIntegralLabel = make<UILabel>(CGRect{(W - 140) / 2, 30, 140, 80});
    totalIntegralLabel->setBackgroundColor(UIColor::orangeColor());
    // Half the 80-point height, which turns the short ends of the 140-point label into
    // semicircles.
    totalIntegralLabel->layer()->cornerRadius = 40;
    totalIntegralLabel->setClipsToBounds(true);
    totalIntegralLabel->textColor = UIColor::whiteColor();
    totalIntegralLabel->textAlignment = NSTextAlignmentCenter;
    headerView->addSubview(totalIntegralLabel);
    // The caption's top is at 140 - 20 - 15 = 105, which leaves 20 points between its lower edge
    // and the header's.
    titleLable = make<UILabel>(CGRect{10, kHeaderHeight - 20 - 15, 200, 15});
    titleLable->setText("学分明细");
    titleLable->textColor = creditRgb(156, 156, 156);
    titleLable->setFont(UIFont::systemFontOfSize(12));
    titleLable->setBackgroundColor(UIColor::clearColor());
    headerView->addSubview(titleLable);
    auto line = make<UIView>(CGRect{0, kHeaderHeight - 0.5, W, 0.5});
    line->setBackgroundColor(creditRgb(229, 229, 229));
    headerView->addSubview(line);
    tableView->setTableHeaderView(headerView);
}

// Nests both labels in the picture and the picture in the dimmed backdrop, so scaling the picture
// scales the labels and fading the backdrop fades everything.
void MyIntegarelListViewController::buildOverlay() {
    const CGSize size = view()->bounds().size;
    animationView = make<UIView>(CGRect{0, 0, size.width, size.height});
    animationView->setBackgroundColor(overlayGrey(0));
    animationView->setHidden(true);
    // A tap anywhere on the overlay dismisses it early. While hidden it receives no touches, so
    // the list below stays usable.
    animationView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<MyIntegarelListViewController>(), &MyIntegarelListViewController::hideAnimation));
    animationImageView = make<UIImageView>(CGRect{(size.width - kRewardSize.width) / 2, (size.height - kRewardSize.height) / 2,
                                                  kRewardSize.width, kRewardSize.height});
    animationImageView->setImage(UIImage::imageNamed("ic_reward.png"));
    animationImageView->setBackgroundColor(UIColor::clearColor());
    // The tip label starts 10 points below the picture and sticks out 20 points on either side, so
    // clipping here would cut it off.
    animationImageView->setClipsToBounds(false);
    animationView->addSubview(animationImageView);
    chickenLabel = make<UILabel>(CGRect{(kRewardSize.width - 100) / 2, kRewardSize.height - 80, 100, 80});
    chickenLabel->textColor = UIColor::whiteColor();
    chickenLabel->textAlignment = NSTextAlignmentCenter;
    chickenLabel->setFont(UIFont::fontWithName("Helvetica-Bold", 36));
    chickenLabel->setBackgroundColor(UIColor::clearColor());
    animationImageView->addSubview(chickenLabel);
    // The height of 40 is provisional; handleSignin replaces it with the measured height of the
    // tip.
    showLabel = make<UILabel>(CGRect{-20, kRewardSize.height + 10, kRewardSize.width + 40, 40});
    showLabel->textColor = UIColor::whiteColor();
    showLabel->textAlignment = NSTextAlignmentCenter;
    showLabel->setFont(UIFont::systemFontOfSize(18));
    showLabel->setNumberOfLines(3);
    showLabel->setBackgroundColor(UIColor::clearColor());
    animationImageView->addSubview(showLabel);
    view()->addSubview(animationView);
}

void MyIntegarelListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    refreshViewDidStartRefreshing(tableView);
}

void MyIntegarelListViewController::requestServer() {
    // Whatever an earlier attempt left on screen, be it a failure panel, a HUD or an empty notice,
    // is cleared before asking again.
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewForView(view());
    tableView->scrollEnabled = true;
    NoRecordView::hideRecordViewForView(tableView);
    // The blocking HUD shows only while no list has arrived and has_checkin is false; later pages
    // and the reload after a sign-in load without it.
    if (resultDic.is_null() && !has_checkin) CustomProgressHUD::showInView(view());
    // Kept for comparison when the reply lands: if the request went out at cursor 40 and the
    // cursor has since changed, the reply is dropped.
    const long sent = cursor();
    Weak<MyIntegarelListViewController> weak = weakSelf<MyIntegarelListViewController>();
    APIClient::networkIntegralListWithNext_cursor(
        sent,
        [weak, sent](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // The HUD goes before the checks below, so a refused or outdated reply removes it as
            // well.
            CustomProgressHUD::hideViewForView(me->view());
            // A page asked for before the list restarted would land in the wrong place.
            if (!response || response->code != ResponseCodeSuccess || sent != me->cursor()) return;
            me->handleList(response->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->showFailedView();
        });
}

// Shared by failures of the list request and of the sign-in. The old panel is taken down first so
// that panels don't pile up.
void MyIntegarelListViewController::showFailedView() {
    CustomProgressHUD::hideViewForView(view());
    UIScrollView_VXRefresh::footerEndRefreshing(tableView);
    LoadFailedView::hideFailedViewForView(view());
    // The panel takes the table's frame, which leaves the navigation bar uncovered.
    showFailedPanel(view(), tableView->frame(), false);
}

void MyIntegarelListViewController::handleList(const Json& result) {
    resultDic = result;
    // When takeCursorPage returns true the page replaces the rows held so far; otherwise it is
    // appended after them.
    if (takeCursorPage(result)) creditListArray.clear();
    auto page = CreditIntegralModel::initWithNSArrayDic(jsonValue(result, "student_integral_list"));
    creditListArray.insert(creditListArray.end(), page.begin(), page.end());
    showLoadMore();

    const std::string total = jsonText(jsonValue(result, "student_integral_additional"), "total_integral") + "分";
    // A total of 120 gives "120分": the digits are bold at 40 points and the last character is at
    // 20. The lead is 0, so its null font is not used.
    totalIntegralLabel->setAttributedText(
        styledText(total, UIFont::fontWithName("Helvetica-Bold", 40), 0, nullptr, 1, UIFont::systemFontOfSize(20)));
    headerView->setHidden(false);
    tableView->reloadData();
    // The test is on the accumulated list, not on this page, so an empty later page doesn't bring
    // up the notice.
    if (creditListArray.empty()) NoRecordView::showRecordViewAddedTo(tableView, "暂无学分");

    // Worked out now and captured by value, because page no longer exists if the closure runs
    // after this method returns.
    const bool scrollToTop = page.size() >= 2;
    Weak<MyIntegarelListViewController> weak = weakSelf<MyIntegarelListViewController>();
    endRefreshingThenReload([weak, scrollToTop] {
        auto me = weak.lock();
        // The conditions are checked when the closure runs, since the paging may have moved on.
        // The row count matters because UITableView raises an exception when told to scroll to a
        // row it doesn't have.
        if (me && me->isFirstPage() && scrollToTop && me->tableView->numberOfRowsInSection(0) > 0)
            me->tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPositionTop, false);
    });

    if (showTheView)
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kSigninDelay * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak] {
            if (auto me = weak.lock()) me->signIn();
        });
    // Cleared as soon as the sign-in is scheduled. handleSignin requests the list again and that
    // reply ends up here, so a flag left set would sign in over and over.
    showTheView = false;
}

// --- the day's sign-in

void MyIntegarelListViewController::signIn() {
    Weak<MyIntegarelListViewController> weak = weakSelf<MyIntegarelListViewController>();
    APIClient::networkSigninWithSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || !response) return;
            // Only code 1 counts as a sign-in. Any other code keeps the overlay hidden and shows
            // the server's message instead.
            if (response->code == 1) {
                me->handleSignin(response->result);
            } else {
                me->animationView->setHidden(true);
                HUDView::showMessage(response->message, me->view(), 2.0);
            }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->showFailedView();
        });
}

// Fills both overlay labels before starting the animation, then reloads the list behind the
// overlay so the total is fetched again after the sign-in.
void MyIntegarelListViewController::handleSignin(const Json& result) {
    signinDic = result;
    const Json& signin = jsonValue(result, "data_signin");
    const std::string won = "+" + jsonText(signin, "integral") + "学分";
    // For 5 credits the text is "+5学分", four characters: the lead of 1 sets "+" at 30 points, the
    // tail of 2 sets "学分" at 20, and the digit keeps the base 36.
    chickenLabel->setAttributedText(styledText(won, UIFont::fontWithName("Helvetica-Bold", 36), 1,
                                               UIFont::fontWithName("Helvetica-Bold", 30), 2, UIFont::systemFontOfSize(20)));
    const std::string tips = jsonText(signin, "tips");
    TextAttributes font;
    font.font = UIFont::systemFontOfSize(18);
    CGRect frame = showLabel->frame();
    // Measured with the label's own font size and width, with a height limit too large to matter.
    // The extra point and the rounding up leave slack: a measured 42.3 becomes 44.
    frame.size.height = std::ceil(NSString_Drawing::boundingRectWithSize(tips, {frame.size.width, 1e6}, 0, font).size.height + 1);
    showLabel->setFrame(frame);
    showLabel->setText(tips);
    playRewardAnimation();
    // The paging has to be reset before requestServer, which reads the cursor as it sends.
    resetPaging();
    requestServer();
}

// Runs on fixed times: the picture grows until 0.25 s, the credits swell from 0.2 to 0.4 s and
// shrink back by 0.6 s, the fade runs from 1.1 to 1.6 s, and the overlay is hidden about a second
// later. The blocks own the views and not the controller, so they can finish after the screen has
// gone.
void MyIntegarelListViewController::playRewardAnimation() {
    Ref<UIView> overlay = animationView;
    Ref<UIImageView> picture = animationImageView;
    Ref<UILabel> credits = chickenLabel;
    // An earlier run leaves the overlay hidden with alpha 0, so both are restored, along with the
    // backdrop and the transforms, before anything moves.
    overlay->setHidden(false);
    overlay->setAlpha(1);
    overlay->setBackgroundColor(overlayGrey(0));
    picture->layer()->setTransform(CATransform3DMakeScale(0.5, 0.5, 1));
    credits->setTransform(CGAffineTransformIdentity);
    UIView::animateWithDuration(0.25, [picture, overlay] {
        picture->layer()->setTransform(CATransform3DMakeScale(1, 1, 1));
        overlay->setBackgroundColor(overlayGrey(0.5));
    });
    UIView::animateWithDuration(
        0.2, 0.2, UIViewAnimationOptionBeginFromCurrentState,
        [credits] { credits->setTransform(CGAffineTransformMakeScale(1.2, 1.2)); }, nullptr);
    UIView::animateWithDuration(
        0.2, 0.4, UIViewAnimationOptionBeginFromCurrentState, [credits] { credits->setTransform(CGAffineTransformIdentity); },
        nullptr);
    // The fade starts from a timer: a delayed animation would set the alpha at once, and the
    // reward would never be seen.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(1.1 * NSEC_PER_SEC)), dispatch_get_main_queue(), [overlay] {
        // If a tap has already hidden the overlay, there is nothing left to fade.
        if (overlay->isHidden()) return;
        UIView::animateWithDuration(
            0.5, 0, UIViewAnimationOptionBeginFromCurrentState, [overlay] { overlay->setAlpha(0); },
            [overlay](bool) {
                dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(1 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                               [overlay] { overlay->setHidden(true); });
            });
    });
}

void MyIntegarelListViewController::hideAnimation() {
    // Also cancels a sign-in that was still waiting for a list reply.
    showTheView = false;
    Ref<UIView> overlay = animationView;
    UIView::animateWithDuration(
        0.5, 0, UIViewAnimationOptionBeginFromCurrentState, [overlay] { overlay->setAlpha(0); },
        [overlay](bool) { overlay->setHidden(true); });
}

// --- the history

long MyIntegarelListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    // There is one section, so the section argument is ignored.
    return long(creditListArray.size());
}

Ref<UITableViewCell> MyIntegarelListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    // The cast gives null both when no cell is waiting for reuse and when the cell is of another
    // type; either way a new one is made.
    auto cell = std::dynamic_pointer_cast<CreditTableViewCell>(table->dequeueReusableCellWithIdentifier(kCreditCellId));
    if (!cell) {
        cell = make<CreditTableViewCell>(UITableViewCellStyleDefault, std::string(kCreditCellId));
        cell->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    // The sign is tested before the cast, because a negative row would turn into a huge size_t.
    if (indexPath.row >= 0 && size_t(indexPath.row) < creditListArray.size())
        cell->setData(creditListArray[size_t(indexPath.row)]);
    return cell;
}
