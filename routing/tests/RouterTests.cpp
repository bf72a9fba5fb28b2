/*
 * Sends links through open() and checks what the router does with them: which screen is made and
 * with which arguments, how it is shown, and when a login comes first. Results are read from
 * records shared through the fixture: webPages for plain web pages, made for other screens,
 * shell->logins for waiting login closures and shell->selectedTabs for tab changes. These records
 * grow during a test, so the loops compare with counts taken before each link. Some router steps
 * are delayed and appear after advance() has moved time on, so a few tests look just before and
 * just after the delay.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/common/VXAction.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "routing/actions/RouterParams.h"
#include "routing/tests/RouterTestSupport.h"
#include "ui/base/ScreenKeys.h"

namespace {

const char* kOnlineParam = R"({"order": {"base_detail_url": "http://m.test/order"},
                               "org": {"base_detail_url": "http://m.test/org"},
                               "host": {"m": "http://m.test/"}})";

// What a link leads to. push hides the tab bar and pushKeepingBar leaves it; card is a screen that
// is made while the navigation stack stays as it was; nothing means neither a screen nor a tab
// change.
enum class Shown { push, pushKeepingBar, present, tab0, tab1, card, nothing };

// One link and its expected result. In args "-" marks an absent value and an empty field an empty
// text: the url action without an address gives "|-|false", while an order page without a base
// gives "-|-|false".
struct ActionCase {
    // Kept with its escapes. The url action decodes its address twice: 1%2B2 becomes 1+2 and then
    // "1 2". article_detail decodes once, so %2541 ends as %41.
    const char* link;  // after "diziruzeziv://o.c?a="
    // Key into made, except for BaseWebViewController, whose pages are looked up in webPages;
    // empty when no screen is expected.
    const char* screen;
    const char* args;  // the maker's arguments, "|"-joined; web pages: url|name|hideBackgroundTitle
    Shown shown;
};

// Every action, signed in, from a screen of the home tab.
const ActionCase kActions[] = {
    {"student_order_list&type=2", "MyOrdersViewController", "0|2", Shown::push},
    {"student_order_list&type=x2", "MyOrdersViewController", "0|0", Shown::push},
    {"student_order&purchase_id=a%26b%3Dc", "BaseWebViewController", "http://m.test/order?purchase_id=a%26b%3Dc|-|false",
     Shown::push},
    {"student_course", "MyScheduleViewController", "-", Shown::push},
    {"student_rec_con", "", "", Shown::nothing},
    {"student_con&c_id=123&c_role=0&group_id=0", "ChatViewController", "123|0|0", Shown::push},
    {"student_con&c_id=123&c_role=0&group_id=88", "ChatViewController", "123|0|88", Shown::push},
    {"student_se_me", "MessageTableViewController", "", Shown::push},
    {"student_mytec_detail&tid=T7", "MyTeacherDetailViewController", "T7", Shown::push},
    {"student_tec_det&tid=T8", "TeacherDetailsAViewController", "T8|0", Shown::push},
    {"student_wallet", "MyAccountViewController", "", Shown::push},
    {"student_org&org_id=9", "BaseWebViewController", "http://m.test/org?org_id=9|-|false", Shown::push},
    {"student_coupon&type=3", "MyCouponViewController", "3", Shown::push},
    {"student_index", "", "", Shown::tab0},
    {"student_mycr", "MyCreditViewController", "", Shown::push},
    {"student_questionDetails&number=Q%201", "BaseWebViewController",
     "http://m.test/wenda/questionDetail?number=Q%201|问题详情|true", Shown::push},
    {"student_AnswerDetail&number=Q1&teacher_id=T%261", "AnswerDetailWebViewController",
     "http://m.test/wenda/questionAnswer?number=Q1&teacher_id=T%261|T&1|Q1", Shown::push},
    {"student_AnswerDetail", "AnswerDetailWebViewController", "http://m.test/wenda/questionAnswer?number=&teacher_id=||",
     Shown::push},
    {"url&url=http%253A%252F%252Fm.test%252Fa%253Fx%253D1%2B2", "BaseWebViewController", "http://m.test/a?x=1 2|-|false",
     Shown::push},
    {"url", "BaseWebViewController", "|-|false", Shown::push},
    {"lbs_teacher", "NearTeacherViewController", "false", Shown::push},
    {"find_teacher", "RecommendTeacherViewController", "", Shown::push},
    {"ask_question", "AskQuestionViewController", "", Shown::push},
    {"teacher_search&q=math&subject_id=5&subject_name=x&city=1", "SearchViewController",
     R"(0|math|-|subject 5 x|{"subject_name":"x","city":"1"})", Shown::push},
    {"teacher_search&source=home&empty=", "SearchViewController", "0|-|home|-|null", Shown::push},
    {"course_search", "SearchViewController", "1||-|-|null", Shown::push},
    {"course_search&q=%E9%92%A2%E7%90%B4&subject_id=7", "SearchViewController", "1|钢琴|-|subject 7 -|null", Shown::push},
    {"lbs_organization&q=k&subject_id=3&area=2", "SearchViewController", R"(2|k|-|-|{"subject_id":"3","area":"2"})", Shown::push},
    {"app_bell", "BellVideoCoursesViewController", "上课中", Shown::push},
    {"app_bell&status_text=%25E5%25B7%25B2%25E7%25BB%2593%25E6%259D%259F", "BellVideoCoursesViewController", "已结束",
     Shown::push},
    {"course_prefer", "PreferCourseViewController", "", Shown::push},
    {"seek_teacher_history", "FindTeacherListViewController", "", Shown::push},
    {"seek_teacher", "LookingForTeacherViewController", "", Shown::push},
    {"article", "NewsViewController", "", Shown::push},
    {"seek_teacher_apply&order_num=O1", "ApplicantTeacherViewController", "O1", Shown::pushKeepingBar},
    {"video_course&number=V1", "VideoCourseViewController", "V1", Shown::push},
    {"sutudent_comment_purchase&purchase_id=P1&serial_number=S1", "NewCommentViewController", "P1|S1", Shown::push},
    {"sutudent_comment_purchase&serial_number=S1", "", "", Shown::nothing},
    {"student_lessons_need_confirm&serial_number=S2", "SysScheduleContentView", "-|S2|tab 0", Shown::card},
    {"student_lessons_need_confirm", "MessageTableViewController", "", Shown::push},
    {"add_interest", "PreferSubjectViewController", "no block", Shown::push},
    {"bell_call&to_number=555&display_name=%E7%8E%8B%E8%80%81%E5%B8%88&avatar=http%3A%2F%2Fm.test%2Fa.png",
     "ThreeSideCallViewController", "王老师|http://m.test/a.png|555|0|false|block", Shown::present},
    {"live_today&price_type=2", "QVLTodayLiveViewController", "2", Shown::push},
    {"student_livehouse", "VXLiveHallViewController", "", Shown::push},
    {"article_detail&url=http%3A%2F%2Fm.test%2Fn%3Fa%3D%2541", "NewsDetailViewController", "http://m.test/n?a=%41", Shown::push},
    {"video", "QVLVideoChannelViewController", "", Shown::push},
    {"category", "", "", Shown::tab1},
    {"course_detail&cid=C1", "CourseDetailsViewController", "C1", Shown::push},
    {"teacher_detail_evaluate&teacher_number=T2", "TeacherCommentListViewController", "T2", Shown::push},
    {"course_no_evaluate", "MyScheduleViewController", "0,1", Shown::push},
    {"video_rank&type=1", "QVLHotVideoCourseViewController", "1", Shown::push},
};

// "student_coupon&type=3" gives "student_coupon". Without an "&" find() returns npos and substr()
// takes the whole text, so a bare "article" works too.
std::string actionName(const std::string& link) { return link.substr(0, link.find('&')); }

// Runs the table from the home screen. The action names met on the way are compared with the
// router's own list at the end, so a newly registered action fails here until it has a row.
TEST_F(RouterTest, EveryActionOpensItsScreenWithItsParameters) {
    // Gated actions would otherwise record a login instead of a screen; the empty shell->logins at
    // the end confirms that none asked for one.
    signIn();
    // Without these the order and org pages would be pushed with no address.
    UserDefaultTool::shareInstance()->setOnLineParam(Json::parse(kOnlineParam));
    auto nav = shell->tabNavigations[0];
    // A set, because several rows share an action, such as the two for student_order_list.
    std::set<std::string> covered;
    for (const ActionCase& c : kActions) {
        SCOPED_TRACE(c.link);
        covered.insert(actionName(c.link));
        // Taken anew for each row: the records keep what earlier rows left, so the difference
        // counts and not the total.
        size_t before = screensMade();
        size_t pages = webPages.size();
        size_t tabs = shell->selectedTabs.size();
        auto page = open(homeScreen(), std::string("diziruzeziv://o.c?a=") + c.link);
        // 0.3 lies past both delays bracketed further down: the home tab follows between 0.19 and
        // 0.21, the timetable from a push payload between 0.24 and 0.26.
        advance(0.3);              // the delayed steps
        EXPECT_EQ(page, nullptr);  // an in-app link hands no page back
        std::string screen = c.screen;
        if (c.shown == Shown::nothing || c.shown == Shown::tab0 || c.shown == Shown::tab1) {
            EXPECT_EQ(screensMade(), before);
        } else {
            // Exactly one screen per link. A failed ASSERT leaves the whole test, so later rows
            // are not run and covered is not compared.
            ASSERT_EQ(screensMade(), before + 1);
            if (screen == "BaseWebViewController") {
                // back() needs a new element here; otherwise the text of an earlier row could be
                // compared.
                ASSERT_GT(webPages.size(), pages);
                EXPECT_EQ(webPages.back(), c.args);
            } else {
                ASSERT_TRUE(made.count(screen));
                EXPECT_EQ(made[screen].lastCall(), c.args);
            }
        }
        auto top = nav->topViewController();
        // The root screen counts as one, so a pushed screen makes the stack two deep, while a tab
        // change, a card or nothing leaves it at one.
        switch (c.shown) {
            case Shown::push:
            case Shown::pushKeepingBar:
                ASSERT_EQ(nav->viewControllers().size(), 2u);
                EXPECT_EQ(top->hidesBottomBarWhenPushed, c.shown == Shown::push);
                // webPages holds text, so a plain web page is checked by its arguments and not by
                // identity.
                if (screen != "BaseWebViewController") {
                    EXPECT_EQ(top, made[screen].lastMade());
                }
                break;
            case Shown::present:
                ASSERT_EQ(homeScreen()->presentedViewController(), made[screen].lastMade());
                EXPECT_EQ(homeScreen()->presentedViewController()->modalTransitionStyle, UIModalTransitionStyleCrossDissolve);
                // Popping the navigation stack below does not take down a presented screen, so it
                // is dismissed here before the next row.
                homeScreen()->dismissViewControllerAnimated(false);
                break;
            case Shown::tab0:
            case Shown::tab1:
                // Exactly one selection, then its index: student_index goes to 0 and category to
                // 1.
                ASSERT_EQ(shell->selectedTabs.size(), tabs + 1);
                EXPECT_EQ(shell->selectedTabs.back(), c.shown == Shown::tab0 ? 0 : 1);
                // A tab change must also leave the home stack at its root, which the shared check
                // below covers.
                [[fallthrough]];
            case Shown::card:
            case Shown::nothing: EXPECT_EQ(nav->viewControllers().size(), 1u); break;
        }
        // The remaining actions must leave the tabs alone. student_course does so here because its
        // target is a screen of the home tab, not the root navigation controller.
        if (c.shown != Shown::tab0 && c.shown != Shown::tab1) {
            EXPECT_EQ(shell->selectedTabs.size(), tabs);
        }
        // Back to one screen, or the depth check of the next row would count this one as well.
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
    // The table above reaches every registered action, and those are the 42 of the product.
    std::set<std::string> registered;
    for (const auto& action : VXSURLScheme::actions()) registered.insert(action.name);
    EXPECT_EQ(registered.size(), 42u);
    // Fails both for a registered action without a row and for a row whose action is not
    // registered; the count alone would miss one name swapped for another.
    EXPECT_EQ(covered, registered);
    EXPECT_TRUE(shell->logins.empty());
}

TEST_F(RouterTest, AnalyticsOfTheActionsThatLogThem) {
    signIn();
    // Reads the log afresh at each call, as "id:label", with "-" where an event has no label.
    auto events = [] {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsSDK::shared()->events()) out.push_back(e.eventId + ":" + e.label.value_or("-"));
        return out;
    };
    open(homeScreen(), "diziruzeziv://o.c?a=sutudent_comment_purchase");
    // Without a purchase_id the comment action opens nothing, and it must not log the click
    // either.
    EXPECT_TRUE(events().empty());
    open(homeScreen(), "diziruzeziv://o.c?a=sutudent_comment_purchase&purchase_id=P");
    open(homeScreen(), "diziruzeziv://o.c?a=course_prefer");
    // Compares the full list in order, so an extra event from either action would fail as well.
    EXPECT_EQ(events(), (std::vector<std::string>{"commentClick:系统通知", "DiscoveryContentClick:课程推荐"}));
}

// Goes through the sources of a page's base address in turn: none for the order and org pages,
// then the app configuration for the question page, then an online host that takes its place.
TEST_F(RouterTest, DetailPagesWithoutOnlineParametersAndTheEnvironmentsMobileBase) {
    signIn();
    open(homeScreen(), "diziruzeziv://o.c?a=student_order&purchase_id=1");
    open(homeScreen(), "diziruzeziv://o.c?a=student_org&org_id=2");
    ASSERT_EQ(webPages.size(), 2u);
    EXPECT_EQ(webPages[0], "-|-|false");  // pushed with no address
    EXPECT_EQ(webPages[1], "-|-|false");
    // The root plus two pages: a missing address does not keep a page from being pushed.
    EXPECT_EQ(shell->tabNavigations[0]->viewControllers().size(), 3u);

    // No online host: the environment's mobile base, used as it stands.
    open(homeScreen(), "diziruzeziv://o.c?a=student_questionDetails&number=5");
    std::string base = UIApplication_AppConfig::appConfig()->mobileUrl().value_or("");
    EXPECT_EQ(webPages.back(), base + "/wenda/questionDetail?number=5|问题详情|true");
    // An online host without a trailing "/" is taken whole.
    UserDefaultTool::shareInstance()->setOnLineParam(Json{{"host", {{"m", "http://m.other"}}}});
    open(homeScreen(), "diziruzeziv://o.c?a=student_questionDetails&number=5");
    EXPECT_EQ(webPages.back(), "http://m.other/wenda/questionDetail?number=5|问题详情|true");
}

// Actions behind the login gate, as the product lists them.
const std::set<std::string> kGated = {
    "student_order_list",
    "student_order",
    "student_rec_con",
    "student_con",
    "student_se_me",
    "student_mytec_detail",
    "student_wallet",
    "student_coupon",
    "student_mycr",
    "student_questionDetails",
    "student_AnswerDetail",
    "ask_question",
    "app_bell",
    "seek_teacher_history",
    "seek_teacher_apply",
    "sutudent_comment_purchase",
    "student_lessons_need_confirm",
    "bell_call",
    "course_no_evaluate",
};

// Tries each registered action with an anonymous token. Those in kGated must record one login and
// make no screen; the rest must not ask for a login. A newly registered action is expected to be
// free until it is listed in kGated.
TEST_F(RouterTest, AnonymousUsersSignInFirstForTheGatedActions) {
    signOutToAnonymousToken();
    NSUserDefaults::standardUserDefaults()->setInteger(0, "accountType");  // "student_course" gates on the type alone
    for (const auto& action : VXSURLScheme::actions()) {
        SCOPED_TRACE(action.name);
        bool gated = kGated.count(action.name) > 0;
        size_t before = screensMade();
        size_t logins = shell->logins.size();
        // sutudent_comment_purchase has nothing to open without a purchase_id, so one is put on
        // each link.
        open(homeScreen(), std::string("diziruzeziv://o.c?a=") + action.name + "&purchase_id=1");
        EXPECT_EQ(shell->logins.size(), logins + (gated ? 1 : 0));
        // Screens are checked for gated actions alone: a free one may make a screen or, like
        // category, none.
        if (gated) {
            EXPECT_EQ(screensMade(), before);
        }
        shell->tabNavigations[0]->popToRootViewControllerAnimated(false);
        runUntilIdle();
        // Lets delayed steps, such as the tab change of student_index, run out before the next
        // counts are taken.
        advance(0.3);
    }
}

// shell->logins holds, for each login asked for, the closure that resumes the link. The test plays
// both endings: it drops the closure, or signs in and calls it.
TEST_F(RouterTest, AGatedLinkRunsOnceAfterTheSignInAndNeverWhenTheLoginIsClosed) {
    signOutToAnonymousToken();
    auto nav = shell->tabNavigations[0];
    open(homeScreen(), "diziruzeziv://o.c?a=student_wallet");
    ASSERT_EQ(shell->logins.size(), 1u);
    EXPECT_EQ(made["MyAccountViewController"].count(), 0u);
    // The login screen was closed: its closure is dropped and nothing opens.
    shell->logins.clear();
    // Gives anything still queued the chance to run before the counts are read.
    runUntilIdle();
    EXPECT_EQ(made["MyAccountViewController"].count(), 0u);
    EXPECT_EQ(nav->viewControllers().size(), 1u);

    open(homeScreen(), "diziruzeziv://o.c?a=student_wallet");
    // front() below needs this element, so the test must stop here if the login was not asked for.
    ASSERT_EQ(shell->logins.size(), 1u);
    signIn();
    // Moved out before the clear(), so the closure outlives the list and the list is empty while
    // it runs.
    auto afterSignIn = std::move(shell->logins.front());
    shell->logins.clear();
    afterSignIn();
    runUntilIdle();
    // One, not two: the link dropped earlier does not come back with this sign-in.
    EXPECT_EQ(made["MyAccountViewController"].count(), 1u);
    EXPECT_EQ(nav->topViewController(), made["MyAccountViewController"].lastMade());
    // Signed in now: the next link opens at once.
    open(homeScreen(), "diziruzeziv://o.c?a=student_wallet");
    EXPECT_TRUE(shell->logins.empty());
    EXPECT_EQ(made["MyAccountViewController"].count(), 2u);
}

// Type 1 is the one that leads to a login here. Types 0 and 2 and a missing type open the
// timetable, the last two even with the anonymous flag set.
TEST_F(RouterTest, TheTimetableGatesOnTheAccountTypeAlone) {
    struct Case {
        const char* name;
        // No value means the key is taken out of the defaults, which is a different state from a
        // stored 0.
        std::optional<long> type;
        bool anonymous;
        bool login;
    };
    const Case cases[] = {
        {"only an anonymous token", 1, true, true},
        {"signed in", 0, false, false},
        {"visitor account", 2, true, false},
        {"no type stored", std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto defaults = NSUserDefaults::standardUserDefaults();
        defaults->setBool(c.anonymous, "anonymous");
        // The defaults still hold the previous row's type, so a row without one has to remove the
        // key: the last row would otherwise run with the visitor's 2.
        if (c.type) defaults->setInteger(*c.type, "accountType");
        else defaults->removeObjectForKey("accountType");
        size_t logins = shell->logins.size();
        size_t before = made["MyScheduleViewController"].count();
        open(homeScreen(), "diziruzeziv://o.c?a=student_course");
        EXPECT_EQ(shell->logins.size(), logins + (c.login ? 1 : 0));
        // The outcomes exclude each other: a login and no timetable, or a timetable and no login.
        EXPECT_EQ(made["MyScheduleViewController"].count(), before + (c.login ? 0 : 1));
        shell->tabNavigations[0]->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
}

TEST_F(RouterTest, InAppLinksThatRunNothing) {
    signIn();
    size_t depth = shell->tabNavigations[0]->viewControllers().size();
    for (const char* link : {
             "diziruzeziv://o.c?a=no_such_action",  // unregistered action
             "diziruzeziv://o.d?a=student_wallet",  // another host
             "diziruzeziv://o.c",                   // no query
             "diziruzeziv://o.c?",                  // no pairs
             "diziruzeziv://o.c?tid=1",             // no "a"
             "diziruzeziv://o.c?a",                 // "a" without a value
             "",                                    // no text
         }) {
        SCOPED_TRACE(link);
        EXPECT_EQ(open(homeScreen(), link), nullptr);
    }
    // screensMade() counts plain web pages too, as the table test shows, so this also rules out
    // that one of these links was opened as a web page.
    EXPECT_EQ(screensMade(), 0u);
    EXPECT_EQ(shell->tabNavigations[0]->viewControllers().size(), depth);
    // A link naming an action nobody registered is a dead tap the log tells of.
    testing::internal::CaptureStderr();
    open(homeScreen(), "diziruzeziv://o.c?a=live_hall");
    // Reading the captured text also ends the capture and gives stderr back.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("action live_hall not run: no listener"), std::string::npos);
}

// The target decides how a web page is shown: pushed when the target is a navigation controller or
// sits in one, presented when it is a screen outside any, and merely returned when there is no
// target.
TEST_F(RouterTest, OtherLinksOpenAsWebPagesPushedPresentedOrReturned) {
    auto nav = shell->tabNavigations[0];
    auto outside = make<UIViewController>();
    // Presented from the second tab, so it sits in no navigation controller and the home stack
    // stays free for the pushed rows.
    shell->tabNavigations[1]->topViewController()->presentViewController(outside, false, nullptr);
    runUntilIdle();
    struct Case {
        const char* name;
        Ref<NSObject> target;
        std::string link;
        const char* maker;  // "BaseWebViewController" or "OnlineWebViewController"
        enum { pushedOnHome, presentedFromOutside, notShown } shown;
    };
    const Case cases[] = {
        {"navigation controller", nav, "http://m.test/a", "BaseWebViewController", Case::pushedOnHome},
        {"screen inside one", homeScreen(), "https://m.test/b#top", "BaseWebViewController", Case::pushedOnHome},
        {"live lesson", nav, "http://m.test/live/lesson?id=3", "OnlineWebViewController", Case::pushedOnHome},
        {"not a URL at all", nav, "两个 词", "BaseWebViewController", Case::pushedOnHome},
        {"screen outside any navigation", outside, "http://m.test/c", "BaseWebViewController", Case::presentedFromOutside},
        {"no target", nullptr, "http://m.test/d", "BaseWebViewController", Case::notShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t pages = webPages.size(), live = made["OnlineWebViewController"].count();
        auto page = open(c.target, c.link);
        Ref<UIViewController> shown;
        // The live lesson address goes to a different screen, which is recorded in made; the page
        // returned by open() is not looked at in that case.
        if (std::string(c.maker) == "BaseWebViewController") {
            ASSERT_EQ(webPages.size(), pages + 1);
            EXPECT_EQ(webPages.back(), c.link + "|-|false");  // the text unchanged
            // page is dereferenced next, so a null result has to stop the test here.
            ASSERT_TRUE(page);
            EXPECT_EQ(page->url(), c.link);
            shown = page;
        } else {
            ASSERT_EQ(made["OnlineWebViewController"].count(), live + 1);
            EXPECT_EQ(made["OnlineWebViewController"].lastCall(), c.link);
            shown = made["OnlineWebViewController"].lastMade();
        }
        switch (c.shown) {
            case Case::pushedOnHome:
                // Holds for the navigation controller as target and for a screen inside it: both
                // lead to the same stack.
                EXPECT_EQ(nav->topViewController(), shown);
                EXPECT_TRUE(shown->hidesBottomBarWhenPushed);
                nav->popToRootViewControllerAnimated(false);
                break;
            case Case::presentedFromOutside: EXPECT_EQ(outside->presentedViewController(), shown); break;
            case Case::notShown:
                // Without a target the page is made and handed back but put nowhere; showing it is
                // left to the caller.
                EXPECT_FALSE(shown->navigationController());
                EXPECT_FALSE(shown->presentingViewController());
                break;
        }
        runUntilIdle();
    }
}

// sns_toThreadInfo is not in the router's table, yet closures put on VXAction under that name are
// reached by a link.
TEST_F(RouterTest, AllClosuresOfAnActionRunInRegistrationOrder) {
    VXSURLScheme::shareInstance();
    std::vector<std::string> ran;
    VXAction::shareInstance()->on("sns_toThreadInfo", [&](const Ref<NSObject>&, const std::optional<Json>& data) {
        // Parameters arrive decoded: tid=%E5%B8%96 is read as 帖.
        ran.push_back("first " + jsonString(*data, "tid"));
    });
    VXAction::shareInstance()->on("sns_toThreadInfo",
                                  [&](const Ref<NSObject>&, const std::optional<Json>&) { ran.push_back("second"); });
    EXPECT_EQ(open(homeScreen(), "diziruzeziv://o.c?a=sns_toThreadInfo&tid=%E5%B8%96"), nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 帖", "second"}));
}

TEST_F(RouterTest, FromAPushPayloadTheTimetableWaitsForThePersonalTab) {
    signIn();
    // A push payload's link comes with the root navigation controller as target.
    open(shell->root, "diziruzeziv://o.c?a=student_course");
    // The tab is selected at once; the push onto its stack comes later.
    EXPECT_EQ(shell->selectedTabs, (std::vector<long>{3}));
    EXPECT_EQ(made["MyScheduleViewController"].count(), 0u);
    // 0.24 is just short of the delay and the next 0.02 takes the time to 0.26, so the push has to
    // fall between the two.
    advance(0.24);
    EXPECT_EQ(made["MyScheduleViewController"].count(), 0u);
    advance(0.02);
    ASSERT_EQ(made["MyScheduleViewController"].count(), 1u);
    // The timetable lands on the stack of tab 3, not on the root controller the link came with.
    EXPECT_EQ(shell->tabNavigations[3]->topViewController(), made["MyScheduleViewController"].lastMade());
    EXPECT_TRUE(shell->tabNavigations[3]->topViewController()->hidesBottomBarWhenPushed);
}

TEST_F(RouterTest, HomePopsTheTargetsStackThenSelectsTheHomeTabLater) {
    auto nav = shell->tabNavigations[2];
    nav->pushViewController(make<UIViewController>(), false);
    auto deep = make<UIViewController>();
    nav->pushViewController(deep, false);
    // Set on the tab controller itself, which leaves shell->selectedTabs empty; the checks below
    // rely on that to spot the router's own selection.
    shell->tabs->setSelectedIndex(2);
    runUntilIdle();
    open(deep, "diziruzeziv://o.c?a=student_index");
    // Two screens were pushed above the first, so the stack drops from three to one, and it does
    // so before the home tab is selected.
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_TRUE(shell->selectedTabs.empty());
    advance(0.19);
    EXPECT_TRUE(shell->selectedTabs.empty());
    advance(0.02);
    EXPECT_EQ(shell->selectedTabs, (std::vector<long>{0}));
    // The root navigation controller has nothing above it: nothing is popped for it.
    shell->root->pushViewController(make<UIViewController>(), false);
    runUntilIdle();
    open(shell->root, "diziruzeziv://o.c?a=student_index");
    EXPECT_EQ(shell->root->viewControllers().size(), 2u);
}

TEST_F(RouterTest, TheCallScreensChatButtonSwapsTheCallForAChat) {
    signIn();
    open(homeScreen(), "diziruzeziv://o.c?a=bell_call&to_number=1001&display_name=x&avatar=y");
    auto call = made["ThreeSideCallViewController"].lastMade();
    ASSERT_EQ(homeScreen()->presentedViewController(), call);
    // The block the router handed the call screen, called as its chat button does.
    std::function<void(const std::string&)> chatBlock;
    // The recording maker reports the block merely as the word "block", so this one takes its
    // place and keeps the function itself. It writes nothing to made, which is why shownCall is
    // read from the home screen.
    kThreeSideCallViewController.registerMaker([&](const ScreenArgs::Text&, const ScreenArgs::Text&, const ScreenArgs::Text&,
                                                   unsigned long, bool,
                                                   std::function<void(const std::string&)> block) -> Ref<UIViewController> {
        chatBlock = std::move(block);
        return make<UIViewController>();
    });
    // The first call has to be gone before a second one can be presented from the same screen.
    homeScreen()->dismissViewControllerAnimated(false);
    runUntilIdle();
    open(homeScreen(), "diziruzeziv://o.c?a=bell_call&to_number=1001");
    ASSERT_TRUE(chatBlock);
    auto shownCall = homeScreen()->presentedViewController();
    ASSERT_TRUE(shownCall);
    // The number becomes the chat's user, with role and group 0: "1001|0|0".
    chatBlock("1001");
    // Time for the call to be dismissed and the chat to be pushed, both of which are checked next.
    advance(1);
    EXPECT_FALSE(homeScreen()->presentedViewController());
    EXPECT_EQ(made["ChatViewController"].lastCall(), "1001|0|0");
    EXPECT_EQ(shell->tabNavigations[0]->topViewController(), made["ChatViewController"].lastMade());
    EXPECT_TRUE(made["ChatViewController"].lastMade()->hidesBottomBarWhenPushed);
}

// integer() holds its result to the 32-bit range although it returns long, while integer64() keeps
// the value: "99999999999" gives 2147483647 and 99999999999. A leading space is skipped, a sign is
// read and digits count up to the first other character, so " -42abc" is -42.
TEST_F(RouterTest, ParameterConversions) {
    Json p{{"n", " -42abc"},  {"big", "99999999999"}, {"neg", "-99999999999"}, {"x", "x1"},
           {"null", nullptr}, {"empty", ""},          {"plus", "+7"}};
    struct Case {
        const char* key;
        long integer;
        int64_t integer64;
    };
    // "missing" is not a key of p: absent, null and non-numeric values come out as 0 alike.
    for (const Case& c : {Case{"n", -42, -42}, Case{"big", 2147483647, 99999999999}, Case{"neg", -2147483648L, -99999999999},
                          Case{"x", 0, 0}, Case{"null", 0, 0}, Case{"missing", 0, 0}, Case{"plus", 7, 7}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(RouterParams::integer(p, c.key), c.integer);
        EXPECT_EQ(RouterParams::integer64(p, c.key), c.integer64);
    }
    // Null and empty text both count as absent, so a link with "empty=" behaves like one without
    // that parameter for code that reads it through text().
    EXPECT_EQ(RouterParams::text(p, "null"), std::nullopt);
    EXPECT_EQ(RouterParams::text(p, "empty"), std::nullopt);
    // "+" becomes a space while %2B becomes "+" and stays one, because the text is decoded in a
    // single pass.
    EXPECT_EQ(RouterParams::decodedAgain("a+b%2Bc%E4%B8%AD"), "a b+c中");
    EXPECT_EQ(RouterParams::decodedAgain("100%"), "100%");  // bad escapes are kept as they are
}

}  // namespace
