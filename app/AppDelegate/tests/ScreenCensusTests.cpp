// The census of the app's own wiring: every screen key against the registrations the launch
// makes, every router action and page handler that opens a screen against the keys, every
// in-app link of the sandbox's data against the router's actions, and the services the launch
// connects.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>

#include <unistd.h>

#include "app/AppDelegate/AppDelegate.h"
#include "app/AppDelegate/AppScreens.h"
#include "app/Base/UserDefaultTool.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "home/HomeViewController.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPRequest.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "platform/uikit/UIWindow.h"
#include "platform/webkit/WebScriptBridge.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "routing/bridge/WebPageServices.h"
#include "sandbox/api/SandboxAPI.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/screens/SegmentSwitchBaseViewController.h"

namespace {

// The lines "screen X not shown: why" that the log got while `run` ran.
std::vector<std::pair<std::string, std::string>> screensNotShown(const std::string& logFile, const std::function<void()>& run) {
    std::filesystem::remove(logFile);
    EXPECT_TRUE(NSLogSetFile(logFile));
    run();
    NSLogSetFile("");
    std::ifstream in(logFile);
    std::vector<std::pair<std::string, std::string>> found;
    static const std::regex kNotShown("screen (\\S+) not shown: (.*)$");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, kNotShown)) found.emplace_back(m[1], m[2]);
    }
    return found;
}

// Each screen a tap asked for and did not get must be one whose owner has not landed.
void expectOnlyUnbuiltMissing(const std::vector<std::pair<std::string, std::string>>& missing, const std::string& what) {
    for (const auto& [name, why] : missing) {
        const ScreenKeyInfo* key = screenKeyNamed(name);
        ASSERT_TRUE(key) << what << " asked for " << name << ", which has no key";
        EXPECT_FALSE(key->built) << what << ": the built screen " << name << " was not shown: " << why;
    }
}

// What a person sees on top: the class of the front-most screen (presented over the key window,
// else the top of its stacks and selected tab), prefixed by the selected tab's index, or the
// class of a pop-up view standing over it.
// The front-most screen of the key window: its presented screen, else the top of its stacks and
// selected tab.
Ref<UIViewController> frontScreen() {
    auto key = UIApplication::sharedApplication()->keyWindow();
    Ref<UIViewController> c = key ? key->topPresentedController() : nullptr;
    for (int depth = 0; c && depth < 8; ++depth) {
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(c); nav && nav->topViewController())
            c = nav->topViewController();
        else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(c); tabs && tabs->selectedViewController())
            c = tabs->selectedViewController();
        else break;
    }
    return c;
}

std::string onTop(const Ref<AppDelegate>& delegate) {
    auto app = UIApplication::sharedApplication();
    auto key = app->keyWindow();
    for (const auto& window : app->windows())
        if (window && window != key && !window->isHidden() && window->windowLevel > (key ? key->windowLevel : 0))
            return "window:" + (window->rootViewController() ? window->rootViewController()->className() : window->className());
    Ref<UIViewController> c = frontScreen();
    std::string name = c ? c->className() : "nothing";
    // A pop-up view added over the window's content.
    if (key && !key->subviews().empty()) {
        const auto& last = key->subviews().back();
        if (!last->isHidden() && (!c || !c->isViewLoaded() || !c->view()->isDescendantOfView(last)) &&
            last->className() != "UILayoutContainerView" && last->className() != "UIView")
            name += "+" + last->className();
    }
    const long tab = delegate && delegate->mainController ? static_cast<long>(delegate->mainController->selectedIndex()) : -1;
    return std::to_string(tab) + ":" + name;
}

class ScreenCensusTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        onWiFi();
        // The client's custom environment has its web site at the base address too.
        NSUserDefaults::standardUserDefaults()->setString(server.baseURL(), "mobileUrl");
        logFile = (std::filesystem::temp_directory_path() / ("census-" + std::to_string(::getpid()) + ".log")).string();
    }
    void releaseScreens() override {
        NSLogSetFile("");
        std::filesystem::remove(logFile);
        delegate.reset();
    }
    // A returning user of this version, logged in, after the app's own launch.
    void launchLoggedIn() {
        auto defaults = NSUserDefaults::standardUserDefaults();
        defaults->setBool(true, "springFirstLoginStr5.6.0");
        defaults->setBool(true, "HasShowPreferIntroduction");
        auto store = UserDefaultTool::shareInstance();
        store->setHost(server.baseURL());
        store->fillInfoToken("tok", "im-tok", false, Json{{"number", "1001"}, {"name", "小明"}});
        delegate = make<AppDelegate>();
        ASSERT_TRUE(launch(delegate));
        runUntilIdle();
    }
    Ref<UINavigationController> homeStack() const {
        auto tabs = delegate->mainController;
        return tabs ? std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers().front()) : nullptr;
    }
    // A blank page with its bridge on the home stack, for the page handlers.
    Ref<BaseWebViewController> pushBlankPage() {
        auto page = kBaseWebViewController.makeAs<BaseWebViewController>(std::string("about:blank"), std::nullopt, false);
        if (!page) return nullptr;
        homeStack()->pushViewController(page, false);
        advance(1);
        if (!page->scriptBridge) page->addJSListener();
        return page;
    }
    // Back to the home page with nothing presented over it.
    void backHome() {
        auto nav = homeStack();
        if (delegate->mainNavgationController->presentedViewController())
            delegate->mainNavgationController->dismissViewControllerAnimated(false);
        if (nav->topViewController()->presentedViewController()) nav->topViewController()->dismissViewControllerAnimated(false);
        nav->popToRootViewControllerAnimated(false);
        advance(1);
    }

    Ref<AppDelegate> delegate;
    std::string logFile;
};

// Fixture keys of this test alone: the census reads the registry against any list of keys.
constexpr ScreenKey<long> kCensusWrongTypes{"CensusWrongTypes", "home", true};
constexpr ScreenKey<> kCensusNoMaker{"CensusNoMaker", "home", true};
constexpr ScreenKey<> kCensusUnbuilt{"CensusUnbuilt", "chat", false};
constexpr ScreenKey<std::string> kCensusRight{"CensusRight", "home", true};

TEST_F(ScreenCensusTest, NamesEachFaultOfAFixtureRegistration) {
    const std::vector<ScreenKeyInfo> keys{ScreenKeyInfo::of(kCensusWrongTypes), ScreenKeyInfo::of(kCensusNoMaker),
                                          ScreenKeyInfo::of(kCensusUnbuilt), ScreenKeyInfo::of(kCensusRight)};
    kCensusRight.registerMaker([](std::string) { return make<UIViewController>(); });
    kCensusWrongTypes.registerMaker([](long) { return make<UIViewController>(); });
    kCensusNoMaker.registerMaker([] { return make<UIViewController>(); });
    EXPECT_TRUE(screenCensus(keys).empty());

    // A maker of another argument list under a key's name, a built key whose maker went, a maker
    // for a screen its key says is not built, and a maker with no key at all.
    ScreenRegistry::unregisterMaker(kCensusNoMaker.name);
    constexpr ScreenKey<int> wrongTypes{"CensusWrongTypes", "home", true};
    wrongTypes.registerMaker([](int) { return make<UIViewController>(); });
    ScreenKey<>("CensusUnbuilt", "chat", false).registerMaker([] { return make<UIViewController>(); });
    ScreenKey<>("CensusStray", "home", true).registerMaker([] { return make<UIViewController>(); });
    const std::vector<std::string> expected{
        "CensusWrongTypes (home): its maker takes other arguments than its key",
        "CensusNoMaker (home): built, but no maker is registered",
        "CensusUnbuilt (chat): a maker is registered, but its key says not built",
        "CensusStray: a maker is registered without a key",
    };
    EXPECT_EQ(screenCensus(keys), expected);
}

TEST_F(ScreenCensusTest, TheAppRegistersExactlyItsBuiltKeys) {
    registerAllScreens();
    const auto problems = screenCensus(allScreenKeys());
    std::ostringstream all;
    for (const auto& p : problems) all << "\n  " << p;
    EXPECT_TRUE(problems.empty()) << "the registrations and the keys disagree:" << all.str();
    // The driver's by-name entry reaches a key without arguments through the list.
    const ScreenKeyInfo* news = screenKeyNamed("NewsViewController");
    ASSERT_TRUE(news && news->takesNothing);
    EXPECT_TRUE(news->makeWithoutArguments(*news));
}

TEST_F(ScreenCensusTest, EveryRouterActionOpensItsScreenOrAScreenNotBuiltYet) {
    launchLoggedIn();
    // One link per action, with every parameter any action reads.
    const std::string params =
        "&tid=T100234&cid=C1&purchase_id=P1&serial_number=S1&teacher_number=T100234&c_id=100234&c_role=1&q=%E6%95%B0"
        "&source=link&type=1&url=http%3A%2F%2F127.0.0.1%2Fpages%2Forder.html&number=Q1&teacher_id=T100234&org_id=O1"
        "&order_num=N1&display_name=A&avatar=&to_number=100234&price_type=1&name=B&subject_id=103";
    for (const auto& action : VXSURLScheme::actions()) {
        SCOPED_TRACE(action.name);
        auto missing = screensNotShown(logFile, [&] {
            auto nav = homeStack();
            ASSERT_TRUE(nav);
            VXSURLScheme::sendTotarget_handleWithUrl(nav->topViewController(),
                                                     std::string("diziruzeziv://o.c?a=") + action.name + params);
            advance(1);
        });
        expectOnlyUnbuiltMissing(missing, std::string("the action ") + action.name);
        backHome();
    }
}

// Each action's row names what it opens: that screen (or tab, or pop-up) is on top afterwards,
// so an action that does nothing fails here.
TEST_F(ScreenCensusTest, EveryRouterActionLeavesItsScreenOnTop) {
    launchLoggedIn();
    const std::string params =
        "&tid=T100234&cid=C1&purchase_id=P1&serial_number=S1&teacher_number=T100234&c_id=100234&c_role=1&q=%E6%95%B0"
        "&source=link&type=1&url=http%3A%2F%2F127.0.0.1%2Fpages%2Forder.html&number=Q1&teacher_id=T100234&org_id=O1"
        "&order_num=N1&display_name=A&avatar=&to_number=100234&price_type=1&name=B&subject_id=103";
    // "<selected tab>:<screen class>[+<pop-up view class>]" or "window:<class>" per action.
    const std::map<std::string, std::string> expected = {
        {"student_order_list", "0:MyOrdersViewController"},
        {"student_order", "0:BaseWebViewController"},
        {"student_course", "0:MyScheduleViewController"},
        {"student_rec_con", "0:HomeViewController"},  // nothing opens, as its row says
        {"student_con", "0:ChatViewController"},
        {"student_se_me", "0:MessageTableViewController"},
        {"student_mytec_detail", "0:MyTeacherDetailViewController"},
        {"student_tec_det", "0:TeacherDetailsAViewController"},
        {"student_wallet", "0:MyAccountViewController"},
        {"student_org", "0:BaseWebViewController"},
        {"student_coupon", "0:MyCouponViewController"},
        {"student_index", "0:HomeViewController"},  // from the personal tab
        {"student_mycr", "0:MyCreditViewController"},
        {"student_questionDetails", "0:BaseWebViewController"},
        {"student_AnswerDetail", "0:AnswerDetailWebViewController"},
        {"url", "0:BaseWebViewController"},
        {"lbs_teacher", "0:NearTeacherViewController"},
        {"find_teacher", "0:RecommendTeacherViewController"},
        {"ask_question", "0:AskQuestionViewController"},
        {"teacher_search", "0:SearchViewController"},
        {"course_search", "0:SearchViewController"},
        {"lbs_organization", "0:SearchViewController"},
        {"app_bell", "0:BellVideoCoursesViewController"},
        {"course_prefer", "0:PreferCourseViewController"},
        {"seek_teacher_history", "0:FindTeacherListViewController+CustomAlertView"},
        {"seek_teacher", "0:LookingForTeacherViewController"},
        {"article", "0:NewsViewController"},
        {"seek_teacher_apply", "0:ApplicantTeacherViewController"},
        {"video_course", "0:VideoCourseViewController"},
        {"sutudent_comment_purchase", "0:NewCommentViewController"},
        {"student_lessons_need_confirm", "window:VXViewRotateController"},
        {"add_interest", "0:PreferSubjectViewController"},
        {"bell_call", "0:ThreeSideCallViewController"},
        {"live_today", "0:QVLTodayLiveViewController"},
        {"student_livehouse", "0:VXLiveHallViewController"},
        {"article_detail", "0:NewsDetailViewController"},
        {"video", "0:QVLVideoChannelViewController"},
        {"category", "1:CategoriesViewController"},
        {"course_detail", "0:CourseDetailsViewController"},
        {"teacher_detail_evaluate", "0:TeacherCommentListViewController"},
        {"course_no_evaluate", "0:MyScheduleViewController"},
        {"video_rank", "0:QVLHotVideoCourseViewController"},
    };
    const std::string home = onTop(delegate);
    std::ostringstream seen;
    for (const auto& action : VXSURLScheme::actions()) {
        SCOPED_TRACE(action.name);
        const bool toHome = std::string(action.name) == "student_index";
        if (toHome) delegate->mainController->setSelectedIndex(3);
        VXSURLScheme::sendTotarget_handleWithUrl(homeStack()->topViewController(),
                                                 std::string("diziruzeziv://o.c?a=") + action.name + params);
        advance(1);
        const std::string top = onTop(delegate);
        seen << "    {\"" << action.name << "\", \"" << top << "\"},\n";
        auto want = expected.find(action.name);
        EXPECT_TRUE(want != expected.end()) << "no row for the action";
        if (want != expected.end()) {
            EXPECT_EQ(top, want->second);
        }
        // Two rows leave the home page on top: one opens nothing, the other is the home page.
        if (want == expected.end() || want->second != home) {
            EXPECT_NE(top, home) << "the action left the home page as it was";
        }
        if (toHome) continue;
        backHome();
        if (delegate->mainController) delegate->mainController->setSelectedIndex(0);
        advance(1);
        for (const auto& window : UIApplication::sharedApplication()->windows())
            if (window && window != UIApplication::sharedApplication()->keyWindow() && !window->isHidden())
                window->setHidden(true);
        while (!UIApplication::sharedApplication()->keyWindow()->subviews().empty() &&
               onTop(delegate).find('+') != std::string::npos)
            UIApplication::sharedApplication()->keyWindow()->subviews().back()->removeFromSuperview();
        advance(1);
        ASSERT_EQ(onTop(delegate), home);
    }
    if (HasFailure()) std::cout << "what each action left on top:\n" << seen.str();
}

// The orders link while the schedule's timetable is on top, as a push (on the root stack), the
// schedule itself and each of its pages bring it: the orders come on top every way.
TEST_F(ScreenCensusTest, TheOrdersLinkOpensTheOrdersOverTheTimetable) {
    launchLoggedIn();
    const std::string link = "diziruzeziv://o.c?a=student_order_list&type=1";
    for (int from : {-2, -1, 0, 1}) {
        SCOPED_TRACE(from == -2 ? "a push" : from == -1 ? "the schedule" : "a page of the schedule");
        VXSURLScheme::sendTotarget_handleWithUrl(delegate->mainNavgationController, "diziruzeziv://o.c?a=student_course");
        advance(1);
        ASSERT_EQ(onTop(delegate), "3:MyScheduleViewController");
        ASSERT_TRUE(tapText("课表"));
        advance(1);
        auto tabs = delegate->mainController;
        auto personal = std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers()[3]);
        ASSERT_TRUE(personal);
        auto schedule = std::dynamic_pointer_cast<SegmentSwitchBaseViewController>(personal->topViewController());
        ASSERT_TRUE(schedule);
        Ref<NSObject> target = from == -2   ? Ref<NSObject>(delegate->mainNavgationController)
                               : from == -1 ? Ref<NSObject>(schedule)
                                            : Ref<NSObject>(schedule->viewControllers().at(static_cast<size_t>(from)));
        VXSURLScheme::sendTotarget_handleWithUrl(target, link);
        advance(1);
        EXPECT_NE(onTop(delegate).find("MyOrdersViewController"), std::string::npos) << onTop(delegate);
        delegate->mainNavgationController->popToRootViewControllerAnimated(false);
        personal->popToRootViewControllerAnimated(false);
        tabs->setSelectedIndex(0);
        advance(1);
    }
}

TEST_F(ScreenCensusTest, EveryPageHandlerThatOpensAScreenOpensItOrOneNotBuiltYet) {
    launchLoggedIn();
    auto page = pushBlankPage();
    ASSERT_TRUE(page && page->scriptBridge);
    // The page's handlers that open a screen, each with a payload of what it reads.
    const std::pair<const char*, Json> calls[] = {
        {"toTeacherDetail", {{"number", "T100234"}, {"teacher_detail_tab", 1}}},
        {"toClassCourseMoreList", {{"teacher_number", "T100234"}, {"teacher_title", "王老师"}}},
        {"OrderControlLesson", {{"purchase_id", "P1"}}},
        {"OrderControlAgain", {{"teacher_id", "T100234"}}},
        {"toAnswerDetailWindow",
         {{"url", server.baseURL() + "/wenda/questionAnswer?number=Q1&teacher_id=T1"},
          {"teacher_id", "T1"},
          {"question_id", "Q1"}}},
        {"IM", {{"c_id", "100234"}, {"c_role", "1"}}},
        {"IM", {{"group_id", 88}}},
        {"aboutShareFriend", Json::object()},
        {"toMap", {{"lat", 39.98}, {"lng", 116.31}, {"address", "中关村"}}},
        {"toViewImage", {{"url", server.baseURL() + "/pictures/avatar-1.png"}}},
        {"toViewImages", {{"img_list", {server.baseURL() + "/pictures/avatar-1.png"}}, {"index", 0}}},
        {"getAddress", {{"address", "中关村"}, {"lat", 39.98}, {"lng", 116.31}}},
        {"toVideoCourse", Json::object()},
        {"toVideoCourseDetail", {{"number", 7}}},
        {"toThreeSlideCall", {{"name", "A"}, {"avatar_url", ""}, {"number", "100234"}, {"to_role", 6}}},
        {"toSeekTeacherHistory", Json::object()},
        {"newOrderComment", {{"purchase_id", "P1"}, {"close_page", true}}},
        {"uploadAudio", {{"max_time", 30}}},
        {"toNews", {{"url", "about:blank"}}},
        {"openFansPage", {{"user_number", "S9"}, {"user_role", 2}}},
        {"openFocusPage", {{"user_number", "S9"}, {"user_role", 2}}},
        {"toAnswerPage", Json::object()},
        {"toQuestionDetail", {{"url", server.baseURL() + "/wenda/questionDetail?number=Q1"}}},
        {"toClassCourse", {{"number", "C1"}}},
        {"toTeacherComments", {{"teacher_id", "T100234"}}},
        {"toOrderList", {{"type", 1}}},
    };
    for (const auto& call : calls) {
        const char* type = call.first;  // clang 14 cannot capture a structured binding
        const Json& payload = call.second;
        SCOPED_TRACE(type);
        ASSERT_TRUE(page->scriptBridge->hasHandler(type));
        auto missing = screensNotShown(logFile, [&] {
            const Json message{{"type", type}, {"id", "1"}, {"payload", payload}};
            page->scriptBridge->offerNavigation(
                std::string(WebScriptBridge::kScheme) + "://event?" + HTTPPercentEscape(message.dump()), nullptr);
            advance(1);
        });
        expectOnlyUnbuiltMissing(missing, std::string("the page handler ") + type);
        auto nav = homeStack();
        if (page->presentedViewController()) page->dismissViewControllerAnimated(false);
        if (nav->topViewController() != page) nav->popToViewController(page, false);
        advance(1);
    }
}

// Each of the page's handlers leaves what its row names: the screen, page or pop-up on top, or
// what the page itself shows or hears back (the script events it is sent, its title, its bar's
// items). A handler that does nothing leaves the page as it was, and only the rows that say so
// may. Each runs on a fresh page over the home page.
TEST_F(ScreenCensusTest, EveryPageHandlerLeavesWhatItsRowNames) {
    launchLoggedIn();
    const std::string base = server.baseURL();
    struct Row {
        const char* type;
        Json payload;
        const char* leaves;  // what `observe` reads afterwards
    };
    const Row rows[] = {
        {"getAuthToken", Json::object(), "0:BaseWebViewController events:setAuthToken"},
        {"getUserInfo", Json::object(), "0:BaseWebViewController events:setUserInfo"},
        {"toTeacherDetail", {{"number", "T100234"}, {"teacher_detail_tab", 1}}, "0:TeacherDetailsAViewController"},
        {"toNewWindow", {{"url", "about:blank"}, {"title", "子页"}}, "0:BaseWebViewController (another)"},
        {"getVersionInfo", Json::object(), "0:BaseWebViewController events:setVersionInfo"},
        {"toClassCourseMoreList", {{"teacher_number", "T100234"}, {"teacher_title", "王老师"}}, "0:ClassCourseViewController"},
        {"toClassCourseDetail", {{"url", "about:blank"}}, "0:BaseWebViewController (another)"},
        {"setPageTitle", {{"title", "页面标题"}}, "0:BaseWebViewController title:页面标题"},
        {"getCheckLogin", Json::object(), "0:BaseWebViewController events:setCheckLogin"},
        {"setShareInfo", {{"title", "分享"}, {"url", "about:blank"}}, "0:BaseWebViewController items:1"},
        {"finish", {{"done", 1}}, "0:HomeViewController"},
        {"toThirdPartyPayment", {{"purchase_id", "P1"}}, "0:VXPOrderViewController"},
        {"OrderControlLesson", {{"purchase_id", "P1"}}, "0:ReserveCourseSelectDateViewController"},
        {"OrderControlAgain", {{"teacher_id", "T100234"}}, "0:TeacherDetailsAViewController"},
        {"OrderControlCancel", {{"purchase_id", "P1"}}, "window:VXViewRotateController"},
        {"OrderAppeal", {{"purchase_id", "P1"}}, "window:VXViewRotateController"},
        {"toAnswerDetailWindow",
         {{"url", base + "/wenda/questionAnswer?number=Q1&teacher_id=T1"}, {"teacher_id", "T1"}, {"question_id", "Q1"}},
         "0:AnswerDetailWebViewController"},
        {"toPayResult", {{"purchase_id", "P880001A"}, {"pay_status", true}}, "0:NewPayResultViewController"},
        {"toMakePhoneCall", {{"phone_number", "4006600000"}}, "0:BaseWebViewController loads:tel"},
        {"IM", {{"c_id", "100234"}, {"c_role", "1"}}, "0:ChatViewController"},
        {"aboutShareFriend", Json::object(), "0:ShareViewController"},
        {"toMap", {{"lat", 39.98}, {"lng", 116.31}, {"address", "中关村"}}, "0:VXMapViewController"},
        {"toViewImage", {{"url", base + "/pictures/avatar-1.png"}}, "0:VXPictueBrowser"},
        {"toViewImages", {{"img_list", {base + "/pictures/avatar-1.png"}}, {"index", 0}}, "0:VXPictueBrowser"},
        {"getAddress", {{"address", "中关村"}, {"lat", 39.98}, {"lng", 116.31}}, "0:SelectLocationCoordinateViewController"},
        {"toVideoCourse", Json::object(), "0:MyVideoClassListViewController"},
        {"toVideoCourseDetail", {{"number", 7}}, "0:VideoCourseViewController"},
        {"setFavouriteInfo", {{"fav_status", 1}}, "0:BaseWebViewController items:1"},
        {"getLocation", Json::object(), "0:BaseWebViewController events:setLocation"},
        {"toOrderList", {{"type", 1}}, "0:MyOrdersViewController"},
        {"toSetPayPassword", Json::object(), "window:UIWindow"},
        {"toThreeSlideCall",
         {{"name", "A"}, {"avatar_url", ""}, {"number", "100234"}, {"to_role", 6}},
         "0:ThreeSideCallViewController"},
        {"toSeekTeacherHistory", Json::object(), "0:FindTeacherListViewController+CustomAlertView"},
        {"toPay",
         {{"purchase_id", "P880001A"}, {"money", "10.00"}, {"type", 1}},
         "0:BaseWebViewController sdk:wechat.registerApp"},
        {"newOrderComment", {{"purchase_id", "P1"}, {"close_page", true}}, "0:NewCommentViewController"},
        {"setTitleBar", {{"display", false}}, "0:BaseWebViewController bar hidden"},
        {"goBack", {{"force", true}}, "0:HomeViewController"},
        {"uploadAudio", {{"max_time", 30}}, "0:RecordAudioController"},
        {"uploadImage", Json::object(), "window:UIWindow"},
        {"toNews", {{"url", "about:blank"}}, "0:NewsDetailViewController"},
        {"openFansPage", {{"user_number", "880001"}, {"user_role", 0}}, "0:MyAtAndFansNoScreenedViewController"},
        {"openFocusPage", {{"user_number", "3001"}, {"user_role", 2}}, "0:MyAtAndFansNoScreenedViewController"},
        {"updateApp", Json::object(), "unchanged"},  // the handler does nothing
        {"toAnswerPage", Json::object(), "0:AskQuestionViewController"},
        {"toQuestionDetail", {{"url", base + "/wenda/questionDetail?number=Q1"}}, "0:QuestionWebViewController"},
        {"toClassCourse", {{"number", "C1"}}, "0:CourseDetailsViewController"},
        {"getLoginInfo", Json::object(), "0:BaseWebViewController events:setUserInfo"},
        {"doShare",
         {{"share_weixin", 1}, {"title", "分享"}, {"url", "about:blank"}},
         "0:BaseWebViewController sdk:share.shareContent"},
        {"toTeacherComments", {{"teacher_id", "T100234"}}, "0:TeacherCommentListViewController"},
        {"doSharePanel", {{"shareInfo", {{"title", "分享"}, {"url", "about:blank"}}}}, "0:BaseWebViewController+CustomAlertView"},
        {"anonymousIM", Json::object(), "unchanged"},  // only an anonymous user is asked
        {"saveNumberToUserPhone", Json::object(), "window:UIWindow"},
    };
    static_assert(std::size(rows) == 52, "a row per handler of the page");
    // What a person sees afterwards, and what the page was told: "<on top>[ events:a,b][ title:t][ items:n][ bar hidden]".
    const auto app = UIApplication::sharedApplication();
    size_t openedBefore = 0, journalBefore = 0;
    const auto observe = [&](const Ref<BaseWebViewController>& page, size_t eventsBefore) {
        std::string seen = onTop(delegate);
        // Another page of the same class over this one.
        if (auto front = frontScreen(); front && front != page && front->className() == page->className()) seen += " (another)";
        std::string events;
        for (size_t i = eventsBefore; i < page->sentScriptEvents().size(); ++i)
            events += (events.empty() ? "" : ",") + page->sentScriptEvents()[i].name;
        if (!events.empty()) seen += " events:" + events;
        if (page->titleLabel && !page->titleLabel->text().empty()) seen += " title:" + page->titleLabel->text();
        if (!page->getRightBarButtonItems().empty()) seen += " items:" + std::to_string(page->getRightBarButtonItems().size());
        if (page->customNavBar && page->customNavBar->isHidden()) seen += " bar hidden";
        // Another app the handler opened (a call, a vendor's pay or share app), by its scheme.
        for (size_t i = openedBefore; i < app->openedURLs().size(); ++i)
            seen += " opened:" + app->openedURLs()[i].substr(0, app->openedURLs()[i].find(':'));
        // What the page itself was asked to load (a call goes through it), and what the outside
        // SDKs were asked besides the statistics every screen sends.
        if (page->webView && page->webView->request() && page->webView->request()->URL &&
            page->webView->request()->URL->scheme() != "about")
            seen += " loads:" + page->webView->request()->URL->scheme();
        const auto& journal = SDKJournal::shared()->entries();
        for (size_t i = journalBefore; i < journal.size(); ++i)
            for (const char* asked : {"share.share", "wechat.", "alipay.", "unionpay.", "telephony."})
                if (journal[i].rfind(asked, 0) == 0) seen += " sdk:" + journal[i];
        return seen;
    };
    const auto run = [&](const char* type, const Json& payload, bool asNoOp) {
        auto page = pushBlankPage();
        EXPECT_TRUE(page && page->scriptBridge);
        if (!page || !page->scriptBridge) return std::string();
        if (asNoOp) {
            page->scriptBridge->unregisterHandler(type);
            page->scriptBridge->registerHandler(type, [](const Ref<UIWebView>&, const Json&) {});
        }
        openedBefore = app->openedURLs().size();
        journalBefore = SDKJournal::shared()->entries().size();
        const std::string untouched = observe(page, 0);
        const size_t before = page->sentScriptEvents().size();
        const Json message{{"type", type}, {"id", "1"}, {"payload", payload}};
        page->scriptBridge->offerNavigation(
            std::string(WebScriptBridge::kScheme) + "://event?" + HTTPPercentEscape(message.dump()), nullptr);
        advance(3);
        // A screen that waits for its reply comes once the reply is in.
        runUntil([&] { return observe(page, before) != untouched; }, asNoOp ? 1 : 3);
        std::string seen = observe(page, before);
        if (seen == untouched) seen = "unchanged";
        // What stands in front is answered as a person would: its close or cancel button.
        for (const char* close : {"关闭", "暂不设置", "取    消", "取消"})
            if (findViewByText(close) && tapText(close)) advance(3);
        // Screens pushed over the tab bar go too.
        auto root = delegate->mainNavgationController;
        if (auto top = root->topViewController(); top && top->presentedViewController())
            top->dismissViewControllerAnimated(false);
        root->popToRootViewControllerAnimated(false);
        backHome();
        if (delegate->mainController) delegate->mainController->setSelectedIndex(0);
        for (const auto& window : UIApplication::sharedApplication()->windows())
            if (window && window != UIApplication::sharedApplication()->keyWindow() && !window->isHidden())
                window->setHidden(true);
        while (!UIApplication::sharedApplication()->keyWindow()->subviews().empty() &&
               onTop(delegate).find('+') != std::string::npos)
            UIApplication::sharedApplication()->keyWindow()->subviews().back()->removeFromSuperview();
        advance(1);
        return seen;
    };
    std::ostringstream all;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const std::string seen = run(row.type, row.payload, false);
        all << "        {\"" << row.type << "\", ..., \"" << seen << "\"},\n";
        EXPECT_EQ(seen, row.leaves);
    }
    if (HasFailure()) std::cout << "what each handler left:\n" << all.str();
    // The same check over a handler made a no-op: the page stays as it was, which its row does not allow.
    EXPECT_EQ(run("toOrderList", Json{{"type", 1}}, true), "unchanged");
}

// The order page's two pop-up handlers open their own pop-ups: cancel asks why the order is
// cancelled, appeal why it is appealed.
TEST_F(ScreenCensusTest, ThePagesCancelAndAppealHandlersOpenTheirOwnPopUps) {
    launchLoggedIn();
    auto page = pushBlankPage();
    ASSERT_TRUE(page && page->scriptBridge);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"OrderControlCancel", "取消订单", "订单申诉"},
        {"OrderAppeal", "订单申诉", "取消订单"},
    };
    for (const auto& [type, shown, other] : cases) {
        SCOPED_TRACE(type);
        const Json message{{"type", type}, {"id", "1"}, {"payload", {{"purchase_id", "P1"}}}};
        page->scriptBridge->offerNavigation(
            std::string(WebScriptBridge::kScheme) + "://event?" + HTTPPercentEscape(message.dump()), nullptr);
        advance(3);  // its spring has come to rest
        auto title = findViewByText(shown);
        ASSERT_TRUE(title);
        EXPECT_FALSE(findViewByText(other));
        ASSERT_TRUE(tapText("关闭"));
        advance(3);
        EXPECT_FALSE(findViewByText(shown)) << "the pop-up's close button closes it";
    }
}

TEST_F(ScreenCensusTest, EveryInAppLinkOfTheSandboxDataNamesARouterAction) {
    std::set<std::string> actions;
    for (const auto& action : VXSURLScheme::actions()) actions.insert(action.name);
    // Any scheme on the router's host and action key, so that a link on another scheme is caught too.
    static const std::regex kLink(R"(([A-Za-z][A-Za-z0-9+.-]*)://o\.c\?(?:[^"'\s<>]*&)?a=([^&#"'\s<>]*))");
    const std::filesystem::path data = Settings::resourcesPath() + "/../sandbox/data";
    ASSERT_TRUE(std::filesystem::is_directory(data)) << data;
    size_t links = 0;
    std::vector<std::string> unknown;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        // The pattern runs on each link's own token only: on a whole file, a long run without a
        // delimiter (an inline picture) would make the matcher recurse past the stack.
        const auto delimiter = [](char c) {
            return c == '"' || c == '\'' || c == '<' || c == '>' || std::isspace((unsigned char)c);
        };
        for (size_t at = body.find("://o.c?"), end = 0; at != std::string::npos; at = body.find("://o.c?", end)) {
            size_t begin = at;
            end = at;
            while (begin > 0 && !delimiter(body[begin - 1])) --begin;
            while (end < body.size() && !delimiter(body[end])) ++end;
            const std::string token = body.substr(begin, end - begin);
            std::smatch m;
            if (!std::regex_search(token, m, kLink)) continue;
            ++links;
            if (m[1].str() == "diziruzeziv" && actions.count(m[2].str())) continue;
            unknown.push_back(entry.path().filename().string() + ": " + m.str());
        }
    }
    EXPECT_GT(links, 30u) << "the home data alone has more";
    std::ostringstream all;
    for (const auto& u : unknown) all << "\n  " << u;
    EXPECT_TRUE(unknown.empty()) << "links on another scheme or whose action the router does not have (the sandbox "
                                    "data must use the router's own action names):"
                                 << all.str();
}

TEST_F(ScreenCensusTest, TheLaunchConnectsThePageServicesAndHomeHooksThatHaveCode) {
    launchLoggedIn();
    auto s = WebPageServices::shareInstance();
    const std::pair<const char*, bool> slots[] = {
        {"shareMultContent", bool(s->shareMultContent)},
        {"shareContent", bool(s->shareContent)},
        {"createPayController", bool(s->createPayController)},
        {"payWithOrderId", bool(s->payWithOrderId)},
        {"toPayResult", bool(s->toPayResult)},
        {"createSetPwdController", bool(s->createSetPwdController)},
        {"anonymousAdvisoryService", bool(s->anonymousAdvisoryService)},
        {"showCancelOrderPopView", bool(s->showCancelOrderPopView)},
        {"saveCallNumber", bool(s->saveCallNumber)},
        {"setBPushTagsHook", bool(HomeViewController::setBPushTagsHook())},
        {"anonymousAdvisoryServiceHook", bool(HomeViewController::anonymousAdvisoryServiceHook())},
        {"customWaiterHook", bool(HomeViewController::customWaiterHook())},
        {"showConsultation", bool(s->showConsultation)},
    };
    for (const auto& [name, asExpected] : slots) EXPECT_TRUE(asExpected) << name;
}

}  // namespace
