/*
 * Drives both onboarding screens through taps and scrolls against a sandbox server, and checks
 * layout, requests, analytics events and the "shown" flag. The fixture installs an application
 * delegate with real root tabs, since a sent choice has to reach the home page in the first tab.
 * Two clocks are at work: server replies arrive in real time and are awaited with runUntil, while
 * animations move only when a test calls advance. A test therefore first waits for a reply and
 * then advances past the animation it sets off. The second fixture reuses the first for the screen
 * built from packaged lists.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppDelegate/AppDelegate.h"
#include "app/Prefer/PreferIntroductionViewController.h"
#include "app/Prefer/PreferScreens.h"
#include "app/Prefer/personalCustomizationViewController.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "home/HomeViewController.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/render/ViewRenderer.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

// Repeated here because the controller keeps its own constant in an unnamed namespace; the two
// strings must stay equal.
constexpr const char* kShownKey = "HasShowPreferIntroduction";

// The picker over the root tab controller of an application delegate (not launched: only its
// tabs are set up), against the sandbox's interest lists: for "初中生" eight school subjects,
// 语文 101, 数学 102 … 化学 105 "common", then 钢琴 106 … 编程 108 "more".
class PickerTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be asked for before going on.
        if (HasFatalFailure()) return;
        onWiFi();
        delegate = make<AppDelegate>();
        // The code under test finds the tabs through the shared application delegate, so the
        // fixture's own one takes that place.
        UIApplication::sharedApplication()->adoptDelegate(delegate);
    }
    void releaseScreens() override {
        picker.reset();
        delegate.reset();
    }
    // Call this before making a screen: the layout is worked out from the screen's size when the
    // view loads.
    static void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    // The root tabs with the home page first, in a shown window.
    void showTabs() {
        home = make<HomeViewController>();
        delegate->mainController = make<MainTabBarViewController>();
        delegate->mainController->setViewControllers(
            {make<BaseNavigationController>(home), make<BaseNavigationController>(make<BaseViewController>())});
        showWindow(delegate->mainController);
        // The home page's own first load ends by clearing its reload mark: let it end before a
        // choice sets the mark, or a slow reply would clear it again.
        ASSERT_TRUE(runUntil([&] { return !home->op; }));
    }
    // Type 0 presented, its lists loaded and the intro played.
    void presentOnboarding() {
        showTabs();
        picker = make<personalCustomizationViewController>();
        delegate->mainController->presentViewController(picker, true, nullptr);
        waitForListsAndIntro();
    }
    void waitForListsAndIntro() {
        // Exactly one list request is expected, so a test that opens the picker repeatedly must
        // clear the recorded requests before each round.
        ASSERT_TRUE(runUntil([&] { return server.requests("/boot/getprefer").size() == 1; }));
        // The lists have arrived or the failure toast is up. The result is not asserted; each test
        // checks for itself which of the two it got.
        runUntil([&] { return !picker->customView->dataDict.empty() || findViewByText("无网络", picker->view()); }, 5);
        // Start delay 0.4, intro delay 0.4 and intro 0.6, plus 0.05 to spare: 1.45 seconds on the
        // test clock.
        advance(personalCustomizationViewController::kStartDelay + customizationView::kIntroDelay +
                customizationView::kIntroDuration + 0.05);
    }
    // Searches inside the picker view only. The screen's own buttons use tags 100 to 102 as well,
    // the same as the circles' labels, so a search from the root view would be ambiguous.
    Ref<UIView> tagged(long tag) const { return picker->customView->viewWithTag(tag); }
    // Taps the view and lets its 0.4 s step (and a subject ring's 0.4 s delay) finish.
    void tapAndSettle(long tag) {
        auto v = tagged(tag);
        ASSERT_TRUE(v) << "no view tagged " << tag;
        // tap returns the view that took the touch, so a bubble that is covered or disabled fails
        // here and not in some later check.
        ASSERT_EQ(tap(v), v) << "tag " << tag << " took no touch";
        advance(0.85);
    }
    void tapScreenButton(const Ref<UIButton>& b) {
        ASSERT_EQ(tap(b), b);
        // Just past the 0.4 second fade between steps.
        advance(0.45);
    }
    SandboxRequest sentChoice() {
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. On a
        // timeout the caller gets an empty request, and its field checks then fail.
        EXPECT_TRUE(runUntil([&] { return !server.requests("/boot/setprefer").empty(); }));
        auto all = server.requests("/boot/setprefer");
        return all.empty() ? SandboxRequest{} : all.back();
    }
    // Tells a field that was left out from one sent with an empty value.
    static bool hasField(const SandboxRequest& r, const std::string& name) {
        for (const auto& [k, v] : r.fields)
            if (k == name) return true;
        return false;
    }
    static size_t events(const std::string& id, const std::string& label) {
        size_t n = 0;
        // The comparison is evaluated before +=, so each event matching in both id and label adds
        // 1.
        for (const auto& e : AnalyticsSDK::shared()->events()) n += e.eventId == id && e.label == label;
        return n;
    }
    // A missing view, a view that is no button and a button without a title all give an empty
    // string.
    static std::string title(const Ref<UIView>& v) {
        auto b = std::dynamic_pointer_cast<UIButton>(v);
        return b ? b->titleForState(UIControlStateNormal).value_or("") : "";
    }
    std::vector<std::string> subjectTitles() const {
        std::vector<std::string> out;
        for (auto& b : picker->customView->subjectButtons()) out.push_back(title(b));
        return out;
    }
    // The reply arrives in real time, the closing animation runs on the test clock.
    bool settlesUntil(const std::function<bool()>& done) {
        return runUntil([&] {
            advance(0.1);
            return done();
        });
    }
    bool presented() const { return delegate->mainController->presentedViewController() != nullptr; }

    Ref<AppDelegate> delegate;
    Ref<HomeViewController> home;
    Ref<personalCustomizationViewController> picker;
};

// The diagonal places on the ring involve the square root of 2, so centres are compared with a
// tolerance and not exactly.
bool near(CGPoint a, CGPoint b) { return std::abs(a.x - b.x) < 0.01 && std::abs(a.y - b.y) < 0.01; }

TEST_F(PickerTest, EveryScreenClassPlacesHeadingButtonsCirclesAndSubjectRingByItsTable) {
    struct Case {
        const char* profile;
        CGFloat headingY, okY;
        CGRect skip;
        CGFloat rowTop;
        CGPoint centre;
        CGFloat side, radius;
    };
    // Heights count from the bottom: on the 667-high screen the OK button is at 667 - 110 = 557
    // and skip at 667 - 50 = 617. The 480-high screen uses 90 and 30, which gives 390 and 450.
    // Skip's left edge is the width less 80.
    const Case cases[] = {
        {"320x480@2", 50, 390, {240, 450, 60, 20}, 184, {160, 240}, 55, 100},
        {"320x568@2", 110, 458, {240, 518, 60, 20}, 244, {160, 304}, 55, 100},
        {"375x667@2", 110, 557, {295, 617, 60, 20}, 284, {187.5, 353.5}, 55, 100},
        {"414x736@3", 110, 626, {334, 686, 60, 20}, 284, {207, 388}, 65, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        useScreen(c.profile);
        // Without this the second round would find two list requests and the wait for exactly one
        // would fail.
        server.clearRequests();
        presentOnboarding();
        const CGFloat w = UIScreen::mainScreen()->bounds().size.width;
        EXPECT_EQ(picker->titleLable->frame(), (CGRect{0, c.headingY, w, 20}));
        EXPECT_EQ(picker->subTitleLable->frame(), (CGRect{0, c.headingY + 30, w, 13}));
        EXPECT_EQ(picker->okBtn->frame(), (CGRect{15, c.okY, w - 30, 44}));
        EXPECT_EQ(picker->passBtn->frame(), c.skip);
        EXPECT_EQ(picker->backBtn->frame(), (CGRect{20, c.skip.origin.y, 60, 20}));
        for (long i = 0; i < 3; ++i) {
            auto circle = tagged(10 + i);
            ASSERT_TRUE(circle);
            // Three circles of 80 with gaps of 20 fill 280 points, centred: on a 320-wide screen
            // they start at 20, 120 and 220.
            EXPECT_EQ(circle->frame(), (CGRect{w / 2 - 140 + 100 * static_cast<CGFloat>(i), c.rowTop, 80, 80}));
            EXPECT_EQ(circle->alpha(), 1);
            // Icon and label frames are in the circle's own coordinates, each centred in its 80
            // points: 20 + 40 + 20 and 15 + 50 + 15.
            EXPECT_EQ(tagged(200 + i)->frame(), (CGRect{20, 10, 40, 40}));
            EXPECT_EQ(tagged(100 + i)->frame(), (CGRect{15, 50, 50, 20}));
        }
        // The drawing: the student circle is filled blue, white around it.
        auto shot = ViewRenderer::renderView(picker->view(), 1);
        CGFloat r, g, b, a;
        UIColor_VXCommon::vx_blue()->getRed(&r, &g, &b, &a);
        // Packs the colour as opaque alpha, red, green, blue, the layout in which the rendered
        // pixels are compared.
        const uint32_t blue = 0xFF000000u | static_cast<uint32_t>(std::lround(r * 255)) << 16 |
                              static_cast<uint32_t>(std::lround(g * 255)) << 8 | static_cast<uint32_t>(std::lround(b * 255));
        // The circle's centre is at w / 2 - 100. A point 30 to its left is inside the radius of 40
        // but clear of the icon, which begins 20 from the centre. The render scale is 1, so points
        // are pixels.
        const CGPoint studentInside{w / 2 - 100 - 30, c.rowTop + 40};
        EXPECT_EQ(shot->pixelAt(static_cast<int>(studentInside.x), static_cast<int>(studentInside.y)), blue);
        // Three points in from the frame's corner is about 52 from the centre (37 across, 37
        // down), well outside the radius of 40.
        EXPECT_EQ(shot->pixelAt(static_cast<int>(w / 2 - 140 + 3), static_cast<int>(c.rowTop + 3)), 0xFFFFFFFFu)
            << "the circle's square corner stays white";

        tapAndSettle(10);
        tapAndSettle(13);  // 初中生
        EXPECT_TRUE(near(tagged(13)->center(), c.centre));
        ASSERT_EQ(picker->customView->subjectButtons().size(), 8u);
        const CGFloat d = c.radius / std::sqrt(2.0);
        // Offsets from the ring's centre, with y growing downwards: the slots start at the left
        // and run by the bottom, the right and the top. With radius 100 the diagonal offset d is
        // about 70.7.
        const CGPoint slots[8] = {{-c.radius, 0}, {-d, d}, {0, c.radius},  {d, d},
                                  {c.radius, 0},  {d, -d}, {0, -c.radius}, {-d, -d}};
        for (size_t n = 0; n < 8; ++n) {
            auto bubble = picker->customView->subjectButtons()[n];
            EXPECT_EQ(bubble->frame().size, (CGSize{c.side, c.side}));
            EXPECT_EQ(bubble->layer()->cornerRadius, c.side / 2);
            EXPECT_TRUE(near(bubble->center(), {c.centre.x + slots[n].x, c.centre.y + slots[n].y})) << "slot " << n;
            EXPECT_EQ(bubble->alpha(), 1);
        }
        // Takes the picker down so that the next profile builds a new one on its own screen size.
        picker->dismissViewControllerAnimated(false);
        advance(0.5);
    }
}

TEST_F(PickerTest, OnboardingGroupsOpenAndCloseThenChosenSubjectsAreSentOnceAndThePickerLeaves) {
    presentOnboarding();
    auto student = std::dynamic_pointer_cast<UIButton>(tagged(10));
    auto worker = tagged(11), parent = tagged(12);
    ASSERT_TRUE(student);
    // The resting centres, taken before any tap. Every later position is given relative to these
    // and not to where a circle has moved.
    const CGPoint s = student->center(), w = worker->center(), p = parent->center();

    tapAndSettle(10);
    EXPECT_TRUE(student->isSelected());
    EXPECT_FLOAT_EQ(worker->alpha(), 0.4);
    EXPECT_FLOAT_EQ(parent->alpha(), 0.4);
    // The other two circles dim and make way for the bubbles; how far each moves depends on which
    // group is open.
    EXPECT_TRUE(near(worker->center(), {w.x - 10, w.y + 70}));
    EXPECT_TRUE(near(parent->center(), {p.x - 20, p.y + 50}));
    EXPECT_EQ(title(tagged(13)), "初中生");
    EXPECT_TRUE(near(tagged(13)->center(), {s.x + 55, s.y - 62}));
    // The middle bubble takes its x from the worker circle and its y from the student circle; at
    // rest all circles share one row, so the y is the same.
    EXPECT_TRUE(near(tagged(14)->center(), {w.x + 20, s.y - 15}));
    EXPECT_TRUE(near(tagged(15)->center(), {p.x - 10, s.y - 62}));

    // The parent group replaces it: the student group goes, the circles make way the other way.
    tapAndSettle(12);
    // Only one group is open at a time: opening another removes the first one's bubbles and its
    // circle's selection.
    EXPECT_FALSE(tagged(13));
    EXPECT_FALSE(student->isSelected());
    EXPECT_TRUE(near(student->center(), {s.x + 25, s.y + 50}));
    EXPECT_TRUE(near(worker->center(), {w.x + 15, w.y + 70}));
    EXPECT_EQ(title(tagged(18)), "学前");
    EXPECT_TRUE(near(tagged(20)->center(), {p.x - 45, p.y - 70}));
    // Tapped again, it closes and every circle is back in its row.
    tapAndSettle(12);
    for (long tag : {18, 19, 20}) EXPECT_FALSE(tagged(tag));
    EXPECT_TRUE(near(student->center(), s));
    EXPECT_TRUE(near(worker->center(), w));
    EXPECT_EQ(student->alpha(), 1);
    // Closing the group leaves its identity in the picker's record. Choosing the student circle
    // next replaces it, as the role sent at the end shows.
    EXPECT_EQ(picker->customView->sendDict.value("mainName", ""), "家长");
    EXPECT_EQ(picker->passBtn->alpha(), 1);
    EXPECT_EQ(picker->okBtn->alpha(), 0);

    tapAndSettle(10);
    tapAndSettle(13);
    EXPECT_EQ(picker->titleLable->text(), "选择您的兴趣标签");
    EXPECT_EQ(picker->subTitleLable->text(), "兴趣标签选的越多，推荐越准确");
    EXPECT_EQ(picker->passBtn->alpha(), 0);
    EXPECT_EQ(picker->backBtn->alpha(), 1);
    EXPECT_EQ(picker->okBtn->alpha(), 1);
    // Of the identity step's views, tags 10 to 20, only the chosen bubble is left, as the middle
    // of the ring.
    for (long tag = 10; tag <= 20; ++tag) EXPECT_EQ(tagged(tag) != nullptr, tag == 13) << tag;
    EXPECT_FALSE(tagged(13)->userInteractionEnabled) << "a sub-identity is chosen once";
    EXPECT_EQ(subjectTitles(), (std::vector<std::string>{"语文", "数学", "英语", "物理", "化学", "钢琴", "书法", "编程"}));
    // This key keeps the record from being a bare main and sub name, which the screen would send
    // at once without waiting for subjects.
    EXPECT_EQ(picker->dataDict.value("isGetPrefer", ""), "1");
    EXPECT_TRUE(picker->okBtn->titleColorForState(UIControlStateNormal)->isEqual(UIColor_VXCommon::vx_grey_300()));

    tapAndSettle(21);  // 语文
    // Subject tags start at 21, so 26 is the sixth subject, id 106.
    tapAndSettle(26);  // 钢琴, a "more" subject
    tapAndSettle(22);  // 数学 on and off again
    tapAndSettle(22);
    auto chinese = std::dynamic_pointer_cast<UIButton>(tagged(21));
    EXPECT_TRUE(chinese->isSelected());
    EXPECT_TRUE(chinese->layer()->borderColor->isEqual(UIColor_VXCommon::vx_blue()));
    EXPECT_TRUE(tagged(22)->layer()->borderColor->isEqual(UIColor_VXCommon::vx_grey_300()));
    // The subject tapped twice is out of the record again; the two that remain turn the OK button
    // orange.
    ASSERT_EQ(picker->dataDict["subBtnArray"].size(), 2u);
    EXPECT_TRUE(picker->okBtn->titleColorForState(UIControlStateNormal)->isEqual(UIColor_VXCommon::vx_orange_300()));

    // The reload must come from this choice, so the mark has to be clear and the loads so far
    // counted before OK is tapped.
    ASSERT_FALSE(home->needRefresh());
    const size_t homeLoads = server.requests("/student_center/index4").size();
    tapScreenButton(picker->okBtn);
    auto sent = sentChoice();
    EXPECT_EQ(sent.field("user_role"), "学生-初中生");
    EXPECT_EQ(sent.field("common"), "101");
    EXPECT_EQ(sent.field("more"), "106");
    // The flag is set in the reply's handler. Once it is there, the dismissal has begun and only
    // the test clock has to move.
    ASSERT_TRUE(runUntil([&] { return NSUserDefaults::standardUserDefaults()->boolForKey(kShownKey); }));
    advance(0.5);
    EXPECT_FALSE(presented());
    // The mark is read when the home page shows again; on a busy machine that reload may
    // already have cleared it, so the reload itself is what is checked.
    EXPECT_TRUE(runUntil([&] { return server.requests("/student_center/index4").size() > homeLoads; }));
    EXPECT_EQ(server.requests("/boot/setprefer").size(), 1u);
    EXPECT_EQ(events("guideInterestShowAndPass", "身份引导页展示"), 1u);
    EXPECT_EQ(events("guideInterestShowAndPass", "进入Quorvel"), 1u);
    EXPECT_EQ(events("guideInterestIdentitySelect", "学生-初中生"), 1u);
    EXPECT_EQ(events("guideInterestAnimClick", "学生-初中生-语文"), 1u);
    EXPECT_EQ(events("guideInterestAnimClick", "学生-初中生-钢琴"), 1u);
}

// Lists of the server: twelve for 初中生 (long names, a subject of neither kind), three for
// 高中生, none for 大学生, and a key the picker does not know.
constexpr const char* kOddLists = R"({"code":1,"message":"","result":{"user_role_prefer":{
  "junior":[{"id":"1","name":"英语口语","type":"common"},{"id":"2","name":"奥数班","type":"common"},
            {"id":"3","name":"数学","type":"other"},{"id":4,"name":"书法","type":"more"},
            {"id":"5","name":"a"},{"id":"6","name":"b"},{"id":"7","name":"c"},{"id":"8","name":"d"},
            {"id":"9","name":"e"},{"id":"10","name":"f"},{"id":"11","name":"g"},{"id":"12","name":"h"}],
  "senior":[{"id":"21","name":"物理","type":"common"},{"id":"22","name":"化学","type":"common"},
            {"id":"23","name":"生物","type":"common"}],
  "teacher":[{"id":"99","name":"教案","type":"common"}]}}})";

TEST_F(PickerTest, SubjectRingsFollowTheListsAndOnlyCommonAndMoreIdsAreSent) {
    // The route has to be in place before the picker is presented, since its view asks for the
    // lists as it loads.
    server.routeJSON("POST", "/boot/getprefer", kOddLists);
    presentOnboarding();
    EXPECT_EQ(picker->customView->dataDict.size(), 2u) << "only the eight known keys, under their labels";
    EXPECT_TRUE(picker->customView->dataDict.contains("初中生"));

    tapAndSettle(10);
    tapAndSettle(14);  // 高中生: three subjects on the first three slots
    ASSERT_EQ(picker->customView->subjectButtons().size(), 3u);
    for (size_t n = 0; n < 3; ++n)
        EXPECT_TRUE(near(picker->customView->subjectButtons()[n]->center(), picker->customView->subjectSlot(n)));

    // Back to the identity step: the ring and the chosen bubble fade out, the intro plays again.
    tapScreenButton(picker->backBtn);
    EXPECT_EQ(picker->titleLable->text(), "选择您的身份");
    EXPECT_EQ(picker->passBtn->alpha(), 1);
    EXPECT_EQ(picker->backBtn->alpha(), 0);
    // With the 0.45 already spent in the tap this makes 1.55 seconds, more than a 0.4 step
    // followed by the intro's 0.4 delay and 0.6 run.
    advance(1.1);
    // Checks all eight possible slots, not just the three that were filled.
    for (long tag = 21; tag <= 28; ++tag) EXPECT_FALSE(tagged(tag));
    EXPECT_FALSE(tagged(14));
    ASSERT_TRUE(tagged(10));
    EXPECT_EQ(tagged(10)->frame().size.width, 80);

    // 大学生 has no list: the failure line, no ring.
    tapAndSettle(10);
    tapAndSettle(15);
    ASSERT_TRUE(tagged(1000));
    // The cast is by reference, so a view with this tag that is no label throws and fails the
    // test.
    EXPECT_EQ(dynamic_cast<UILabel&>(*tagged(1000)).text(), "网络连接失败，建议直接进入Quorvel");
    EXPECT_TRUE(picker->customView->subjectButtons().empty());
    tapScreenButton(picker->backBtn);
    // Stepping back has to clear the failure line too, or it would stay over the identity circles.
    EXPECT_FALSE(tagged(1000));
    advance(1.1);

    // 初中生: the first eight of twelve; long names break after two characters.
    tapAndSettle(10);
    tapAndSettle(13);
    EXPECT_EQ(subjectTitles(), (std::vector<std::string>{"英语\n口语", "奥数班", "数学", "书法", "a", "b", "c", "d"}));
    // One subject for each case: id 1 is "common", id 3 has an unknown kind, id 4 is a number of
    // kind "more", and id 5 has no kind. Only 1 and 4 may reach the server.
    for (long tag : {21, 23, 24, 25}) tapAndSettle(tag);
    tapScreenButton(picker->okBtn);
    auto sent = sentChoice();
    EXPECT_EQ(sent.field("user_role"), "学生-初中生");
    EXPECT_EQ(sent.field("common"), "1") << "数学 is of neither kind; \"a\" has no kind";
    EXPECT_EQ(sent.field("more"), "4");
}

TEST_F(PickerTest, WithoutListsTheToastAndTheFailureLineShowAndOkSendsNoHalfRole) {
    // Both calls fail here: the first leaves the picker without lists, the second shows what a
    // failed send does to the screen.
    server.route("POST", "/boot/getprefer", [](const SandboxRequest&) { return SandboxReply::json("{}", 500); });
    server.route("POST", "/boot/setprefer", [](const SandboxRequest&) { return SandboxReply::json("{}", 500); });
    presentOnboarding();
    EXPECT_TRUE(picker->customView->dataDict.empty());
    EXPECT_TRUE(findViewByText("无网络", picker->view()));
    // The toast is shown for 2.0 seconds, so the taps below wait 2.1.
    advance(2.1);  // the toast holds the touches while it shows

    tapAndSettle(11);
    tapAndSettle(16);  // 男
    EXPECT_TRUE(tagged(1000));
    EXPECT_FALSE(tagged(16)) << "with no lists the chosen bubble goes";
    // OK is offered even without subjects, so the user can still leave from this step.
    EXPECT_EQ(picker->okBtn->alpha(), 1);
    tapScreenButton(picker->okBtn);
    auto sent = sentChoice();
    EXPECT_FALSE(hasField(sent, "user_role")) << "the screen never learnt the identity";
    EXPECT_FALSE(hasField(sent, "common"));
    // The failed reply comes in real time and the dismissal runs on the test clock, so both have
    // to move together.
    EXPECT_TRUE(settlesUntil([&] { return !presented(); })) << "a failed send still closes";
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults()->boolForKey(kShownKey)) << "so it is offered again";
}

TEST_F(PickerTest, SkipClosesAndMarksTheOnboardingAsShown) {
    presentOnboarding();
    tapScreenButton(picker->passBtn);
    // Needs no wait: skipping sets the flag within the tap itself, without asking the server.
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->boolForKey(kShownKey));
    advance(0.5);
    EXPECT_FALSE(presented());
    EXPECT_EQ(events("guideInterestShowAndPass", "跳过身份引导页"), 1u);
    EXPECT_TRUE(server.requests("/boot/setprefer").empty());
}

TEST_F(PickerTest, IdentityChangeSendsTheRoleAtOnceAndPopsOnAnyOutcome) {
    // Status 200 with code 0 and status 500 stand for the two handlers; the screen must pop after
    // either.
    for (int status : {200, 500}) {
        SCOPED_TRACE(status);
        // The second round needs this twice: the list wait expects one request, and sentChoice
        // would otherwise return the first round's request at once.
        server.clearRequests();
        server.route("POST", "/boot/setprefer", [status](const SandboxRequest&) {
            return SandboxReply::json(R"({"code":0,"message":"","result":{}})", status);
        });
        auto nav = make<BaseNavigationController>(make<BaseViewController>());
        showWindow(nav);
        picker = make<personalCustomizationViewController>();
        // The type must be set before the push, because the view reads it while loading to choose
        // its buttons.
        picker->type = 1;
        nav->pushViewController(picker, false);
        layout();
        waitForListsAndIntro();
        EXPECT_EQ(picker->backBtn->frame(), (CGRect{20, 35, 40, 20}));
        EXPECT_EQ(picker->backBtn->alpha(), 1);
        EXPECT_EQ(picker->passBtn->alpha(), 0);
        EXPECT_FALSE(picker->customView->isCanReloadSubBtn);

        tapAndSettle(11);
        tapAndSettle(16);  // 男
        EXPECT_TRUE(tagged(17)) << "nothing else changes on screen";
        // OK belongs to the subject step, which an identity change does not reach; the role is
        // sent without it.
        EXPECT_EQ(picker->okBtn->alpha(), 0);
        auto sent = sentChoice();
        EXPECT_EQ(sent.field("user_role"), "上班族-男");
        EXPECT_FALSE(hasField(sent, "common"));
        EXPECT_FALSE(hasField(sent, "more"));
        EXPECT_TRUE(settlesUntil([&] { return nav->topViewController() != picker; }));
        // The flag belongs to the onboarding alone, so changing the identity leaves it unset
        // whatever the reply.
        EXPECT_FALSE(NSUserDefaults::standardUserDefaults()->boolForKey(kShownKey));
    }
}

}  // namespace

namespace {

// The packaged-list onboarding: four categories of the application's "Perfers" list, presented
// over the root tabs.
class PreferIntroTest : public PickerTest {
protected:
    void present() {
        showTabs();
        // Has to run before the key is used below, which can only make a screen that has been
        // registered.
        registerPreferScreens();  // made as a caller would, through its key
        intro = kPreferIntroductionViewController.makeAs<PreferIntroductionViewController>();
        ASSERT_TRUE(intro);
        delegate->mainController->presentViewController(intro, true, nullptr);
        advance(0.6);
    }
    // Takes a position in pages: 1.5 lies halfway between the second and the third page.
    void scrollTo(CGFloat pages) { intro->scrollView->setContentOffset({pages * intro->pageWidth(), 0}); }
    Ref<PreferIntroductionViewController> intro;
};

TEST_F(PreferIntroTest, PagesSitOnTheScreenRatioAndTheSecondCategoryShowsFirst) {
    struct Case {
        const char* profile;
        // The layout's scale, the screen width over 320: 375 / 320 is about 1.17. The 480-high
        // screen differs from the 568-high one only in its gap.
        CGFloat k;
        CGFloat scrollGap;  // between the strip and the pages
    };
    for (const Case& c : {Case{"375x667@2", 375.0 / 320, 40}, Case{"320x480@2", 1, 30}, Case{"320x568@2", 1, 40}}) {
        SCOPED_TRACE(c.profile);
        useScreen(c.profile);
        present();
        const CGSize screen = UIScreen::mainScreen()->bounds().size;
        const CGFloat k = c.k, w = screen.width, h = screen.height;
        ASSERT_EQ(intro->perfers.size(), 4u);
        ASSERT_EQ(intro->pageViews.size(), 4u);
        ASSERT_EQ(intro->selectPreferTabView->items().size(), 4u);
        EXPECT_EQ(intro->selectPreferTabView->items()[0]->title, "中小学辅导");
        EXPECT_TRUE(intro->selectPreferTabView->items()[1]->titleColor->isEqual(UIColor_VXCommon::vx_blue()));
        // With k = 1 this is 50 + 20 + 13 + 20 + 20 = 123, so the strip ends at 148 and the pages
        // begin at 188, or at 178 on the 480-high screen.
        const CGFloat stripTop = 50 * k + 20 + 13 * k + 20 + 20 * k;
        EXPECT_EQ(intro->selectPreferTabView->frame(), (CGRect{(w - 275) / 2, stripTop, 275, 25}));
        const CGFloat stripBottom = stripTop + 25;
        EXPECT_EQ(intro->scrollView->frame(), (CGRect{0, stripBottom + c.scrollGap * k, w, h - (stripBottom + 20) - 64}));
        EXPECT_DOUBLE_EQ(intro->pageWidth(), 216 * k);
        // Pages are 258k wide but stand only 216k apart, so neighbours overlap by 42k. On a
        // 320-wide screen the third page starts at 432 + 31 = 463.
        EXPECT_EQ(intro->pageViews[2]->frame(), (CGRect{216 * k * 2 + (w - 258 * k) / 2, 0, 258 * k, 250 * k}));
        // Less the screen width this lets the offset go up to 864k + 43k - 258k = 649k, just
        // enough for the last page's resting place at 3 x 216k = 648k.
        EXPECT_DOUBLE_EQ(intro->scrollView->contentSize().width, 216 * k * 4 + 43 * k + (w - 258 * k));
        EXPECT_EQ(intro->okBtn->frame(), (CGRect{15, h - 63, w - 30, 44}));
        EXPECT_EQ(intro->pageViews[1]->btns.size(), 7u);

        EXPECT_EQ(intro->selectPreferTabView->selectedIndex(), 1u);
        // The second category is shown by an offset of one page width, not of the scroll view's
        // own width.
        EXPECT_DOUBLE_EQ(intro->scrollView->contentOffset().x, intro->pageWidth());
        EXPECT_EQ(intro->pageViews[1]->alpha(), 1);
        EXPECT_TRUE(intro->pageViews[1]->userInteractionEnabled);
        EXPECT_FALSE(intro->pageViews[0]->userInteractionEnabled);
        intro->dismissViewControllerAnimated(false);
        advance(0.5);
    }
}

TEST_F(PreferIntroTest, TheOffsetPicksTabsBlendsNeighboursAndDimsPagesByDistance) {
    present();
    auto tabs = intro->selectPreferTabView;
    scrollTo(1.95);
    // A tab is chosen shortly before its page arrives: 0.05 short of page 2 already counts as page
    // 2, and 0.05 past page 1 still counts as page 1.
    EXPECT_EQ(tabs->selectedIndex(), 2u);
    scrollTo(1.05);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_TRUE(intro->pageViews[1]->userInteractionEnabled);

    scrollTo(1.5);
    EXPECT_EQ(tabs->selectedIndex(), 1u) << "in between, no tab is chosen";
    EXPECT_DOUBLE_EQ(tabs->btns[1]->alpha(), tabs->btns[2]->alpha()) << "both weighed 0.5";
    // Halfway, each of the two tabs gets half of the range between dimmed and full.
    EXPECT_DOUBLE_EQ(tabs->btns[2]->alpha(), SelectPreferTabView::kDimmed + (1 - SelectPreferTabView::kDimmed) * 0.5);
    // These values match 1 - 0.7 x the distance in pages: half a page away gives 0.65. Pages 0 and
    // 3 are 1.5 pages away and stay at 0.3, the dimmest.
    EXPECT_NEAR(intro->pageViews[1]->alpha(), 0.65, 1e-6);
    EXPECT_NEAR(intro->pageViews[2]->alpha(), 0.65, 1e-6);
    EXPECT_NEAR(intro->pageViews[0]->alpha(), 0.3, 1e-6);
    EXPECT_NEAR(intro->pageViews[3]->alpha(), 0.3, 1e-6);
    // No page takes touches while none is centred, so a tick cannot land on a page that is passing
    // by.
    for (auto& page : intro->pageViews) EXPECT_FALSE(page->userInteractionEnabled);

    // A tab tap jumps on the next turn of the main queue.
    tabs->delegate.lock()->selectPreferTabView_didSelectButtonAtIndex(tabs, 3);
    // Still at 1.5 pages right after the call, which shows that the jump was put off and not made
    // at once.
    EXPECT_NEAR(intro->scrollView->contentOffset().x, 1.5 * intro->pageWidth(), 1e-6);
    runUntilIdle();
    EXPECT_DOUBLE_EQ(intro->scrollView->contentOffset().x, 3 * intro->pageWidth());
    EXPECT_EQ(tabs->selectedIndex(), 3u);

    // Released, the pages come to rest on multiples of the page width, not of the view's.
    struct Drag {
        CGFloat dx, velocity, restPage;
    };
    // Dragging right moves back towards page 2. From page 3, 60 points is under half a page and
    // returns; 150 is over half and goes on; 30 would return too, but the release velocity carries
    // it over.
    for (Drag d : {Drag{60, 0, 3}, Drag{150, 0, 2}, Drag{30, -0.5, 2}}) {
        SCOPED_TRACE(d.dx);
        scrollTo(3);
        intro->scrollView->touchDown();
        intro->scrollView->dragBy({d.dx, 0});
        intro->scrollView->touchUp({d.velocity, 0});
        // Long enough for the released pages to come to rest before the offset is read.
        advance(1);
        EXPECT_NEAR(intro->scrollView->contentOffset().x, d.restPage * intro->pageWidth(), 1e-6);
    }
}

TEST_F(PreferIntroTest, ConfirmSendsTheTickedIdsInPageOrderAndClosesMarkingTheOnboarding) {
    present();
    // The second and the first page's ticks, out of page order.
    tap(intro->pageViews[1]->btns[3]);  // 法语
    tap(intro->pageViews[1]->btns[0]);  // 英语口语
    // Only the centred page takes touches, so the first page has to be scrolled in before its
    // button can be tapped.
    scrollTo(0);
    tap(intro->pageViews[0]->btns[1]);  // 数学
    const size_t homeLoads = server.requests("/student_center/index4").size();
    intro->okBtnAction(nullptr);
    EXPECT_TRUE(findViewOfClass<CustomProgressHUD>(intro->view()));
    ASSERT_TRUE(runUntil([&] { return NSUserDefaults::standardUserDefaults()->boolForKey(kShownKey); }));
    // This screen sends to a different path than the animated picker does.
    auto sent = server.requests("/student_center/setPrefer");
    ASSERT_EQ(sent.size(), 1u);
    // Page order, then button order within the page: 102 comes first though it was ticked last,
    // and 201 comes before 204 though it was ticked after it.
    EXPECT_EQ(sent[0].field("common"), "102,201,204");
    EXPECT_EQ(sent[0].field("more"), "");
    size_t logged = 0;
    for (const auto& e : AnalyticsSDK::shared()->events())
        if (e.eventId == "guideInterestClick") {
            ++logged;
            // Here the ids travel together in one event's attribute, where the picker logs a
            // separate labelled event for each subject.
            EXPECT_EQ(e.attributes.value("interest", ""), "102,201,204");
        }
    EXPECT_EQ(logged, 1u);
    advance(0.5);
    EXPECT_FALSE(presented());
    EXPECT_TRUE(runUntil([&] { return server.requests("/student_center/index4").size() > homeLoads; }))
        << "the home page reloads once shown again";
}

}  // namespace
