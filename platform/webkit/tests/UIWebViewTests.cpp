#include "platform/webkit/tests/WebViewTest.h"

TEST_F(WebViewTest, ALoadReportsOneStartAndOneFinishAndTheDocument) {
    page("/page", "<html><head><title>课程详情</title></head><body style='margin:0'>"
                  "<div style='height:1500px'>内容</div></body></html>");
    ASSERT_TRUE(loadAndWait("/page"));
    runUntilIdle();
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish"}));
    EXPECT_EQ(web->pageTitle(), "课程详情");
    EXPECT_EQ(js("document.title"), "课程详情");
    EXPECT_EQ(web->request()->URL->absoluteString(), url("/page"));
    EXPECT_FALSE(web->isLoading());
    EXPECT_GE(web->scrollView()->contentSize().height, 1500);
}
