// The coupons: opened by the router's link with its first page, the counted titles, paging by
// cursor, the empty and failed pages, and the coupon row's price and state rules.
#include <gtest/gtest.h>

#include <deque>

#include "platform/uikit/text/NSAttributedString.h"
#include "routing/VXSURLScheme.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "wallet/CouponListViewController.h"
#include "wallet/CouponTableViewCell.h"
#include "wallet/MyCouponViewController.h"
#include "wallet/WalletScreens.h"
#include "wallet/tests/WalletSandboxTest.h"

namespace {

class CouponScreenTest : public WalletSandboxTest {
protected:
    static constexpr const char* kCouponPath = "/account/coupon";
    void SetUp() override {
        WalletSandboxTest::SetUp();
        registerWalletScreens();
    }
    Ref<MyCouponViewController> openCoupons(long type) {
        VXSURLScheme::sendTotarget_handleWithUrl(root, "diziruzeziv://o.c?a=student_coupon&type=" + std::to_string(type));
        auto screen = top<MyCouponViewController>();
        if (!screen) return nullptr;
        settle(screen->pageAt(type));
        return screen;
    }
    // Waits for a page's reply to be shown and the counts handed up.
    void settle(const Ref<CouponListViewController>& page) {
        EXPECT_TRUE(runUntil([&] { return page && !page->resultDic.empty(); }));
        runUntilIdle();
        advance(0.5);
        runUntilIdle();
        layout();
    }
    // The coupon route answers these results in turn (the last one stays).
    void answerCoupons(std::vector<Json> results) {
        auto queue = std::make_shared<std::deque<Json>>(results.begin(), results.end());
        server.route("POST", kCouponPath, [queue](const SandboxRequest&) {
            Json result = queue->front();
            if (queue->size() > 1) queue->pop_front();
            return SandboxReply::json(Json{{"code", 1}, {"result", result}, {"message", ""}}.dump());
        });
    }
    static Json coupon(const std::string& name) {
        return Json{{"coupon_name", name}, {"status", "1"}, {"coupon_type", "2"}, {"balance", "10"}};
    }
    static std::string word(const Ref<MyCouponViewController>& s, long index) {
        auto title = s->segment->btnItems[size_t(index)]->attributedTitleForState(UIControlStateNormal);
        return title ? title->string() : s->segment->btnItems[size_t(index)]->currentTitle();
    }
};

// The link's type picks the first page; the sample's counts reach the three counted titles.
TEST_F(CouponScreenTest, TheLinkOpensItsPageAndTheCountsReachTheTitles) {
    auto screen = openCoupons(3);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->hidesBottomBarWhenPushed);
    EXPECT_TRUE(findViewByText("我的优惠券"));
    EXPECT_EQ(screen->currentSelectIndex(), 3);
    EXPECT_EQ(server.requests(kCouponPath).back().field("status"), "3");
    EXPECT_EQ(server.requests(kCouponPath).back().field("next_cursor"), "1");
    EXPECT_EQ(screen->pageAt(3)->couponArr.size(), 1u);
    const std::vector<std::string> titles{word(screen, 0), word(screen, 1), word(screen, 2), word(screen, 3)};
    EXPECT_EQ(titles, (std::vector<std::string>{"全部", "未使用\n(4)", "已使用\n(2)", "已过期\n(1)"}));
    // The expired row shows its state in red and no discount colour.
    auto table = screen->pageAt(3)->tableView;
    auto cell = std::dynamic_pointer_cast<CouponTableViewCell>(table->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->stateLabel->isHidden());
    EXPECT_EQ(cell->stateLabel->text(), "已过期");
}

// Pages: load more appends in reply order; has_more 0 stops it; a pull from the top starts at
// cursor 1 again and replaces the list; an empty first page shows the empty view.
TEST_F(CouponScreenTest, PagesAppendByCursorAndARefreshStartsAgain) {
    answerCoupons({
        Json{{"coupon_list", {coupon("一"), coupon("二")}}, {"has_more", 1}, {"next_cursor", 2}},
        Json{{"coupon_list", {coupon("三")}}, {"has_more", 0}, {"next_cursor", 3}},
        Json{{"coupon_list", {coupon("新")}}, {"has_more", 0}, {"next_cursor", 2}},
        Json{{"coupon_list", Json::array()}, {"has_more", 0}, {"next_cursor", 2}},
    });
    auto screen = openCoupons(0);
    ASSERT_TRUE(screen);
    auto page = screen->pageAt(0);
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& c : page->couponArr) out.push_back(c->coupon_name.value_or(""));
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "二"}));
    EXPECT_TRUE(page->tableView->canEnableLoadMore());

    Json before = page->resultDic;
    page->refreshViewViewDidStartLoading(page->tableView);
    EXPECT_TRUE(runUntil([&] { return page->resultDic != before; }));
    runUntilIdle();
    EXPECT_EQ(server.requests(kCouponPath).back().field("next_cursor"), "2");
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_FALSE(page->tableView->canEnableLoadMore());

    before = page->resultDic;
    page->refreshViewDidStartRefreshing(page->tableView);
    EXPECT_TRUE(runUntil([&] { return page->resultDic != before; }));
    runUntilIdle();
    EXPECT_EQ(server.requests(kCouponPath).back().field("next_cursor"), "1");
    EXPECT_EQ(names(), (std::vector<std::string>{"新"}));

    before = page->resultDic;
    page->refreshViewDidStartRefreshing(page->tableView);
    EXPECT_TRUE(runUntil([&] { return page->resultDic != before; }));
    runUntilIdle();
    EXPECT_TRUE(page->couponArr.empty());
    EXPECT_TRUE(findViewByText(CouponListViewController::kEmptyText, page->view()));
}

// A refusal keeps the coupons and says the server's message; a network failure empties the
// page and its reload asks again.
TEST_F(CouponScreenTest, ARefusalKeepsTheListAndAFailureOffersAReload) {
    auto screen = openCoupons(1);
    ASSERT_TRUE(screen);
    auto page = screen->pageAt(1);
    ASSERT_EQ(page->couponArr.size(), 4u);
    server.route("POST", kCouponPath, [](const SandboxRequest&) {
        return SandboxReply::json(Json{{"code", 0}, {"result", Json::object()}, {"message", "优惠券服务维护中"}}.dump());
    });
    const size_t sent = server.requests(kCouponPath).size();
    page->refreshViewDidStartRefreshing(page->tableView);
    EXPECT_TRUE(runUntil([&] { return server.requests(kCouponPath).size() > sent; }));
    EXPECT_TRUE(runUntil([&] { return findViewByText("优惠券服务维护中") != nullptr; }))
        << server.requests(kCouponPath).size() - sent;
    EXPECT_EQ(page->couponArr.size(), 4u);
    advance(3);

    server.setFault("POST", kCouponPath, SandboxFault{.status = 500});
    page->refreshViewDidStartRefreshing(page->tableView);
    EXPECT_TRUE(runUntil([&] { return findViewByText("重新加载", page->view()) != nullptr; }));
    EXPECT_TRUE(page->couponArr.empty());
    server.clearFaults();
    WalletRoutes::install(server, *orders);  // the sample coupons again
    const size_t asked = server.requests(kCouponPath).size();
    ASSERT_TRUE(tap(findViewByText("重新加载", page->view())));
    EXPECT_TRUE(runUntil([&] { return server.requests(kCouponPath).size() > asked && !page->couponArr.empty(); }));
}

// The price text by coupon type, and the state line by status.
TEST_F(CouponScreenTest, TheRowShowsThePriceAndTheStateByTheirRules) {
    const struct {
        const char* name;
        Json c;
        const char* text;
        double figureSize;
    } prices[] = {
        {"free", Json{{"coupon_type", "1"}, {"discount", "0"}}, "免单卷", 18},
        {"discount", Json{{"coupon_type", "1"}, {"discount", "8.5"}}, "8.5折", 28},
        {"cash 1000", Json{{"coupon_type", "2"}, {"balance", "1000"}}, "￥1000", 28},
        {"cash 1001", Json{{"coupon_type", "2"}, {"balance", "1001"}}, "￥1001", 23},
        {"other", Json{{"coupon_type", "3"}, {"balance", "5"}}, "", 0},
    };
    for (const auto& p : prices) {
        auto text = CouponTableViewCell::priceText(CouponModel::initWithDic(p.c));
        EXPECT_EQ(text->string(), p.text) << p.name;
        if (p.figureSize == 0) continue;
        const unsigned long figureAt = std::string(p.text).rfind("￥", 0) == 0 ? 1 : 0;
        auto font = text->attributesAtIndex(figureAt, nullptr).text.font;
        ASSERT_TRUE(font) << p.name;
        EXPECT_DOUBLE_EQ(font->pointSize(), p.figureSize) << p.name;
    }

    const struct {
        const char* status;
        bool stateShown;
        unsigned colour;
    } states[] = {
        {"1", false, 0},
        {"2", true, 0x9d9e9e},
        {"3", true, 0xf95e5e},
    };
    for (const auto& s : states) {
        auto cell = make<CouponTableViewCell>(UITableViewCellStyleDefault, CouponTableViewCell::kIdentifier);
        cell->setFrame({0, 0, 375, CouponTableViewCell::kRowHeight});
        cell->setData(CouponModel::initWithDic(Json{{"status", s.status},
                                                    {"status_name", "状态"},
                                                    {"coupon_type", "2"},
                                                    {"balance", "20"},
                                                    {"rules2", {"规则一", ""}},
                                                    {"effect_time", "2026-12-01"},
                                                    {"expire_time", "2027-01-31"}}));
        cell->layoutIfNeeded();
        EXPECT_EQ(!cell->stateLabel->isHidden(), s.stateShown) << s.status;
        if (s.stateShown) {
            EXPECT_EQ(UIColor_VXCommon::rgbValue(cell->stateLabel->textColor), s.colour) << s.status;
        }
        EXPECT_TRUE(cell->descLabel2->isHidden()) << "an empty rule line takes no room";
        EXPECT_TRUE(cell->ruleLabel->isHidden()) << "no condition, the amount alone";
        EXPECT_DOUBLE_EQ(cell->priceLabel->frame().origin.y, (90 - 28) / 2.0) << s.status;
        EXPECT_EQ(cell->validityLabel->text(), "2026-12-01至2027-01-31");
        // The visible lines as one centred block.
        const double n = s.stateShown ? 3 : 2;
        EXPECT_DOUBLE_EQ(cell->descLabel1->frame().origin.y, (90 - 12 * n - 8 * (n - 1)) / 2) << s.status;
    }
}

}  // namespace
