/*
 * Drives the study-coin recharge page as a user would, with the product list coming from the test
 * server and purchase outcomes from the store service. The fixture puts the page on a navigation
 * stack and gathers the result types it reports; a test that wants its own product list must route
 * it before opening the page. The tests follow the selection into the footer text and the drawn
 * pixels, then check how purchases and going back are reported. Later ones go through the
 * navigator, which wraps the same page and pops it, and check the layout of the pay page's
 * study-coin footer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "pay/sdk/coin/VXPRechargeStudyCoinViewController.h"
#include "pay/sdk/coin/VXPStudyCoinPayFooterView.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/testing/PayServiceTest.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/store/StoreService.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {

class RechargeStudyCoinTest : public PayServiceTest {
protected:
    void SetUp() override {
        PayServiceTest::SetUp();
        registerUser("42", "tok-42");
    }
    // The page on a navigation stack over a root screen, its products loaded.
    void open() {
        // May run several times in one test: each call builds a new root, stack and page, so no
        // selection carries over. `reported` is not cleared, however.
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        showWindow(navigation);
        page = make<VXPRechargeStudyCoinViewController>(
            [this](long type, const Ref<VXPError>&, const std::optional<std::string>&) { reported.push_back(type); });
        navigation->pushViewController(page, false);
        // Waits for the explanation or the error view rather than for items, which stay empty when
        // the product list is empty. A failed ASSERT leaves only open(), not the test that called
        // it.
        ASSERT_TRUE(runUntil([&] { return !page->explain.empty() || page->errorVC()->view()->superview(); }));
        runUntilIdle();
    }
    // The sandbox's products replaced by `count` of the test's, `hover` marking some.
    void products(long count, std::vector<long> hover = {}) {
        // `hover` holds zero-based indexes. Prices and coins grow with the index, so index 3 costs
        // 24 yuan for 240 coins; the product id is the same throughout, and price and position
        // tell the products apart.
        Json list = Json::array();
        for (long i = 0; i < count; ++i)
            list.push_back({{"product_id", "com.quorvel.student.coin6"},
                            {"pay_money", std::to_string(6 * (i + 1))},
                            {"coin_money", std::to_string(60 * (i + 1))},
                            {"is_hover", std::find(hover.begin(), hover.end(), i) != hover.end()}});
        // The explanation is sent even with an empty list, which is what lets open() stop waiting
        // in that case.
        server.routeJSON("POST", path("order/studyCoin"), Json{{"code", 0}, {"data", {{"list", list}, {"info", "说明"}}}}.dump());
    }
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    Ref<VXPRechargeStudyCoinViewController> page;
    std::vector<long> reported;
};

TEST_F(RechargeStudyCoinTest, TheSelectedTileFollowsTheProductList) {
    // Without a mark the expected tile is count / 2 in whole numbers: 6 gives 3, 5 gives 2, 1
    // gives 0. With marks on 0 and 4 the last one wins.
    struct Case {
        long count;
        std::vector<long> hover;
        long selected;
    } cases[] = {{6, {}, 3}, {6, {0, 4}, 4}, {5, {}, 2}, {1, {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        products(c.count, c.hover);
        open();
        EXPECT_EQ(page->currentSelectIndex, c.selected);
        auto cell = page->collectionView()->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(c.selected, 0));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->isSelected());
        ASSERT_TRUE(page->footerView);
        // The same sums as in products(): tile 3 must read 24元 and 240学币.
        std::string price = std::to_string(6 * (c.selected + 1)), coins = std::to_string(60 * (c.selected + 1));
        EXPECT_EQ(page->footerView->sumPriceLabel->text(), "共需支付 " + price + "元，获得 " + coins + "学币");
    }
    // No products: nothing under the bar, not even the footer.
    products(0);
    open();
    EXPECT_EQ(page->collectionView()->numberOfSections(), 0);
    EXPECT_FALSE(findViewByText("立即支付"));
}

TEST_F(RechargeStudyCoinTest, ATapMovesTheSelectionAndTheGridIsDrawnWithTheOrangeTile) {
    // No list is routed here, so the six products are the sandbox's own.
    open();
    ASSERT_EQ(page->items.size(), 6u);
    EXPECT_TRUE(findViewByText("请选择合适的充值金额"));
    auto first = page->collectionView()->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(0, 0));
    ASSERT_TRUE(first);
    tap(first);
    EXPECT_EQ(page->currentSelectIndex, 0);
    EXPECT_EQ(page->footerView->sumPriceLabel->text(), "共需支付 6元，获得 60学币");
    EXPECT_EQ(first->contentView()->layer()->borderColor, VXPUIApperance::shareInstance()->mainColor);
    auto fourth = page->collectionView()->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(3, 0));
    EXPECT_FALSE(fourth->isSelected());

    // Drawn at scale 2, so points are doubled to find their pixels below.
    auto image = ViewRenderer::renderScreen(2);
    ASSERT_TRUE(image);
    std::filesystem::create_directories(home() + "/shots");
    EXPECT_TRUE(ViewRenderer::writePNG(image, home() + "/shots/recharge.png"));
    // The selected tile's border is orange where it is drawn.
    CGRect tile = first->convertRectToView(first->bounds(), nullptr);
    // Half the width in points is the whole width in pixels at scale 2, so this is the middle of
    // the top edge: a tile at x 15, 100 wide, gives 30 + 100 = 130.
    uint32_t edge = image->pixelAt(int(tile.origin.x * 2 + tile.size.width), int(tile.origin.y * 2));
    EXPECT_GT((edge >> 16) & 0xff, 0xc0u) << std::hex << edge;
    EXPECT_NE(ScreenDump::dumpScreen().find("(60学币)"), std::string::npos);
}

TEST_F(RechargeStudyCoinTest, BuyingReportsOneAfterTheSuccessHUDAndBackReportsZeroWithoutAPop) {
    open();
    // The outcome is handed to the store before the tap that starts the purchase.
    StoreService::shared()->deliverOutcome(StoreOutcome::Cancelled);
    EXPECT_TRUE(tapText("立即支付"));
    ASSERT_TRUE(runUntil([&] { return findViewByText("交易取消") != nullptr; }));
    // A cancelled purchase is not reported, so the page stays open for the second try.
    EXPECT_TRUE(reported.empty());
    advance(4);

    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    EXPECT_TRUE(tapText("立即支付"));
    ASSERT_TRUE(runUntil([&] { return findViewByText("购买成功") != nullptr; }));
    // The message is already showing but the report has not come; it must arrive within the next
    // 1.1.
    EXPECT_TRUE(reported.empty());
    advance(1.1);
    EXPECT_EQ(reported, std::vector<long>{1});
    EXPECT_EQ(pay.coinBalance("42-2"), 1280);  // the preselected fourth product

    // Back only reports 0. The page stays on top because popping it is left to whoever supplied
    // the closure.
    page->vxp_onBack();
    runUntilIdle();
    EXPECT_EQ(reported, (std::vector<long>{1, 0}));
    EXPECT_EQ(navigation->topViewController(), page);
}

// From the pay page: the navigator pushes the page and, when it reports, pops it and passes on
// whether coins were bought.
TEST_F(RechargeStudyCoinTest, TheNavigatorPopsThePageAndPassesOnItsResult) {
    std::vector<bool> results;
    VXPViewControllerManager::toStudyCoinRechargeViewWithNavi(nullptr, [&](bool bought) { results.push_back(bought); });
    // Checked without running the loop: the answer without a stack must come before the call
    // returns.
    EXPECT_EQ(results, std::vector<bool>{false});

    root = make<UIViewController>();
    navigation = make<UINavigationController>(root);
    showWindow(navigation);
    VXPViewControllerManager::toStudyCoinRechargeViewWithNavi(navigation, [&](bool bought) { results.push_back(bought); });
    advance(1);
    // The navigator makes the page itself, so the test has to fetch it from the top of the stack.
    auto shown = std::dynamic_pointer_cast<VXPRechargeStudyCoinViewController>(navigation->topViewController());
    ASSERT_TRUE(shown);
    ASSERT_TRUE(runUntil([&] { return !shown->items.empty(); }));
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    EXPECT_TRUE(tapText("立即支付"));
    ASSERT_TRUE(runUntil([&] { return findViewByText("购买成功") != nullptr; }));
    // Long enough for both the delayed report and the animated pop that follows it.
    advance(1.5);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(navigation->topViewController(), root);

    VXPViewControllerManager::toStudyCoinRechargeViewWithNavi(navigation, [&](bool bought) { results.push_back(bought); });
    advance(1);
    tapBack();
    advance(1);
    EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(RechargeStudyCoinTest, ThePayPagesStudyCoinFooterPlacesItsTwoButtons) {
    auto footer = make<VXPStudyCoinPayFooterView>();
    EXPECT_EQ(footer->frame().size.height, 139);
    footer->layoutIfNeeded();
    CGRect pay = footer->purchaseBtn->frame(), call = footer->callButton->frame();
    EXPECT_EQ(pay.origin.y, 30);
    EXPECT_EQ(pay.size.height, 44);
    EXPECT_EQ(pay.origin.x, 15);
    // The heights add up to 139: 30 above, 44 for the pay button, 20 between, 25 for the call
    // button and 20 below.
    EXPECT_EQ(call.origin.y, 30 + 44 + 20);
    EXPECT_EQ(call.origin.y + call.size.height, 139 - 20);
    auto title = footer->callButton->attributedTitleForState(UIControlStateNormal);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->string(), "支付有问题？拨打4008-100-600");
}

}  // namespace
