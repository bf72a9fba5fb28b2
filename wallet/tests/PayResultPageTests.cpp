// The app's pay result page: which entry decides paid or not, the blocks the detail selects, the
// next-step button's reservation notice, back past the web order pages, and what it draws.
#include <gtest/gtest.h>

#include "platform/net/image/UIButton+WebCache.h"
#include "platform/render/ViewRenderer.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIScreen.h"
#include "routing/BaseWebViewController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "wallet/NewPayResultViewController.h"
#include "wallet/tests/WalletSandboxTest.h"

namespace {

// Opens the result page in the sandbox app and checks what it shows, logs and sends. A page
// arrives by one of two routes: the static entry, which asks the sandbox server for the order's
// detail, or a page built by hand with its detail, status and order id set before the push. The
// tests then read frames, titles, recorded requests and the analytics log. That log and the
// navigation stack outlive a single case, so the table tests count events as differences and pop
// to the root before the next case.
class PayResultPageTest : public WalletSandboxTest {
protected:
    // A wait that times out is a non-fatal failure here and the result is then null, so callers
    // assert the page before they read it.
    Ref<NewPayResultViewController> openByClassEntry(const std::string& order, bool isSuccess) {
        NewPayResultViewController::toPayResultWithPurchaseId(order, root, true, isSuccess);
        EXPECT_TRUE(runUntil([&] { return top<NewPayResultViewController>() != nullptr; }));
        advance(1);
        runUntilIdle();
        layout();
        return top<NewPayResultViewController>();
    }
    // Bypasses the class entry, so the detail is the argument and not a server reply. The fields
    // are set before the push because the blocks are read as soon as the page is laid out. Without
    // data the page gets no detail at all; status 0 is paid and 1 is not.
    Ref<NewPayResultViewController> openWithData(const std::optional<Json>& data, unsigned long status = 0) {
        auto page = make<NewPayResultViewController>();
        page->data = data;
        page->payStatus = status;
        page->purchaseId = "P-51";
        nav->pushViewController(page, false);
        runUntilIdle();
        layout();
        return page;
    }
    // Counts over the whole shared log, earlier cases included. A test that opens several pages
    // takes the count before and after and compares the difference.
    static long eventCount(const std::string& id) {
        long n = 0;
        for (const auto& e : AnalyticsSDK::shared()->events()) n += e.eventId == id;
        return n;
    }
    // The presence of this object under "tel_400" is what selects the consultation block.
    static Json tel400() {
        return Json{{"creativeText", "学习顾问免费为你解答"},
                    {"branchNumber", {{"main", "4008101010"}, {"extension", "2046"}, {"content", "转分机2046"}}}};
    }
};

// The class entry: a code-1 reply's "success" beats the caller's flag; without a reply the
// caller's flag stands and the page has no data.
TEST_F(PayResultPageTest, TheClassEntryTakesPaidOrNotFromTheReplyElseFromTheCaller) {
    // Without overrides the sandbox order counts as unpaid. The second order overrides the status
    // and the amount, and its 2640 comes back in the price label.
    const std::string unpaid = addOrder();
    const std::string paid = addOrder(Json{{"status", "pay_success"}, {"pay_money", "2640"}});
    const struct {
        const char* name;
        std::string order;
        bool isSuccess;
        bool fail;
        unsigned long payStatus;
        // False both for a reply that finds no order and for a request that fails. In those two
        // rows payStatus follows the caller: false gives 1, true gives 0. In the first two rows
        // the reply turns the caller's flag round.
        bool withData;
    } cases[] = {
        {"caller yes, server unpaid", unpaid, true, false, 1, true},
        {"caller no, server paid", paid, false, false, 0, true},
        {"caller no, no such order", "NO-SUCH-ORDER", false, false, 1, false},
        {"caller yes, request failed", paid, true, true, 0, false},
    };
    for (const auto& c : cases) {
        // The order here is a paid one, so status 0 alone would not tell a reply from the caller's
        // flag; the missing data does.
        if (c.fail) server.setFault("POST", "/pay/paySuccessDetail", SandboxFault{.status = 500});
        auto page = openByClassEntry(c.order, c.isSuccess);
        server.clearFaults();
        ASSERT_TRUE(page) << c.name;
        EXPECT_EQ(page->payStatus, c.payStatus) << c.name;
        EXPECT_EQ(page->data.has_value(), c.withData) << c.name;
        EXPECT_EQ(page->purchaseId, c.order);
        EXPECT_EQ(page->sku(), c.order);
        EXPECT_TRUE(findViewByText(c.payStatus == 0 ? "支付成功" : "支付失败")) << c.name << ": the title";
        EXPECT_EQ(page->priceLabel != nullptr, c.withData) << c.name << ": no data, only the band";
        // The unpaid order has data and a price label too, but its amount is not checked.
        if (c.withData && c.payStatus == 0) {
            EXPECT_EQ(page->priceLabel->attributedText()->string(), "实际支付金额:￥2640");
        }
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
    // The last case named the paid order, so its request is recorded although the fault answered
    // it. Otherwise the last entry would be NO-SUCH-ORDER.
    EXPECT_EQ(server.requests("/pay/paySuccessDetail").back().field("purchase_id"), paid);
}

// Consultation beats invitation; the invitation takes the banner's place; with neither the
// header stays 304 high.
TEST_F(PayResultPageTest, TheDetailChoosesTheConsultationOrTheInvitationBlock) {
    const Json base{{"price", "180"},
                    {"warm_tips", "老师会尽快联系你"},
                    {"slice_url", server.baseURL() + "/pictures/banner/pay-share.png"},
                    {"share", {{"title", "分享"}, {"url", "https://example.com/s"}}}};
    // Copies the base and overlays the extra's top-level keys, so a key such as "share_type" is
    // added or replaced as a whole and the base stays as it was for the next row.
    auto with = [&](const Json& extra) {
        Json d = base;
        for (auto it = extra.begin(); it != extra.end(); ++it) d[it.key()] = it.value();
        return d;
    };
    const struct {
        const char* name;
        Json data;
        const char* button;  // nullptr: no block
        bool bannerHidden;
        bool inviteEvent;
    } cases[] = {
        {"both", with({{"tel_400", tel400()}, {"share_type", 2}}), "免费咨询", false, false},
        {"invitation", with({{"share_type", 2}, {"activity_text", "<b>邀请</b>好友"}}), "邀请小伙伴一起涨知识", true, true},
        {"neither", with({{"share_type", 1}}), nullptr, false, false},
    };
    for (const auto& c : cases) {
        // Taken before the page opens, because the invitation's event is logged while it is being
        // shown and not on a tap.
        const long invites = eventCount("xueshengfenxiaorukou_zhifucg");
        auto page = openWithData(c.data);
        const CGRect banner = page->shareBannerBtn->frame();
        EXPECT_EQ(page->shareBannerBtn->isHidden(), c.bannerHidden) << c.name;
        // The banner's frame is the same whether it is hidden or shown: its top is at 245 and its
        // shape 320 to 59, so a banner 320 wide would be 59 high. The block below is placed from
        // this frame.
        EXPECT_DOUBLE_EQ(banner.origin.y, 85 + 150 + 10) << c.name;
        EXPECT_DOUBLE_EQ(banner.size.height, banner.size.width * 59 / 320) << c.name;
        EXPECT_EQ(eventCount("xueshengfenxiaorukou_zhifucg") - invites, c.inviteEvent ? 1 : 0) << c.name;
        if (!c.button) {
            EXPECT_FALSE(page->consultView) << c.name;
            EXPECT_DOUBLE_EQ(page->headerView->frame().size.height, NewPayResultViewController::kHeaderHeight);
        } else {
            ASSERT_TRUE(page->consultView) << c.name;
            EXPECT_EQ(page->blockBtn->currentTitle(), c.button);
            const CGRect block = page->consultView->frame();
            // With the banner hidden the block starts at the banner's own top, 245; with it shown
            // the block starts 10 below the banner's bottom edge.
            const CGFloat expectedTop = c.bannerHidden ? banner.origin.y : CGRectGetMaxY(banner) + 10;
            EXPECT_DOUBLE_EQ(block.origin.y, expectedTop) << c.name;
            EXPECT_DOUBLE_EQ(page->headerView->frame().size.height, CGRectGetMaxY(block) + 10) << c.name;
            EXPECT_DOUBLE_EQ(page->blockBtn->frame().origin.x, 86);
            // The 126 is the 86 on the left plus 40 on the right. On a view 375 wide the button is
            // 249 wide and runs from 86 to 335.
            EXPECT_DOUBLE_EQ(page->blockBtn->frame().size.width, page->view()->bounds().size.width - 126);
            EXPECT_DOUBLE_EQ(block.size.height, CGRectGetMaxY(page->blockBtn->frame()) + 15);
        }
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
}

// The banner asks the picture service for its pixel size; a share of type 0 is a coupon's.
TEST_F(PayResultPageTest, TheBannerAsksForItsPixelSizeAndTagsItsShare) {
    auto page = openWithData(Json{{"slice_url", "https://img.example.com/s.png"},
                                  {"share_type", 0},
                                  {"share", {{"title", "分享"}, {"url", "https://example.com/s"}}}});
    // The address carries pixels, not points, and the product is cut to a whole number: 300.3
    // points at scale 2 ask for 600.
    const CGFloat scale = UIScreen::mainScreen()->scale();
    const CGSize size = page->shareBannerBtn->frame().size;
    EXPECT_EQ(UIButton_WebCache::imageURLForState(page->shareBannerBtn, UIControlStateNormal),
              "https://img.example.com/s.png@0e_" + std::to_string(int(size.width * scale)) + "w_" +
                  std::to_string(int(size.height * scale)) + "h_1c_0i_1o_90Q_1x.png");
    EXPECT_EQ(eventCount("PayResult_Display"), 1);
    // This reads the newest event, so the display event has to be the last one logged by the
    // opening.
    EXPECT_EQ(AnalyticsSDK::shared()->events().back().label, std::optional<std::string>("1"));
    tap(page->shareBannerBtn);
    runUntilIdle();
    // Fatal on failure, since the next line takes the newest event to be this one.
    ASSERT_EQ(eventCount("PayResult_Click_Share"), 1);
    EXPECT_EQ(AnalyticsSDK::shared()->events().back().label, std::optional<std::string>("优惠劵"));
    // No link: the order detail button does nothing and says nothing.
    tap(page->orderDetailBtn);
    EXPECT_EQ(eventCount("PayResult_Click"), 0);
}

// The next step asks the server to remind the teacher: a code-1 answer disables the button for
// good; a refusal leaves it as it was. Both show the server's message.
TEST_F(PayResultPageTest, TheReservationNoticeDisablesTheButtonOnlyWhenAccepted) {
    // The accepted row has to come first: the refusing route is installed in the second round and
    // is not removed within the test.
    const struct {
        const char* name;
        Json order;
        bool disabled;
        const char* toast;
    } cases[] = {
        {"paid", Json{{"status", "pay_success"}}, true, "已提醒老师为您排课"},
        {"refused", Json{{"status", "pay_success"}}, false, "老师今日已收到提醒"},
    };
    for (const auto& c : cases) {
        // An unpaid order's result page offers no next step (its detail has none), so the refusal
        // is the server's own.
        if (!c.disabled)
            server.routeJSON("POST", "/lesson/qreserveNotice",
                             Json{{"code", 0}, {"result", Json::object()}, {"message", c.toast}}.dump());
        const std::string order = addOrder(c.order);
        const long clicks = eventCount("PayResult_Click");
        auto page = openByClassEntry(order, true);
        // The button exists only when the order's detail offers a next step, so it is checked for
        // null along with the page.
        ASSERT_TRUE(page && page->learnFlowBtn) << c.name;
        EXPECT_EQ(page->learnFlowBtn->currentTitle(), "提醒老师排课");
        ASSERT_TRUE(tap(page->learnFlowBtn)) << c.name;
        // In the second round the request list still holds the first round's entry, so the message
        // is what makes this wait for the new answer. The two messages differ for that reason.
        ASSERT_TRUE(runUntil([&] { return !server.requests("/lesson/qreserveNotice").empty() && findViewByText(c.toast); }))
            << c.name;
        EXPECT_EQ(server.requests("/lesson/qreserveNotice").back().field("purchase_id"), order);
        EXPECT_EQ(!page->learnFlowBtn->isEnabled(), c.disabled) << c.name;
        // The click is logged once whether the server accepts or refuses.
        EXPECT_EQ(eventCount("PayResult_Click") - clicks, 1) << c.name;
        advance(3);
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
}

// Back leaves past the web order pages that started the payment, to the native screen.
TEST_F(PayResultPageTest, BackRemovesTheWebPagesFromTheStack) {
    nav->pushViewController(make<BaseWebViewController>(), false);
    nav->pushViewController(make<BaseWebViewController>(), false);
    auto page = openWithData(std::nullopt);
    // The root, two web pages and the result page.
    ASSERT_EQ(nav->viewControllers().size(), 4u);
    advance(1);
    EXPECT_FALSE(nav->interactivePopGestureRecognizer()->enabled) << "no swipe back on the result";
    page->backAction(nullptr);  // what the page's back button sends
    advance(1);
    runUntilIdle();
    // The result page and both web pages are gone in one step, leaving the same root object.
    EXPECT_EQ(nav->viewControllers(), (std::vector<Ref<UIViewController>>{root}));
}

// The band's colour and its centred mark and words, as drawn with the real text measurer.
TEST_F(PayResultPageTest, TheBandIsOrangeOrRedWithItsMarkAndWordsCentred) {
    const struct {
        unsigned long status;
        unsigned colour;
        const char* words;
    } cases[] = {
        {0, 0xff9100, "支付成功！"},
        {1, 0xf95e5e, "支付失败！"},
    };
    for (const auto& c : cases) {
        auto page = openWithData(std::nullopt, c.status);
        // Drawn at scale 1, so a point in the view is one pixel of the image.
        auto image = ViewRenderer::renderView(page->view(), 1);
        ASSERT_TRUE(image);
        const CGRect band = page->resultBand->convertRectToView(page->resultBand->bounds(), page->view());
        EXPECT_DOUBLE_EQ(band.size.height, 85);
        // The band's corner is converted to the view's coordinates, and the sample lies 8 in from
        // it, clear of the centred mark and words. The mask drops the alpha byte so that the
        // colour compares as plain RGB.
        EXPECT_EQ(image->pixelAt(8, int(band.origin.y + 8)) & 0xFFFFFF, c.colour) << c.words;
        EXPECT_EQ(page->resultLabel->text(), c.words);
        auto icon = page->resultBand->subviews().front();
        const CGFloat left = icon->frame().origin.x, right = CGRectGetMaxX(page->resultLabel->frame());
        // The mark and the words are centred as one group, from the mark's left edge to the
        // label's right edge. On a view 375 wide the middle may lie between 187 and 188, which
        // leaves room for rounding.
        EXPECT_NEAR((left + right) / 2, page->view()->bounds().size.width / 2, 0.5) << c.words;
        EXPECT_DOUBLE_EQ(page->resultLabel->frame().origin.x - CGRectGetMaxX(icon->frame()), 6);
        EXPECT_NEAR(CGRectGetMidY(icon->frame()), 85.0 / 2, 0.01);
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
}

}  // namespace
