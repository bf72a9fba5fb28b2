#include <gtest/gtest.h>

#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/web/VXPWebPageViewController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "pay/sdk/testing/PayServiceTest.h"

namespace {

Ref<NSURLRequest> webPageRequest(const std::string& url) { return NSURLRequest::requestWithURL(NSURL::URLWithString(url)); }

Ref<NSError> failedAt(const std::string& url) {
    auto error = NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorCannotConnectToHost, "failed");
    error->userInfo[NSURLErrorFailingURLErrorKey] = url;
    return error;
}

class PayWebPageTest : public PayServiceTest {
protected:
    void SetUp() override {
        PayServiceTest::SetUp();
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
        // A page with no address of its own loads nothing: the engine's answers come from the test.
        page = make<VXPWebPageViewController>();
        navigation->pushViewController(page, false);
        runUntilIdle();
    }
    bool start(const std::string& url) {
        return page->webView_shouldStartLoadWithRequest_navigationType(page->webView(), webPageRequest(url),
                                                                       UIWebViewNavigationTypeLinkClicked);
    }
    float progress() const { return page->progressBar()->progress(); }
    Ref<UINavigationController> navigation;
    Ref<VXPWebPageViewController> page;
};

// The bar creeps to 95 % while the page loads (0.01 a step, 60 steps a second), fills by 0.1 a
// step once it ended and hides; a link starts it again from 0 with one timer.
TEST_F(PayWebPageTest, TheBarCreepsWhileLoadingAndFillsOnceTheLoadEnds) {
    ASSERT_TRUE(start("https://pay.example/agreement"));
    EXPECT_EQ(page->urlPath, "https://pay.example/agreement");
    advance(0.5);
    EXPECT_NEAR(progress(), 0.3, 0.03);
    ASSERT_TRUE(start("https://pay.example/agreement#part2"));
    EXPECT_EQ(progress(), 0);
    advance(0.5);
    EXPECT_NEAR(progress(), 0.3, 0.03);  // two timers would have doubled it
    advance(2);
    EXPECT_FLOAT_EQ(progress(), 0.95f);
    EXPECT_FALSE(page->progressBar()->isHidden());

    // A failed part of another address leaves it running; the page's own address ends it.
    page->webView_didFailLoadWithError(page->webView(), failedAt("https://cdn.example/font.woff"));
    advance(0.5);
    EXPECT_FALSE(page->finished);
    EXPECT_FLOAT_EQ(progress(), 0.95f);
    page->webView_didFailLoadWithError(page->webView(), failedAt("https://pay.example/agreement#part2"));
    EXPECT_TRUE(page->finished);
    advance(0.1);
    EXPECT_TRUE(page->progressBar()->isHidden());
    EXPECT_FLOAT_EQ(progress(), 1);
    EXPECT_FALSE(page->progressBarTimer);
}

// Web addresses and phone links go through; a phone link leaves the bar as it was. Any other
// scheme is refused.
TEST_F(PayWebPageTest, OnlyWebAndPhoneLinksLoad) {
    ASSERT_TRUE(start("http://pay.example/help"));
    page->webViewDidFinishLoad(page->webView());
    advance(0.5);
    ASSERT_TRUE(page->progressBar()->isHidden());
    EXPECT_TRUE(start("tel:4008100600"));
    EXPECT_EQ(page->urlPath, "http://pay.example/help");
    EXPECT_TRUE(page->progressBar()->isHidden());
    EXPECT_FALSE(start("javascript:alert(1)"));
    EXPECT_FALSE(start("file:///etc/passwd"));
    EXPECT_FALSE(start("zodivoradizuv://pay"));
    EXPECT_EQ(page->urlPath, "http://pay.example/help");
}

// The navigator opens the page on the pay account's addresses, titled by what it shows.
TEST_F(PayWebPageTest, TheAgreementAndThePayHelpOpenOnTheAccountsAddresses) {
    registerUser("42", "tok-42");
    VXPAccountManager::shareInstance()->updateWithAddtional(
        Json{{"agreement_web_url", "http://127.0.0.1:9/pages/pay-agreement.html"},
             {"pay_key_web_url", "http://127.0.0.1:9/pages/pay-keypay-help.html"}},
        VXPCustomData::shareInstance()->appAuthToken);
    struct Case {
        bool (*open)(const Ref<UINavigationController>&);
        const char* title;
        const char* url;
    } cases[] = {
        {&VXPViewControllerManager::toUserProtocolViewWithNavi, "服务协议", "http://127.0.0.1:9/pages/pay-agreement.html"},
        {&VXPViewControllerManager::toPayHelpViewWithNavi, "一键支付说明", "http://127.0.0.1:9/pages/pay-keypay-help.html"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(c.open(navigation));
        advance(0.5);
        auto shown = cast<VXPWebPageViewController>(navigation->topViewController());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title(), c.title);
        EXPECT_EQ(shown->webView()->request()->URL->absoluteString(), c.url);
        EXPECT_TRUE(shown->hidesBottomBarWhenPushed);
        navigation->popViewControllerAnimated(false);
        runUntilIdle();
    }
    EXPECT_FALSE(VXPViewControllerManager::toUserProtocolViewWithNavi(nullptr));
}

}  // namespace
