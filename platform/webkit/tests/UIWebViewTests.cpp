/*
 * Drives a web view against pages from a sandbox server and checks what the application sees of
 * it: delegate events, requests, titles, cookies, history, script answers and drawn pixels. Most
 * tests serve a page, start a load and turn the main loop, within a time limit, until the recorded
 * events or a script show the outcome. The delegate's event list grows through a whole test, so
 * its length is taken before a load and the wait looks past that mark. To show that something does
 * not happen, a test runs the loop for a short while and then checks.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/webkit/testing/WebViewTest.h"

namespace {
bool sawRequest(const SandboxServer& server, const std::string& path) { return !server.requests(path).empty(); }
}  // namespace

TEST_F(WebViewTest, ALoadReportsOneStartAndOneFinishAndTheDocument) {
    page("/page",
         "<html><head><title>课程详情</title></head><body style='margin:0'>"
         "<iframe src='/frame'></iframe><div style='height:1500px'>内容</div></body></html>");
    // The engine asks for the frame while it is still loading the page, so both have to be served
    // before load() is called.
    page("/frame", "<html><body>frame</body></html>");
    load("/page");
    // The page and its frame each start once and finish once; the counts never cross.
    ASSERT_TRUE(runUntil([&] { return delegate->count("finish") == 2; }));
    // Half a second for a fifth event to turn up. Running out of time is the good case, so the
    // result is dropped and the exact count is checked next.
    runUntil([&] { return delegate->events.size() > 4; }, 0.5);
    ASSERT_EQ(delegate->events.size(), 4u);
    EXPECT_EQ(delegate->events.front(), "start");
    // The number of loads open at each point: a start adds one and any other event takes one away.
    // Start, start, finish, finish gives 1, 2, 1, 0, and start, finish, start, finish gives 1, 0,
    // 1, 0; both pass. An end before its start would give -1.
    long open = 0;
    for (auto& e : delegate->events) EXPECT_GE(open += e == "start" ? 1 : -1, 0);
    EXPECT_EQ(web->pageTitle(), "课程详情");
    EXPECT_EQ(js("document.title"), "课程详情");
    EXPECT_EQ(js("1 + 2"), "3");
    // An undefined result comes back as empty text, so a caller cannot tell it from a script that
    // answers an empty string.
    EXPECT_EQ(js("undefined"), "");
    EXPECT_EQ(web->request()->URL->absoluteString(), url("/page"));
    EXPECT_FALSE(web->isLoading());
    // The frame takes up height of its own besides the 1500px block, so only a lower bound holds.
    EXPECT_GE(web->scrollView()->contentSize().height, 1500);
    // The page and its frame were both put to the delegate, with the page as main document.
    ASSERT_EQ(delegate->asked.size(), 2u);
    EXPECT_EQ(delegate->asked[1]->URL->absoluteString(), url("/frame"));
    EXPECT_EQ(delegate->asked[1]->mainDocumentURL->absoluteString(), url("/page"));
}

TEST_F(WebViewTest, RequestHeadersHTMLStringsWithABaseURLAndFileURLs) {
    page("/headers", "<html><body>ok</body></html>");
    auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(url("/headers")));
    request->setValue("student", "X-Quorvel-Client");
    size_t before = delegate->events.size();
    web->loadRequest(request);
    ASSERT_TRUE(waitForLoadEnd(before));
    ASSERT_TRUE(sawRequest(server, "/headers"));
    // The last request is the one just made; the assertion before it keeps back() off an empty
    // list.
    EXPECT_EQ(server.requests("/headers").back().header("X-Quorvel-Client"), "student");

    before = delegate->events.size();
    // The image's path starts with a slash, so it resolves against the server's root, to /pic.png
    // and not /base/pic.png. The test serves nothing there: the request alone proves the address,
    // and the page is still expected to finish.
    web->loadHTMLString("<html><head><title>本地</title></head><body><img src='/pic.png'></body></html>",
                        NSURL::URLWithString(url("/base/")));
    ASSERT_TRUE(waitForLoadEnd(before));
    EXPECT_EQ(delegate->events.back(), "finish");
    EXPECT_EQ(web->pageTitle(), "本地");
    // Relative addresses resolve against the base URL.
    EXPECT_TRUE(runUntil([&] { return sawRequest(server, "/pic.png"); }));

    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load reads it. The name is not ASCII, so the path also has to survive being made
    // into a URL.
    std::ofstream(home() + "/关于.html") << "<html><head><title>关于我们</title></head><body></body></html>";
    before = delegate->events.size();
    web->loadRequest(NSURLRequest::requestWithURL(NSURL::fileURLWithPath(home() + "/关于.html")));
    ASSERT_TRUE(waitForLoadEnd(before));
    EXPECT_EQ(delegate->events.back(), "finish");
    EXPECT_EQ(web->pageTitle(), "关于我们");  // undeclared text is read as UTF-8
}

TEST_F(WebViewTest, ARefusedNavigationIsNeverLoaded) {
    page("/start", "<html><body><a id='go' href='/refused'>go</a></body></html>");
    page("/refused", "<html><body>no</body></html>");
    delegate->allow = [](const std::string& u) { return u.find("/refused") == std::string::npos; };
    ASSERT_TRUE(loadAndWait("/start"));
    js("document.getElementById('go').click()");
    ASSERT_TRUE(runUntil([&] { return delegate->asked.size() == 2; }));
    // A script's click is no tapped link.
    EXPECT_EQ(delegate->types.back(), UIWebViewNavigationTypeOther);
    // Give a wrongly allowed load every chance to reach the server.
    runUntil([&] { return sawRequest(server, "/refused"); }, 1);
    EXPECT_FALSE(sawRequest(server, "/refused"));
    EXPECT_EQ(web->pageURL(), url("/start"));
    // Both events belong to /start. A refusal by the delegate leaves neither a start nor a failure
    // behind.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(WebViewTest, ANewLoadCancelsARunningOneWithMinus999) {
    page("/slow", "<html><body>slow</body></html>");
    page("/fast", "<html><body>fast</body></html>");
    SandboxFault slow;
    // Long enough that /slow is still unanswered when the next load is asked for.
    slow.delaySeconds = 3;
    server.setFault("GET", "/slow", slow);
    load("/slow");
    // The start has to be seen first: a load replaced before it goes out reports nothing at all,
    // and there would be no -999 to check.
    ASSERT_TRUE(runUntil([&] { return delegate->count("start") == 1; }));
    EXPECT_TRUE(web->isLoading());
    load("/fast");
    ASSERT_TRUE(runUntil([&] { return delegate->count("finish") == 1; }));
    // The old load's cancellation is reported before the new load's start, so a delegate that
    // tracks one load at a time stays in step.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "fail -999", "start", "finish"}));
    EXPECT_EQ(web->pageURL(), url("/fast"));

    // Stopping a running load cancels it the same way.
    load("/slow");
    // The third start is this load's; the first two were /slow and /fast above.
    ASSERT_TRUE(runUntil([&] { return delegate->count("start") == 3; }));
    web->stopLoading();
    // The count reaches two because the first -999 came from the replaced load.
    ASSERT_TRUE(runUntil([&] { return delegate->count("fail -999") == 2; }));
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(delegate->events.back(), "fail -999");
}

TEST_F(WebViewTest, AFailedLoadNamesTheAddressThatFailed) {
    // A server that closes the connection before it answers: the page, or the frame, fails.
    page("/gone", "<html><body>never</body></html>");
    SandboxFault drop;
    drop.dropConnection = true;
    server.setFault("GET", "/gone", drop);
    load("/gone");
    ASSERT_TRUE(runUntil([&] { return delegate->lastError != nullptr; }, 5)) << ::testing::PrintToString(delegate->events);
    EXPECT_EQ(delegate->lastError->userInfo[NSURLErrorFailingURLErrorKey], url("/gone"));
    EXPECT_EQ(delegate->lastError->userInfo[NSURLErrorFailingURLStringErrorKey], url("/gone"));

    // The wait below polls lastError, so the first failure left in place would end it at once and
    // the frame's error would go unchecked.
    delegate->lastError = nullptr;
    page("/framed", "<html><body><iframe src='/gone'></iframe></body></html>");
    load("/framed");
    ASSERT_TRUE(runUntil([&] { return delegate->lastError != nullptr; }, 5)) << ::testing::PrintToString(delegate->events);
    // The frame's own address is named, not that of /framed, the page that holds it.
    EXPECT_EQ(delegate->lastError->userInfo[NSURLErrorFailingURLErrorKey], url("/gone"));
}

TEST_F(WebViewTest, HistoryGoesBackAndReloadLoadsAgain) {
    page("/one", "<html><head><title>一</title></head><body></body></html>");
    page("/two", "<html><head><title>二</title></head><body></body></html>");
    ASSERT_TRUE(loadAndWait("/one"));
    EXPECT_FALSE(web->canGoBack());
    ASSERT_TRUE(loadAndWait("/two"));
    EXPECT_TRUE(web->canGoBack());
    size_t before = delegate->events.size();
    web->goBack();
    ASSERT_TRUE(waitForLoadEnd(before));
    EXPECT_EQ(web->pageTitle(), "一");
    // The type recorded last is that of the step back, since no navigation was asked for after it.
    EXPECT_EQ(delegate->types.back(), UIWebViewNavigationTypeBackForward);

    // Counted just before the reload, so the check does not depend on whether going back asked the
    // server again.
    size_t requests = server.requests("/one").size();
    before = delegate->events.size();
    web->reload();
    ASSERT_TRUE(waitForLoadEnd(before));
    EXPECT_EQ(delegate->events.back(), "finish");
    // Exactly one more request: the reload went to the server and was not answered from a cache.
    EXPECT_EQ(server.requests("/one").size(), requests + 1);
}

TEST_F(WebViewTest, ANonWebSchemeGoesToTheApplication) {
    page("/call", "<html><body><a id='call' href='tel:4008001234'>call</a></body></html>");
    ASSERT_TRUE(loadAndWait("/call"));
    js("document.getElementById('call').click()");
    auto app = UIApplication::sharedApplication();
    // The delegate lets the navigation through, as no filter is set; the address then reaches the
    // application on a later turn of the loop.
    ASSERT_TRUE(runUntil([&] { return !app->openedURLs().empty(); }));
    EXPECT_EQ(app->openedURLs().back(), "tel:4008001234");
    EXPECT_EQ(web->pageURL(), url("/call"));
}

TEST_F(WebViewTest, CookiesOfTheSharedStoreReachThePageAndThePageSetsCookiesBack) {
    auto store = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    // Without an expiry date the cookie lasts for the session only, which covers both kinds below.
    auto cookie = [](const std::string& name, const std::string& value, std::optional<NSDate> expires) {
        auto c = make<NSHTTPCookie>();
        c->name = name;
        c->value = value;
        c->domain = "127.0.0.1";
        c->expiresDate = expires;
        return c;
    };
    // Lifetimes count from the platform clock, which the manual clock holds in the past.
    store->setCookie(cookie("AUTH_TOKEN", "tok123", NSDate::date().dateByAddingTimeInterval(3600)));
    // The value is percent-encoded text and has to reach the page exactly so, not decoded on the
    // way.
    store->setCookie(cookie("CITY_NAME", "%E5%8C%97%E4%BA%AC", std::nullopt));
    page("/cookies", "<html><body><script>document.cookie = 'fromPage=1; path=/';</script></body></html>");
    ASSERT_TRUE(loadAndWait("/cookies"));
    std::string seen = js("document.cookie");
    EXPECT_NE(seen.find("AUTH_TOKEN=tok123"), std::string::npos) << seen;
    EXPECT_NE(seen.find("CITY_NAME=%E5%8C%97%E4%BA%AC"), std::string::npos) << seen;
    // The script above shows that the page can read the cookie; this shows that the request for
    // the page already carried it.
    EXPECT_NE(server.requests("/cookies").back().header("Cookie").find("AUTH_TOKEN=tok123"), std::string::npos);
    // A cookie set by the page reaches the store on a later turn, hence the wait.
    EXPECT_TRUE(runUntil([&] { return store->cookieHeaderForURL(url("/")).find("fromPage=1") != std::string::npos; }));

    // A cookie the store drops is gone from the page's next load.
    for (auto& c : store->cookies())
        if (c->name == "AUTH_TOKEN") store->deleteCookie(c);
    ASSERT_TRUE(loadAndWait("/cookies"));
    EXPECT_EQ(js("document.cookie").find("AUTH_TOKEN"), std::string::npos);

    // Cookies the page removes, its own and one the store gave it, leave the store too.
    js("document.cookie = 'fromPage=; max-age=0; path=/'; document.cookie = 'CITY_NAME=; max-age=0; path=/'");
    // The list is held in a local so that begin() and end() come from one container.
    auto holds = [&](const std::string& name) {
        auto all = store->cookies();
        return std::any_of(all.begin(), all.end(), [&](const Ref<NSHTTPCookie>& c) { return c->name == name; });
    };
    EXPECT_TRUE(runUntil([&] { return !holds("fromPage") && !holds("CITY_NAME"); }));
}

// A load waits for the engine to take the store's cookies on later turns of the loop, not in
// the call: a cookie set just before it reaches its request, and a newer load or a stop asked
// before the engine answered takes its place.
TEST_F(WebViewTest, ALoadGoesOutOnceTheEngineHoldsTheCookiesAndANewerLoadOrAStopReplacesAWaitingOne) {
    auto store = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    auto token = [&](const std::string& value) {
        auto c = make<NSHTTPCookie>();
        c->name = "AUTH_TOKEN";
        c->value = value;
        c->domain = "127.0.0.1";
        c->expiresDate = NSDate::date().dateByAddingTimeInterval(3600);
        store->setCookie(c);
    };
    page("/first", "<html><body>first</body></html>");
    page("/second", "<html><body>second</body></html>");
    page("/third", "<html><body>third</body></html>");
    token("one");
    load("/first");
    // The view already counts as loading and names its request, though nothing has gone out yet.
    EXPECT_TRUE(web->isLoading());
    EXPECT_EQ(web->request()->URL->absoluteString(), url("/first"));
    token("two");
    load("/second");
    // No event has been recorded so far in this test, so the mark is zero.
    ASSERT_TRUE(waitForLoadEnd(0));
    // The pair belongs to /second. The waiting /first never started, so it gets no -999, unlike a
    // running load that is replaced.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish"}));
    EXPECT_TRUE(server.requests("/first").empty());
    ASSERT_TRUE(sawRequest(server, "/second"));
    EXPECT_NE(server.requests("/second").back().header("Cookie").find("AUTH_TOKEN=two"), std::string::npos);

    token("three");
    load("/third");
    web->stopLoading();
    EXPECT_FALSE(web->isLoading());
    // The condition is never true, so the loop runs for the whole second and a stopped load that
    // still went out would show.
    runUntil([] { return false; }, 1);
    EXPECT_TRUE(server.requests("/third").empty());
    EXPECT_EQ(delegate->events.size(), 2u);
    EXPECT_EQ(web->pageURL(), url("/second"));
}

// Scripts run without waiting, after the ones asked before them; each answer reaches the main
// loop in the order asked, and a view that goes first hears nothing.
TEST_F(WebViewTest, ScriptsAskedWithoutWaitingRunInOrderAndAnswerOnTheMainLoop) {
    page("/count", "<html><body>count</body></html>");
    ASSERT_TRUE(loadAndWait("/count"));
    std::vector<std::string> answers;
    // The steps depend on their order: n is 1, then 1 + 1 = 2, then 2 * 10 = 20. With the last two
    // swapped the answers would be 10 and 11.
    web->evaluateJavaScript("window.n = 1");
    web->evaluateJavaScript("n += 1; n", [&](const std::string& a) { answers.push_back(a); });
    web->evaluateJavaScript("n *= 10; n", [&](const std::string& a) { answers.push_back(a); });
    EXPECT_TRUE(answers.empty());  // nothing answers inside the call
    // The blocking call also takes its turn behind the three scripts asked before it, so it sees
    // their final value.
    EXPECT_EQ(js("n"), "20");
    ASSERT_TRUE(runUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"2", "20"}));

    bool heard = false;
    auto gone = make<UIWebView>(CGRectMake(0, 0, 320, 480));
    gone->loadHTMLString("<html><body>x</body></html>", NSURL::URLWithString(url("/")));
    gone->evaluateJavaScript("1 + 1", [&](const std::string&) { heard = true; });
    // The test lets go of the view while the script's answer is still outstanding; the second of
    // loop time below would bring it if it were still delivered.
    gone.reset();
    runUntil([] { return false; }, 1);
    EXPECT_FALSE(heard);
}

TEST_F(WebViewTest, TheUserAgentComesFromTheUserDefault) {
    // A new view starts without a delegate, and loadAndWait watches the delegate's events, so it
    // is attached again.
    web = make<UIWebView>(CGRectMake(0, 0, 320, 480));
    web->delegate = delegate;
    std::string system = js("navigator.userAgent");
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(UIWebView::defaultUserAgent(), system);
    std::string agent = system + " Quorvel-student-3.2.1";
    // Registered after the view has already answered a script with the system's agent, so the next
    // load has to pick up the new value.
    NSUserDefaults::standardUserDefaults()->registerDefaults(Json{{"UserAgent", agent}});
    page("/agent", "<html><body>agent</body></html>");
    ASSERT_TRUE(loadAndWait("/agent"));
    EXPECT_EQ(js("navigator.userAgent"), agent);
    EXPECT_EQ(server.requests("/agent").back().header("User-Agent"), agent);
}

TEST_F(WebViewTest, AScreenWithAWebViewRendersThePage) {
    page("/block",
         "<html><head><title>色块</title></head><body style='margin:0;background:#fff'>"
         "<div style='position:absolute;left:40px;top:100px;width:120px;height:80px;background:#ff0000'></div>"
         "</body></html>");
    auto controller = make<UIViewController>();
    controller->view()->setBackgroundColor(UIColor::whiteColor());
    web->setFrame(CGRectMake(0, 64, 375, 603));  // a new size, which the engine takes on its own time
    controller->view()->addSubview(web);
    showWindow(controller);
    ASSERT_TRUE(loadAndWait("/block"));
    auto image = ViewRenderer::renderView(keyWindow(), 2);
    ASSERT_TRUE(image);
    ASSERT_TRUE(ViewRenderer::writePNG(image, home() + "/web.png"));
    // Takes a position in points and reads the bitmap drawn at two pixels a point: (100, 204) is
    // row 408, column 200. The mask drops the top byte, leaving the colour alone to compare.
    auto pixel = [&](double x, double y) {
        auto& b = *image->bitmap();
        return b.pixels[static_cast<size_t>(y * 2) * static_cast<size_t>(b.width) + static_cast<size_t>(x * 2)] & 0xffffffu;
    };
    // The block covers 40 to 160 across and 100 to 180 down in the page, and the view's top adds
    // 64. So (100, 140) falls inside it, (20, 140) to its left and (100, 40) above it.
    EXPECT_EQ(pixel(100, 64 + 140), 0xff0000u);  // inside the block, below the web view's top
    EXPECT_EQ(pixel(20, 64 + 140), 0xffffffu);   // the page left of it
    EXPECT_EQ(pixel(100, 64 + 40), 0xffffffu);   // the page above it
    // Drawn in the screen's pixels, laid out in the view's points.
    EXPECT_EQ(js("innerWidth + 'x' + innerHeight"), "375x603");
    std::string dump = ScreenDump::dumpView(keyWindow());
    EXPECT_NE(dump.find("UIWebView (0, 64, 375, 603) url=\"" + url("/block") + "\" title=\"色块\""), std::string::npos) << dump;
}

// A page twice the view's width: scaled to fit, its right edge shows at the view's right edge and its
// height is halved in the content size; unscaled, the view shows its left half only.
TEST_F(WebViewTest, ScalesPageToFitShowsAWidePageWholeAcrossTheView) {
    page("/wide",
         "<html><body style='margin:0;background:#fff'>"
         "<div style='width:750px;height:2000px;background:#ff0000'>"
         "<div style='margin-left:700px;width:50px;height:2000px;background:#0000ff'></div></div></body></html>");
    auto controller = make<UIViewController>();
    web->setFrame(CGRectMake(0, 0, 375, 667));
    controller->view()->addSubview(web);
    showWindow(controller);
    for (bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "scaled to fit" : "unscaled");
        // Set before the load, so that each round's page is laid out under its own setting.
        web->scalesPageToFit = fits;
        ASSERT_TRUE(loadAndWait("/wide"));
        // Column 370 tells the cases apart. Scaled by 375 / 750 = 0.5, the blue strip at 700 to
        // 750 lands on 350 to 375 and covers it; unscaled, the column shows page position 370,
        // which is red.
        auto rightEdge = [&] {
            auto image = ViewRenderer::renderView(web, 1);
            auto& b = *image->bitmap();
            return b.pixels[static_cast<size_t>(300) * static_cast<size_t>(b.width) + 370] & 0xffffffu;
        };
        const uint32_t expected = fits ? 0x0000ffu : 0xff0000u;
        // The drawn page can lag behind the end of the load, so the view is rendered afresh on
        // each poll until the colour is right.
        EXPECT_TRUE(runUntil([&] { return rightEdge() == expected; }, 10)) << std::hex << rightEdge();
        EXPECT_NEAR(web->scrollView()->contentSize().height, fits ? 1000 : 2000, 2);
    }
}

// No engine is started by its set-up, so the death test's fresh process starts without a display.
class WebViewWithoutDisplayTest : public UIKitTest {};

TEST_F(WebViewWithoutDisplayTest, LoadsFailAtOnceWithAClearError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whose engine has not started
    // The child reports through its exit code: 0 only if the engine is unavailable, the load
    // failed once with -1 within five seconds, the error text mentions DISPLAY and a script
    // answers nothing. The variable is unset in the child alone, so the other tests keep their
    // display.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            auto view = make<UIWebView>(CGRectMake(0, 0, 100, 100));
            auto recorder = std::make_shared<RecordingWebDelegate>();
            view->delegate = recorder;
            view->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("http://127.0.0.1:1/")));
            bool ended = runUntil([&] { return recorder->count("fail -1") == 1; }, 5);
            bool clear = recorder->lastError && recorder->lastError->localizedDescription.find("DISPLAY") != std::string::npos;
            std::exit(!UIWebView::engineAvailable() && ended && clear && view->stringByEvaluatingJavaScriptFromString("1").empty()
                          ? 0
                          : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(WebViewTest, APageOfAViewWithScriptsOffRunsNoneOfItsOwnScripts) {
    // Two scripts of the page's own compete for the title. With scripts on it goes from 原文 to 脚本
    // and, once loaded, to onload; with them off the first title has to stay.
    const std::string html =
        "<html><head><title>原文</title></head><body onload=\"document.title='onload'\">"
        "<script>document.title='脚本';</script></body></html>";
    // One view goes through both rounds, so the setting also has to take effect when changed
    // between loads.
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "scripts on" : "scripts off");
        web->setJavaScriptEnabled(enabled);
        size_t before = delegate->events.size();
        web->loadHTMLString(html, nullptr);
        ASSERT_TRUE(waitForLoadEnd(before));
        // With scripts on this waits for the title to change; with them off it gives a script that
        // should not run half a second to show itself.
        runUntil([&] { return web->pageTitle() == "onload"; }, enabled ? 5 : 0.5);
        EXPECT_EQ(web->pageTitle(), enabled ? "onload" : "原文");
        // The app's own scripts still run.
        EXPECT_EQ(js("1 + 2"), "3");
    }
}
