// The web page screen: allow-list, device fields, loading states, the origin of bridge messages,
// the share and favourite buttons.

#include <gtest/gtest.h>

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/UIScreen.h"
#include "routing/tests/WebPageTest.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Fixture for the web page screen that adds one helper to WebPageTest. The tests rely on the
// sandbox being reachable under two host names, localhost and the numeric loopback address: the
// allow-list compares names, so one server plays both the product's site and an outside one. Tests
// that depend on the list first choose environment 0, which enforces it.
class WebPageScreenTest : public WebPageTest {
protected:
    // Whether the page lets `url` load when the engine names `document` as its sender (as it
    // does for a frame's navigation: the main document).
    bool offered(const Ref<BaseWebViewController>& page, const std::string& url, const std::string& document) {
        // The delegate method is called directly, so the engine navigates nowhere and the returned
        // answer is the whole result, apart from what the page does while handling the request.
        auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(url));
        // Without this check a URL that failed to parse could give the expected refusal for the
        // wrong reason.
        EXPECT_TRUE(request->URL) << url;
        // The page learns the sender from mainDocumentURL, so this line is what makes the request
        // look as if it came from `document`.
        request->mainDocumentURL = NSURL::URLWithString(document);
        return page->webView_shouldStartLoadWithRequest_navigationType(page->webView, request, UIWebViewNavigationTypeOther);
    }
};

TEST_F(WebPageScreenTest, AllowListTakesProductHostsAndTheirSubdomainsOnly) {
    // Two domains are listed so that a match on the second entry is covered too, by the image host
    // below.
    Settings::shared()->set("web.whitelistDomains", Json::array({"quorvel.com", "qvlstatic.com"}));
    struct Case {
        const char* url;
        bool passes;
    };
    // The cases fix where a match may end and begin. A listed domain counts when it is the whole
    // host or follows a dot at the host's end, compared without regard to case; the same text in
    // the path or query, or glued to other letters, does not count.
    const Case production[] = {
        {"http://quorvel.com/a", true},
        {"https://m.quorvel.com/order?id=1", true},
        {"http://A.B.QUORVEL.COM/x", true},
        {"http://img.qvlstatic.com/p.png", true},
        {"http://quorvel.com.evil.cn/a", false},            // the domain followed by other labels
        {"http://evilquorvel.com/a", false},                // the domain inside a longer label
        {"http://evil.cn/quorvel.com", false},              // in the path
        {"http://evil.cn/?u=http://m.quorvel.com", false},  // in the query
        {"http://quorvel.comx/a", false},
        {"quorvel.com", false},  // no host
        {"not a url", false},
        {"", false},
    };
    setEnvironment(0);
    for (const Case& c : production) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(BaseWebViewController::isWhitelistDomain(std::string(c.url)), c.passes);
    }
    // No address at all is refused as well, still under environment 0.
    EXPECT_FALSE(BaseWebViewController::isWhitelistDomain(std::nullopt));
    // These environments let an unlisted host pass, so a test that needs the list has to leave
    // them first.
    for (long mode : {1L, 3L, 4L}) {
        setEnvironment(mode);
        EXPECT_TRUE(BaseWebViewController::isWhitelistDomain(std::string("http://evil.cn/a"))) << mode;
    }
    // Environment 2 enforces the list just as 0 does.
    setEnvironment(2);
    EXPECT_FALSE(BaseWebViewController::isWhitelistDomain(std::string("http://evil.cn/a")));
}

TEST_F(WebPageScreenTest, DeviceFieldsFollowTheQueryAndPrecedeTheFragment) {
    auto screen = UIScreen::mainScreen();
    long sw = static_cast<long>(screen->bounds().size.width);
    // The pixel width is the point width times the scale, worked out in float and cut to a whole
    // number: 320 points at scale 2 give 640.
    long pw = static_cast<long>(static_cast<float>(screen->scale()) * static_cast<float>(sw));
    auto out = BaseWebViewController::withScreenWidthURL(std::string("http://m.quorvel.com/a?x=1#part"));
    ASSERT_TRUE(out);
    // The first 26 characters are the address up to the end of its own query, which shows that the
    // fields are appended after x=1 and do not replace it.
    EXPECT_EQ(out->substr(0, 26), "http://m.quorvel.com/a?x=1");
    EXPECT_EQ(out->substr(out->size() - 5), "#part");
    // The leading "&" is part of the check because the address already has a query. The two checks
    // below leave the separator out, so they don't fix where those fields stand.
    EXPECT_NE(out->find("&sw=" + std::to_string(sw)), std::string::npos);
    EXPECT_NE(out->find("pw=" + std::to_string(pw)), std::string::npos);
    EXPECT_NE(out->find("s=d"), std::string::npos);

    auto bare = BaseWebViewController::withScreenWidthURL(std::string("http://m.quorvel.com/b"));
    // An address with no query gets a "?" first: 22 characters of address, then "?" and the first
    // letter of the first field.
    EXPECT_EQ(bare->substr(0, 24), "http://m.quorvel.com/b?s");
    EXPECT_FALSE(BaseWebViewController::withScreenWidthURL(std::nullopt));

    // Both widths alone don't count as the private fields; the same address counts once the net
    // field is there too.
    EXPECT_FALSE(BaseWebViewController::containPrivatePar("http://m.quorvel.com/b?sw=1&pw=2"));
    EXPECT_TRUE(BaseWebViewController::containPrivatePar("http://m.quorvel.com/b?sw=1&pw=2&net=wifi"));
}

TEST_F(WebPageScreenTest, AnAllowListedPageLoadsWithFieldsTitleAndStatistics) {
    setEnvironment(0);
    Settings::shared()->set("web.whitelistDomains", Json::array({"localhost"}));
    // Built by hand because baseURL() names the numeric address, which is not on the list set
    // above.
    std::string host = "http://localhost:" + std::to_string(server.port());
    auto page = open(host + "/pages/order.html?from=push#top");
    EXPECT_EQ(shownTitle(page), "订单详情");
    EXPECT_EQ(page->page_type, "order_detail");
    EXPECT_EQ(page->sku, "P20160518001");
    EXPECT_FALSE(page->indicator->isAnimating());
    // The log is looked up by path alone, so neither the query nor the fields added to it get in
    // the way.
    auto requests = server.requests("/pages/order.html");
    ASSERT_FALSE(requests.empty());
    // Reading the query the server received shows that the fields went out on the wire, not merely
    // into a string on the client.
    const auto& query = requests.front().query;
    auto has = [&](const std::string& key) {
        return std::any_of(query.begin(), query.end(), [&](auto& kv) { return kv.first == key; });
    };
    EXPECT_TRUE(has("from") && has("sw") && has("pw") && has("s"));
    // The same page from a host outside the list loads unchanged.
    server.clearRequests();
    open(pageURL("/pages/order.html?from=push"));
    requests = server.requests("/pages/order.html");
    ASSERT_FALSE(requests.empty());
    // The one field left is the page's own "from"; added device fields would raise the count.
    EXPECT_EQ(requests.front().query.size(), 1u);
}

TEST_F(WebPageScreenTest, BridgeMessagesFromAnOutsideFrameAreDropped) {
    setEnvironment(0);
    Settings::shared()->set("web.whitelistDomains", Json::array({"localhost"}));
    std::string product = "http://localhost:" + std::to_string(server.port());
    // Same server and port as `product`, but a host name that is not listed.
    std::string outside = "http://127.0.0.1:" + std::to_string(server.port());
    auto page = open(product + "/pages/outside.html?partner=" + outside);
    // Waiting for the frame's own request first makes the empty result below mean something: the
    // partner page really was fetched.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/pages/partner.html").empty(); }));
    settle(1.0);  // the partner page sends on its load
    EXPECT_TRUE(receivedOf(page, "setAuthToken").empty());
    // The product's own page still reaches the client.
    click(page, "[data-type=getAuthToken]");
    ASSERT_TRUE(waitReceived(page, "setAuthToken"));
    settle();
    // Exactly one answer: had the partner's message been accepted late, there would be two.
    EXPECT_EQ(receivedOf(page, "setAuthToken").size(), 1u);

    // A page outside the list gets no bridge at all.
    auto stranger = open(outside + "/pages/order.html");
    // The server injects the page script into this page as well, so the click does run
    // sendToClient; the missing reply shows the client ignoring it.
    click(stranger, "[data-type=getAuthToken]");
    settle();
    EXPECT_TRUE(receivedOf(stranger, "setAuthToken").empty());
}

TEST_F(WebPageScreenTest, ForgedBridgeURLsFromAFrameAreDroppedAndThePagesOwnMessagesArrive) {
    setEnvironment(0);
    Settings::shared()->set("web.whitelistDomains", Json::array({"localhost"}));
    std::string product = "http://localhost:" + std::to_string(server.port()) + "/pages/order.html";
    auto page = open(product);
    // What a frame of another site inside the page can send: a message under an id the page never
    // gave out, dressed so that one reading of it might differ from another. The engine names
    // only the main document as the sender of a frame's navigation.
    std::string message = js(page, R"JS(encodeURIComponent(JSON.stringify(
        {id: '900', type: 'setPageTitle', payload: {title: '伪造'}})))JS");
    // An empty result would mean the script failed, and the forged addresses would then carry no
    // message worth dropping.
    ASSERT_FALSE(message.empty());
    // The variants differ in where a parser would see the scheme, the query and the fragment. They
    // must all be dropped, however the address is split.
    const std::string forged[] = {
        "qvlbridge://event/900?" + message,
        "qvlbridge://event/900?" + message + "#x",    // a fragment
        "qvlbridge://event/900??" + message,          // a doubled "?"
        "qvlbridge://event/900?" + message + "%23x",  // a percent-encoded "#"
        "qvlbridge://event/900?" + message + "?x=1",  // a second query
        "qvlbridge://event/900#?" + message,          // the message in the fragment
        "QVLBRIDGE://EVENT/900?" + message,           // the scheme in upper case
        "QvlBridge://Event/900?" + message + "#x",
    };
    for (const auto& url : forged) {
        // Both outcomes are checked, since a page could refuse the navigation and still act on the
        // message it carries.
        EXPECT_FALSE(offered(page, url, product)) << url;
        EXPECT_NE(shownTitle(page), "伪造") << url;
    }
    // The same message type sent by the page itself must still work, which rules out a client that
    // simply drops every title change. It arrives asynchronously, hence the wait.
    send(page, "setPageTitle", Json{{"title", "页面自己的标题"}});
    ASSERT_TRUE(runUntil([&] { return shownTitle(page) == "页面自己的标题"; }));
}

TEST_F(WebPageScreenTest, AForgedAcknowledgementFromAFrameCompletesNoEvent) {
    setEnvironment(0);
    Settings::shared()->set("web.whitelistDomains", Json::array({"localhost"}));
    std::string product = "http://localhost:" + std::to_string(server.port()) + "/pages/order.html";
    auto page = open(product);
    // An event of the client's the page has not acknowledged yet, and a frame that knows its id.
    int completions = 0;
    // With no web view given, the event gets an id but is not delivered to the page, so the page
    // itself cannot acknowledge it and any completion would come from the forged addresses.
    std::string id = page->scriptBridge->sendEvent("onPageVisibility", Json::object(), nullptr, [&] { ++completions; });
    for (const std::string& url : {"qvlbridge://callback/" + id, "QVLBRIDGE://CALLBACK/" + id + "#x"})
        EXPECT_FALSE(offered(page, url, product)) << url;
    settle();
    // Checked after the loop has run for a while, because a completion could arrive later than the
    // refusal.
    EXPECT_EQ(completions, 0);
    // The page's own acknowledgement of an event it was sent still completes it.
    page->scriptBridge->sendEvent("onPageVisibility", Json::object(), page->webView, [&] { ++completions; });
    // Both events share the counter, so reaching exactly 1 means the delivered event completed and
    // the undelivered one did not.
    ASSERT_TRUE(runUntil([&] { return completions == 1; }));
}

TEST_F(WebPageScreenTest, OverlappingLoadsSettleOnceAndCancelledLoadsShowNoFailure) {
    auto page = make<BaseWebViewController>();
    page->setName("固定标题");
    // With automatic loading off the engine starts nothing itself, so the delegate calls below are
    // what moves webViewLoads.
    page->isAutoLoadWeb = false;
    nav->pushViewController(page, false);
    auto web = page->webView;
    ASSERT_TRUE(web);
    // Two starts bring the pending count to 2. The first finish lowers it to 1 and the indicator
    // keeps turning; the second brings it to 0 and stops it.
    page->webViewDidStartLoad(web);
    page->webViewDidStartLoad(web);
    EXPECT_TRUE(page->indicator->isAnimating());
    page->webViewDidFinishLoad(web);
    EXPECT_TRUE(page->indicator->isAnimating());  // one load still pending
    EXPECT_EQ(page->webViewLoads, 1);
    page->webViewDidFinishLoad(web);
    EXPECT_FALSE(page->indicator->isAnimating());
    // The name set before the push remains the title after the loads finish.
    EXPECT_EQ(shownTitle(page), "固定标题");

    page->webViewDidStartLoad(web);
    // A cancelled load ends its start like any other but shows no failure view, whereas the
    // timeout below shows exactly one.
    page->webView_didFailLoadWithError(web, NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorCancelled, "cancelled"));
    EXPECT_TRUE(LoadFailedView::allHUDsForView(web).empty());
    page->webViewDidStartLoad(web);
    page->webView_didFailLoadWithError(web, NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorTimedOut, "timed out"));
    ASSERT_EQ(LoadFailedView::allHUDsForView(web).size(), 1u);
    EXPECT_FALSE(page->indicator->isAnimating());
    // A new load start takes the failed view away.
    page->webViewDidStartLoad(web);
    EXPECT_TRUE(LoadFailedView::allHUDsForView(web).empty());
}

TEST_F(WebPageScreenTest, AFailedLoadOffersAReload) {
    SandboxFault drop;
    drop.dropConnection = true;
    // The fault is tied to this path, so the page loaded later in the test is answered normally.
    server.setFault("GET", "/pages/broken.html", drop);
    auto page = make<BaseWebViewController>();
    page->setUrl(pageURL("/pages/broken.html"));
    nav->pushViewController(page, false);
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(page->webView).empty(); }));
    // The address is changed before the reload, so the block has to load the screen's current
    // address and not the one that failed.
    page->setUrl(pageURL("/pages/order.html"));
    // Calls the failed view's block directly, as its reload control would.
    LoadFailedView::allHUDsForView(page->webView).front()->reloadBlock();
    ASSERT_TRUE(waitReady(page));
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->webView).empty());
    EXPECT_EQ(shownTitle(page), "订单详情");
}

// Adds the favourite button to the fixture. The page itself asks for the button through the
// bridge, so these tests cover the path from the page's message to the bar item and on to the
// server's favourite routes.
class FavouriteTest : public WebPageScreenTest {
protected:
    // The button appears some time after the click, so this waits for it. collectionBtn is a weak
    // reference and is locked for the caller; on a timeout the failure is recorded and null is
    // returned.
    Ref<UIButton> switchOn(const Ref<BaseWebViewController>& page) {
        click(page, "[data-type=setFavouriteInfo]");
        EXPECT_TRUE(runUntil([&] { return page->collectionBtn.lock() != nullptr; }));
        return page->collectionBtn.lock();
    }
    static void press(const Ref<UIButton>& button) { button->sendActionsForControlEvents(UIControlEventTouchUpInside); }
};

TEST_F(FavouriteTest, AddRemoveAndAlreadyKept) {
    auto page = open(pageURL("/pages/teacher.html"));
    // The share item is asked for first, so the order checked below cannot simply be the order of
    // arrival.
    click(page, "[data-type=setShareInfo]");
    auto button = switchOn(page);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isSelected());
    // The favourite item stands before the share item.
    auto items = page->getRightBarButtonItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->tag, 100);
    EXPECT_EQ(items[1]->tag, 101);

    press(button);
    EXPECT_TRUE(button->isSelected());  // at once
    // The tap selects the button before the server has answered. Waiting for the id holds the test
    // until the add has gone through, and the next check shows that the answer left the selection
    // alone.
    ASSERT_TRUE(runUntil([&] { return page->collectionID.has_value(); }));
    EXPECT_TRUE(button->isSelected());
    auto add = server.requests("/student_center/addFavorite");
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(add[0].field("number"), "T100234");
    EXPECT_EQ(add[0].field("title"), "王晓明老师");

    press(button);
    EXPECT_FALSE(button->isSelected());
    ASSERT_TRUE(runUntil([&] { return server.requests("/student_center/delFavorite").size() == 1; }));
    // The request has reached the server but its answer may still be on the way; this gives a
    // wrong flip back time to show.
    settle(0.3);
    EXPECT_FALSE(button->isSelected());

    // Added again, then shown as not kept while the server keeps it: 3000 leaves it selected.
    press(button);
    // The request log is not cleared in this test, so the counts run on: 1, 2, then 3 adds.
    ASSERT_TRUE(runUntil([&] { return server.requests("/student_center/addFavorite").size() == 2; }));
    settle(0.3);
    EXPECT_TRUE(button->isSelected());
    // Puts the button out of step with the server, which still holds the favourite from the second
    // add, so the next tap sends a duplicate add.
    page->setCollectInfo(Json{{"fav_status", 0}, {"number", "T100234"}, {"type", 1}});
    EXPECT_FALSE(button->isSelected());
    press(button);
    EXPECT_TRUE(button->isSelected());
    ASSERT_TRUE(runUntil([&] { return server.requests("/student_center/addFavorite").size() == 3; }));
    settle(0.3);
    EXPECT_TRUE(button->isSelected());                     // 3000: flipped back, then selected again
    EXPECT_EQ(page->getRightBarButtonItems().size(), 2u);  // the state went to the same button
}

TEST_F(FavouriteTest, AFailedRequestUndoesTheTap) {
    auto page = open(pageURL("/pages/teacher.html"));
    auto button = switchOn(page);
    SandboxFault fault;
    fault.status = 500;
    server.setFault("POST", "/student_center/addFavorite", fault);
    press(button);
    EXPECT_TRUE(button->isSelected());
    // The tap selects at once and the failed answer takes it back, so the button must be seen
    // selected first and then unselected.
    ASSERT_TRUE(runUntil([&] { return !button->isSelected(); }));
    server.clearFaults();
    // A status of 1 shows the button as kept, so the next tap asks for removal of a number the
    // server has not stored. The refusal brings the selection back.
    page->setCollectInfo(Json{{"fav_status", 1}, {"number", "T9"}, {"type", 1}});
    press(button);  // removing one the server does not keep
    EXPECT_FALSE(button->isSelected());
    ASSERT_TRUE(runUntil([&] { return button->isSelected(); }));
}

TEST_F(FavouriteTest, AnAnonymousTapLogsInFirstThenAddsOnce) {
    // Records the login screens made while it is in scope, so the test can finish the login by
    // hand.
    RecordingScreenMaker login(kNewLoginViewController);
    auto page = open(pageURL("/pages/teacher.html"));
    auto button = switchOn(page);
    // The button is fetched while logged in and the user is made anonymous afterwards, so the tap
    // is what meets the missing login.
    logOut(1);
    press(button);
    ASSERT_EQ(login.made().size(), 1u);
    EXPECT_FALSE(button->isSelected());
    EXPECT_TRUE(server.requests("/student_center/addFavorite").empty());
    // The account has to be in place before dismissBlock runs, because that block carries the
    // postponed tap on.
    logIn();
    login.made()[0]->dismissBlock();
    EXPECT_TRUE(button->isSelected());
    ASSERT_TRUE(runUntil([&] { return page->collectionID.has_value(); }));
    // One request in total: the postponed tap was neither lost nor sent twice.
    EXPECT_EQ(server.requests("/student_center/addFavorite").size(), 1u);
}

TEST_F(WebPageScreenTest, BackDropsCodeScannersFromTheStack) {
    // Declared inside the test, so the page's code cannot refer to this type; its class name is
    // what marks it as a scanner.
    class ScanQRViewController : public BaseViewController {};
    auto scanner = make<ScanQRViewController>();
    nav->pushViewController(scanner, false);
    auto page = make<BaseWebViewController>();
    page->isAutoLoadWeb = false;
    nav->pushViewController(page, false);
    // The stack is root, scanner, page. A plain pop would land on the scanner, but going back has
    // to end at the root.
    page->backAction(nullptr);
    advance(1);
    EXPECT_EQ(navigationStackClassNames(), (std::vector<std::string>{"BaseViewController"}));
}

TEST_F(WebPageScreenTest, ProvidedByLineAndPullToRefresh) {
    auto page = make<BaseWebViewController>();
    page->isAutoLoadWeb = false;
    nav->pushViewController(page, false);
    ASSERT_TRUE(page->tipLabel);
    EXPECT_EQ(page->tipLabel->text(), "由" + Settings::shared()->string("web.providerHost") + "提供");
    EXPECT_FALSE(page->tipLabel->isHidden());
    // Pull-to-refresh and the "provided by" line exclude each other: turning the first on hides
    // the second, though the label still exists.
    page->setShowsPullToRefresh(true);
    EXPECT_TRUE(page->tipLabel->isHidden());

    auto hidden = make<BaseWebViewController>();
    hidden->isAutoLoadWeb = false;
    // Set before the push, because the label is created along with the view. Here it is absent
    // altogether, not merely hidden.
    hidden->setHideBackgroundTitle(true);
    nav->pushViewController(hidden, false);
    EXPECT_FALSE(hidden->tipLabel);
}

}  // namespace

namespace {

TEST_F(WebPageScreenTest, RotationTellsThePageAndLaysTheFramesOut) {
    auto page = open(pageURL("/pages/order.html"));
    // The rotation callback is called directly. In landscape the bar is 52 points high and the web
    // view starts right below it; back in portrait the offset is 64 and the web view takes the
    // remaining height.
    page->willRotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft, 0.3);
    ASSERT_TRUE(waitReceived(page, "orientationChange"));
    EXPECT_EQ(page->webView->frame().origin.y, 52);
    EXPECT_EQ(page->customNavBar->frame().size.height, 52);
    // The swipe back is switched off in landscape and must return with portrait, or the user would
    // lose it for the rest of the stack.
    EXPECT_FALSE(nav->interactivePopGestureRecognizer()->enabled);
    page->willRotateToInterfaceOrientation(UIInterfaceOrientationPortrait, 0.3);
    EXPECT_EQ(page->webView->frame().origin.y, 64);
    EXPECT_EQ(page->webView->frame().size.height, page->view()->bounds().size.height - 64);
    EXPECT_TRUE(nav->interactivePopGestureRecognizer()->enabled);
    // The result is a bit mask, so the orientation is tested by its bit, not by equality.
    EXPECT_FALSE(page->supportedInterfaceOrientations() & (1u << UIInterfaceOrientationPortraitUpsideDown));
}

TEST_F(WebPageScreenTest, ComingBackFromOnePictureDoesNotReloadThePage) {
    RecordingScreenMaker browser(kVXPictueBrowser);
    auto page = make<BaseWebViewController>();
    // This flag makes the page reload when it appears again, which is the behaviour the single
    // picture has to suppress.
    page->isNeedAppearRefresh = true;
    open(pageURL("/pages/qa.html"), page);
    auto loads = [&] { return server.requests("/pages/qa.html").size(); };
    // The baseline is taken after the page has opened, so its first load is not counted as a
    // reload.
    size_t before = loads();
    send(page, "toViewImage", Json{{"url", "http://img.qvlstatic.com/a.png"}});
    ASSERT_TRUE(runUntil([&] { return browser.calls().size() == 1; }));
    const auto& thumbs = std::get<1>(browser.calls()[0]);
    ASSERT_EQ(thumbs.size(), 1u);
    EXPECT_EQ(thumbs[0], "http://img.qvlstatic.com/a.png@1e_80w_80h_1c_0i_1o_90Q_2x.jpg");
    // The thumbnail is the original address with a resize suffix, so the browser can show a small
    // picture first.
    advance(1);
    browser.made()[0]->dismissViewControllerAnimated(false);
    advance(1);
    // Proving that no reload comes needs real waiting, not a single look at the count.
    settle(0.3);
    EXPECT_EQ(loads(), before);

    send(page, "toViewImages",
         Json{{"img_list", {"http://img.qvlstatic.com/a.png", "http://img.qvlstatic.com/b.png"}}, {"index", 1}});
    ASSERT_TRUE(runUntil([&] { return browser.calls().size() == 2; }));
    // The index sent by the page reaches the browser as the picture to start from.
    EXPECT_EQ(std::get<2>(browser.calls()[1]), 1u);
    EXPECT_EQ(page->photos.size(), 2u);
    advance(1);
    browser.made()[1]->dismissViewControllerAnimated(false);
    advance(1);
    // Closing the browser after a list of pictures does reload the page, so the exception holds
    // for the single picture alone. The earlier baseline still serves because the count had not
    // moved.
    ASSERT_TRUE(runUntil([&] { return loads() > before; }));
}

}  // namespace
