// The web tab: a real page from the sandbox grows the tab to the document (or the tab's
// height less 40 for a short one), the banner follows it once, and a failed load only stops
// the wheel.
#include <gtest/gtest.h>

#include "platform/uikit/controllers/UINavigationController.h"
#include "teacher/TeacherDetailsWebViewController.h"
#include "teacher/View/rows/VX_Simple_BannerView.h"
#include "teacher/tests/TeacherTest.h"

namespace {

class TeacherWebTabTest : public TeacherTest {
protected:
    Ref<TeacherDetailsWebViewController> openTab(const std::string& path, const Json& ad) {
        auto tab = make<TeacherDetailsWebViewController>();
        tab->setUrl(server.baseURL() + path);
        tab->setAd_info(ad);
        nav->pushViewController(tab, false);
        runUntilIdle();
        return tab;
    }
};

TEST_F(TeacherWebTabTest, TheTabGrowsToTheDocumentAndTheBannerFollowsOnce) {
    const Json ad = {{"url", "https://m.example.test/ad/7"}, {"thumb", server.baseURL() + "/static/teacher/banner.png"}};
    auto tab = openTab("/pages/teacher-detail.html", ad);
    ASSERT_TRUE(tab->init);
    ASSERT_TRUE(runUntil([&] { return tab->simple_bannerView != nullptr; }, 20));
    EXPECT_EQ(tab->webViewLoads, 0);
    EXPECT_FALSE(tab->indicator->isAnimating());
    auto requests = server.requests("/pages/teacher-detail.html");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].field("s"), "d");
    EXPECT_FALSE(requests[0].field("sw").empty());

    // The sample page is shorter than the tab: the tab's height less 40.
    auto scroll = tab->getScrollView();
    const double page = scroll->frame().size.height - 40, banner = VX_Simple_BannerView::bannerHeight();
    EXPECT_EQ(tab->webView->frame().size.height, page);
    EXPECT_EQ(tab->simple_bannerView->frame().origin.y, page);
    EXPECT_EQ(scroll->contentSize().height, page + banner);

    // A second finished load: heights from the document again, one banner at the new bottom.
    tab->webViewDidStartLoad(tab->webView);
    tab->webViewDidFinishLoad(tab->webView);
    EXPECT_EQ(scroll->contentSize().height, page + banner);
    EXPECT_EQ(tab->simple_bannerView->frame().origin.y, page);
    long banners = 0;
    for (const auto& v : scroll->subviews()) banners += std::dynamic_pointer_cast<VX_Simple_BannerView>(v) ? 1 : 0;
    EXPECT_EQ(banners, 1);
}

TEST_F(TeacherWebTabTest, AFailedLoadOnlyStopsTheWheel) {
    SandboxFault drop;
    drop.dropConnection = true;
    server.setFault("GET", "/pages/broken.html", drop);
    auto tab = openTab("/pages/broken.html", Json{{"url", "https://m.example.test/ad/7"}});
    ASSERT_TRUE(runUntil([&] { return !tab->indicator->isAnimating() && tab->webViewLoads == 0; }, 20));
    EXPECT_FALSE(tab->simple_bannerView);
    const CGRect bounds = tab->view()->bounds();
    EXPECT_EQ(tab->getScrollView()->contentSize().height, bounds.size.height - 64 - 40 - 40);
}

}  // namespace
