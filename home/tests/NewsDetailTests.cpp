/*
 * Drives the article page with its web content loaded, crossing between native controls and the
 * page's script in both directions. The page fills in the badge, share content and favourite mark,
 * and a comment sent from the native panel is read back from a list the page keeps in
 * window.comments. As both directions take time, the tests wait for a condition before they check
 * what depends on it.
 */
#include <gtest/gtest.h>

#include "home/NewsDetailViewController.h"
#include "platform/foundation/text/NSString.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "routing/tests/WebPageTest.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/base/ScreenKeys.h"

namespace {
// The article page of the sandbox announces 12 comments, its share content and a favourite
// already set, and keeps every comment the client posts.
class NewsDetailTest : public WebPageTest {
protected:
    Ref<NewsDetailViewController> openArticle() {
        auto page = make<NewsDetailViewController>();
        open(pageURL("/pages/news-article.html"), page);
        // The badge and the favourite mark are both set by the page, so seeing them means its
        // script has reported to the native side.
        EXPECT_TRUE(runUntil([&] { return !page->badgeLabel->isHidden() && page->favouriteButton->isSelected(); }));
        return page;
    }
    static void type(const Ref<NewsDetailViewController>& page, const std::string& text) {
        page->textView->textView()->insertText(text);
    }
    Json comments(const Ref<NewsDetailViewController>& page) {
        std::string text = js(page, "JSON.stringify(window.comments)");
        // Empty text counts as no comments yet. The last argument makes text that does not parse
        // give a discarded value instead of an exception.
        return text.empty() ? Json::array() : Json::parse(text, nullptr, false);
    }
    bool waitComments(const Ref<NewsDetailViewController>& page, size_t count) {
        return runUntil([&] { return comments(page).size() >= count; });
    }
    // Repeats a character that takes three bytes but one UTF-16 unit, so the limit of 140 is shown
    // to count units, not bytes.
    static std::string repeated(size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s += "好";
        return s;
    }
};

TEST_F(NewsDetailTest, ThePageFillsTheToolbarAndNothingGoesToTheNavigationBar) {
    auto page = openArticle();
    EXPECT_EQ(page->badgeLabel->text(), "12");
    EXPECT_EQ(page->shareInfo.value("content", ""), "学习头条");
    EXPECT_EQ(page->collectPayload.value("number", ""), "A3011");
    EXPECT_TRUE(page->getRightBarButtonItems().empty());
    EXPECT_EQ(page->toolbar->items().size(), 7u);
    EXPECT_EQ(page->webView->frame().size.height, page->view()->bounds().size.height - 64 - 50);

    struct Case {
        Json payload;
        bool hidden;
        const char* text;
    };
    // The count may arrive as a number or as a string; zero and a missing count both hide the
    // badge.
    const Case cases[] = {
        {Json{{"comment_num", 0}}, true, ""}, {Json::object(), true, ""}, {Json{{"comment_num", "3"}}, false, "3"}};
    for (const auto& c : cases) {
        page->setBadgeNum(c.payload);
        EXPECT_EQ(page->badgeLabel->isHidden(), c.hidden) << c.payload.dump();
        if (!c.hidden) {
            EXPECT_EQ(page->badgeLabel->text(), c.text);
        }
    }
    page->commentBtnPressed();
    EXPECT_TRUE(runUntil([&] { return js(page, "String(window.scrolls)") == "1"; }));
}

TEST_F(NewsDetailTest, AnAnswerCarriesTheCommentIdUntilThePageHasTakenIt) {
    auto page = openArticle();
    click(page, "[data-type=writeComment]");
    ASSERT_TRUE(runUntil([&] { return page->commentId == std::optional<std::string>("c9"); }));
    EXPECT_EQ(page->textView->placeholder(), "回复 李同学：");
    ASSERT_TRUE(page->textView->textView()->isFirstResponder());
    advance(0.3);
    EXPECT_FALSE(page->commentPanel->isHidden());
    EXPECT_EQ(page->commentPanel->frame().origin.y, page->view()->bounds().size.height - (70 + UIKeyboard::kHeight));
    EXPECT_FALSE(page->touchLayer->isHidden());

    page->senderBtnPressed();  // nothing typed: the send button is off
    type(page, "谢谢分享");
    ASSERT_TRUE(page->sendButton->isSelected());
    page->senderBtnPressed();
    ASSERT_TRUE(waitComments(page, 1));
    // The first comment received is the typed one, so the press with an empty field sent nothing.
    EXPECT_EQ(comments(page)[0], (Json{{"content", "谢谢分享"}, {"comment_id", "c9"}}));
    // The id and the draft are cleared once the page has taken the comment, which may be later
    // than its arrival in the list, hence the second wait.
    ASSERT_TRUE(runUntil([&] { return !page->commentId; }));
    EXPECT_EQ(page->textView->text(), "");
    EXPECT_FALSE(page->sendButton->isSelected());
    advance(0.3);
    EXPECT_TRUE(page->commentPanel->isHidden());
    EXPECT_EQ(page->writeLabel->text(), "写评论...");

    // A new comment from the toolbar names no comment.
    page->writeComment();
    type(page, "写得好");
    page->senderBtnPressed();
    ASSERT_TRUE(waitComments(page, 2));
    // The whole object is compared, so a leftover comment_id would fail here.
    EXPECT_EQ(comments(page)[1], (Json{{"content", "写得好"}}));
}

TEST_F(NewsDetailTest, TooLongOrOfflineCommentsStayAsDraftsWithAToast) {
    auto page = openArticle();
    page->writeComment();
    type(page, repeated(141));
    page->senderBtnPressed();
    EXPECT_TRUE(findViewByText("评论内容不可以超过140个字哦~"));
    EXPECT_FALSE(page->textView->textView()->isFirstResponder()) << "the keyboard goes down";
    EXPECT_EQ(NSString_length(page->textView->text()), 141u);
    // The draft shows behind a red mark.
    auto label = page->writeLabel->attributedText();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->string(), "[草稿]" + repeated(141));
    EXPECT_TRUE(label->attributesAtIndex(0).text.foregroundColor->isEqual(UIColor_VXCommon::vx_red()));
    // The mark takes four units, so index 4 is the first character of the draft.
    EXPECT_TRUE(label->attributesAtIndex(4).text.foregroundColor->isEqual(UIColor_VXCommon::vx_grey_400()));

    NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusNotReachable);
    page->writeComment();
    // Exactly at the limit, so that only the missing network can stop it. Setting the text
    // directly is not typing, so the change callback is called by hand.
    page->textView->textView()->setText(repeated(140));
    page->textViewDidChange(page->textView->textView());
    page->senderBtnPressed();
    EXPECT_TRUE(findViewByText("连接失败，请检查网络"));
    NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWiFi);
    // Gives a comment sent by mistake time to reach the page before the list is checked.
    settle(0.3);
    EXPECT_TRUE(comments(page).empty());

    page->senderBtnPressed();
    ASSERT_TRUE(waitComments(page, 1)) << "140 units are accepted";
    EXPECT_EQ(comments(page)[0].value("content", ""), repeated(140));
}

TEST_F(NewsDetailTest, AnAnonymousReaderIsSentToSignInAndGetsNoPanel) {
    RecordingScreenMaker login(kNewLoginViewController);
    auto page = openArticle();
    logOut(0);
    page->writeComment();
    click(page, "[data-type=writeComment]");
    // One screen for the toolbar call and one for the click in the page.
    ASSERT_TRUE(runUntil([&] { return login.made().size() == 2; }));
    EXPECT_FALSE(page->textView->textView()->isFirstResponder());
    EXPECT_FALSE(page->commentId);
}
}  // namespace
