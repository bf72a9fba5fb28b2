// The thread page's head and body: the thread loaded from the sandbox, its body page measured
// by the injected marker in the real web engine, each kind of navigation routed, the layout by
// author and viewer; the floor model's keys; the read marks.

#include <gtest/gtest.h>

#include "forum/core/BBSAllPostModel.h"
#include "forum/core/BBSFramework.h"
#include "forum/tests/ForumTestHost.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/ui/ThreadBrowseHistoryManager.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "forum/tests/ForumSandboxTest.h"

namespace {

class ArticleRecorder : public BBSArticleTableViewCellDelegate {
public:
    std::vector<std::string> heard;
    std::vector<double> heights;
    Json parameters;
    void articleContentView_buttonType_button_beforeThreadindexPath(const Ref<BBSArticleContentView>&, int type,
                                                                    const Ref<UIButton>&, const NSIndexPath& path) override {
        heard.push_back("button " + std::to_string(type) + " row " + std::to_string(path.row));
    }
    void articleContentView_threadModel(const Ref<BBSArticleContentView>&, const Ref<BBSThreadModel>&) override {
        heard.push_back("author");
    }
    void articleContentView_loadWebViewHeight(const Ref<BBSArticleContentView>&, double height) override {
        heights.push_back(height);
    }
    void articleContentView_loadUrl(const Ref<BBSArticleContentView>&, const std::string& url) override {
        heard.push_back("open " + url);
    }
    void articleContentView_handleWithParameters(const Ref<BBSArticleContentView>&, const Json& p) override {
        heard.push_back("action " + jsonText(p, "a"));
        parameters = p;
    }
};

class ThreadPageTest : public ForumSandboxTest {
protected:
    void SetUp() override {
        ForumSandboxTest::SetUp();
        ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    }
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
    EXPECT_FALSE(ThreadBrowseHistoryManager::sharedInstance()->isReadWithItemID(std::string("5003")));
    auto page = openThread(5003);  // text and two photos
    ASSERT_TRUE(runUntil([&] { return page->firstView && page->firstView->webViewHeight > 100; }));
    auto body = page->firstView;
    EXPECT_EQ(body->contentNameLabel->text(), "自然拼读入门书单分享");
    EXPECT_TRUE(ThreadBrowseHistoryManager::sharedInstance()->isReadWithItemID(std::string("5003")));
    // The marker sits below the photos; the header holds title, author block and body.
    const std::string offset = body->contentWebView->stringByEvaluatingJavaScriptFromString(
        "document.getElementById('bbs_bottom_line').offsetTop");
    EXPECT_EQ(body->webViewHeight, std::stod(offset));
    EXPECT_EQ(page->tableView->tableHeaderView(), body);
    layout();
    EXPECT_EQ(body->contentWebView->frame().size.height, body->webViewHeight);
    EXPECT_DOUBLE_EQ(body->frame().size.height,
                     body->contentNameLSize.height + 65 + 10 +
                         std::max(body->webViewHeight, body->contentWebView->scrollView()->contentSize().height) + 10);

    // A tapped link of the page goes to the host and the page stays.
    body->contentWebView->stringByEvaluatingJavaScriptFromString("document.querySelector('a').click()");
    ASSERT_TRUE(runUntil([&] { return host->calls["open"] == 1; }));
    EXPECT_NE(body->contentWebView->pageURL().find("/forum/threadBody?thread_id=5003"), std::string::npos);
}

TEST_F(ThreadPageTest, AShortPageKeepsTheLeastHeightWhileTheDelegateHearsTheContentHeight) {
    auto page = openThread(5002);  // a teacher's thread, text only
    ASSERT_TRUE(runUntil([&] { return page->firstView && !page->firstView->contentWebView->isLoading() &&
                                      page->firstView->contentWebView->scrollView()->contentSize().height > 0; }));
    auto body = page->firstView;
    auto recorder = std::make_shared<ArticleRecorder>();
    body->delegate = recorder;
    body->webViewDidFinishLoad(body->contentWebView);
    ASSERT_FALSE(recorder->heights.empty());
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
    auto other = BBSThreadModel::initWithDic(Json{{"name", "另一个"}, {"m_url", server.baseURL() + "/forum/threadBody?thread_id=5001"}});
    body->setDataWithCellWidth(375, other, false, {0, 0});
    runUntilIdle();
    EXPECT_NE(body->contentWebView->request()->URL->absoluteString().find("thread_id=5002"), std::string::npos);
}

TEST(ArticleContentView, EachNavigationKindIsRoutedAndTheBarFollowsTheThread) {
    auto view = make<BBSArticleContentView>(CGRect{0, 0, 320, 0});
    auto recorder = std::make_shared<ArticleRecorder>();
    view->delegate = recorder;
    auto thread = BBSThreadModel::initWithDic(
        Json{{"name", "标题"}, {"user_role", 2}, {"is_good", 1}, {"is_top", 1}, {"is_baned", 1}, {"m_url", "about:blank#t"}});
    view->setDataWithCellWidth(320, thread, true, {4, 0});
    EXPECT_NEAR(view->leftmargin, 40.0 / 3, 1e-9);

    struct Case {
        std::string url;
        bool loads;
        std::string heard;
    };
    const Case cases[] = {
        {"about:blank#t", true, ""},
        {"http://example.com/a?b=1", false, "open http://example.com/a?b=1"},
        {"https://example.com/", false, "open https://example.com/"},
        {"diziruzeziv://o.c?a=course_detail&number=%E4%B8%AD+1&bad=%E4&flag", false, "action course_detail"},
        {"diziruzeziv://o.c?number=1", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        recorder->heard.clear();
        auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(c.url));
        EXPECT_EQ(view->webView_shouldStartLoadWithRequest_navigationType(view->contentWebView, request,
                                                                          UIWebViewNavigationTypeLinkClicked),
                  c.loads);
        EXPECT_EQ(recorder->heard, c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard});
    }
    EXPECT_EQ(recorder->parameters, (Json{{"a", "course_detail"}, {"number", "中+1"}, {"bad", ""}, {"flag", ""}}));

    // The bar for a moderator: the undo titles, the mute button off, each tap with its type.
    view->layoutSubviews();
    EXPECT_FALSE(view->manageView->isHidden());
    EXPECT_EQ(view->pluseButton->titleForState(UIControlStateNormal), "取消加精");
    EXPECT_EQ(view->topButton->titleForState(UIControlStateNormal), "取消置顶");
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
    EXPECT_FALSE(BBSAllPostModel::initWithDic(Json::array()));

    auto marks = make<ThreadBrowseHistoryManager>();
    EXPECT_FALSE(marks->isReadWithItemID(std::string("1234567890123")));
    EXPECT_TRUE(marks->saveShowedItemWithItemID(std::string("1234567890123")));
    EXPECT_TRUE(marks->saveShowedItemWithItemID(std::string("1234567890123")));
    EXPECT_EQ(marks->contentReadArray.size(), 1u);
    EXPECT_TRUE(marks->isReadWithItemID(std::string("1234567890123")));
    EXPECT_FALSE(marks->saveShowedItemWithItemID(std::string("")));
    EXPECT_FALSE(marks->isReadWithItemID(std::nullopt));
    EXPECT_TRUE(marks->saveShowedItemID(std::string("9"), std::string("hot")));
    EXPECT_TRUE(marks->isReadWithItemID(std::string("9"), std::string("hot")));
    EXPECT_FALSE(marks->isReadWithItemID(std::string("9"), std::string("group")));
    EXPECT_FALSE(marks->isReadWithItemID(std::string("1234567890123"), std::string("hot")));
    EXPECT_FALSE(marks->getAllItemWithContentType(std::string("group")));
}

}  // namespace
