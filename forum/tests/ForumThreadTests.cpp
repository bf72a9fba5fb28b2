// The thread page's head and body: the thread loaded from the sandbox, its body page measured
// by the injected marker in the real web engine, each kind of navigation routed, the layout by
// author and viewer; the floor model's keys; the read marks.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "forum/core/BBSAllPostModel.h"
#include "forum/core/BBSFramework.h"
#include "forum/tests/ForumTestHost.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/ui/ThreadBrowseHistoryManager.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/net/HTTPClient.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "forum/tests/ForumSandboxTest.h"

namespace {

// Loads a forum thread's body in the real web engine and checks how it is measured, what may leave
// it and how the page lays out around it. The fixture pushes a real thread page; its firstView is
// the body view, which tells a delegate about heights, taps and links. Where those calls matter by
// themselves, the recorder below replaces the page as delegate and turns them into strings and
// numbers that can be compared in order. The last two tests run without the fixture: one hands
// requests straight to the body view's navigation callback, the other checks model parsing and
// read marks.
class ArticleRecorder : public BBSArticleTableViewCellDelegate {
public:
    std::vector<std::string> heard;
    std::vector<double> heights;
    Json parameters;
    // Type and row go into one string, so type 2 at row 4 is compared as "button 2 row 4".
    void articleContentView_buttonType_button_beforeThreadindexPath(const Ref<BBSArticleContentView>&, int type,
                                                                    const Ref<UIButton>&, const NSIndexPath& path) override {
        heard.push_back("button " + std::to_string(type) + " row " + std::to_string(path.row));
    }
    void articleContentView_threadModel(const Ref<BBSArticleContentView>&, const Ref<BBSThreadModel>&) override {
        heard.push_back("author");
    }
    // Heights are kept out of heard: a finished load reports one without any tap, and the tests
    // that expect heard to stay empty would otherwise fail.
    void articleContentView_loadWebViewHeight(const Ref<BBSArticleContentView>&, double height) override {
        heights.push_back(height);
    }
    void articleContentView_loadUrl(const Ref<BBSArticleContentView>&, const std::string& url) override {
        heard.push_back("open " + url);
    }
    // The entry carries just the value of key a, so the link's other keys don't take part in
    // comparisons of heard.
    void articleContentView_handleWithParameters(const Ref<BBSArticleContentView>&, const Json& p) override {
        heard.push_back("action " + jsonText(p, "a"));
        parameters = p;
    }
};

class ThreadPageTest : public ForumSandboxTest {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so without an engine a
    // test stops here and doesn't run into timeouts or null views later.
    void SetUp() override {
        ForumSandboxTest::SetUp();
        ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    }
    // The id is set before the push, so it is in place whenever the page starts to load. Idle
    // doesn't promise that the body has been measured; a test that needs the height has to wait
    // for it with runUntil.
    Ref<BBSArticleDetailsViewController> openThread(int64_t id) {
        auto page = make<BBSArticleDetailsViewController>();
        page->threadId = id;
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
        navigation->pushViewController(page, false);
        runUntilIdle();
        return page;
    }
};

TEST_F(ThreadPageTest, TheBodyPageIsMeasuredByItsMarkerAndItsLinkGoesToTheHost) {
    // The page tests share this manager. If thread 5003 were already marked read, the check after
    // opening it would prove nothing; the other tests of this fixture open 5002 for their pages.
    EXPECT_FALSE(ThreadBrowseHistoryManager::sharedInstance()->isReadWithItemID(std::string("5003")));
    auto page = openThread(5003);  // text and two photos
    // The view keeps a height of at least 100, so a value above 100 can only come from a real
    // measurement. firstView is tested first because it may still be null while the thread loads.
    ASSERT_TRUE(runUntil([&] { return page->firstView && page->firstView->webViewHeight > 100; }));
    auto body = page->firstView;
    EXPECT_EQ(body->contentNameLabel->text(), "自然拼读入门书单分享");
    EXPECT_TRUE(ThreadBrowseHistoryManager::sharedInstance()->isReadWithItemID(std::string("5003")));
    // The marker sits below the photos; the header holds title, author block and body.
    const std::string offset =
        body->contentWebView->stringByEvaluatingJavaScriptFromString("document.getElementById('bbs_bottom_line').offsetTop");
    EXPECT_EQ(body->webViewHeight, std::stod(offset));
    EXPECT_EQ(page->tableView->tableHeaderView(), body);
    layout();
    EXPECT_EQ(body->contentWebView->frame().size.height, body->webViewHeight);
    // With a title 20 high, the marker at 480 and a content height of 500, the header is 20 + 65 +
    // 10 + 500 + 10 = 605. The larger of the two body heights counts, although the web view's own
    // frame follows the marker.
    EXPECT_DOUBLE_EQ(body->frame().size.height,
                     body->contentNameLSize.height + 65 + 10 +
                         std::max(body->webViewHeight, body->contentWebView->scrollView()->contentSize().height) + 10);

    // A tapped link of the page goes to the host and the page stays; a script's click on it goes nowhere.
    body->contentWebView->stringByEvaluatingJavaScriptFromString("document.querySelector('a').click()");
    // The result is dropped on purpose: this is half a second in which a wrongly passed click
    // could arrive, and the next line decides.
    runUntil([&] { return host->calls["open"] > 0; }, 0.5);
    EXPECT_EQ(host->calls["open"], 0);
    // Gives a point 10 in from the link's left edge and at half its height, as two numbers with a
    // space between. A link at left 12, top 40 and height 20 gives "22 50". The page scrolls
    // first, because the rectangle is relative to the visible part.
    const std::string box = body->contentWebView->stringByEvaluatingJavaScriptFromString(
        "(function(){var a=document.querySelector('a');a.scrollIntoView();var r=a.getBoundingClientRect();"
        "return (r.left+10)+' '+(r.top+r.height/2);})()");
    CGPoint inPage{};
    // Both numbers must be read; otherwise a coordinate would stay 0 and the tap would land
    // somewhere else.
    ASSERT_EQ(std::sscanf(box.c_str(), "%lf %lf", &inPage.x, &inPage.y), 2) << box;
    CGPoint inWindow = body->contentWebView->convertPoint(inPage, nullptr);
    // Brings the link to about 400 down the window, counted from an unscrolled table: a link at
    // 900 needs an offset of 500, and one at 250 stays put because the offset is held at 0.
    page->tableView->setContentOffset({0, std::max(0.0, inWindow.y - 400)});
    layout();
    // Converted anew, since scrolling the table has moved the link and inWindow no longer fits.
    tapAt(body->contentWebView->convertPoint(inPage, nullptr));
    ASSERT_TRUE(runUntil([&] { return host->calls["open"] == 1; }));
    EXPECT_NE(body->contentWebView->pageURL().find("/forum/threadBody?thread_id=5003"), std::string::npos);
}

// A hostile body: a frame of another host, a timed jump, a script's jump to an in-app action, a
// script's click on a course link and a try at the page bridge. Only the link the reader taps
// reaches the thread page; the body stays, and the frame's page is never fetched.
TEST_F(ThreadPageTest, OnlyALinkTheReaderTapsLeavesTheBody) {
    // The second host name leads to the same sandbox server: from a base ending in :8080 the text
    // after the last colon is 8080. A request that slipped through would thus show up in this
    // server's log, which the end of the test reads.
    const std::string base = server.baseURL();
    const std::string other = "http://localhost:" + base.substr(base.rfind(':') + 1);
    server.route("GET", "/hostile-body", [other, base](const SandboxRequest&) {
        // The four attempts are spread from 100 to 400 ms, so each is made separately. The first
        // link is a block 60 high in a body without margin, which makes it easy to hit; the course
        // link has no text and is there for the script to click.
        std::string html =
            "<html><body style='margin:0'>"
            "<a id='real' href='" +
            base +
            "/pages/news-article.html' style='display:block;height:60px'>资料</a>"
            "<a id='course' href='diziruzeziv://o.c?a=course_detail&number=702'></a>"
            "<iframe src='" +
            other +
            "/foreign' style='width:300px;height:100px;border:0'></iframe>"
            "<script>"
            "setTimeout(function(){location.href='" +
            other +
            "/timed'},100);"
            "setTimeout(function(){location.href='diziruzeziv://o.c?a=sns_viewImages&images=" +
            other +
            "/p.png'},200);"
            "setTimeout(function(){document.getElementById('course').click()},300);"
            "setTimeout(function(){location.href='qvlbridge://event/1?%7B%22id%22%3A1%7D'},400);"
            "</script></body></html>";
        return SandboxReply{200, "text/html; charset=utf-8", html, {}};
    });
    auto controller = make<UIViewController>();
    showWindow(controller);
    auto body = make<BBSArticleContentView>(CGRect{0, 64, 375, 0});
    auto recorder = std::make_shared<ArticleRecorder>();
    body->delegate = recorder;
    controller->view()->addSubview(body);
    body->setDataWithCellWidth(375, BBSThreadModel::initWithDic(Json{{"name", "标题"}, {"m_url", base + "/hostile-body"}}), false,
                               {0, 0});
    // No table lays out the body here, so it gets its frame by hand; the link has to lie inside it
    // for the tap below.
    body->setFrame({0, 64, 375, 400});
    layout();
    // A reported height shows that the body has loaded and its script has set the timers. The last
    // is due at 400 ms, well within the 1.5 seconds that follow.
    ASSERT_TRUE(runUntil([&] { return !recorder->heights.empty(); }));
    // Every timer has fired and been refused.
    runUntil([] { return false; }, 1.5);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(recorder->heard.empty()) << recorder->heard.front();

    // No scrolling is needed, as the link starts at the top left: left 0, top 0 and height 60 give
    // "20 30".
    const std::string box = body->contentWebView->stringByEvaluatingJavaScriptFromString(
        "(function(){var r=document.getElementById('real').getBoundingClientRect();return (r.left+20)+' "
        "'+(r.top+r.height/2);})()");
    CGPoint inPage{};
    ASSERT_EQ(std::sscanf(box.c_str(), "%lf %lf", &inPage.x, &inPage.y), 2) << box;
    tapAt(body->contentWebView->convertPoint(inPage, nullptr));
    ASSERT_TRUE(runUntil([&] { return !recorder->heard.empty(); }));
    // Comparing the whole list also shows that the tap was reported once and that nothing came
    // before it.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"open " + base + "/pages/news-article.html"}));
    EXPECT_EQ(body->contentWebView->pageURL(), base + "/hostile-body");
    EXPECT_TRUE(server.requests("/foreign").empty());
    EXPECT_TRUE(server.requests("/timed").empty());
}

// The bar's more button draws a row of three orange dots, as the navigation bar shows it.
TEST_F(ThreadPageTest, TheMoreButtonDrawsThreeDotsInARow) {
    auto page = openThread(5002);
    auto more = std::dynamic_pointer_cast<UIButton>(findViewByAccessibilityId("thread.more"));
    ASSERT_TRUE(more);
    ASSERT_TRUE(more->window());
    // Drawn at scale 1, so that points of the button can be used as pixel positions in the
    // picture. The glyph's rectangle is therefore converted into the button's coordinates.
    auto picture = ViewRenderer::renderView(more, 1);
    CGRect glyph = more->imageView()->convertRect(more->imageView()->bounds(), more);
    auto orange = [&](int x, int y) {
        uint32_t p = picture->pixelAt(x, y);
        // A pixel holds alpha, red, green and blue from the top byte down. 0xFFFF8800 passes with
        // alpha 255, red 255, green 136 and blue 0; white fails because its green is 255.
        return (p >> 24) > 0x80 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 160 && (p & 0xFF) < 80;
    };
    // Across the middle: three separate runs of orange.
    const int middle = static_cast<int>(CGRectGetMidY(glyph));
    // A run is counted at its first orange pixel, when the pixel before it was not orange: a row
    // like .##.##.## gives 3, however wide the dots are.
    int runs = 0;
    bool in = false;
    for (int x = static_cast<int>(glyph.origin.x); x < static_cast<int>(CGRectGetMaxX(glyph)); ++x) {
        bool hit = orange(x, middle);
        runs += hit && !in;
        in = hit;
    }
    EXPECT_EQ(runs, 3);
    // Nothing in the top and bottom quarters: no head, no shoulders.
    long outside = 0;
    // Rows closer to the middle than a quarter of the height are skipped. For a glyph 24 high
    // starting at 0 the middle is 12, so rows 0 to 6 and 18 to 23 are searched.
    for (int y = static_cast<int>(glyph.origin.y); y < static_cast<int>(CGRectGetMaxY(glyph)); ++y) {
        if (std::abs(y - middle) < glyph.size.height / 4) continue;
        for (int x = static_cast<int>(glyph.origin.x); x < static_cast<int>(CGRectGetMaxX(glyph)); ++x) outside += orange(x, y);
    }
    EXPECT_EQ(outside, 0);
    (void)page;
}

TEST_F(ThreadPageTest, AShortPageKeepsTheLeastHeightWhileTheDelegateHearsTheContentHeight) {
    auto page = openThread(5002);  // a teacher's thread, text only
    // webViewHeight can't serve as the signal here, since this page never gets above the least
    // height. The end of loading and a content height above 0 are awaited instead.
    ASSERT_TRUE(runUntil([&] {
        return page->firstView && !page->firstView->contentWebView->isLoading() &&
               page->firstView->contentWebView->scrollView()->contentSize().height > 0;
    }));
    auto body = page->firstView;
    auto recorder = std::make_shared<ArticleRecorder>();
    body->delegate = recorder;
    // The page had finished loading before the recorder became the delegate, so the callback is
    // called by hand to have the height reported again.
    body->webViewDidFinishLoad(body->contentWebView);
    ASSERT_FALSE(recorder->heights.empty());
    // The two heights differ by design: a marker at 60 would leave webViewHeight at 100, while the
    // delegate is given the scroll view's content height as it is.
    EXPECT_EQ(body->webViewHeight, 100);
    EXPECT_LT(std::stod(body->contentWebView->stringByEvaluatingJavaScriptFromString(
                  "document.getElementById('bbs_bottom_line').offsetTop")),
              100);
    EXPECT_EQ(recorder->heights.back(), body->contentWebView->scrollView()->contentSize().height);
    // A teacher shows the mark; this viewer moderates nothing, so the body sits 10 below the title.
    layout();
    EXPECT_FALSE(body->flageLabel->isHidden());
    EXPECT_EQ(body->flageLabel->text(), "师");
    EXPECT_TRUE(body->manageView->isHidden());
    EXPECT_EQ(body->contentWebView->frame().origin.y, CGRectGetMaxY(body->contentNameLabel->frame()) + 10);

    // Filling again with another page address loads nothing new.
    auto other =
        BBSThreadModel::initWithDic(Json{{"name", "另一个"}, {"m_url", server.baseURL() + "/forum/threadBody?thread_id=5001"}});
    body->setDataWithCellWidth(375, other, false, {0, 0});
    // Idling first gives a wrongly started load the chance to replace the request, which is what
    // the next line looks at.
    runUntilIdle();
    EXPECT_NE(body->contentWebView->request()->URL->absoluteString().find("thread_id=5002"), std::string::npos);
}

TEST(ArticleContentView, EachNavigationKindIsRoutedAndTheBarFollowsTheThread) {
    auto view = make<BBSArticleContentView>(CGRect{0, 0, 320, 0});
    auto recorder = std::make_shared<ArticleRecorder>();
    view->delegate = recorder;
    auto thread = BBSThreadModel::initWithDic(
        Json{{"name", "标题"}, {"user_role", 2}, {"is_good", 1}, {"is_top", 1}, {"is_baned", 1}, {"m_url", "about:blank#t"}});
    // The third argument turns the moderator's bar on, and row 4 of the index path comes back
    // later in the delegate's button call.
    view->setDataWithCellWidth(320, thread, true, {4, 0});
    EXPECT_NEAR(view->leftmargin, 40.0 / 3, 1e-9);

    // loads is the callback's expected answer, and heard the one entry expected in the recorder,
    // or empty for none. The defaults stand for a tapped link in the main page, so a row only
    // names what differs.
    struct Case {
        std::string url;
        bool loads;
        std::string heard;
        UIWebViewNavigationType type = UIWebViewNavigationTypeLinkClicked;
        std::string mainDocument = "";  // a frame's navigation names the page it is in
    };
    // The page's own address loads under either navigation type; the other rows are refused. A
    // refused link is passed on when it was clicked in the main page, and an in-app link also
    // needs a non-empty a, so one with just number=1 ends here.
    const Case cases[] = {
        {"about:blank#t", true, ""},
        {"about:blank#t", true, "", UIWebViewNavigationTypeOther},
        {"http://example.com/a?b=1", false, "open http://example.com/a?b=1"},
        {"https://example.com/", false, "open https://example.com/"},
        {"diziruzeziv://o.c?a=course_detail&number=%E4%B8%AD+1&bad=%E4&flag", false, "action course_detail"},
        {"diziruzeziv://o.c?number=1", false, ""},
        // A later key replaces an earlier one, an empty action included.
        {"diziruzeziv://o.c?a=course_detail&a=", false, ""},
        {"diziruzeziv://o.c?a=&a=video_course", false, "action video_course"},
        // Neither a script's nor a frame's navigation reaches the thread page.
        {"https://example.com/", false, "", UIWebViewNavigationTypeOther},
        {"diziruzeziv://o.c?a=sns_viewImages&images=x", false, "", UIWebViewNavigationTypeOther},
        {"https://example.com/", false, "", UIWebViewNavigationTypeLinkClicked, "about:blank#t"},
        {"diziruzeziv://o.c?a=course_detail", false, "", UIWebViewNavigationTypeLinkClicked, "about:blank#t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        recorder->heard.clear();
        auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(c.url));
        if (!c.mainDocument.empty()) request->mainDocumentURL = NSURL::URLWithString(c.mainDocument);
        EXPECT_EQ(view->webView_shouldStartLoadWithRequest_navigationType(view->contentWebView, request, c.type), c.loads);
        EXPECT_EQ(recorder->heard, c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard});
    }
    // Percent sequences are decoded as UTF-8, but a plus stays a plus, unlike in form data. The
    // cut-off sequence %E4 gives an empty value, and so does a key without an equals sign.
    EXPECT_EQ(BBSArticleContentView::linkParameters("a=course_detail&number=%E4%B8%AD+1&bad=%E4&flag"),
              (Json{{"a", "course_detail"}, {"number", "中+1"}, {"bad", ""}, {"flag", ""}}));

    // The bar for a moderator: the undo titles, the mute button off, each tap with its type.
    view->layoutSubviews();
    EXPECT_FALSE(view->manageView->isHidden());
    EXPECT_EQ(view->pluseButton->titleForState(UIControlStateNormal), "取消加精");
    EXPECT_EQ(view->topButton->titleForState(UIControlStateNormal), "取消置顶");
    // Muting has no undo title: is_baned 1 changes the text and disables the button, while the
    // other two marks turn their buttons into undo buttons.
    EXPECT_EQ(view->bannedButton->titleForState(UIControlStateNormal), "已禁言");
    EXPECT_FALSE(view->bannedButton->isEnabled());
    EXPECT_NEAR(view->topButton->frame().origin.x - CGRectGetMaxX(view->pluseButton->frame()), 40.0 / 3, 1e-9);
    EXPECT_TRUE(view->flageLabel->isHidden());
    EXPECT_EQ(view->nameLabel->frame().size.width, 320 - 65);
    recorder->heard.clear();
    view->deleteClick();
    view->userTap();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"button 2 row 4", "author"}));
}

// The two comment_list keys differ: the outer one holds the loaded comments, the one inside list
// the paging, here has_more 1 and page 3. comments is a total, so threadPosts is 12 although two
// comments are loaded.
TEST(ForumModels, AFloorReadsItsKeysAndTheReadMarksKeepOneEntryPerThread) {
    auto floor = BBSAllPostModel::initWithDic(Json{{"post_id", 77},
                                                   {"comments", 12},
                                                   {"is_good", 1},
                                                   {"isTop", 1},
                                                   {"comment_list", {{"list", {{{"comment_id", 1}}, {{"comment_id", 2}}}}}},
                                                   {"list", {{"comment_list", {{"has_more", 1}, {"page", 3}}}}}});
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->postId, 77);
    EXPECT_EQ(floor->threadPosts, 12);
    ASSERT_EQ(floor->comments.size(), 2u);
    EXPECT_EQ(floor->comments[1]->commentId, 2);
    EXPECT_TRUE(floor->photos.empty());
    EXPECT_FALSE(floor->isGood) << "the featured mark has no key of its own";
    EXPECT_TRUE(floor->isTop);
    EXPECT_TRUE(floor->hasMore);
    EXPECT_EQ(floor->page, 3);
    // A value that is not an object gives no model, where missing keys merely leave fields such as
    // photos empty.
    EXPECT_FALSE(BBSAllPostModel::initWithDic(Json::array()));

    // A manager of its own rather than the shared one, because the number of entries is checked.
    // Saving the same id again also returns true but adds no second entry.
    auto marks = make<ThreadBrowseHistoryManager>();
    EXPECT_FALSE(marks->isReadWithItemID(std::string("1234567890123")));
    EXPECT_TRUE(marks->saveShowedItemWithItemID(std::string("1234567890123")));
    EXPECT_TRUE(marks->saveShowedItemWithItemID(std::string("1234567890123")));
    EXPECT_EQ(marks->contentReadArray.size(), 1u);
    EXPECT_TRUE(marks->isReadWithItemID(std::string("1234567890123")));
    EXPECT_FALSE(marks->saveShowedItemWithItemID(std::string("")));
    EXPECT_FALSE(marks->isReadWithItemID(std::nullopt));
    // Marks are kept per content type: "9" saved under "hot" is unread under "group", and an id
    // saved without a type is unread under "hot".
    EXPECT_TRUE(marks->saveShowedItemID(std::string("9"), std::string("hot")));
    EXPECT_TRUE(marks->isReadWithItemID(std::string("9"), std::string("hot")));
    EXPECT_FALSE(marks->isReadWithItemID(std::string("9"), std::string("group")));
    EXPECT_FALSE(marks->isReadWithItemID(std::string("1234567890123"), std::string("hot")));
    EXPECT_FALSE(marks->getAllItemWithContentType(std::string("group")));
}

}  // namespace
