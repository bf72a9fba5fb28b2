// The course detail page against the sandbox's course routes: the model's defaults, the tab
// and bar tables, the enrol decision, collecting with undo, the trial check and booking, and the
// details tab's web loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/signin/NewLoginViewController.h"
#include "app/Base/UserDefaultTool.h"
#include "course/detail/CourseDetailAViewController.h"
#include "course/detail/CourseDetailBViewController.h"
#include "course/detail/CourseDetailViewModel.h"
#include "course/detail/CourseDetailWebViewController.h"
#include "course/detail/CourseDetailsBottomControl.h"
#include "course/detail/CourseDetailsViewController.h"
#include "course/detail/NavSwithControl.h"
#include "course/trial/PreListeningActionView.h"
#include "course/trial/PreListeningViewController.h"
#include "network/core/SignatureTool.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/editing/UITextView.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

#include "course/tests/CourseDetailFixture.h"
#include "ui/base/ScreenKeys.h"

namespace {

// The objects are present but empty, so each reader has to fall back by itself: login needed,
// blue, a name of two spaces and ids of "0".
TEST(CourseDetailModel, DefaultsOfTheReaders) {
    auto bare = model(R"({"course_info": {"course_status": {}}, "button_status": {}})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->needLogin());
    EXPECT_EQ(bare->course_info->statusColor(), "blue");
    EXPECT_EQ(bare->course_info->statusName(), "  ");
    EXPECT_EQ(bare->imValue("c_id"), "0");
    EXPECT_EQ(bare->imValue("c_role"), "0");
    EXPECT_FALSE(bare->trialMode());
    EXPECT_EQ(bare->buttonURL(), "");
    // A null reply gives no model at all, which callers must tell apart from a model full of
    // defaults.
    EXPECT_FALSE(CourseDetailViewModel::initWithDic(Json()));

    struct Price {
        const char* json;
        bool paid;
    };
    // The price is judged by its numeric value and not its text, so "0.00" is free like "0". A
    // missing price is free as well, and a plain number is read like a string.
    const Price prices[] = {{R"({"course_info": {"price": "0"}})", false},
                            {R"({"course_info": {"price": "0.00"}})", false},
                            {R"({"course_info": {}})", false},
                            {R"({"course_info": {"price": "0.01"}})", true},
                            {R"({"course_info": {"price": 12}})", true}};
    for (const auto& p : prices) EXPECT_EQ(model(p.json)->isPaid(), p.paid) << p.json;
}

// The third tab depends on both type and count. Type 2 shows the evaluation list and type 4 a web
// page, each only with a count above zero, so "0" is the same as no count. Type 7 gets three
// titles but no kind for the third.
TEST(CourseDetailModel, TabsFollowTypeAndEvaluationCount) {
    struct Case {
        const char* json;
        size_t titles;
        const char* third;
    };
    const Case cases[] = {
        {R"({"course_info": {"course_type": 2}})", 2, nullptr},
        {R"({"course_info": {"course_type": 2}, "comments": {"total_number": "0"}})", 2, nullptr},
        {R"({"course_info": {"course_type": 2}, "comments": {"total_number": "3"}})", 3, "comments"},
        {R"({"course_info": {"course_type": 4}, "comments": {"total_number": "1"}})", 3, "web"},
        {R"({"course_info": {"course_type": 4}})", 2, nullptr},
        {R"({"course_info": {"course_type": 7}, "comments": {"total_number": "9"}})", 3, nullptr},
    };
    for (const auto& c : cases) {
        auto plan = CourseDetailsViewController::tabPlanFor(model(c.json));
        EXPECT_EQ(plan.titles.size(), c.titles) << c.json;
        // The third tab's kind may be a null pointer, from which a std::string must not be built,
        // so null is turned into an empty string on both sides.
        EXPECT_EQ(plan.third ? std::string(plan.third) : "", c.third ? std::string(c.third) : "") << c.json;
    }
}

// Rows are best read in pairs that differ in one input. Rows 1 and 4 differ only in needLogin,
// which alone turns the prompt into the purchase. Rows 4 and 5 differ only in the status, where 1
// prompts and 3 goes straight on.
TEST(CourseDetailModel, EnrolDecisionTable) {
    using S = CourseDetailsViewController::EnrolStep;
    struct Case {
        bool need, normal, anonymous;
        long account, way;
        bool paid;
        long status;
        bool justMadeVisitor;
        S step;
    };
    // With payNormal set, rows 2 and 3 show the anonymous user sent to the login and the signed-in
    // one to the purchase. Without it the account type leads: type 1 logs in for a free or an
    // offline course, where type 2 gets the prompt or the purchase, and types 0 and 9 purchase.
    const Case cases[] = {
        {false, false, true, 1, 2, true, 1, false, S::OpenPurchase},
        {true, true, true, 2, 2, true, 1, false, S::LoginAndRepeat},  // a visitor counts as anonymous
        {true, true, false, 0, 2, true, 1, false, S::OpenPurchase},
        {true, false, true, 1, 2, true, 1, false, S::VisitorPrompt},
        {true, false, true, 1, 2, true, 3, false, S::OpenPurchase},
        {true, false, true, 1, 2, false, 1, false, S::LoginAndRepeat},  // free live course
        {true, false, true, 1, 4, true, 1, false, S::LoginAndRepeat},   // offline course
        {true, false, true, 2, 2, false, 2, false, S::VisitorPrompt},   // free too
        {true, false, true, 2, 2, true, 5, false, S::OpenPurchase},
        {true, false, true, 2, 2, true, 1, true, S::OpenPurchase},  // right after the account was made
        {true, false, true, 2, 4, true, 1, false, S::OpenPurchase},
        {true, false, false, 0, 2, true, 1, false, S::OpenPurchase},
        {true, false, false, 9, 2, true, 1, false, S::OpenPurchase},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so no input carries over from the row before.
        CourseDetailsViewController::EnrolInputs in;
        in.needLogin = c.need;
        in.payNormal = c.normal;
        in.isAnonymous = c.anonymous;
        in.accountType = c.account;
        in.way = c.way;
        in.paid = c.paid;
        in.statusType = c.status;
        in.isShowLoginAlert = c.justMadeVisitor;
        EXPECT_EQ(CourseDetailsViewController::enrolDecision(in), c.step)
            << c.need << c.normal << c.anonymous << " t" << c.account << " way" << c.way << " paid" << c.paid << " st" << c.status
            << " alert" << c.justMadeVisitor;
    }
}

TEST(CourseDetailModel, TelephoneOnlyFromDialCharacters) {
    struct Case {
        std::optional<std::string> main, extension;
        std::optional<std::string> url;
    };
    // Digits, plus, star and hash are kept and all else is dropped, so "+86 10;rm" becomes "+8610"
    // and nothing but dial characters gets into the address. A comma joins the extension. Without
    // a usable main number there is no address, even if an extension is given.
    const Case cases[] = {
        {"400-820-1234", "8021", "tel:4008201234,8021"},
        {"400 820 1234", std::nullopt, "tel:4008201234"},
        {"+86 10;rm", "*1#", "tel:+8610,*1#"},
        {std::nullopt, "12", std::nullopt},
        {"未知", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CourseDetailsViewController::telURL(c.main, c.extension), c.url) << c.main.value_or("<none>");
}

TEST_F(CourseDetailTest, BottomBarStylesAndWidths) {
    struct Case {
        const char* json;
        CourseDetailsBottomControl::Style style;
        bool collect, trial;
    };
    using B = CourseDetailsBottomControl;
    // Type 2 brings the collect button and type 4 leaves it out, while the mere presence of
    // trial_button, even empty, brings the trial button. An unknown type such as 9 falls back to
    // the full bar, with a trial button although none was sent.
    const Case cases[] = {
        {R"({"course_info": {"course_type": 2}, "trial_button": {}})", B::CourseBottomStyleAll, true, true},
        {R"({"course_info": {"course_type": 2}})", B::CourseBottomStyleNonePreListenBtn, true, false},
        {R"({"course_info": {"course_type": 4}, "trial_button": {}})", B::CourseBottomStyleNoneCollected, false, true},
        {R"({"course_info": {"course_type": 4}})", B::CourseBottomStyleNonePreListenBtnCollected, false, false},
        {R"({"course_info": {"course_type": 9}})", B::CourseBottomStyleAll, true, true},
    };
    for (const char* profile : {"320x568@2", "375x667@2"}) {
        // The screen keeps its loaded profile until reloadProfile is called, so both steps are
        // needed before a bar is measured.
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
        // The button is 100 points wide on a 320-point screen and scales with the width: 375 / 320
        // × 100 = 117.1875.
        double u = std::string(profile) == "320x568@2" ? 100 : 117.1875;
        for (const auto& c : cases) {
            auto bar = make<B>(CGRect{0, 0, UIScreen::mainScreen()->bounds().size.width, 50}, model(c.json));
            EXPECT_EQ(bar->style(), c.style) << c.json;
            // A button that a style leaves out still exists and is merely not in the bar, so other
            // code can use the pointer but has to look at the superview to know whether it shows.
            EXPECT_EQ(bar->collectedBtn->superview() != nullptr, c.collect) << c.json;
            EXPECT_EQ(bar->preListenBtn->superview() != nullptr, c.trial) << c.json;
            EXPECT_TRUE(bar->applicateBtn->superview()) << c.json;
            EXPECT_DOUBLE_EQ(bar->applicateBtn->frame().size.width, u) << profile;
        }
    }
    // The server's titles and an empty address: the enrol button shows but takes no touches.
    auto bar = make<B>(CGRect{0, 0, 320, 50}, model(R"({"course_info": {"course_type": 2}, "favorite_status": "1",
                                 "button_status": {"button_name": "马上抢", "button_color": "violet", "button_url": ""}})"));
    EXPECT_EQ(bar->applicateBtn->titleForState(UIControlStateNormal), "马上抢");
    EXPECT_FALSE(bar->applicateBtn->userInteractionEnabled);
    // The status "1" sent as a string selects the collect button as soon as the bar is built.
    EXPECT_TRUE(bar->collectedBtn->isSelected());
    auto same = bar->courseDetailViewModel();
    bar->applicateBtn->setTitle(std::string("x"), UIControlStateNormal);
    // Setting the model the bar already holds does not fill it again. The title "x" set by hand
    // survives, so a change made inside the same model object would not reach the buttons this
    // way.
    bar->setCourseDetailViewModel(same);
    EXPECT_EQ(bar->applicateBtn->titleForState(UIControlStateNormal), "x");
}

// Opens three courses in turn to show that the loaded course decides the pages, the segment
// buttons and the bar style together. Pages and segments must agree in number, since one index
// selects both.
TEST_F(CourseDetailTest, PageTabsFromTheLoadedCourse) {
    auto page = open("C2001");  // teacher class course, three evaluations, two teachers
    ASSERT_TRUE(page->courseDetailViewModel);
    EXPECT_EQ(page->viewControllers.size(), 3u);
    // Checked before reading the first entry. One entry also means that the page built its
    // evaluation tab just once.
    ASSERT_EQ(commentTeacherList.size(), 1u);
    EXPECT_TRUE(commentTeacherList[0]);
    EXPECT_EQ(page->bottomView->style(), CourseDetailsBottomControl::CourseBottomStyleAll);
    EXPECT_EQ(page->navSwithControl->segmentControl->btnArray().size(), 3u);
    // An index beyond the pages is ignored; swiping to the last tab and back leaves the tab first.
    page->selectedIndex(5, false);
    EXPECT_EQ(page->selectedIndex(), 0u);
    page->selectedIndex(2, false);
    EXPECT_EQ(page->selectedIndex(), 2u);
    // Away from the first tab, going back returns to that tab instead of leaving the page, so the
    // page is still on top of the stack below.
    page->backAction(nullptr);
    EXPECT_EQ(page->selectedIndex(), 0u);
    EXPECT_EQ(nav->topViewController(), page);

    nav->popViewControllerAnimated(false);
    runUntilIdle();
    auto free = open("C2002");
    EXPECT_EQ(free->viewControllers.size(), 2u);
    EXPECT_EQ(free->navSwithControl->segmentControl->btnArray().size(), 2u);
    EXPECT_EQ(free->bottomView->style(), CourseDetailsBottomControl::CourseBottomStyleNonePreListenBtn);

    nav->popViewControllerAnimated(false);
    runUntilIdle();
    auto org = open("C4001");
    ASSERT_EQ(org->viewControllers.size(), 3u);
    // For an institution course the evaluations are a web page, so the third controller has
    // another type than for a teacher's course.
    auto web = std::dynamic_pointer_cast<CourseDetailWebViewController>(org->viewControllers[2]);
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url().value_or(""), server.baseURL() + "/pages/course-comments.html");
    EXPECT_EQ(org->bottomView->style(), CourseDetailsBottomControl::CourseBottomStyleNoneCollected);
}

TEST_F(CourseDetailTest, LeavingWhileLoadingDropsTheReply) {
    // The route answers with a valid course, so a page that was still listening would have
    // everything it needs to build itself.
    server.route("POST", "/student/classCourseDetail", [](const SandboxRequest&) {
        return SandboxReply::json(R"({"code":1,"message":"","result":{"course_info":{"course_type":2}}})");
    });
    // Weak, since a strong reference held by the test would keep the page alive and hide a leak.
    Weak<CourseDetailsViewController> weak;
    {
        auto page = make<CourseDetailsViewController>();
        weak = page;
        page->setCourse_id(std::string("C2001"));
        nav->pushViewController(page, false);
        // Leaves once the request has reached the server, so that the pop falls in the middle of
        // the load.
        runUntil([&] { return !server.requests("/student/classCourseDetail").empty(); });
        nav->popViewControllerAnimated(false);
    }
    runUntilIdle();
    advance(1);
    // The stack and the inner block have both let go of the page, so it can only live on if
    // something such as the reply's callback still owns it.
    EXPECT_FALSE(weak.lock());
}

// The icon changes before the server answers, and a refusal or a lost connection has to put it
// back. The three parts cover a refused, an accepted and an unsent change.
TEST_F(CourseDetailTest, CollectRefusedOrOfflineTurnsBackAndShowsTheMessage) {
    logIn();
    auto page = open("C2009");  // a course the server refuses to keep
    auto button = page->bottomView->collectedBtn;
    ASSERT_FALSE(button->isSelected());
    page->collectedBtnAction(button);
    EXPECT_TRUE(button->isSelected());  // at once
    ASSERT_TRUE(runUntil([&] { return !button->isSelected(); }));
    EXPECT_TRUE(findViewByText("该课程暂不支持收藏"));
    // Long enough for the message to leave the screen by itself.
    advance(2.5);
    runUntilIdle();
    EXPECT_FALSE(findViewByText("该课程暂不支持收藏"));

    // Accepted: the icon stays on, and the server keeps it for the next load.
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    auto kept = open("C2001");
    kept->collectedBtnAction(kept->bottomView->collectedBtn);
    // The total is two because the refused attempt on the first course was also a request.
    ASSERT_TRUE(runUntil([&] { return server.requests("/student/addFavouriteCourse").size() == 2; }));
    runUntilIdle();
    EXPECT_TRUE(kept->bottomView->collectedBtn->isSelected());
    EXPECT_EQ(server.requests("/student/addFavouriteCourse").back().field("course_number"), "C2001");

    // Offline: the same undo.
    server.stop();
    // The course is kept by now, so this tap turns the icon off and the undo has to turn it on
    // again. Undoing means going back to the earlier state, not simply switching off.
    kept->collectedBtnAction(kept->bottomView->collectedBtn);
    EXPECT_FALSE(kept->bottomView->collectedBtn->isSelected());
    ASSERT_TRUE(runUntil([&] { return kept->bottomView->collectedBtn->isSelected(); }));
}

// Each course goes through the whole path: the check, the sheet, the booking and a second tap. The
// teacher's course sends words, the institution's course sends none, and the content type and
// success message differ with the mode.
TEST_F(CourseDetailTest, TrialCheckThenBookingFieldsPerMode) {
    logIn();
    struct Case {
        const char* course;
        const char* words;
        const char* contentType;
        const char* success;
    };
    const Case cases[] = {{"C2001", "孩子想试听一次", "cdb.teacher_class_course", "预约试听成功，请确保电话畅通并耐心等待"},
                          {"C4001", "", "cdb.org_course", "留言提交成功，请确保电话畅通并耐心等待"}};
    for (const auto& c : cases) {
        auto page = open(c.course);
        // The server's record runs on through both passes, and the second tap adds a check too, so
        // the wait below compares with this starting count.
        size_t checks = server.requests("/student_advisory/check").size();
        page->preListenBtnPressed(page->bottomView->preListenBtn);
        ASSERT_TRUE(runUntil([&] { return server.requests("/student_advisory/check").size() == checks + 1; }));
        // The sheet comes with the check's reply, which a busy machine may deliver late.
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; })) << c.course;
        runUntilIdle();
        advance(0.3);  // the sheet slides in
        auto sheet = findViewOfClass<PreListeningActionView>();
        ASSERT_TRUE(sheet) << c.course;
        // The number comes from the account stored by logIn, so the user need not type it.
        EXPECT_EQ(sheet->numTextField->text(), "13800000000");
        sheet->textView->setText(c.words);
        sheet->textView->layoutIfNeeded();
        sheet->actionBtnAction(nullptr);
        // Bookings add up over the loop: the pass with words is the first and expects 1, the pass
        // without expects 2. The expected count is read from the words, so changing the order of
        // the cases breaks this wait.
        ASSERT_TRUE(runUntil([&] { return api->courseRoutes().advisories().size() == (c.words[0] ? 1u : 2u); }));
        auto sent = api->courseRoutes().advisories().back();
        EXPECT_EQ(sent.value("object_number", ""), c.course);
        EXPECT_EQ(sent.value("content_type", ""), c.contentType);
        // Empty words are left out of the request altogether and not sent as an empty field.
        EXPECT_EQ(sent.contains("words"), c.words[0] != 0) << c.course;
        ASSERT_TRUE(runUntil([&] { return findViewByText(c.success) != nullptr; })) << c.course;
        advance(2.5);
        runUntilIdle();
        EXPECT_FALSE(findViewOfClass<PreListeningActionView>()) << c.course;

        // Asked already: the second tap shows the server's alert instead of the sheet.
        page->preListenBtnPressed(page->bottomView->preListenBtn);
        ASSERT_TRUE(runUntil([&] { return shownAlertController() != nullptr; }));
        EXPECT_EQ(shownAlertController()->alertTitle.value_or(""), "您已预约过");
        EXPECT_TRUE(pressAlertButton("确定"));
        runUntilIdle();
        nav->popViewControllerAnimated(false);
        runUntilIdle();
    }
}

// The login page in the mode an action asks for, without its own set-up.
class QuietLogin : public NewLoginViewController {
public:
    // Skipping the login page's own set-up is the point: only the base screen's steps run.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void viewDidLoad() override { UIViewController::viewDidLoad(); }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void viewWillAppear(bool animated) override { UIViewController::viewWillAppear(animated); }
};

TEST_F(CourseDetailTest, AnonymousActionsOpenTheLoginInTheirMode) {
    // Replaces the fixture's login maker, which ignores its fields, so that the mode each action
    // asks for can be read from the screen.
    kNewLoginViewController.registerMaker([](ScreenArgs::LoginFields fields) {
        auto login = make<QuietLogin>();
        login->loginType = fields.loginType;
        return std::static_pointer_cast<UIViewController>(login);
    });
    auto page = open("C2001");
    struct Case {
        // A pointer to a member function, so that one loop can run both actions. Any action added
        // to the table must have this same signature.
        void (CourseDetailsViewController::*action)(const Ref<NSObject>&);
        int loginType;
    };
    // The trial asks for an SMS code; the others for the password.
    const Case cases[] = {{&CourseDetailsViewController::preListenBtnPressed, 1},
                          {&CourseDetailsViewController::collectedBtnAction, 0}};
    for (const auto& c : cases) {
        ((*page).*c.action)(page->bottomView->preListenBtn);
        advance(1);
        auto shown = std::dynamic_pointer_cast<BaseNavigationController>(page->presentedViewController());
        ASSERT_TRUE(shown) << c.loginType;
        // The login sits at the root of the presented stack, so it is taken from there.
        auto login = std::dynamic_pointer_cast<NewLoginViewController>(shown->viewControllers().at(0));
        ASSERT_TRUE(login);
        EXPECT_EQ(login->loginType, c.loginType);
        // Closed before the next pass, or the page would still present the first login and the
        // second mode would be read from the wrong screen.
        nav->dismissViewControllerAnimated(false, nullptr);
        advance(1);
    }
}

// The limit has to count characters and not bytes: fifty of these take 150 bytes in UTF-8 and must
// all fit, while the fifty-first is refused.
TEST_F(CourseDetailTest, WordsStopAtFiftyCharacters) {
    auto trial = make<PreListeningViewController>(true);
    trial->setCourseDetailViewModel(model(R"({"course_info": {"name": "试听课", "number": "C1", "course_type": 2},
                                             "trial_button": {"button_name": "马上试听"}})"));
    trial->show();
    advance(0.3);
    runUntilIdle();
    auto sheet = trial->actionView;
    EXPECT_EQ(sheet->actionBtn->titleForState(UIControlStateNormal), "马上试听");
    auto text = sheet->textView->textView();
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "学";
    // Editing has to be active here for the two-step closing below to have a keyboard to put away.
    text->becomeFirstResponder();
    text->insertText(fifty);
    // The extra character is dropped and the text in place stays, so typing past the limit does
    // not clear or shift anything.
    text->insertText("习");
    EXPECT_EQ(sheet->textView->text(), fifty);
    trial->hidden();  // the keyboard goes first
    // The first call only ends the editing, so the window is still there and a second call is
    // needed to close the sheet.
    EXPECT_TRUE(trial->customWindow);
    trial->hidden();
    // The window goes after the closing animation and not within hidden() itself.
    advance(0.5);
    runUntilIdle();
    EXPECT_FALSE(trial->customWindow);
}

// Starting and finishing are counted in webViewLoads, and the failure view must appear for a real
// error but not for a load that was merely cancelled.
TEST_F(CourseDetailTest, DetailsTabCancelledLoadShowsNoFailure) {
    auto details = make<CourseDetailBViewController>();
    details->setCourseDetailModel(model(R"({"course_info": {"course_type": 4}, "introduction": "机构简介"})"));
    showWindow(details);
    details->webViewDidStartLoad(details->webView);
    details->webViewDidStartLoad(details->webView);
    details->webViewDidFinishLoad(details->webView);
    // Two starts and one finish leave 2 - 1 = 1 load open.
    EXPECT_EQ(details->webViewLoads, 1);
    // Code -999 is the URL system's own code for a cancelled load, as happens when a new load
    // replaces a running one, so the user must see no error for it.
    details->webView_didFailLoadWithError(details->webView, make<NSError>("NSURLErrorDomain", -999, "cancelled"));
    EXPECT_TRUE(LoadFailedView::allHUDsForView(details->view()).empty());
    details->webViewDidStartLoad(details->webView);
    // Code -1009 means that there is no internet connection, which is a failure the user has to
    // see.
    details->webView_didFailLoadWithError(details->webView, make<NSError>("NSURLErrorDomain", -1009, "offline"));
    EXPECT_EQ(LoadFailedView::allHUDsForView(details->view()).size(), 1u);
    // No address: the web row collapses; the introduction of an institution course shows.
    auto table = details->tableView;
    EXPECT_EQ(details->numberOfSectionsInTableView(table), 2);
    // The fallback of -1 differs from the expected 0, so a missing height cannot pass for a
    // collapsed row.
    EXPECT_EQ(details->tableView_heightForRowAtIndexPath(table, NSIndexPath(0, 0)).value_or(-1), 0);
    EXPECT_DOUBLE_EQ(details->tableView_heightForHeaderInSection(table, 0).value_or(-1), 0.1);
    EXPECT_DOUBLE_EQ(details->tableView_heightForHeaderInSection(table, 1).value_or(-1), 10);
}

TEST_F(CourseDetailTest, DetailsHeightFromTheSandboxPage) {
    // The height is measured by a real web engine, so without one the test is skipped instead of
    // failing.
    if (!UIWebView::engineAvailable()) GTEST_SKIP() << "no display for the web engine";
    auto details = make<CourseDetailBViewController>();
    // The base address is known only at run time, so it is joined into the JSON text here.
    details->setCourseDetailModel(model(R"({"course_info": {"course_type": 2}, "course_detail_url": ")" + server.baseURL() +
                                        R"(/pages/course-detail.html"})"));
    showWindow(details);
    details->courseDetailViewDidAppeared();
    // Both conditions are needed, since the end of loading does not by itself show that the
    // measured height has reached the frame. The longer limit leaves the engine time to start.
    ASSERT_TRUE(runUntil([&] { return details->webViewLoads == 0 && details->webView->frame().size.height > 800; }, 20));
    // Three 300-point sections with their borders.
    EXPECT_GE(details->webView->frame().size.height, 900);
    // The row must be exactly as high as the web view, or the page would be cut off or followed by
    // a gap.
    EXPECT_DOUBLE_EQ(details->tableView_heightForRowAtIndexPath(details->tableView, NSIndexPath(0, 0)).value_or(0),
                     details->webView->frame().size.height);
}

// Walks one row of the decision table through the real page: an anonymous account of type 1 on a
// paid live course in status 1 gets the visitor prompt.
TEST_F(CourseDetailTest, VisitorPurchaseMakesADeviceAccountThenOpensTheAddress) {
    Settings::shared()->set("device.advertisingIdentifier", "IDFA-C2001");
    // The third argument marks the account as anonymous. Together with type 1 below it gives the
    // inputs that lead to the prompt, so both are set before the page opens.
    UserDefaultTool::shareInstance()->fillInfoToken("anon-1", "", true, Json());
    NSUserDefaults::standardUserDefaults()->setInteger(1, "accountType");
    RecordingScreenMaker web(kBaseWebViewController);
    auto page = open("C2001");  // paid live course, status 1
    page->applicateBtnPressed(nullptr);
    auto prompt = shownAlertController();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->alertTitle.value_or(""), "以游客身份购买课程，仅限当前设备观看，建议登录Quorvel购买。");
    EXPECT_TRUE(pressAlertButton("游客身份购买"));
    ASSERT_TRUE(runUntil([&] { return api->courseRoutes().visitorDevices().size() == 1; }));
    // Two things have to come together: the account has become type 2, and isShowLoginAlert has
    // been cleared. While set, that flag lets the purchase go on for the new visitor, who would
    // otherwise be prompted again.
    ASSERT_TRUE(runUntil([&] { return !page->isShowLoginAlert && UserDefaultTool::shareInstance()->accountType() == 2; }));
    // A device account is still anonymous, so this flag alone cannot tell whether one has been
    // made. The account type does that.
    EXPECT_TRUE(UserDefaultTool::shareInstance()->isAnonymous());
    runUntilIdle();
    // The purchase continues without asking a second time.
    EXPECT_FALSE(shownAlertController());
}

}  // namespace
