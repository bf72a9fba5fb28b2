/*
 * Lets a router test send a link and read back, as text, which screen it asked for and with which
 * arguments. RouterTest installs the shell as the router's host and swaps the screen makers for
 * recorders before each test. A link sent through open() then ends in `made` for native screens,
 * in `webPages` for web pages, or in the shell's own records for logins and tab changes.
 * describeArg turns each argument into text, and recordTarget joins the parts with "|".
 */
#pragma once
// The router's test bench: a stand-in application shell (root navigation over a tab bar of
// four navigation controllers, the login requests it was asked for, the tabs it selected) and
// a recording maker for every screen the actions open, each call written as one line of text.

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "app/Base/UserDefaultTool.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "routing/VXSURLSchemeHost.h"
#include "platform/foundation/coding/Json.h"
#include "app/Base/Model/SubjectModel.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/testing/RecordingScreenMaker.h"

// Keeps real navigation and tab controllers, so pushes and selections take effect and can be
// inspected, while login requests are merely stored.
class TestShell : public VXSURLSchemeHost {
public:
    Ref<UITabBarController> tabs = make<UITabBarController>();
    std::vector<Ref<UINavigationController>> tabNavigations;
    Ref<UINavigationController> root;
    std::vector<std::function<void()>> logins;  // one per login screen asked for
    std::vector<long> selectedTabs;

    // Builds from the inside out: a titled screen in each navigation controller, those four in the
    // tab bar, and the tab bar as the bottom screen of the root navigation. The titles "tab 0" to
    // "tab 3" are what describeArg prints for these screens.
    TestShell() {
        std::vector<Ref<UIViewController>> controllers;
        for (int i = 0; i < 4; ++i) {
            auto screen = make<UIViewController>();
            screen->UIViewController::setTitle(fmt::format("tab {}", i));
            tabNavigations.push_back(make<UINavigationController>(screen));
            controllers.push_back(tabNavigations.back());
        }
        tabs->setViewControllers(controllers);
        tabs->setSelectedIndex(0);
        root = make<UINavigationController>(std::static_pointer_cast<UIViewController>(tabs));
    }
    // The block is kept and not run; a test calls it to play the part of a completed login.
    void gotoLoginView(std::function<void()> block) override { logins.push_back(std::move(block)); }
    Ref<UINavigationController> rootNavigationController() override { return root; }
    Ref<UITabBarController> rootTabBarController() override { return tabs; }
    // Records the index before selecting it, so repeated selections of one tab remain visible. The
    // cast to an unsigned type requires an index that is not negative.
    void selectTabBarIndex(long index) override {
        selectedTabs.push_back(index);
        tabs->setSelectedIndex(static_cast<size_t>(index));
    }
};

// One maker argument as text: none "-", texts as they stand, models and closures by what
// they hold.
inline std::string describeArg(const ScreenArgs::Text& v) { return v ? *v : "-"; }
// The numeric overloads match exact types. An int would convert equally well to unsigned long,
// long or bool and fail to compile as ambiguous, so a key with such an argument needs its own
// overload.
inline std::string describeArg(unsigned long v) { return std::to_string(v); }
inline std::string describeArg(long v) { return std::to_string(v); }
inline std::string describeArg(bool v) { return v ? "true" : "false"; }
inline std::string describeArg(const Json& v) { return v.dump(); }
// Subject 3 without a name reads "subject 3 -"; no subject at all reads "-".
inline std::string describeArg(const Ref<SubjectModel>& v) {
    return v ? fmt::format("subject {} {}", v->subject_id, v->name.value_or("-")) : "-";
}
inline std::string describeArg(const std::optional<std::pair<long, long>>& v) {
    return v ? fmt::format("{},{}", v->first, v->second) : "-";
}
// Closures cannot be compared, so the text tells only whether one was passed.
template <class... A> std::string describeArg(const std::function<void(A...)>& v) { return v ? "block" : "no block"; }
// Uses the same separator as the joined arguments, so this single argument fills two places in the
// line: "-|-" when both values are none.
inline std::string describeArg(const ScreenArgs::NewCommentProperties& v) {
    return fmt::format("{}|{}", describeArg(v.purchase_id), describeArg(v.serial_number));
}
inline std::string describeArg(const Ref<UIView>& v) { return v ? "view" : "-"; }
inline std::string describeArg(const Ref<UIViewController>& v) { return v ? v->title() : "-"; }

// Hides the argument types of a key behind plain closures, so that recorders for differently typed
// keys fit into one map.
struct RecordedTarget {
    std::function<size_t()> count;
    std::function<std::string()> lastCall;
    std::function<Ref<UIViewController>()> lastMade;
};

// Registers a recording maker for the target; its calls read back through `into[name]`.
template <class... Args> void recordTarget(const ScreenKey<Args...>& target, std::map<std::string, RecordedTarget>& into) {
    // Shared by the three closures below, which keep the recorder alive after this function
    // returns, for as long as the map entry exists.
    auto recorder = std::make_shared<RecordingScreenMaker<Args...>>(target);
    into[target.name] = RecordedTarget{
        [recorder] { return recorder->calls().size(); },
        [recorder] {
            // Sets a target that was not called apart from one called without arguments, which
            // gives an empty line.
            if (recorder->calls().empty()) return std::string("(none)");
            return std::apply(
                [](const auto&... args) {
                    // The braces guarantee that the arguments are described from left to right, in
                    // the key's order. Overloads for standard or built-in types must be declared
                    // above this template, or the call will not find them.
                    std::vector<std::string> parts{describeArg(args)...};
                    return fmt::format("{}", fmt::join(parts, "|"));
                },
                recorder->calls().back());
        },
        [recorder]() -> Ref<UIViewController> { return recorder->made().empty() ? nullptr : recorder->made().back(); },
    };
}

class RouterTest : public UIKitTest {
protected:
    // The shell has to exist before its root can be shown and before the router receives it as
    // host. A screen key that a new action opens needs a recorder here as well, or screensMade()
    // will not count it.
    void SetUp() override {
        UIKitTest::SetUp();
        shell = std::make_shared<TestShell>();
        showWindow(shell->root);
        VXSURLScheme::setHost(shell);
        recordTarget(kOnlineWebViewController, made);
        recordTarget(kAnswerDetailWebViewController, made);
        recordTarget(kNewsDetailViewController, made);
        recordTarget(kMyOrdersViewController, made);
        recordTarget(kMyScheduleViewController, made);
        recordTarget(kSysScheduleContentView, made);
        recordTarget(kNewCommentViewController, made);
        recordTarget(kTeacherCommentListViewController, made);
        recordTarget(kChatViewController, made);
        recordTarget(kThreeSideCallViewController, made);
        recordTarget(kMessageTableViewController, made);
        recordTarget(kMyTeacherDetailViewController, made);
        recordTarget(kTeacherDetailsAViewController, made);
        recordTarget(kCourseDetailsViewController, made);
        recordTarget(kSearchViewController, made);
        recordTarget(kRecommendTeacherViewController, made);
        recordTarget(kFindTeacherListViewController, made);
        recordTarget(kLookingForTeacherViewController, made);
        recordTarget(kApplicantTeacherViewController, made);
        recordTarget(kNearTeacherViewController, made);
        recordTarget(kMyAccountViewController, made);
        recordTarget(kMyCouponViewController, made);
        recordTarget(kMyCreditViewController, made);
        recordTarget(kPreferSubjectViewController, made);
        recordTarget(kPreferCourseViewController, made);
        recordTarget(kNewsViewController, made);
        recordTarget(kAskQuestionViewController, made);
        recordTarget(kBellVideoCoursesViewController, made);
        recordTarget(kQVLTodayLiveViewController, made);
        recordTarget(kVXLiveHallViewController, made);
        recordTarget(kVideoCourseViewController, made);
        recordTarget(kQVLVideoChannelViewController, made);
        recordTarget(kQVLHotVideoCourseViewController, made);
        // Web pages are real pages, so the router can hand them back.
        kBaseWebViewController.registerMaker([this](const ScreenArgs::Text& url, const ScreenArgs::Text& name, bool hideTitle) {
            // An absent name reads "-", as in "url|-|false". The name and the title flag are
            // recorded here but not passed on; the page receives just the url.
            webPages.push_back(fmt::format("{}|{}|{}", describeArg(url), describeArg(name), describeArg(hideTitle)));
            auto page = make<BaseWebViewController>();
            page->setUrl(url);
            return std::static_pointer_cast<UIViewController>(page);
        });
    }
    // Drops the fixture's hold on the shell and its controllers before the base class takes the UI
    // environment down.
    void TearDown() override {
        shell.reset();
        UIKitTest::TearDown();
    }

    // Differs from the anonymous variant below in the flag, the second value and the user JSON, so
    // tests can check both sides of a login condition.
    void signIn() { UserDefaultTool::shareInstance()->fillInfoToken("tok", "im", false, Json{{"number", "9"}}); }
    void signOutToAnonymousToken() { UserDefaultTool::shareInstance()->fillInfoToken("anon", std::nullopt, true, Json()); }
    // Runs the loop until idle before returning, so that work the router queued is already visible
    // in the records.
    Ref<BaseWebViewController> open(const Ref<NSObject>& target, const std::string& link) {
        auto page = VXSURLScheme::sendTotarget_handleWithUrl(target, link);
        runUntilIdle();
        return page;
    }
    // Sums web pages and recorded native screens; an unchanged total shows that a link opened none
    // of them.
    size_t screensMade() const {
        size_t n = webPages.size();
        for (const auto& [name, target] : made) n += target.count();
        return n;
    }
    // The first screen of the home tab: the target screens hand in.
    Ref<UIViewController> homeScreen() const { return shell->tabNavigations[0]->viewControllers().front(); }

    std::shared_ptr<TestShell> shell;
    // Keyed by the target's name. Looking up an unknown name with [] inserts an entry with empty
    // closures, which throw when called, also from screensMade(); at() reports the wrong name
    // directly.
    std::map<std::string, RecordedTarget> made;
    std::vector<std::string> webPages;  // url|name|hideBackgroundTitle of each web page made
};
