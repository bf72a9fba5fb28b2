// Touches over a web view reach the page, and a page's dialogs show as the platform's alert.
#include "platform/render/driver/ScriptDriver.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/webkit/testing/WebViewTest.h"

namespace {
// A long page with a link whose box the test knows: 100 pt down, 300 × 60 pt, and a second one
// 1000 pt down, reached only after a scroll.
constexpr const char* kLongPage =
    "<html><body style='margin:0'>"
    "<a id='near' href='/near' style='position:absolute;left:0;top:100px;width:300px;height:60px;display:block'>近</a>"
    "<a id='far' href='/far' style='position:absolute;left:0;top:1000px;width:300px;height:60px;display:block'>远</a>"
    "<div style='height:3000px'></div></body></html>";

class WebTouchTest : public WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        page("/long", kLongPage);
        page("/near", "<html><body>near</body></html>");
        page("/far", "<html><body>far</body></html>");
        auto controller = make<UIViewController>();
        controller->view()->setBackgroundColor(UIColor::whiteColor());
        web->setFrame(CGRectMake(0, 64, 375, 603));
        controller->view()->addSubview(web);
        showWindow(controller);
    }
    bool waitForPage(const std::string& path) {
        return runUntil([&] { return web->pageURL() == url(path); });
    }
};
}  // namespace

TEST_F(WebTouchTest, ATapOnALinkFollowsItWhereTheFingerIs) {
    ASSERT_TRUE(loadAndWait("/long"));
    // Below the link: nothing to follow.
    tapAt({150, 64 + 300});
    runUntil([&] { return delegate->asked.size() > 1; }, 0.5);
    EXPECT_EQ(delegate->asked.size(), 1u);
    tapAt({150, 64 + 130});
    ASSERT_TRUE(waitForPage("/near"));
    EXPECT_EQ(delegate->types.back(), UIWebViewNavigationTypeLinkClicked);
}

// What a page does on its own (a frame of another host, a timed jump, a script's click) is no tapped
// link; a tap on a link of the page is, and a tap on a frame's link is the frame's.
TEST_F(WebTouchTest, OnlyALinkTheFingerTappedIsLinkClicked) {
    std::string otherHost = "http://localhost:" + url("").substr(url("").rfind(':') + 1);
    page("/framed",
         "<html><body style='margin:0'>"
         "<a href='/frame-next' style='display:block;width:300px;height:200px'>框</a></body></html>");
    page("/busy",
         "<html><body style='margin:0'>"
         "<a id='tap' href='/tapped' style='position:absolute;left:0;top:100px;width:300px;height:60px;display:block'>点</a>"
         "<a id='hidden' href='/scripted'></a>"
         "<iframe src='" +
             otherHost +
             "/framed' style='position:absolute;left:0;top:300px;width:300px;"
             "height:200px;border:0'></iframe>"
             "<script>setTimeout(function(){location.href='/timed'},200)</script></body></html>");
    delegate->allow = [](const std::string& u) {
        return u.find("/busy") != std::string::npos || u.find("/framed") != std::string::npos;
    };
    auto askedFor = [&](const std::string& path) -> Ref<NSURLRequest> {
        for (const auto& r : delegate->asked)
            if (r->URL && r->URL->path() == path) return r;
        return nullptr;
    };
    auto typeOf = [&](const std::string& path) {
        for (size_t i = 0; i < delegate->asked.size(); ++i)
            if (delegate->asked[i]->URL && delegate->asked[i]->URL->path() == path) return delegate->types[i];
        return UIWebViewNavigationTypeFormResubmitted;
    };
    ASSERT_TRUE(loadAndWait("/busy"));
    ASSERT_TRUE(runUntil([&] { return askedFor("/framed") && askedFor("/timed"); }));
    js("document.getElementById('hidden').click()");
    ASSERT_TRUE(runUntil([&] { return askedFor("/scripted") != nullptr; }));
    // The frame has loaded its page, so its link is there to tap.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/framed").empty(); }));
    runUntil([] { return false; }, 0.5);
    tapAt({150, 64 + 130});
    ASSERT_TRUE(runUntil([&] { return askedFor("/tapped") != nullptr; }));
    tapAt({150, 64 + 400});
    ASSERT_TRUE(runUntil([&] { return askedFor("/frame-next") != nullptr; }));

    EXPECT_EQ(typeOf("/framed"), UIWebViewNavigationTypeOther);
    EXPECT_EQ(typeOf("/timed"), UIWebViewNavigationTypeOther);
    EXPECT_EQ(typeOf("/scripted"), UIWebViewNavigationTypeOther);
    EXPECT_EQ(typeOf("/tapped"), UIWebViewNavigationTypeLinkClicked);
    EXPECT_EQ(askedFor("/tapped")->mainDocumentURL->absoluteString(), url("/tapped"));
    EXPECT_EQ(typeOf("/frame-next"), UIWebViewNavigationTypeLinkClicked);
    EXPECT_EQ(askedFor("/frame-next")->mainDocumentURL->absoluteString(), url("/busy"));
    EXPECT_EQ(web->pageURL(), url("/busy"));
}

TEST_F(WebTouchTest, TheDriverScrollAndAFingerDragMoveThePage) {
    ASSERT_TRUE(loadAndWait("/long"));
    ScriptDriver driver(home() + "/shots");
    ASSERT_TRUE(driver.runLine("scroll 400")) << driver.error();
    EXPECT_TRUE(waitForScript("String(window.scrollY)", "400"));
    EXPECT_EQ(web->scrollView()->contentOffset().y, 400);
    // The finger moving up 300 points moves the page on by as much.
    drag({200, 600}, {200, 300});
    EXPECT_TRUE(waitForScript("String(window.scrollY)", "700"));
    // A drag is no tap: nothing was followed.
    EXPECT_EQ(delegate->asked.size(), 1u);
    // The far link now sits 300 pt below the web view's top.
    tapAt({150, 64 + 330});
    ASSERT_TRUE(waitForPage("/far"));
    // A new page starts at its top, and the scroll view with it.
    ASSERT_TRUE(runUntil([&] { return delegate->count("finish") == 2; }));
    EXPECT_EQ(web->scrollView()->contentOffset().y, 0);
}

TEST_F(WebTouchTest, APageDialogShowsAsAnAlertAndItsAnswerReachesThePage) {
    struct Case {
        const char* script;
        const char* press;
        const char* typed;  // into a prompt's field, when given
        const char* answer;
        long buttons;
    } cases[] = {
        {"alert('已保存')", "好", nullptr, "undefined", 1},         {"confirm('删除这条记录？')", "好", nullptr, "true", 2},
        {"confirm('删除这条记录？')", "取消", nullptr, "false", 2}, {"prompt('你的名字', '小明')", "好", nullptr, "小明", 2},
        {"prompt('你的名字', '小明')", "好", "小红", "小红", 2},    {"prompt('你的名字', '小明')", "取消", "小红", "null", 2},
    };
    ASSERT_TRUE(loadAndWait("/long"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.press);
        js(std::string("window.answer = 'none'; setTimeout(() => { window.answer = String(") + c.script + "); }, 0)");
        ASSERT_TRUE(runUntil([&] { return !shownAlerts().empty(); }));
        auto alert = shownAlerts().back();
        EXPECT_EQ(alert->title, "long");  // the page's file name, as the phone shows it
        EXPECT_EQ(alert->numberOfButtons(), c.buttons);
        if (c.typed) alert->textFieldAtIndex(0)->setText(c.typed);
        ASSERT_TRUE(pressAlertButton(c.press));
        EXPECT_TRUE(shownAlerts().empty());
        // The page runs on at once: the very next script answers, with the dialog's answer
        // (a script left waiting would have answered "").
        EXPECT_EQ(js("window.answer"), c.answer);
    }
    EXPECT_EQ(js("1 + 1"), "2");
}

TEST_F(WebTouchTest, AScriptCallWhileADialogShowsAnswersNothingAndTheDialogStillAnswers) {
    ASSERT_TRUE(loadAndWait("/long"));
    js("setTimeout(() => { window.answer = String(confirm('继续？')); }, 0)");
    ASSERT_TRUE(runUntil([&] { return !shownAlerts().empty(); }));
    // The page is held by its dialog: no answer, and no wait for one.
    EXPECT_EQ(js("'still here'"), "");
    ASSERT_TRUE(pressAlertButton("好"));
    EXPECT_EQ(js("window.answer"), "true");
    // A view that goes with its dialog shown takes the alert away.
    js("setTimeout(() => alert('再见'), 0)");
    ASSERT_TRUE(runUntil([&] { return !shownAlerts().empty(); }));
    web->removeFromSuperview();
    web.reset();
    EXPECT_TRUE(shownAlerts().empty());
}
