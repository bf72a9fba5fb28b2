/*
 * Builds the question list, its ask bar and a reward overlay in viewDidLoad, then loads from
 * viewWillAppear. A first-page load goes through refreshViewDidStartRefreshing, which numbers it,
 * and requestServer sends it with the cursor and number of that moment. An accepted reply reaches
 * applyReply, which updates questionList and paging at once but reloads the table in a later
 * main-queue turn, so the row callbacks check their index against the list. isRefresh links the
 * photo tap to the next appearance, and pressedCell, photos and thumbs carry the tapped question
 * to the picture browser's callbacks.
 */
#include "qa/List/MyQuestionViewController.h"

#include <algorithm>
#include <cmath>

#include "media/PictureBrowser/VXPicture.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "qa/Ask/AskQuestionViewController.h"
#include "qa/Detail/QuestionWebViewController.h"
#include "qa/List/NoQuestionRecordView.h"
#include "qa/QaColors.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/base/ScreenKeys.h"

using namespace UIColor_VXCommon;

namespace {
// The table gives up this height at the bottom and the ask button fills it, so both frames must
// use the same value.
constexpr CGFloat kAskBarHeight = 44;

// The format must hold exactly two %ld conversions, width first. Only the suffix passes through
// snprintf, so a percent sign in the url is left alone; a suffix over 127 characters would be cut.
// With w 750 and h 1334, "@0e_%ldw_%ldh" becomes "@0e_750w_1334h".
std::string browserPicture(const std::string& url, const char* format, long w, long h) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, w, h);
    return url + buffer;
}
}  // namespace

void MyQuestionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    questionList.clear();
    photos.clear();
    thumbs.clear();
    // Lets the first viewWillAppear load the list, so no request is started here.
    isRefresh = true;
    pressedCell = nullptr;
    resetPaging();
    setTitle("我的提问");
    // The table and the ask button go in before setTheView, so that the overlay lies above both.
    setUpView();
    setTheView();
}

void MyQuestionViewController::setUpView() {
    CGSize size = view()->bounds().size;
    CGFloat y = kNavBarHeight;
    tableView = make<UIRefreshTableView>(CGRect{{0, y}, {size.width, size.height - y - kAskBarHeight}});
    // Nothing is loaded yet, so there is no further page to fetch; applyReply calls showLoadMore
    // once a page is in.
    tableView->setCanEnableLoadMore(false);
    tableView->setCanEnableRefresh(true);
    attachList(tableView);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(qaColor(0xF6F6F6));
    tableView->setDataSource(Weak<UITableViewDataSource>(weakSelf<MyQuestionViewController>()));
    tableView->setDelegate(self<MyQuestionViewController>());
    // An empty 10-point footer leaves a gap between the last card and the ask bar.
    tableView->setTableFooterView(make<UIView>(CGRect{{0, 0}, {size.width, 10}}));
    view()->addSubview(tableView);

    questionButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // On a view 667 points high the button starts at 623, exactly where the table ends.
    questionButton->setFrame({{0, size.height - kAskBarHeight}, {size.width, kAskBarHeight}});
    questionButton->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::colorWithWhite(1, 0.9)), UIControlStateNormal);
    questionButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    questionButton->setImage(UIImage::imageNamed("ic_quiz.png"), UIControlStateNormal);
    questionButton->setTitle(std::string("提问"), UIControlStateNormal);
    questionButton->setTitleColor(vx_grey_500(), UIControlStateNormal);
    questionButton->titleEdgeInsets = {0, 5, 0, 0};
    questionButton->addTarget(self<MyQuestionViewController>(), &MyQuestionViewController::questionBtnPressed,
                              UIControlEventTouchUpInside);
    view()->addSubview(questionButton);
}

// --- the reward overlay

void MyQuestionViewController::setTheView() {
    // Must exist before setAnimationView, which centres the picture in its bounds and adds it as a
    // subview.
    animationView = make<UIView>(CGRect{{0, 0}, view()->bounds().size});
    setAnimationView();
    animationView->setBackgroundColor(qaColor(0x424242, 0.5));
    // Stays hidden unless the opener asked for the reward; a hidden view takes no touches, so the
    // list below remains usable.
    animationView->setHidden(true);
    view()->addSubview(animationView);
    view()->bringSubviewToFront(animationView);
    animationView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<MyQuestionViewController>(), &MyQuestionViewController::hideAnimation));
    // The texts are filled in before the overlay is shown. As this runs from viewDidLoad, later
    // appearances don't replay it.
    if (showTheAnimationView) {
        handleDataToUpdateAnimationView();
        showAnimation();
    }
}

void MyQuestionViewController::setAnimationView() {
    CGSize size = animationView->bounds().size;
    // On a 375 by 667 overlay the 303 by 208 picture lands at x 36, y 229.5.
    animationImageView = make<UIImageView>(CGRect{{(size.width - 303) / 2, (size.height - 208) / 2}, {303, 208}});
    animationImageView->setImage(UIImage::imageNamed("ic_reward.png"));
    animationImageView->setBackgroundColor(UIColor::clearColor());
    // showLabel lies below the picture's bottom edge and 20 points past each side, so clipping
    // would cut it off.
    animationImageView->setClipsToBounds(false);
    animationView->addSubview(animationImageView);
    chickenLabel = make<UILabel>(CGRect{{0, 0}, {100, 80}});
    chickenLabel->textAlignment = NSTextAlignmentCenter;
    chickenLabel->textColor = UIColor::whiteColor();
    chickenLabel->setBackgroundColor(UIColor::clearColor());
    chickenLabel->setFont(UIFont::fontWithName("Helvetica-Bold", 36));
    // In the picture's own coordinates: the centre is (151.5, 168), so the 80-point label covers y
    // 128 to 208, the lower edge of the picture.
    chickenLabel->setCenter({303.0 / 2, 208 - 80.0 / 2});
    animationImageView->addSubview(chickenLabel);
    showLabel = make<UILabel>(CGRect{{-20, 208 + 10}, {303 + 40, 40}});
    showLabel->textColor = UIColor::whiteColor();
    showLabel->setBackgroundColor(UIColor::clearColor());
    showLabel->setNumberOfLines(3);
    showLabel->setFont(UIFont::systemFontOfSize(18));
    showLabel->textAlignment = NSTextAlignmentCenter;
    animationImageView->addSubview(showLabel);
}

void MyQuestionViewController::handleDataToUpdateAnimationView() {
    // A missing amount still gives "+学分", which is long enough for both ranges below.
    std::string text = "+" + integarlStr.value_or("") + "学分";
    auto amount = make<NSMutableAttributedString>(text);
    TextAttributes plus, unit;
    plus.font = UIFont::fontWithName("Helvetica-Bold", 30);
    unit.font = UIFont::systemFontOfSize(20);
    amount->addAttributes(plus, {0, 1});
    // The range covers the two characters of the unit. "+5学分" has four characters, so it is {2,
    // 2}; the digits between sign and unit get no font here.
    amount->addAttributes(unit, {amount->length() - 2, 2});
    chickenLabel->setAttributedText(amount);
    showLabel->setText(infoStr.value_or(""));
    CGRect frame = showLabel->frame();
    // Measured after the text is set and with the same 18-point font the label draws with; only
    // the height changes, the width stays 343.
    frame.size.height = CGFloat(UILabel_utils::labelheight(showLabel, showLabel->text(), UIFont::systemFontOfSize(18)));
    showLabel->setFrame(frame);
}

// Runs two animations side by side: the picture grows while the backdrop darkens, and the amount
// swells and shrinks back before the whole overlay fades. The label's chain takes 0.2 s of delay,
// 0.2 s up, 0.2 s down, 1 s of rest and 0.5 s of fading, about 2.1 s; the overlay is hidden a
// second later.
void MyQuestionViewController::showAnimation() {
    animationView->setHidden(false);
    animationView->setAlpha(1);
    // Start values are set outside the animation block, so that the backdrop goes from transparent
    // to half opaque and the picture from half to full size.
    animationView->setBackgroundColor(qaColor(0x424242, 0));
    animationImageView->layer()->setTransform(CATransform3DMakeScale(0.5, 0.5, 1));
    // The blocks hold the screen weakly: it can be closed and freed while the chain runs, and the
    // remaining steps then do nothing.
    Weak<MyQuestionViewController> weak = weakSelf<MyQuestionViewController>();
    UIView::animateWithDuration(
        0.25, 0, UIViewAnimationOptionBeginFromCurrentState,
        [weak] {
            if (auto me = weak.lock()) {
                me->animationImageView->layer()->setTransform(CATransform3DMakeScale(1, 1, 1));
                me->animationView->setBackgroundColor(qaColor(0x424242, 0.5));
            }
        },
        nullptr);
    chickenLabel->setTransform(CGAffineTransformIdentity);
    UIView::animateWithDuration(
        0.2, 0.2, UIViewAnimationOptionBeginFromCurrentState,
        [weak] {
            if (auto me = weak.lock()) me->chickenLabel->setTransform(CGAffineTransformMakeScale(1.2, 1.2));
        },
        [weak](bool) {
            // Each further step starts in the completion of the one before, which keeps them in
            // sequence.
            UIView::animateWithDuration(
                0.2, 0, UIViewAnimationOptionBeginFromCurrentState,
                [weak] {
                    if (auto me = weak.lock()) me->chickenLabel->setTransform(CGAffineTransformMakeScale(1, 1));
                },
                [weak](bool) {
                    UIView::animateWithDuration(
                        0.5, 1.0, UIViewAnimationOptionBeginFromCurrentState,
                        [weak] {
                            if (auto me = weak.lock()) me->animationView->setAlpha(0);
                        },
                        [weak](bool) {
                            // The delay is in nanoseconds, so 1e9 is one second. After an earlier
                            // tap on the overlay this step merely hides it again.
                            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(1e9)), dispatch_get_main_queue(), [weak] {
                                if (auto me = weak.lock()) me->animationView->setHidden(true);
                            });
                        });
                });
        });
}

// The tap handler of the overlay. It doesn't stop the chain of showAnimation, whose last steps
// also lead to alpha 0 and hidden, so the two can overlap.
void MyQuestionViewController::hideAnimation() {
    showTheAnimationView = false;
    Weak<MyQuestionViewController> weak = weakSelf<MyQuestionViewController>();
    UIView::animateWithDuration(
        0.5,
        [weak] {
            if (auto me = weak.lock()) me->animationView->setAlpha(0);
        },
        [weak](bool) {
            // Hidden can't be animated, so it is set only when the fade has ended.
            if (auto me = weak.lock()) me->animationView->setHidden(true);
        });
}

// --- appearing and the stack

void MyQuestionViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // isRefresh skips a single appearance: questionImagePressed clears it, this check then leaves
    // the list and its scroll position alone, and the next line arms it again.
    if (isRefresh) reloadFirstPage();
    isRefresh = true;
}

void MyQuestionViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    auto nav = navigationController();
    // With isKeepAskVCInStack set the ask screen stays below this one, and questionBtnPressed can
    // go back to it.
    if (isKeepAskVCInStack || !nav) return;
    std::vector<Ref<UIViewController>> kept;
    // Filters a copy instead of changing the stack while walking it: [home, ask, this] becomes
    // [home, this].
    for (const auto& c : nav->viewControllers())
        if (!cast<AskQuestionViewController>(c)) kept.push_back(c);
    // The stack is replaced without animation, and only if a screen was really dropped.
    if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
}

// --- loading

void MyQuestionViewController::reloadFirstPage() { refreshViewDidStartRefreshing(tableView); }

// A first-page load replaces whatever load was out.
void MyQuestionViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) {
    // Raised before the base call, so that a request started from there captures the new number
    // and replies to earlier ones no longer match.
    ++loadSerial_;
    ListLoader::refreshViewDidStartRefreshing(view);
}

void MyQuestionViewController::requestServer() {
    // The progress view appears only while there are no rows; otherwise the old rows stay in sight
    // during the load.
    if (questionList.empty()) CustomProgressHUD::showInView(view());
    LoadFailedView::hideFailedViewForView(view());
    NoQuestionRecordView::hideRecordViewForView(tableView);
    // Undoes the scroll lock that applyReply sets for an empty list.
    tableView->scrollEnabled = true;
    // The callbacks hold the screen strongly, so it outlives a request still under way.
    auto me = self<MyQuestionViewController>();
    // Cursor and serial are copied at sending time, because both may have moved on when the reply
    // comes. A load of a further page doesn't raise the serial, so its reply is dropped only if a
    // first-page load began meanwhile.
    int64_t sentCursor = cursor();
    uint64_t serial = loadSerial_;
    APIClient::networkMyQuestionListWithPage(
        long(sentCursor),
        [me, sentCursor, serial](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            // A reply to a load that a newer first-page load has replaced is dropped.
            if (serial != me->loadSerial_) return;
            if (!reply || reply->code != ResponseCodeSuccess) return;
            // Kept for handleDataToUpdateView, which takes no arguments and reads the reply from
            // here.
            me->resultDic = reply->result;
            me->applyReply(reply->result, sentCursor);
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            me->showFailedPanel(me->view(), me->view()->bounds(), false);
        });
}

// Applies the stored reply with the present cursor, whereas the reply callback passes the one its
// request was sent with.
void MyQuestionViewController::handleDataToUpdateView() { applyReply(resultDic, cursor()); }

// Cursor 1 marks the first page, which replaces the list; other pages are appended. Ten questions
// for cursor 1 leave 10 rows, and a later page of five makes 15.
void MyQuestionViewController::applyReply(const Json& result, int64_t sentCursor) {
    if (sentCursor == 1) {
        tableView->setContentOffset({0, 0}, false);
        questionList.clear();
        UIScrollView_VXRefresh::headerEndRefreshing(tableView);
    } else {
        UIScrollView_VXRefresh::footerEndRefreshing(tableView);
    }
    // The new cursor and the has_more flag are stored before showLoadMore is called; any non-zero
    // has_more counts as true.
    takeCursorPage(jsonLong(result, "next_cursor"), jsonLong(result, "has_more") != 0);
    for (auto& q : QuestionModel::initWithNSArrayDic(jsonArray(result, "question_list"))) questionList.push_back(q);
    showLoadMore();
    Weak<MyQuestionViewController> weak = weakSelf<MyQuestionViewController>();
    // The reload waits for a later main-queue turn, and the empty check after it reads the list as
    // it is then. The screen may be gone by that time, hence the weak reference.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->tableView->reloadData();
        if (!me->questionList.empty()) return;
        // Keeps the table from scrolling under the empty view until the next requestServer.
        me->tableView->scrollEnabled = false;
        // The host is the table itself, the same view requestServer passes to
        // hideRecordViewForView; the two must match for the empty view to go away.
        NoQuestionRecordView::showRecordViewAddedTo(me->tableView, "ic_mascot", std::string("还从未提过任何问题,难道你是学霸"),
                                                    nullptr, std::string("马上提问"), qaColor(0xFD8C00), [weak] {
                                                        // The empty view stores this action and hangs in the
                                                        // screen's own table, so a strong reference would
                                                        // form a cycle.
                                                        auto screen = weak.lock();
                                                        if (screen && screen->navigationController())
                                                            screen->navigationController()->pushViewController(
                                                                make<AskQuestionViewController>(), true);
                                                    });
    });
}

// --- the table

long MyQuestionViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(questionList.size());
}

std::optional<CGFloat> MyQuestionViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                   const NSIndexPath& path) {
    // The list changes before the table reloads, so the table may still ask for a row that is
    // gone. A negative row turns into a huge size_t and fails the same check.
    if (size_t(path.row) >= questionList.size()) return 0;
    return MyQuestionTableViewCell::heightWithData(questionList[size_t(path.row)]);
}

Ref<UITableViewCell> MyQuestionViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                               const NSIndexPath& path) {
    auto cell = cast<MyQuestionTableViewCell>(table->dequeueReusableCellWithIdentifier("cellIde"));
    if (!cell) {
        cell = make<MyQuestionTableViewCell>(UITableViewCellStyleDefault, std::string("cellIde"));
        // Set once at creation, since a reused cell comes back to the same screen.
        cell->delegate = weakSelf<MyQuestionViewController>();
    }
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    // For a row past the end the cell keeps whatever question it showed before.
    if (size_t(path.row) < questionList.size()) cell->setData(questionList[size_t(path.row)]);
    return cell;
}

void MyQuestionViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) {
    if (size_t(path.row) >= questionList.size() || !navigationController()) return;
    navigationController()->pushViewController(QuestionWebViewController::pageWithUrl(questionList[size_t(path.row)]->detail_url),
                                               true);
}

void MyQuestionViewController::questionImagePressed(const Ref<MyQuestionTableViewCell>& cell) {
    if (!cell || !cell->data()) return;
    // Kept so that the browser can be given the image view of the tapped card.
    pressedCell = cell;
    isRefresh = false;
    photos.clear();
    thumbs.clear();
    // Both lists are filled together and share their index; without a picture url both stay empty
    // and the browser is told 0 photos.
    if (const auto& url = cell->data()->pic_url) {
        auto screen = UIScreen::mainScreen();
        // Points times scale gives pixels: 375 by 667 at scale 2 asks for a 750 by 1334 picture.
        long w = long(screen->bounds().size.width * screen->scale()), h = long(screen->bounds().size.height * screen->scale());
        photos.push_back(
            VXPicture::photoWithURL(NSURL::URLWithString(browserPicture(*url, "@0e_%ldw_%ldh_1c_0i_1o_90Q_1x.png", w, h))));
        thumbs.push_back(VXPicture::photoWithURL(NSURL::URLWithString(*url + "@1e_80w_80h_1c_0i_1o_90Q_2x.jpg")));
    }
    // Comes last, because the browser gets its photos by calling back into the lists filled above.
    kVXPictueBrowser.make({}, {}, 0,
                          {.delegate = weakSelf<MyQuestionViewController>(), .presentIn = self<MyQuestionViewController>()});
}

std::optional<unsigned long> MyQuestionViewController::numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) {
    return photos.size();
}

Ref<VXPicture> MyQuestionViewController::photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    // An index past the end yields null instead of reading outside the list.
    return index < photos.size() ? photos[index] : nullptr;
}

Ref<VXPicture> MyQuestionViewController::photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    return index < thumbs.size() ? thumbs[index] : nullptr;
}

Ref<UIImageView> MyQuestionViewController::photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long) {
    // The index can be ignored: there is at most one photo, and it belongs to the pressed cell.
    return pressedCell ? pressedCell->photoQuestionImgView : nullptr;
}

// --- the ask bar

void MyQuestionViewController::questionBtnPressed() {
    auto nav = navigationController();
    if (!nav) return;
    const auto& stack = nav->viewControllers();
    // Looks at the screen directly below the top one. With [home, ask, this] index 1 is an ask
    // screen, so the tap goes back to it rather than stacking a second one.
    if (stack.size() >= 2 && cast<AskQuestionViewController>(stack[stack.size() - 2])) {
        nav->popViewControllerAnimated(true);
        return;
    }
    auto ask = make<AskQuestionViewController>();
    nav->pushViewController(ask, true);
}
