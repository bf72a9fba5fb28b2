/*
 * Runs the course detail page: a horizontal pager of tabs under a segmented title, with a bottom
 * bar for collecting, consulting, trial and enrolment. viewDidLoad builds the pager with two tabs
 * and locks it; requestServer then fetches the course, and showData turns the reply into the
 * model, adds a third tab where one is planned, slides the bar in and hands the model to the tabs.
 * selectedIndex_ names the current tab and has to be set before changeCurrentVC, which compares it
 * with preVC. Button handlers that need an account go through repeatAfterLogin, which calls the
 * same handler again, so each handler must tolerate being re-entered.
 */
#include "course/detail/CourseDetailsViewController.h"

#include <cmath>

#include "app/Base/Model/OnLineParam.h"
#include "app/Base/UserDefaultTool.h"
#include "course/detail/CourseDetailAViewController.h"
#include "course/detail/CourseDetailBViewController.h"
#include "course/detail/CourseDetailViewModel.h"
#include "course/detail/CourseDetailWebViewController.h"
#include "course/detail/CourseDetailsBottomControl.h"
#include "course/detail/NavSwithControl.h"
#include "course/trial/PreListeningViewController.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/api/APIClient+Account.h"
#include "network/api/APIClient+Course.h"
#include "network/api/APIClient+Teacher.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/webkit/UIWebView.h"
#include "routing/VXSURLScheme.h"
#include "routing/bridge/WebPageServices.h"
#include "teacher/View/head/TeacherDetailsConsultationView.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/popups/ButtonPopControl.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/scrolling/VXScrollContentView.h"

namespace {

// The pager starts this far down, and the load-failed view uses the same inset so that it covers
// exactly the pager's area and leaves the navigation bar reachable.
constexpr double kNavHeight = 64;
constexpr double kBarHeight = 50;

// Queues the work on the main queue, so callers may touch views in it. The delay becomes whole
// nanoseconds: 0.25 seconds is 250,000,000. Nothing can cancel it, which is why callers capture
// weak references and check them when the work runs.
void after(double seconds, std::function<void()> work) {
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(seconds * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   std::move(work));
}

void logEvent(const std::string& event, const std::optional<std::string>& label) {
    if (label) AnalyticsSDK::shared()->event(event, *label);
    else AnalyticsSDK::shared()->event(event);
}

// Sends one event to both statistics channels. The analytics SDK gets the bare name, while
// VXLogStat also gets the course id, as an empty string when there is none.
void logCourse(const std::string& event, const std::optional<std::string>& course) {
    logEvent(event, std::nullopt);
    VXLogStat::event(event, std::nullopt, Json{{"CourseId", course.value_or("")}});
}

// Gives a null Json when the model, its course info or the number is absent, so callers can pass
// the result on without checking each level.
Json courseNumber(const Ref<CourseDetailViewModel>& model) {
    return model && model->course_info && model->course_info->number ? Json(*model->course_info->number) : Json();
}

// The trial statistics of a course that offers a trial: a label by lesson way and price.
void logTrial(const Ref<CourseDetailViewModel>& model, const std::string& event, const std::string& suffix) {
    // A null model ends here too, so callers may log before they know that a model exists.
    if (!model || !model->hasTrialButton()) return;
    std::string label;
    // The label joins price, lesson way and suffix: a paid course with way 2 and the suffix "PV"
    // is logged as "收费直播课PV". A way other than 2 or 4 has no label and logs nothing.
    if (model->lessonWay() == 2) label = model->isPaid() ? "收费直播课" : "免费直播课";
    else if (model->lessonWay() == 4) label = model->isPaid() ? "收费线下课" : "免费线下课";
    else return;
    label += suffix;
    logEvent(event, label);
    VXLogStat::event(event, label, std::string("CourseDetailsViewController"), std::nullopt);
}

// A value that is not an object, or lacks the key, gives nullopt. Callers rely on this to put
// their own default texts in with value_or.
std::optional<std::string> textOf(const Json& dictionary, const char* key) {
    return dictionary.is_object() && dictionary.contains(key) ? jsonAsText(dictionary[key]) : std::nullopt;
}

}  // namespace

CourseDetailsViewController::~CourseDetailsViewController() {
    // The request may still be running when the page goes away. Its callbacks hold the page
    // weakly, so they would do nothing by then; cancelling spares the work.
    if (operation_) APIClient::cancelWithObject(operation_);
}

// --- the tab table

CourseDetailsViewController::TabPlan CourseDetailsViewController::tabPlanFor(const Ref<CourseDetailViewModel>& model) {
    // A missing model counts as zero comments and takes the two-tab plan, which is what makes the
    // unguarded use of the model further down valid.
    long total = model ? model->commentCount() : 0;
    if (total < 1) return {{"课程", "详情"}, nullptr};
    unsigned long type = model->courseType();
    // The third member is a key that showData turns into a page: "web" for type 4, "comments" for
    // type 2. Other types get the third title with a null key, and showData adds no page for it.
    return {{"课程", "详情", "评价"}, type == 4 ? "web" : type == 2 ? "comments" : nullptr};
}

// Picks the enrol step from plain values alone, so the rule can be followed without the page. The
// order of the tests matters: a course that needs no login goes straight to purchase, and
// payNormal settles the matter before the account type is looked at.
CourseDetailsViewController::EnrolStep CourseDetailsViewController::enrolDecision(const EnrolInputs& in) {
    if (!in.needLogin) return EnrolStep::OpenPurchase;
    bool open = in.statusType == 1 || in.statusType == 2;
    if (in.payNormal) return in.isAnonymous ? EnrolStep::LoginAndRepeat : EnrolStep::OpenPurchase;
    // With needLogin set and payNormal off, account type 1, way 2, a paid course and status 1 give
    // VisitorPrompt. The same inputs with status 3 give OpenPurchase, and with way 4 they give
    // LoginAndRepeat whatever the status is.
    if (in.accountType == 1) {
        if (in.way == 2 && in.paid) return open ? EnrolStep::VisitorPrompt : EnrolStep::OpenPurchase;
        return EnrolStep::LoginAndRepeat;
    }
    // isShowLoginAlert is what ends the prompt loop. registerVisitor sets it before trying the
    // enrolment again, so an account of type 2 falls through to OpenPurchase instead of meeting
    // the same prompt a second time.
    if (in.accountType == 2 && in.way == 2 && !in.isShowLoginAlert)
        return open ? EnrolStep::VisitorPrompt : EnrolStep::OpenPurchase;
    return EnrolStep::OpenPurchase;
}

std::optional<std::string> CourseDetailsViewController::telURL(const std::optional<std::string>& main,
                                                               const std::optional<std::string>& extension) {
    // Keeps digits and the dialling signs + , # * and drops everything else, because numbers may
    // come with spaces or dashes that do not belong in the URL.
    auto dial = [](const std::optional<std::string>& text) {
        std::string kept;
        for (char c : text.value_or(""))
            if ((c >= '0' && c <= '9') || c == '+' || c == ',' || c == '#' || c == '*') kept += c;
        return kept;
    };
    std::string number = dial(main), ext = dial(extension);
    // Without a main number there is nothing to dial, even if an extension exists. Otherwise the
    // extension follows a comma, which diallers treat as a pause: "400-123 456" with extension "8"
    // becomes "tel:400123456,8".
    if (number.empty()) return std::nullopt;
    return "tel:" + number + (ext.empty() ? "" : "," + ext);
}

// --- set-up and loading

void CourseDetailsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setUpView();
}

void CourseDetailsViewController::setUpView() {
    auto b = view()->bounds();
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    scrollView = make<VXScrollContentView>(CGRect{0, kNavHeight, b.size.width, b.size.height - kNavHeight});
    scrollView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    scrollView->pagingEnabled = true;
    scrollView->bounces = false;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->showsVerticalScrollIndicator = false;
    // A tap on the status bar works only when a single scroll view on screen accepts it. The pager
    // opts out so that changeCurrentVC can give that role to the current tab.
    scrollView->scrollsToTop = false;
    // Room for three pages is provisional, since the number of tabs depends on the comment count.
    // showData sets the width again from the tabs that really exist.
    scrollView->setContentSize({3 * b.size.width, scrollView->frame().size.height});
    auto me = self<CourseDetailsViewController>();
    scrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(me));
    view()->insertSubview(scrollView, 0);

    auto courseTab = make<CourseDetailAViewController>();
    courseTab->delegate = std::static_pointer_cast<CourseDetailAVCDelegate>(me);
    auto detailsTab = make<CourseDetailBViewController>();
    detailsTab->delegate = std::static_pointer_cast<CourseDetailBVCDelegate>(me);
    // The order fixes the indexes used elsewhere: the course tab is 0, and courseDetailAVC_didPull
    // expects the details tab at 1.
    addTab(0, courseTab);
    addTab(1, detailsTab);

    navSwithControl = make<NavSwithControl>(CGRect{0, 0, 170, 44});
    navSwithControl->addTarget(me, &CourseDetailsViewController::segmentControlChanged, UIControlEventValueChanged);
    shareBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    shareBtn->setFrame({0, 0, 44, 44});
    shareBtn->setImage(UIImage::imageNamed("ic_detail_share_n"), UIControlStateNormal);
    shareBtn->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    shareBtn->setTitleColor(UIColor_VXCommon::vx_grey_400(), UIControlStateDisabled);
    shareBtn->addTarget(me, &CourseDetailsViewController::shareAction, UIControlEventTouchUpInside);
    if (auto item = customNavigationItem()) {
        item->setTitleView(navSwithControl);
        item->setRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(shareBtn)));
    }
    // Stays locked until showData has a model, so nobody can switch tabs or share before there is
    // a course. It has to come after navSwithControl and shareBtn are created, because
    // setInteraction uses both without a check.
    setInteraction(false);
    logEvent("CoursePage_PV", std::string("班课详情页的访问数量"));
}

// The index has to match the place the page takes in viewControllers, because selectedIndex uses
// one number for both the scroll offset and the lookup.
void CourseDetailsViewController::addTab(unsigned long index, const Ref<UIViewController>& page) {
    viewControllers.push_back(page);
    // The bounds origin of a scroll view follows its content offset, so both coordinates are
    // overwritten and just the size is kept. With a width of 375, index 2 lands at x = 750.
    auto f = scrollView->bounds();
    f.origin.x = static_cast<double>(index) * f.size.width;
    f.origin.y = 0;
    page->view()->setFrame(f);
    page->view()->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    scrollView->addSubview(page->view());
    if (page->parentViewController().get() != this) addChildViewController(page);
}

void CourseDetailsViewController::setInteraction(bool on) {
    navSwithControl->userInteractionEnabled = on;
    scrollView->userInteractionEnabled = on;
    scrollView->scrollEnabled = on;
    shareBtn->setEnabled(on);
}

// The first load starts here rather than in viewDidLoad, so the views that requestServer covers
// with the progress display already exist.
void CourseDetailsViewController::viewDidAppealedFistHangdle() { requestServer(); }

void CourseDetailsViewController::requestServer() {
    // A reload replaces the request before it, so two replies do not compete to fill the page.
    if (operation_) APIClient::cancelWithObject(operation_);
    CustomProgressHUD::showAboveView(scrollView);
    // The callbacks can outlive the page. Holding it weakly avoids keeping it alive for the length
    // of a request, and each callback locks the reference before touching a view.
    auto weak = weakSelf<CourseDetailsViewController>();
    Json type = course_type ? Json(std::to_string(*course_type)) : Json();
    operation_ = APIClient::networkClassCourseDetailWithCourse_id(
        course_id ? Json(*course_id) : Json(), type,
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto page = weak.lock();
            if (!page) return;
            // Any reply removes the failure view left by an earlier attempt, before its code is
            // looked at.
            LoadFailedView::hideFailedViewForView(page->view());
            CustomProgressHUD::hideViewAboveView(page->scrollView);
            if (!reply || reply->code != 1) return;
            page->resultDic = reply->result;
            page->showData();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto page = weak.lock();
            if (!page) return;
            CustomProgressHUD::hideViewAboveView(page->scrollView);
            auto b = page->view()->bounds();
            auto failed =
                LoadFailedView::showFailedViewAddedTo(page->view(), {0, kNavHeight, b.size.width, b.size.height - kNavHeight});
            // The retry block is stored in a view inside the page, so a strong reference here
            // would form a cycle and keep the page from being freed.
            failed->reloadBlock = [weak] {
                if (auto p = weak.lock()) p->requestServer();
            };
        });
}

// Runs for each successful reply, so its steps allow for repetition: the third tab and the
// full-course popup are created once, and placeBottomBar updates an existing bar instead of adding
// another.
void CourseDetailsViewController::showData() {
    setInteraction(true);
    courseDetailViewModel = CourseDetailViewModel::initWithDic(resultDic);
    const auto& model = courseDetailViewModel;
    logTrial(model, "CoursePageWithTest_PV", "PV");
    auto plan = tabPlanFor(model);
    navSwithControl->segmentControl->setTitleArray(plan.titles);
    // Exactly two pages means that the third has not been added yet. Without this test a second
    // successful load would append another page beyond it.
    if (plan.third && viewControllers.size() == 2) {
        Ref<UIViewController> third;
        if (std::string(plan.third) == "web") {
            auto web = make<CourseDetailWebViewController>();
            web->setUrl(model->org_comment_url.value_or(""));
            third = web;
        } else {
            // The course evaluation list belongs to the evaluations screens; it plugs in through its key.
            third = kCourseDetailCommentViewController.make(courseNumber(model), model->teachers_info.size() > 1);
            // A page without CourseDetailProtocol could not receive the model in the loop below or
            // be told that it appeared, so it is dropped and the pager keeps two pages.
            if (!std::dynamic_pointer_cast<CourseDetailProtocol>(third)) third = nullptr;
        }
        if (third) addTab(2, third);
    }
    double w = scrollView->bounds().size.width;
    // Replaces the provisional width. Two tabs of 375 points give 750, so the user cannot swipe to
    // an empty third page.
    scrollView->setContentSize({w * static_cast<double>(viewControllers.size()), scrollView->bounds().size.height});
    // The bar must be in place before the full-course popup further down, which is anchored to its
    // consult button.
    placeBottomBar();
    // Comes after the third tab is added, so that tab receives the model in the same pass.
    for (const auto& tab : viewControllers)
        if (auto t = std::dynamic_pointer_cast<CourseDetailProtocol>(tab)) t->setCourseDetailModel(model);
    selectedIndex(0, false);
    // A full course points the user to the consult button. The popup is kept for later loads,
    // while its text and offset are set once.
    if (model && model->isFull() && bottomView) {
        if (!fullPopControl) {
            fullPopControl = make<ButtonPopControl>(CGRect{0, 0, 100, 40});
            fullPopControl->setTitle(std::string("已经报满，可联系老师增加招生人数"));
            fullPopControl->titleLabel()->textColor = UIColor::whiteColor();
            fullPopControl->setOffset({0, -30});
        }
        auto weak = weakSelf<CourseDetailsViewController>();
        auto show = [weak] {
            auto page = weak.lock();
            if (page && page->bottomView) page->fullPopControl->showInView(page->bottomView->contactBtn);
        };
        // For type 4 the wait of 0.25 seconds outlasts the 0.2 seconds of the bar's slide, so the
        // popup appears over a bar at rest. The block checks the page again because it may have
        // closed in between.
        if (model->courseType() == 4) after(0.25, show);
        else show();
    }
}

void CourseDetailsViewController::placeBottomBar() {
    // A bar that exists just takes the new model, so its buttons are not connected twice and the
    // slide is not repeated.
    if (bottomView) return bottomView->setCourseDetailViewModel(courseDetailViewModel);
    if (!courseDetailViewModel) return;
    auto b = view()->bounds();
    bottomView =
        make<CourseDetailsBottomControl>(CGRect{0, b.size.height - kBarHeight, b.size.width, kBarHeight}, courseDetailViewModel);
    auto me = self<CourseDetailsViewController>();
    bottomView->collectedBtn->addTarget(me, &CourseDetailsViewController::collectedBtnAction, UIControlEventTouchUpInside);
    bottomView->contactBtn->addTarget(me, &CourseDetailsViewController::contactBtnPressed, UIControlEventTouchUpInside);
    bottomView->preListenBtn->addTarget(me, &CourseDetailsViewController::preListenBtnPressed, UIControlEventTouchUpInside);
    bottomView->applicateBtn->addTarget(me, &CourseDetailsViewController::applicateBtnPressed, UIControlEventTouchUpInside);
    // The bar starts one bar height below its place. In a view 667 points high the target is y =
    // 617 and the start is y = 667, just out of sight.
    auto below = bottomView->frame();
    below.origin.y += kBarHeight;
    auto target = bottomView->frame();
    bottomView->setFrame(below);
    view()->addSubview(bottomView);
    auto weak = weakSelf<CourseDetailsViewController>();
    UIView::animateWithDuration(
        0.2,
        [weak, target] {
            if (auto p = weak.lock()) p->bottomView->setFrame(target);
        },
        [weak](bool) {
            auto p = weak.lock();
            if (!p) return;
            auto vb = p->view()->bounds();
            // The pager gives up the bar's height after the slide has ended, so no gap shows while
            // the bar is still moving. With a height of 667 it keeps 667 − 64 − 50 = 553 points.
            p->scrollView->setFrame({0, kNavHeight, vb.size.width, vb.size.height - kNavHeight - kBarHeight});
            // The content height has to follow the shorter frame; left at the old height, the
            // pager would also scroll vertically by 50 points.
            p->scrollView->setContentSize(
                {vb.size.width * static_cast<double>(p->viewControllers.size()), p->scrollView->frame().size.height});
        });
}

// --- tabs

Ref<UIViewController> CourseDetailsViewController::currentVC() const {
    // Gives null when the index has no page, and changeCurrentVC accepts that.
    return selectedIndex_ < viewControllers.size() ? viewControllers[selectedIndex_] : nullptr;
}

// Switches tabs from code. Setting the offset this way does not end in
// scrollViewDidEndDecelerating, so the index, the tab notice and the segment are updated here. An
// index without a page is ignored, which leaves the present tab in place.
void CourseDetailsViewController::selectedIndex(unsigned long index, bool animated) {
    if (index >= viewControllers.size()) return;
    scrollView->setContentOffset({static_cast<double>(index) * scrollView->bounds().size.width, 0}, animated);
    selectedIndex_ = index;
    changeCurrentVC(currentVC());
    navSwithControl->segmentControl->setCurrentIndex(static_cast<long>(index), animated);
}

void CourseDetailsViewController::segmentControlChanged(const Ref<NSObject>&) {
    long index = navSwithControl->segmentControl->currentIndex();
    // A negative index has to be stopped before the cast, which would turn it into a huge unsigned
    // number.
    if (index >= 0) selectedIndex(static_cast<unsigned long>(index), false);
}

void CourseDetailsViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scroller) {
    if (scroller != scrollView) return;
    // Has to be read before selectedIndex_ changes. When a swipe falls back to the page it started
    // from, preVC then equals the current tab, and changeCurrentVC does not report it as newly
    // shown.
    preVC = currentVC();
    double w = scrollView->bounds().size.width;
    // Whole pages passed: an offset of 375 at a width of 375 gives 1. A width of zero, before
    // layout, counts as page 0 and avoids the division.
    unsigned long index = w > 0 ? static_cast<unsigned long>(std::floor(scrollView->contentOffset().x / w)) : 0;
    if (index >= viewControllers.size()) return;
    selectedIndex_ = index;
    changeCurrentVC(currentVC());
    navSwithControl->segmentControl->setCurrentIndex(static_cast<long>(index), true);
}

// Does two jobs: it passes the status bar tap to the target's own scroll view, then tells the
// target that it has appeared. The first happens even when the second is skipped.
void CourseDetailsViewController::changeCurrentVC(const Ref<UIViewController>& target) {
    for (const auto& tab : viewControllers)
        if (auto t = std::dynamic_pointer_cast<CourseDetailProtocol>(tab))
            if (auto s = t->getScrollView()) s->scrollsToTop = tab == target;
    auto t = std::dynamic_pointer_cast<CourseDetailProtocol>(target);
    if (!t || preVC.lock() == currentVC()) return;
    Weak<UIViewController> weakTarget = target;
    // The delay lets the switch settle before the tab starts its work. The tab is held weakly, so
    // one that is freed in the meantime is left alone.
    after(0.2, [weakTarget] {
        if (auto tab = std::dynamic_pointer_cast<CourseDetailProtocol>(weakTarget.lock())) tab->courseDetailViewDidAppeared();
    });
}

void CourseDetailsViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    changeCurrentVC(currentVC());
}

// Handles an upward pull at the end of the course tab. The details view is borrowed from the pager
// and shown beneath the course content, so the user goes on downwards instead of sideways;
// courseDetailBVC_didPull returns it.
void CourseDetailsViewController::courseDetailAVC_didPull(const Ref<UIViewController>& tab, const Ref<UIScrollView>& s) {
    preVC = tab;
    scrollView->stopScrolling();
    if (viewControllers.size() < 2) return;
    auto details = std::dynamic_pointer_cast<CourseDetailBViewController>(viewControllers[1]);
    if (!details) return;
    // The course tab's pager has room for the details in its lower page.
    double h = s->bounds().size.height;
    details->view()->setFrame({0, h, s->bounds().size.width, h});
    // Adding the view here takes it out of the pager, since a view has one parent. Its frame is
    // already set in the coordinates of the new parent: with h = 553 it starts at y = 553.
    s->addSubview(details->view());
    details->setCanPull(true);
    s->setContentOffset({0, h}, true);
    // The index is set directly because selectedIndex would also scroll the pager sideways to page
    // 1, which no longer holds the details view.
    selectedIndex_ = 1;
    changeCurrentVC(details);
    navSwithControl->setSelectedIndex(1, true);
    logEvent("CoursePage_Course_SeeDetail", std::string("通过向上滑动方式查看图文详情的次数"));
}

// First half of the way back. It records the details tab as the previous one and moves the index
// and the title, so that changeCurrentVC in courseDetailBVC_didPull sees a real change and
// notifies the course tab.
void CourseDetailsViewController::courseDetailBVC_willPull(const Ref<UIViewController>& tab) {
    preVC = tab;
    selectedIndex_ = 0;
    navSwithControl->setSelectedIndex(0, true);
}

void CourseDetailsViewController::courseDetailBVC_didPull(const Ref<UIViewController>& tab, const Ref<UIScrollView>& table) {
    auto details = std::dynamic_pointer_cast<CourseDetailBViewController>(tab);
    if (!details) return;
    double w = table->bounds().size.width;
    // Puts the details view back in the pager's second page, one page width from the left, where
    // addTab had first placed it.
    details->view()->setFrame({w, 0, w, scrollView->bounds().size.height});
    details->setCanPull(false);
    scrollView->addSubview(details->view());
    scrollView->scrollEnabled = true;
    changeCurrentVC(currentVC());
}

void CourseDetailsViewController::backAction(const Ref<NSObject>& sender) {
    // Back returns to the first tab if the pager has really moved sideways. After a pull the index
    // is 1 but the pager's offset is still 0, so back leaves the page.
    if (selectedIndex_ != 0 && scrollView->contentOffset().x >= 10) return selectedIndex(0, true);
    BaseViewController::backAction(sender);
}

void CourseDetailsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Counted on each appearance, including a return from a screen pushed on top, whereas
    // CoursePage_PV in setUpView is counted once per page.
    logEvent("DetailCourse_PV", std::nullopt);
    VXLogStat::event("DetailCourse_PV", std::nullopt, Json{{"CourseId", course_id.value_or("")}});
}

void CourseDetailsViewController::shareAction(const Ref<NSObject>&) {
    logEvent("CoursePage_Course_ShareClick", std::string("点击底部栏分享按钮的次数"));
    if (!courseDetailViewModel) return;
    // The sharing itself is a handler held by WebPageServices. If none is set, the tap is counted
    // and nothing opens.
    if (auto& share = WebPageServices::shareInstance()->shareMultContent)
        share(courseDetailViewModel->share, self<CourseDetailsViewController>());
}

// --- actions

void CourseDetailsViewController::logActionWithLoginType(long loginType, std::function<void()> completion) {
    loginAction(std::move(completion), ScreenArgs::LoginFields{.loginType = static_cast<int>(loginType)});
}

// Asks for login and then runs the action, which in this page is the same button handler again.
// That handler reads the account state afresh, so it goes on if the login worked and asks again if
// the user is still anonymous.
void CourseDetailsViewController::repeatAfterLogin(std::function<void()> action, long loginType) {
    auto weak = weakSelf<CourseDetailsViewController>();
    logActionWithLoginType(loginType, [weak, action] {
        auto page = weak.lock();
        if (!page) return;
        HUDView::showMessage("", page->view(), 0.5);
        after(0.4, [weak, action] {
            // The page is checked a second time because it can close during the 0.4 seconds
            // between the login and the action.
            if (weak.lock()) action();
        });
    });
}

void CourseDetailsViewController::collectedBtnAction(const Ref<NSObject>& sender) {
    auto weak = weakSelf<CourseDetailsViewController>();
    auto button = std::dynamic_pointer_cast<UIButton>(sender);
    // Tested before the button changes, so a user who abandons the login keeps the old state. The
    // repeated call receives the button again, or null if it has gone, and then stops at the next
    // check.
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        Weak<UIButton> b = button;
        return repeatAfterLogin([weak, b] {
            if (auto p = weak.lock()) p->collectedBtnAction(b.lock());
        });
    }
    if (!button || !courseDetailViewModel) return;
    logEvent("CoursePage_Course_FavoriteClick", std::string("点击底部栏收藏按钮的次数"));
    // The button switches at once, without waiting for the server, and its new state decides
    // between adding and removing.
    button->setSelected(!button->isSelected());
    bool adding = button->isSelected();
    Weak<UIButton> b = button;
    // Writes back the exact earlier state instead of toggling, so the result does not depend on
    // what the button shows by then.
    auto undo = [b, adding] {
        if (auto btn = b.lock()) btn->setSelected(!adding);
    };
    auto done = [weak, undo](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
        auto page = weak.lock();
        if (!page) return;
        // A reply with another code than 1 is a refusal and reverts the button. The server's
        // message is shown in both cases.
        if (!reply || reply->code != 1) undo();
        HUDView::showMessage(reply ? reply->message : "", page->view(), 2.0);
    };
    auto failed = [weak, undo](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
        auto page = weak.lock();
        if (!page) return;
        undo();
        HUDView::showMessage(error ? error->localizedDescription : "", page->view(), 2.0);
    };
    auto number = courseNumber(courseDetailViewModel);
    if (adding) APIClient::networkAddFavouriteCourseWithCourse_id(number, done, failed);
    else APIClient::networkDelFavouriteCourseWithCourse_id(number, done, failed);
}

void CourseDetailsViewController::contactBtnPressed(const Ref<NSObject>& sender) {
    auto weak = weakSelf<CourseDetailsViewController>();
    // An anonymous user is offered two ways: log in and come back to this handler, or consult
    // without an account. The view is created once and reused for later taps.
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        if (!consultationView) consultationView = make<TeacherDetailsConsultationView>();
        Weak<NSObject> s = sender;
        consultationView->showViewWithGotoLoginBlock(
            [weak, s] {
                if (auto p = weak.lock())
                    p->repeatAfterLogin([weak, s] {
                        if (auto again = weak.lock()) again->contactBtnPressed(s.lock());
                    });
            },
            [weak] { WebPageServices::shareInstance()->consultAnonymously(weak.lock()); });
        return;
    }
    if (!courseDetailViewModel) return;
    logCourse("DetailCourse_Consult", course_id);
    const auto& tel = courseDetailViewModel->tel;
    // Without phone data there is nothing to choose between, so the chat opens directly. Otherwise
    // a sheet offers the chat and the call.
    if (!tel.is_object()) return gotoIMChat();
    auto sheet = UIAlertController::alertControllerWithTitle(std::nullopt, std::nullopt, UIAlertControllerStyleActionSheet);
    sheet->addAction(UIAlertAction::actionWithTitle("IM咨询", UIAlertActionStyleDefault, [weak](const Ref<UIAlertAction>&) {
        if (auto p = weak.lock()) p->gotoIMChat();
    }));
    // The numbers are copied into the action, so the call uses the data the sheet was built from
    // even if the model is replaced while it is open.
    auto main = textOf(tel, "main"), extension = textOf(tel, "extension");
    sheet->addAction(UIAlertAction::actionWithTitle(textOf(tel, "content").value_or(""), UIAlertActionStyleDefault,
                                                    [weak, main, extension](const Ref<UIAlertAction>&) {
                                                        if (auto p = weak.lock()) p->gotoTelPhone(main, extension);
                                                    }));
    sheet->addAction(UIAlertAction::actionWithTitle("取    消", UIAlertActionStyleCancel, nullptr));
    presentViewController(sheet, true, nullptr);
}

void CourseDetailsViewController::gotoIMChat() {
    if (!courseDetailViewModel) return;
    long group = jsonAsLong(Json(courseDetailViewModel->imValue("group_id"))).value_or(0);
    Ref<UIViewController> chat;
    // A group chat takes precedence. A missing or unreadable group id reads as 0 and leads to the
    // chat with a single user, identified by c_id and c_role, with 0 in the group's place.
    if (group > 0) {
        chat = kChatViewController.make(0, 0, group);
    } else {
        long user = jsonAsLong(Json(courseDetailViewModel->imValue("c_id"))).value_or(0);
        long role = jsonAsLong(Json(courseDetailViewModel->imValue("c_role"))).value_or(0);
        chat = kChatViewController.make(user, role, 0);
    }
    if (chat && navigationController()) navigationController()->pushViewController(chat, true);
}

void CourseDetailsViewController::gotoTelPhone(const std::optional<std::string>& main,
                                               const std::optional<std::string>& extension) {
    auto url = telURL(main, extension);
    if (!url) return;
    // A web view of zero size is used to open the tel: URL without showing anything. It is a
    // member so that it outlives this call while the request runs, and later calls reuse it.
    if (!phoneWeb) phoneWeb = make<UIWebView>(CGRectZero);
    phoneWeb->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(*url)));
}

void CourseDetailsViewController::preListenBtnPressed(const Ref<NSObject>& sender) {
    auto weak = weakSelf<CourseDetailsViewController>();
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        Weak<NSObject> s = sender;
        return repeatAfterLogin(
            [weak, s] {
                if (auto p = weak.lock()) p->preListenBtnPressed(s.lock());
            },
            kLoginTypeCode);
    }
    if (!courseDetailViewModel) return;
    // Read before the request, so the default title of the alert matches the course as it was when
    // the button was tapped.
    bool mode = courseDetailViewModel->trialMode();
    logTrial(courseDetailViewModel, "CoursePage_ClickTest", "按钮点击次数");
    auto hud = HUDView::showMessag("", view());
    Weak<HUDView> weakHud = hud;
    APIClient::networkTrialCourseCheckWithCourse_id(
        courseNumber(courseDetailViewModel), courseDetailViewModel->courseType(),
        [weak, weakHud, mode](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            // The progress display goes first, before the page is checked, so it is closed even
            // when the page no longer exists.
            if (auto h = weakHud.lock()) h->hide(true);
            auto page = weak.lock();
            if (!page) return;
            if (!reply || reply->code != 1) return HUDView::showMessage(reply ? reply->message : "", page->view(), 3.0);
            const auto& result = reply->result;
            // A false or missing flag opens the trial form. A true flag means that the user has
            // asked before, and an alert with an offer to call takes the form's place.
            if (!jsonBool(result, "flag", false)) return page->toPreListeningMode();
            page->showhadPreListeningAlert(textOf(result, "title").value_or(mode ? "预约试听" : "点击留言"),
                                           textOf(result, "message").value_or("您已咨询过，如机构未主动联系您，您可拨打电话"));
        },
        [weakHud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            after(0.25, [weakHud] {
                if (auto h = weakHud.lock()) h->hide(true);
            });
        });
}

void CourseDetailsViewController::showhadPreListeningAlert(const std::string& title, const std::string& message) {
    auto alert = UIAlertController::alertControllerWithTitle(title, message, UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleCancel, nullptr));
    auto weak = weakSelf<CourseDetailsViewController>();
    auto call = UIAlertAction::actionWithTitle("拨打电话", UIAlertActionStyleDestructive, [weak](const Ref<UIAlertAction>&) {
        auto p = weak.lock();
        // The model is read when the button is tapped, and the main number is dialled without an
        // extension. If the phone data is not an object, textOf gives nothing and gotoTelPhone
        // returns quietly.
        if (p && p->courseDetailViewModel) p->gotoTelPhone(textOf(p->courseDetailViewModel->tel, "main"), std::nullopt);
    });
    call->titleTextColor = UIColor_VXCommon::vx_orange();
    alert->addAction(call);
    presentViewController(alert, true, nullptr);
}

void CourseDetailsViewController::toPreListeningMode() {
    if (!courseDetailViewModel) return;
    auto sheet = make<PreListeningViewController>(courseDetailViewModel->trialMode());
    sheet->setCourseDetailViewModel(courseDetailViewModel);
    sheet->show();
}

// Collects the current state for enrolDecision and carries out its answer. It is called again
// after a login or a visitor registration, so the inputs are read anew each time; the sender is
// not used, which is why those calls pass null.
void CourseDetailsViewController::applicateBtnPressed(const Ref<NSObject>&) {
    if (!courseDetailViewModel) return;
    auto tool = UserDefaultTool::shareInstance();
    auto params = tool->onlineParamObj();
    EnrolInputs in;
    in.needLogin = courseDetailViewModel->needLogin();
    // Missing online parameters count as payNormal being off, which leaves the decision to the
    // account type.
    in.payNormal = params && params->payNormal();
    in.isAnonymous = tool->isAnonymous();
    in.accountType = tool->accountType();
    in.way = courseDetailViewModel->lessonWay();
    in.paid = courseDetailViewModel->isPaid();
    in.statusType = courseDetailViewModel->statusType();
    in.isShowLoginAlert = isShowLoginAlert;
    auto weak = weakSelf<CourseDetailsViewController>();
    switch (enrolDecision(in)) {
        case EnrolStep::OpenPurchase: return openPurchaseAddress();
        case EnrolStep::VisitorPrompt: return buyOnlineLesson();
        case EnrolStep::LoginAndRepeat:
            return repeatAfterLogin([weak] {
                if (auto p = weak.lock()) p->applicateBtnPressed(nullptr);
            });
    }
}

void CourseDetailsViewController::openPurchaseAddress() {
    // The flag covers a single purchase. Clearing it here means that the next enrol tap is judged
    // afresh and may show the visitor prompt again.
    isShowLoginAlert = false;
    logCourse("DetailCourse_BuyClick", course_id);
    logTrial(courseDetailViewModel, "CoursePageWithTest_Buy", "购买次数");
    std::string url = courseDetailViewModel ? courseDetailViewModel->buttonURL() : "";
    // An empty address opens nothing, though the tap has already been counted by then.
    if (!url.empty()) VXSURLScheme::sendTotarget_handleWithUrl(self<CourseDetailsViewController>(), url);
}

// Lets the user choose between logging in and buying as a visitor. Each text can come from the
// online parameters; a missing one falls back to the text given here, so the alert is complete
// even without parameters.
void CourseDetailsViewController::buyOnlineLesson() {
    auto params = UserDefaultTool::shareInstance()->onlineParamObj();
    Json tourist = params && params->app_review ? params->app_review->tourist : Json();
    auto alert = UIAlertController::alertControllerWithTitle(
        textOf(tourist, "title").value_or("以游客身份购买课程，仅限当前设备观看，建议登录Quorvel购买。"), std::nullopt,
        UIAlertControllerStyleAlert);
    auto weak = weakSelf<CourseDetailsViewController>();
    auto login = UIAlertAction::actionWithTitle(textOf(tourist, "user_mode").value_or("登录Quorvel购买（推荐）"),
                                                UIAlertActionStyleDestructive, [weak](const Ref<UIAlertAction>&) {
                                                    if (auto p = weak.lock())
                                                        p->repeatAfterLogin([weak] {
                                                            // After the login the decision is made again from
                                                            // the start, because the new account may lead to
                                                            // another step.
                                                            if (auto again = weak.lock()) again->applicateBtnPressed(nullptr);
                                                        });
                                                });
    login->titleTextColor = UIColor_VXCommon::vx_orange();
    alert->addAction(login);
    alert->addAction(UIAlertAction::actionWithTitle(textOf(tourist, "tourist_mode").value_or("游客身份购买"),
                                                    UIAlertActionStyleDefault, [weak](const Ref<UIAlertAction>&) {
                                                        if (auto p = weak.lock()) p->registerVisitor();
                                                    }));
    alert->addAction(UIAlertAction::actionWithTitle("取消购买", UIAlertActionStyleCancel, nullptr));
    presentViewController(alert, true, nullptr);
}

// Registers a visitor account and then returns to the enrolment. If the server refuses or the
// request fails, only the progress display closes and the user can tap enrol again.
void CourseDetailsViewController::registerVisitor() {
    auto hud = HUDView::showMessag("", view());
    Weak<HUDView> weakHud = hud;
    auto weak = weakSelf<CourseDetailsViewController>();
    APIClient::networkRegisterVisitorSuccess(
        [weak, weakHud](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto h = weakHud.lock()) h->hide(true);
            auto page = weak.lock();
            if (!page || !reply || reply->code != 1) return;
            const auto& r = reply->result;
            // The tokens have to be stored before applicateBtnPressed runs, since that call reads
            // the account type and the anonymous state back from UserDefaultTool.
            UserDefaultTool::shareInstance()->fillVisitorToken(textOf(r, "auth_token"), textOf(r, "im_token"),
                                                               r.is_object() && r.contains("user") ? r["user"] : Json());
            // Set before the repeated call. If the account type now reads 2 and the way is 2,
            // enrolDecision sees the flag and answers OpenPurchase, where openPurchaseAddress
            // clears it.
            page->isShowLoginAlert = true;
            page->applicateBtnPressed(nullptr);
        },
        [weakHud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto h = weakHud.lock()) h->hide(true);
        });
}
